#include "moldura.h"

#include "tracado.h"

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

void Moldura::desenhar(QPainter &pintor, const QRect &area) const
{
    qDrawShadePanel(&pintor, area, mParentPlot->palette(), false, largura);
}

Moldura::Chave Moldura::chaveAtual() const
{
    const QPalette &paleta = mParentPlot->palette();
    return {mParentPlot->viewport().size(), largura, paleta.light().color().rgba(),
            paleta.dark().color().rgba()};
}

// The same bevel at every replot: Qt draws it once, and its pixels are written again after.
void Moldura::draw(QCPPainter *painter)
{
    const QRect area = mParentPlot->viewport();
    if (!Tracado::podeEscrever(painter)) {
        desenhar(*painter, area);
        return;
    }
    if (const Chave atual = chaveAtual(); atual != chave) {
        chave = atual;
        carimbo = Carimbo(area.size(), [this, &area](QPainter &pintor) {
            desenhar(pintor, QRect(QPoint(), area.size()));
        });
    }
    if (carimbo.opaco())
        carimbo.aplicar(painter, area.topLeft());
    else
        desenhar(*painter, area);
}
