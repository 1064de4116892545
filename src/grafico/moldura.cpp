#include "moldura.h"

#include <qdrawutil.h>

Moldura::Moldura(QCustomPlot *plot) : QCPLayerable(plot, QStringLiteral("legend")) {}

void Moldura::usarLargura(int pixels)
{
    largura = pixels;
}

// Layers are clipped one row up; the bevel needs every row of the widget.
QRect Moldura::clipRect() const
{
    return mParentPlot->viewport().translated(0, 1);
}

void Moldura::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

void Moldura::draw(QCPPainter *painter)
{
    qDrawShadePanel(painter, mParentPlot->viewport(), mParentPlot->palette(), false, largura);
}
