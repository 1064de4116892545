#include "grafico.h"

#include "eixoInferior.h"
#include "eixos.h"
#include "formatos.h"
#include "grade.h"
#include "linha.h"
#include "moldura.h"
#include "pintaComoATela.h"

#include <QApplication>
#include <QRubberBand>
#include <bit>

namespace {

constexpr int arrastoMinimo = 16;

// Pens of one design pixel stay the device's thinnest while they are one device pixel wide; on a
// screen of more device pixels per pixel they grow with it, as they do in a larger window.
QPen caneta(QColor cor, int largura, qreal razaoDePixels, Qt::PenStyle estilo = Qt::SolidLine)
{
    return QPen(cor, largura * razaoDePixels <= 1 ? 0 : largura, estilo);
}

} // namespace

// Axis labels in the pattern "#,##0.###" with the window's separators.
class Grafico::Marcas : public QCPAxisTicker
{
public:
    void usar(Separadores s)
    {
        separadores = s;
        rotulos.clear();
    }

protected:
    // The same few marks come back at nearly every replot; a zoom brings new ones, so the cache
    // starts afresh once it holds more than a screenful.
    QString getTickLabel(double marca, const QLocale &, QChar, int) override
    {
        if (rotulos.size() > 64)
            rotulos.clear();
        const quint64 chave = std::bit_cast<quint64>(marca);
        auto rotulo = rotulos.constFind(chave);
        if (rotulo == rotulos.constEnd())
            rotulo = rotulos.insert(chave, textoPadrao(marca, 0, 3, separadores));
        return *rotulo;
    }

private:
    Separadores separadores;
    QHash<quint64, QString> rotulos;
};

Grafico::Grafico(const QString &nomeDaSerie, QColor cor, double limite, QWidget *pai)
    : QCustomPlot(pai), linha(nullptr), marcas(new Marcas), moldura(new Moldura(this)),
      limite(limite), retanguloDeAmpliacao(new QRubberBand(QRubberBand::Rectangle, this))
{
    // The line keeps its key axis, so the bottom axis is replaced first.
    axisRect()->removeAxis(xAxis);
    axisRect()->addAxis(QCPAxis::atBottom, new EixoInferior(axisRect()));
    xAxis->setLayer(QStringLiteral("axes"));
    xAxis->grid()->setVisible(true);
    linha = new Linha(cor, xAxis, yAxis);
    // It paints every pixel of its area: nothing beneath it needs repainting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    linha->setObjectName(nomeDaSerie);
    linha->setName(nomeDaSerie);
    // The legend is hidden, yet its item for the line would be measured at every replot.
    linha->removeFromLegend();
    // Neither draws anything here, yet each would cost a painter save, clip and restore at
    // every replot.
    selectionRect()->setVisible(false);
    axisRect()->insetLayout()->setVisible(false);
    // Above the axes, so that a value at an end of the range shows over the frame.
    addLayer(QStringLiteral("linha"), layer(QStringLiteral("axes")), limAbove);
    linha->setLayer(QStringLiteral("linha"));
    setNotAntialiasedElements(QCP::aeAll);
    setBackground(palette().color(QPalette::Window));
    new Grade(this);
    eixosFixos = new EixosFixos(this, {yAxis, xAxis2, yAxis2});
    axisRect()->setBackground(Qt::NoBrush);
    for (QCPAxis *eixo : {xAxis, yAxis, xAxis2, yAxis2}) {
        eixo->setTicker(marcas);
        eixo->grid()->setZeroLinePen(Qt::NoPen);
    }
    for (QCPAxis *borda : {xAxis2, yAxis2}) {
        borda->setVisible(true);
        borda->setTicks(false);
        borda->setTickLabels(false);
        borda->grid()->setVisible(false);
    }
    yAxis->setRange(-limite, limite);
    seguirPontos();
    escalar(1, font());
}

