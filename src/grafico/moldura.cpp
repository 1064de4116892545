/*
 * Paints a raised panel edge around the whole chart, either through Qt or by replaying rectangles
 * recorded from Qt's own output. Each draw on the fast path builds a key from the area, clip,
 * width and two palette colours, and records again only when that key differs from the stored one.
 * Painters that don't qualify, and bevels with translucent pixels, go to Qt directly.
 */
#include "moldura.h"

#include "caminho.h"
#include "tracado.h"

#include <qdrawutil.h>

#include <algorithm>

// The "legend" layer is painted after the grid, main and axes layers, so the bevel lies over them.
Moldura::Moldura(QCustomPlot *plot) : QCPLayerable(plot, QStringLiteral("legend")) {}

void Moldura::usarLargura(int pixels)
{
    // Nothing is recorded here: the width is part of the key, so the next fast draw notices the
    // change.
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

Moldura::Chave Moldura::chaveAtual() const
{
    const QPalette &paleta = mParentPlot->palette();
    return {.area = mParentPlot->viewport(),
            .recorte = {},
            .largura = largura,
            .clara = paleta.light().color().rgba(),
            .escura = paleta.dark().color().rgba()};
}

// The bevel drawn by Qt onto a transparent image, clipped as this layer is, kept as rectangles
// of one colour: each row's runs, joined to the row above's where they match.
void Moldura::gravar(const QRect &recorte)
{
    const QRect area = mParentPlot->viewport();
    // Sized from the widget's origin, not the area's, so image coordinates serve unchanged as
    // painting coordinates.
    QImage imagem(area.bottomRight().x() + 1, area.bottomRight().y() + 1,
                  QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setClipRect(recorte);
    qDrawShadePanel(&pintor, area, mParentPlot->palette(), false, largura);
    pintor.end();
    faixas.clear();
    opaca = true;
    std::vector<std::size_t> acima;
    for (int y = 0; y < imagem.height(); ++y) {
        const QRgb *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        std::vector<std::size_t> nestaLinha;
        for (int x = 0; x < imagem.width();) {
            const QRgb cor = linha[x];
            int fim = x + 1;
            while (fim < imagem.width() && linha[fim] == cor)
                ++fim;
            // Fully transparent pixels are skipped, so only partial alpha rules out replaying.
            opaca = opaca && (qAlpha(cor) == 0 || qAlpha(cor) == 255);
            if (qAlpha(cor) != 0) {
                const QRect run(x, y, fim - x, 1);
                // Equal one-pixel runs at x = 0 on rows 1 to 40 become one rectangle 40 high.
                // Indices are kept because push_back may move the elements.
                const auto igual = std::find_if(acima.begin(), acima.end(), [&](std::size_t i) {
                    return faixas[i].cor == cor && faixas[i].onde.left() == run.left() &&
                           faixas[i].onde.right() == run.right();
                });
                if (igual != acima.end()) {
                    faixas[*igual].onde.setBottom(y);
                    nestaLinha.push_back(*igual);
                } else {
                    faixas.push_back({run, cor});
                    nestaLinha.push_back(faixas.size() - 1);
                }
            }
            x = fim;
        }
        acima = std::move(nestaLinha);
    }
}

void Moldura::draw(QCPPainter *painter)
{
    const bool rapido = caminhoRapido(painter);
    if (rapido) {
        Chave atual = chaveAtual();
        atual.recorte = painter->clipBoundingRect().toAlignedRect();
        if (!(atual == chave)) {
            chave = atual;
            gravar(atual.recorte);
        }
    }
    if (!rapido || !opaca) {
        qDrawShadePanel(painter, mParentPlot->viewport(), mParentPlot->palette(), false, largura);
        return;
    }
    const Tracado tracado(painter, Qt::black);
    for (const Faixa &f : faixas)
        tracado.retangulo(f.onde, f.cor);
}
