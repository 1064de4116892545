#include "grafico.h"

#include "contraste.h"
#include "eixos.h"
#include "formatos.h"
#include "gradeDasMarcas.h"
#include "marcasDoAngulo.h"
#include "moldura.h"
#include "pintaComoATela.h"
#include "serie.h"

#include <QApplication>
#include <QRubberBand>
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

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
    // The same few marks come back at nearly every drawing; a zoom brings new ones, so the cache
    // starts afresh once it holds more than a screenful. QT_QPA_PLATFORM=offscreen
    // build/bench/bench_tick, "tick_us points=10000000", 199 µs with, 219 without.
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

Grafico::Grafico(const QString &nomeDaSerie, QColor cor, Funcao funcao, double limite,
                 const Historico &angulos, QWidget *pai)
    : QCustomPlot(pai), serieDoGrafico(new Serie(cor, xAxis, yAxis)), marcas(new Marcas),
      angulos(angulos), curva(new CurvaDoAngulo(this, funcao, *serieDoGrafico, angulos)),
      marcasDoAngulo(new MarcasDoAngulo(xAxis)), moldura(new Moldura(this)), corDaFuncao(cor),
      limite(limite), retanguloDeAmpliacao(new QRubberBand(QRubberBand::Rectangle, this))
{
    // It paints every pixel of its area: nothing beneath it needs repainting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    serieDoGrafico->setObjectName(nomeDaSerie);
    serieDoGrafico->setName(nomeDaSerie);
    // The legend is hidden, yet its item for the series would be measured at every drawing.
    serieDoGrafico->removeFromLegend();
    // Neither draws anything here, yet each would cost a painter save, clip and restore at
    // every drawing.
    selectionRect()->setVisible(false);
    axisRect()->insetLayout()->setVisible(false);
    // Above the axes, so that a value at an end of the range shows over the frame.
    addLayer(QStringLiteral("serie"), layer(QStringLiteral("axes")), limAbove);
    serieDoGrafico->setLayer(QStringLiteral("serie"));
    curva->setLayer(QStringLiteral("serie"));
    curva->setVisible(false);
    setNotAntialiasedElements(QCP::aeAll);
    setBackground(palette().color(QPalette::Window));
    eixosFixos = new EixosFixos(this, QStringLiteral("axes"), {yAxis, xAxis2, yAxis2});
    // Beneath the bottom axis, as QCustomPlot's grid layer lies, and in its grids' order.
    new GradeDasMarcas(xAxis, QStringLiteral("grid"));
    gradeFixa = new EixosFixos(this, QStringLiteral("grid"), {yAxis->grid()});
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
    if (titulo)
        titulo->setFont(fonte);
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
    usarCores();
    // The frame, where a value at an end of the range lies.
    folgaDosPontos = std::max(1, traco);
    moldura->usarLargura(std::max(1, traco));
    eixosFixos->invalidar();
    gradeFixa->invalidar();
    arrastoParaAmpliar = medida(arrastoMinimo);
    // The labels' font sets the margins, and the margins the plot's width that the marks fit.
    updateLayout();
    update();
}

void Grafico::usarSeparadores(Separadores s)
{
    marcas->usar(s);
    marcasDoAngulo->usar(s);
    update();
}

void Grafico::acrescentar(double y, Juncao juncao)
{
    serieDoGrafico->acrescentar(y, juncao);
    if (!foiAmpliado)
        seguirPontos();
    update(contraOAngulo ? zonaDoCursor() : zonaDosPontos());
}

void Grafico::limpar()
{
    serieDoGrafico->limpar();
    curva->limpar();
    cursor.reset();
    if (!foiAmpliado)
        seguirPontos();
    update(zonaDosPontos());
}

// Off, the chart is as it was before: its points' axis, following as it did, unzoomed.
// What a projector still shows of a line: the usual 3 to 1 of graphics against their
// background. Against the angle the whole curve is as light as it can be and still show, and
// the recorded points, as the series, as dark as they must be to stand out from it by half
// that again.
void Grafico::usarCores()
{
    constexpr double contrasteDasLinhas = 3;
    constexpr double pontosSobreACurva = 1.5;
    const QColor fundo = mBackgroundBrush.color();
    const QColor clara = clareadaAte(corDaFuncao, fundo, contrasteDasLinhas);
    const QColor daSerie =
        contraOAngulo ? escurecidaAte(corDaFuncao, clara, pontosSobreACurva) : corDaFuncao;
    serieDoGrafico->setPen(
        caneta(daSerie, static_cast<int>(std::lround(fatorDaEscala)), razaoDasCanetas));
    curva->usarCores(serieDoGrafico->pen(), clara,
                     clareadaAte(Qt::black, fundo, contrasteDasLinhas), fatorDaEscala);
}

void Grafico::usarCor(QColor cor)
{
    corDaFuncao = cor;
    usarCores();
    if (titulo)
        titulo->setTextColor(cor);
    update();
}

// In a row of its own above the plot, which gives way to it: the name covers no point.
void Grafico::usarNome(const QString &texto)
{
    if (texto.isEmpty() == !titulo)
        return;
    if (texto.isEmpty()) {
        plotLayout()->remove(titulo);
        plotLayout()->simplify();
        titulo = nullptr;
    } else {
        plotLayout()->insertRow(0);
        titulo = new QCPTextElement(this, texto, xAxis->tickLabelFont());
        titulo->setTextColor(corDaFuncao);
        titulo->setMargins(QMargins());
        plotLayout()->addElement(0, 0, titulo);
    }
    eixosFixos->invalidar();
    gradeFixa->invalidar();
    updateLayout();
    update();
}