// Everything of the chart that has a size in design pixels, QCustomPlot's defaults among them,
// at `fator` device pixels per design pixel.
void Grafico::escalar(double fator, const QFont &fonte)
{
    fatorDaEscala = fator;
    razaoDasCanetas = devicePixelRatioF();
    const auto medida = [fator](int pixels) {
        return static_cast<int>(std::lround(pixels * fator));
    };
    // Margins of 3 % of the width and 4 % of the height, as the chart was designed with.
    plotLayout()->setMargins(QMargins(medida(10), medida(7), medida(10), medida(7)));
    axisRect()->setMinimumMargins(QMargins(medida(15), medida(15), medida(15), medida(15)));
    const int traco = medida(1);
    for (QCPAxis *eixo : {xAxis, yAxis, xAxis2, yAxis2}) {
        eixo->setTickLabelFont(fonte);
        eixo->setBasePen(caneta(Qt::black, traco, razaoDasCanetas));
        eixo->setTickPen(caneta(Qt::black, traco, razaoDasCanetas));
        eixo->setSubTickPen(caneta(Qt::black, traco, razaoDasCanetas));
        eixo->setTickLength(medida(5), 0);
        eixo->setSubTickLength(medida(2), 0);
        eixo->setTickLabelPadding(medida(3));
        eixo->setPadding(medida(5));
        eixo->grid()->setPen(caneta(Qt::gray, traco, razaoDasCanetas, Qt::DotLine));
    }
    linha->setPen(caneta(linha->pen().color(), traco, razaoDasCanetas));
    // The frame, where a line at an end of the range lies.
    folgaDosPontos = std::max(1, traco);
    moldura->usarLargura(std::max(1, traco));
    eixosFixos->invalidar();
    arrastoParaAmpliar = medida(arrastoMinimo);
    update();
}

void Grafico::usarSeparadores(Separadores s)
{
    marcas->usar(s);
    update();
}

void Grafico::acrescentar(double y, bool lacuna, bool cortadoDoAnterior)
{
    linha->acrescentar(y, lacuna, cortadoDoAnterior);
    if (!foiAmpliado)
        seguirPontos();
    update(zonaDosPontos());
}

void Grafico::limpar()
{
    linha->limpar();
    if (!foiAmpliado)
        seguirPontos();
    update(zonaDosPontos());
}

void Grafico::acompanhar(std::size_t pontos)
{
    if (pontos == acompanhados)
        return;
    acompanhados = pontos;
    if (!foiAmpliado)
        seguirPontos();
    update();
}

// What the points change: the plot with its frame, and the bottom axis below it, whose labels
// reach past the plot's left edge by half a label. Above the plot nothing follows them; the left
// margin beside it is repainted too, as the part repainted stays one rectangle.
QRect Grafico::zonaDosPontos() const
{
    const QRect area = axisRect()->rect();
    if (area.isEmpty())
        return rect();
    return QRect(QPoint(0, area.top() - folgaDosPontos), rect().bottomRight());
}

// The bottom axis spans the points present. An axis cannot span nothing, so with fewer than two
// points it shows 0 to 1, where no line is drawn anyway. Following the last points, it keeps
// their span from the start, so that the scale stays as the points come.
void Grafico::seguirPontos()
{
    const std::size_t n = linha->quantidade();
    if (acompanhados > 1) {
        const std::size_t primeiro = n > acompanhados ? n - acompanhados : 0;
        xAxis->setRange(static_cast<double>(primeiro),
                        static_cast<double>(primeiro + acompanhados - 1));
        return;
    }
    xAxis->setRange(0, n < 2 ? 1.0 : static_cast<double>(n - 1));
}

void Grafico::ampliar(const QRect &retangulo)
{
    xAxis->setRange(xAxis->pixelToCoord(retangulo.left()), xAxis->pixelToCoord(retangulo.right()));
    yAxis->setRange(yAxis->pixelToCoord(retangulo.bottom()), yAxis->pixelToCoord(retangulo.top()));
    foiAmpliado = true;
}

void Grafico::desfazerAmpliacao()
{
    foiAmpliado = false;
    yAxis->setRange(-limite, limite);
    seguirPontos();
}

