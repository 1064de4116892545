#include "setas.h"

#include "formatos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int incrementosPorPagina = 10;

// One arrow button. At the design's size it is the style's own; at any other size the style
// would keep its arrow at the design's size, so it is drawn in the style's proportions to the
// button's size.
class Seta : public QToolButton
{
public:
    Seta(Qt::ArrowType direcao, QWidget *pai) : QToolButton(pai) { setArrowType(direcao); }

    void usarEscala(double novo)
    {
        fator = novo;
        update();
    }

protected:
    void paintEvent(QPaintEvent *evento) override
    {
        if (fator == 1) {
            QToolButton::paintEvent(evento);
            return;
        }
        QStylePainter p(this);
        QStyleOptionToolButton opcao;
        initStyleOption(&opcao);
        opcao.features &= ~QStyleOptionToolButton::Arrow;
        opcao.arrowType = Qt::NoArrow;
        p.drawComplexControl(QStyle::CC_ToolButton, opcao);
        desenharSeta(p, opcao);
    }

private:
    // Fusion's arrow: 8 design pixels wide, 8/14 of that tall, in the text's colour half
    // transparent, smoothed.
    void desenharSeta(QPainter &p, const QStyleOptionToolButton &opcao) const
    {
        const qreal largura = std::min<qreal>(8 * fator, std::min(width(), height()));
        const qreal altura = largura * 8 / 14;
        const QPointF centro = QRectF(rect()).center();
        const qreal topo = centro.y() - altura / 2;
        const qreal base = centro.y() + altura / 2;
        const bool paraCima = arrowType() == Qt::UpArrow;
        const QPolygonF triangulo{QPointF(centro.x() - largura / 2, paraCima ? base : topo),
                                  QPointF(centro.x() + largura / 2, paraCima ? base : topo),
                                  QPointF(centro.x(), paraCima ? topo : base)};
        QColor cor = opcao.palette.windowText().color();
        cor.setAlpha(160);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(cor);
        p.drawPolygon(triangulo);
    }

    double fator = 1;
};

} // namespace

Setas::Setas(QLineEdit *companheira, Faixa faixa, const QString &oQue, QWidget *pai)
    : QWidget(pai), companheira(companheira), faixa(faixa)
{
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    criarSeta(Qt::UpArrow, +1, QStringLiteral("Aumentar ") + oQue);
    criarSeta(Qt::DownArrow, -1, QStringLiteral("Diminuir ") + oQue);
    companheira->installEventFilter(this);
    escreverPosicao();
}

void Setas::criarSeta(Qt::ArrowType direcao, int sentido, const QString &nome)
{
    auto *seta = new Seta(direcao, this);
    seta->installEventFilter(this);
    seta->setAccessibleName(nome);
    seta->setFocusPolicy(Qt::NoFocus);
    seta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Held down, the arrow repeats at one steady rate: no acceleration.
    seta->setAutoRepeat(true);
    seta->setAutoRepeatDelay(400);
    seta->setAutoRepeatInterval(100);
    connect(seta, &QToolButton::clicked, this, [this, sentido] { passo(sentido); });
    layout()->addWidget(seta);
}

void Setas::passo(int incrementos)
{
    const int nova =
        std::clamp(faixa.posicao + incrementos * faixa.incremento, faixa.minimo, faixa.maximo);
    if (nova == faixa.posicao)
        return;
    emit mudando(nova);
    faixa.posicao = nova;
    escreverPosicao();
}

void Setas::usarSeparadores(Separadores s)
{
    separadores = s;
    escreverPosicao();
}

void Setas::usarEscala(double fator)
{
    for (Seta *seta : findChildren<Seta *>())
        seta->usarEscala(fator);
}

void Setas::escreverPosicao()
{
    companheira->setText(textoPadrao(faixa.posicao, 0, 0, separadores));
}

// The arrow keys step once, Page Up and Page Down ten times.
bool Setas::tecla(int qual)
{
    switch (qual) {
    case Qt::Key_Up:
        passo(+1);
        return true;
    case Qt::Key_Down:
        passo(-1);
        return true;
    case Qt::Key_PageUp:
        passo(+incrementosPorPagina);
        return true;
    case Qt::Key_PageDown:
        passo(-incrementosPorPagina);
        return true;
    default:
        return false;
    }
}

// One step a notch; a wheel that turns by fractions of a notch steps once they make one.
void Setas::rodar(QWheelEvent *evento)
{
    rodaAcumulada += evento->angleDelta().y();
    const int entalhes = rodaAcumulada / QWheelEvent::DefaultDeltasPerStep;
    rodaAcumulada -= entalhes * QWheelEvent::DefaultDeltasPerStep;
    if (entalhes != 0)
        passo(entalhes);
    evento->accept();
}

bool Setas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == companheira && evento->type() == QEvent::KeyPress)
        return tecla(static_cast<QKeyEvent *>(evento)->key()) ||
               QWidget::eventFilter(objeto, evento);
    // The wheel over the box or over an arrow.
    if (evento->type() == QEvent::Wheel) {
        rodar(static_cast<QWheelEvent *>(evento));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