void Grafico::usarAngulo(bool ligado)
{
    contraOAngulo = ligado;
    cursor.reset();
    usarCores();
    xAxis->setTicker(ligado ? marcasDoAngulo.staticCast<QCPAxisTicker>()
                            : marcas.staticCast<QCPAxisTicker>());
    serieDoGrafico->setVisible(!ligado);
    curva->setVisible(ligado);
    desfazerAmpliacao();
    update();
}

void Grafico::usarRadianos(bool ligados)
{
    marcasDoAngulo->usarRadianos(ligados);
    update();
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

// What the points change:
// - the plot with its frame;
// - the bottom axis, whose labels reach half a label past the plot's left edge;
// - the left margin beside them, so that the part repainted stays one rectangle.
QRect Grafico::zonaDosPontos() const
{
    const QRect area = axisRect()->rect();
    // Against the angle, the whole chart (a point there repaints zonaDoCursor).
    if (area.isEmpty() || contraOAngulo)
        return rect();
    return QRect(QPoint(0, area.top() - folgaDosPontos), rect().bottomRight());
}

// Against the angle, while the view stays, a point changes only the columns from the cursor's
// last place to its new one: the cursor's line and dot, and the point with its segment from the
// point before, where the cursor was. A new view, a first point, repaint the whole chart.
// Maximised on a real display at a 10 ms tick, perf stat over 10 s, three runs alternated: 0.091
// to 0.106 of a core repainting the whole chart, 0.055 to 0.085 these columns.
QRect Grafico::zonaDoCursor()
{
    const QRect area = axisRect()->rect();
    const LugarDoCursor agora{.x = xAxis->range(),
                              .y = yAxis->range(),
                              .area = area,
                              .coluna = xAxis->coordToPixel(static_cast<double>(angulos.ultimo()))};
    const std::optional<LugarDoCursor> antes = std::exchange(cursor, agora);
    if (!antes || antes->x != agora.x || antes->y != agora.y || antes->area != agora.area)
        return rect();
    // The cursor's dot, or a lone point's, three pens wide, with a pixel of smoothing.
    const double folga = std::max(curva->alcanceDoCursor(), 2 * serieDoGrafico->pen().widthF()) + 2;
    // Within the widget before they become pixels: a deep zoom puts the cursor far off it.
    const auto coluna = [this](double x) {
        return static_cast<int>(std::clamp(x, -1.0, width() + 1.0));
    };
    const auto [de, ate] = std::minmax(antes->coluna, agora.coluna);
    const int margem = static_cast<int>(std::ceil(folga));
    return QRect(QPoint(coluna(std::floor(de - folga)), area.top() - margem),
                 QPoint(coluna(std::ceil(ate + folga)), area.bottom() + margem)) &
           rect();
}

// The bottom axis spans:
// - following the last points, their span from the start, so that the scale stays as they come;
// - else the points present, or 0 to 1 below two points (an axis cannot span nothing).
void Grafico::seguirPontos()
{
    if (contraOAngulo) {
        seguirAngulo();
        return;
    }
    const std::size_t n = serieDoGrafico->quantidade();
    if (acompanhados > 1) {
        const std::size_t primeiro = n > acompanhados ? n - acompanhados : 0;
        xAxis->setRange(static_cast<double>(primeiro),
                        static_cast<double>(primeiro + acompanhados - 1));
        return;
    }
    xAxis->setRange(0, n < 2 ? 1.0 : static_cast<double>(n - 1));
}

// A whole period on either side of the angle near 0; beyond one turn, the two turns that end at
// the last point's angle, in the way it turns.
// A whole period on either side of 0 within the first turn; beyond it, the two turns the view
// already shows while the last point is among them, else the turn it is in and the one it came
// from, so that the view moves at most once a turn and a point turning back and forth does not
// move it. Either way with room for the cursor's dot, which stays whole inside the plot.
void Grafico::seguirAngulo()
{
    constexpr double volta = 360;
    const double graus = angulos.vazio() ? 0 : static_cast<double>(angulos.ultimo());
    double inicio = -volta;
    if (std::abs(graus) > volta) {
        const double k =
            angulos.sentido() > 0 ? std::floor(graus / volta) : std::ceil(graus / volta);
        const bool naVista = graus >= inicioDaVista && graus <= inicioDaVista + 2 * volta;
        inicio = naVista && inicioDaVista != -volta ? inicioDaVista : (k - 1) * volta;
    }
    inicioDaVista = inicio;
    const QRect area = axisRect()->rect();
    const double alcance = curva->alcanceDoCursor();
    const double margem = alcance * 2 * volta / std::max(1.0, area.width() - 2 * alcance);
    xAxis->setRange(inicio - margem, inicio + 2 * volta + margem);
    const double folga = alcance * 2 * limite / std::max(1.0, area.height() - 2 * alcance);
    yAxis->setRange(-limite - folga, limite + folga);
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

// Drawn at each paint straight onto the widget, not replotted into QCustomPlot's buffers and
// blended from them: eixos.h gives what the buffers cost.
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
    // As QCustomPlot paints its buffers: the background, then every layer over it.
    pintor.fillRect(viewport(), mBackgroundBrush);
    draw(&pintor);
}

// QCustomPlot would replot into its buffers here. Laid out now for the new size, so that the
// next paint's layout chooses the marks for the plot's new width, not the old one's.
void Grafico::resizeEvent(QResizeEvent *)
{
    setViewport(rect());
    updateLayout();
    // The cursor's room is in pixels.
    if (!foiAmpliado)
        seguirPontos();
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