void Grafico::deslocar(QPoint arrasto)
{
    const double porPixelX = faixaXNoInicio.size() / axisRect()->width();
    const double porPixelY = faixaYNoInicio.size() / axisRect()->height();
    xAxis->setRange(faixaXNoInicio - arrasto.x() * porPixelX);
    yAxis->setRange(faixaYNoInicio + arrasto.y() * porPixelY);
    foiAmpliado = true;
}

// The chart is drawn at each paint, straight onto the widget, rather than into QCustomPlot's
// buffers at a replot and copied from them: the copy of every pixel at each tick is saved.
void Grafico::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio.
    if (devicePixelRatioF() != razaoDasCanetas)
        escalar(fatorDaEscala, xAxis->tickLabelFont());
    // QCustomPlot makes its label pictures for the buffers' ratio; an image or file of the chart
    // at another gets its labels as text.
    setBufferDevicePixelRatio(devicePixelRatioF());
    QCPPainter pintor(this);
    if (!pintaComoATela(pintor, devicePixelRatioF()))
        pintor.setMode(QCPPainter::pmNoCaching);
    desenhar(&pintor);
}

// As QCustomPlot paints its buffers: the background, then every layer over it.
void Grafico::desenhar(QCPPainter *pintor)
{
    pintor->fillRect(viewport(), mBackgroundBrush);
    draw(pintor);
}

// QCustomPlot would replot into its buffers here; the next paint lays the chart out anew.
void Grafico::resizeEvent(QResizeEvent *)
{
    setViewport(rect());
    update();
}

void Grafico::mousePressEvent(QMouseEvent *evento)
{
    if (botaoArrastando != Qt::NoButton)
        return;
    botaoArrastando = evento->button();
    inicioDoArrasto = evento->pos();
    arrastou = false;
    ampliadoNoInicio = foiAmpliado;
    faixaXNoInicio = xAxis->range();
    faixaYNoInicio = yAxis->range();
    if (botaoArrastando == Qt::LeftButton) {
        retanguloDeAmpliacao->setGeometry(QRect(inicioDoArrasto, QSize()));
        retanguloDeAmpliacao->show();
    }
}

void Grafico::mouseMoveEvent(QMouseEvent *evento)
{
    if (botaoArrastando == Qt::LeftButton)
        retanguloDeAmpliacao->setGeometry(QRect(inicioDoArrasto, evento->pos()).normalized());
    if (botaoArrastando == Qt::RightButton) {
        const QPoint arrasto = evento->pos() - inicioDoArrasto;
        arrastou = arrastou || arrasto.manhattanLength() >= QApplication::startDragDistance();
        deslocar(arrasto);
        update();
    }
}

void Grafico::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != botaoArrastando)
        return;
    botaoArrastando = Qt::NoButton;
    if (evento->button() == Qt::RightButton && !arrastou)
        pedirMenu(evento->globalPosition().toPoint());
    if (evento->button() != Qt::LeftButton)
        return;
    retanguloDeAmpliacao->hide();
    const QPoint arrasto = evento->pos() - inicioDoArrasto;
    if (std::abs(arrasto.x()) <= arrastoParaAmpliar || std::abs(arrasto.y()) <= arrastoParaAmpliar)
        return;
    if (arrasto.x() > 0 && arrasto.y() > 0)
        ampliar(QRect(inicioDoArrasto, evento->pos()));
    else
        desfazerAmpliacao();
    update();
}

// A click is no pan: the few pixels it moved are given back, and the menu is asked for.
void Grafico::pedirMenu(QPoint global)
{
    if (ampliadoNoInicio) {
        xAxis->setRange(faixaXNoInicio);
        yAxis->setRange(faixaYNoInicio);
    } else {
        desfazerAmpliacao();
    }
    update();
    emit menuPedido(global);
}

// The mouse's menu comes at a right click's release, once it is known not to be a drag; the
// keyboard's comes at once. Either way the event stops here, not at the window below.
void Grafico::contextMenuEvent(QContextMenuEvent *evento)
{
    evento->accept();
    if (evento->reason() != QContextMenuEvent::Mouse)
        emit menuPedido(evento->globalPos());
}

// The wheel does not zoom these charts.
void Grafico::wheelEvent(QWheelEvent *evento)
{
    evento->ignore();
}
