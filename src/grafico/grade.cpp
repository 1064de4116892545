#include "grade.h"

#include "tracado.h"

Grade::Grade(QCustomPlot *plot) : QCPLayerable(plot, QStringLiteral("grid"))
{
    // A layer outside the plot's list, which QCustomPlot never draws.
    auto *semDesenho = new QCPLayer(plot, QStringLiteral("gradesDoQCustomPlot"));
    for (QCPAxis *eixo : plot->axisRect()->axes())
        eixo->grid()->setLayer(semDesenho);
}

void Grade::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

QLineF Grade::linha(const QCPAxis &eixo, double pixel)
{
    const QCPAxisRect &area = *eixo.axisRect();
    if (eixo.orientation() == Qt::Horizontal)
        return QLineF(pixel, area.bottom(), pixel, area.top());
    return QLineF(area.left(), pixel, area.right(), pixel);
}

void Grade::draw(QCPPainter *painter)
{
    for (QCPAxis *eixo : {mParentPlot->xAxis, mParentPlot->yAxis}) {
        // The axis' own setting: its layer may be one that is drawn apart.
        if (eixo->visible() && eixo->grid()->visible())
            desenhar(painter, *eixo,
                     eixo->orientation() == Qt::Horizontal ? verticais : horizontais);
    }
}

// Drawn with room around it for a wide pen's ends, on an image of its own.
void Grade::gravar(Gravacao &gravacao, const QLine &referencia, const QPen &caneta) const
{
    const int margem = static_cast<int>(caneta.widthF()) + 2;
    gravacao.referencia = referencia;
    gravacao.caneta = caneta;
    gravacao.origem =
        QRect(referencia.p1(), referencia.p2()).normalized().topLeft() - QPoint(margem, margem);
    gravacao.carimbo = Carimbo(mParentPlot->viewport().size() + QSize(2 * margem, 2 * margem),
                               [&](QPainter &pintor) {
                                   pintor.setPen(caneta);
                                   pintor.drawLine(referencia.translated(-gravacao.origem));
                               });
}

// The line at the rectangle's corner is recorded; a tick's line lies a whole number of pixels
// from it once rounded, as the painter rounds it without antialiasing.
void Grade::desenhar(QCPPainter *painter, const QCPAxis &eixo, Gravacao &gravacao) const
{
    const QPen caneta = eixo.grid()->pen();
    painter->setPen(caneta);
    const QList<double> marcas = eixo.tickVector();
    if (!Tracado::podeEscrever(painter) || caneta.color().alpha() != 255) {
        for (const double marca : marcas)
            painter->drawLine(linha(eixo, eixo.coordToPixel(marca)));
        return;
    }
    const QRect area = eixo.axisRect()->rect();
    const QLine referencia =
        linha(eixo, eixo.orientation() == Qt::Horizontal ? area.left() : area.top()).toLine();
    if (referencia != gravacao.referencia || caneta != gravacao.caneta)
        gravar(gravacao, referencia, caneta);
    const Tracado tracado(painter, Qt::black);
    for (const double marca : marcas) {
        const QLine l = linha(eixo, eixo.coordToPixel(marca)).toLine();
        if (gravacao.carimbo.opaco())
            gravacao.carimbo.aplicar(tracado, gravacao.origem + (l.p1() - referencia.p1()));
        else
            painter->drawLine(l);
    }
}
