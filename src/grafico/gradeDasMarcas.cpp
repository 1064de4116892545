/*
 * Each paint takes one of two ways. Where escreve finds a plain enough grid and painter, draw
 * writes the rectangles recorded by gravar; otherwise the axis' grid draws itself through
 * camadaDaGrade. The recording is renewed only when chave changes. The marks are not in that key,
 * since a mark that moves changes only the shift given to the same rectangles.
 */
#include "gradeDasMarcas.h"

#include "caminho.h"
#include "tracado.h"

GradeDasMarcas::GradeDasMarcas(QCPAxis *eixo, const QString &camada)
    : QCPLayerable(eixo->parentPlot(), camada), eixo(eixo),
      camadaDaGrade(new CamadaDeUmaParte(eixo->parentPlot(), eixo->grid(), 0))
{
}

void GradeDasMarcas::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

// As QCustomPlot draws the grid: upright unsmoothed lines, no zero line nor finer grid, an
// opaque pen.
bool GradeDasMarcas::escreve(QCPPainter *painter) const
{
    const QCPGrid &grade = *eixo->grid();
    // A plot-wide "not antialiased" wins over a plot-wide "antialiased", and both over the grid's
    // own setting.
    const bool suavizada =
        !mParentPlot->notAntialiasedElements().testFlag(QCP::aeGrid) &&
        (mParentPlot->antialiasedElements().testFlag(QCP::aeGrid) || grade.antialiased());
    // The recording keeps where ink lies, not how strong it is, so a translucent pen can't be
    // replayed from it.
    return caminhoRapido(painter) && eixo->orientation() == Qt::Horizontal && !suavizada &&
           grade.zeroLinePen().style() == Qt::NoPen && !grade.subGridVisible() &&
           grade.pen().color().alpha() == 255;
}

// One line drawn by QCustomPlot's grid, as it draws each, clipped as this layer is.
void GradeDasMarcas::gravar(const QRect &recorte)
{
    const QRect area = eixo->axisRect()->rect();
    colunaGravada = area.center().x();
    QImage imagem(mParentPlot->viewport().size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QCPPainter pintor(&imagem);
    pintor.setClipRect(recorte);
    pintor.setAntialiasing(false);
    pintor.setPen(eixo->grid()->pen());
    pintor.drawLine(QLineF(colunaGravada, area.bottom(), colunaGravada, area.top()));
    pintor.end();
    pontos.clear();
    // A pen of width 0 searches two columns to either side, one of width 3 five.
    const int alcance = static_cast<int>(eixo->grid()->pen().widthF()) + 2;
    for (int x = std::max(0, colunaGravada - alcance);
         x <= std::min(imagem.width() - 1, colunaGravada + alcance); ++x) {
        int inicio = -1;
        // One row past the image counts as blank, closing a run that touches the bottom: ink in
        // rows 4 and 5 ends at 6, height 2.
        for (int y = 0; y <= imagem.height(); ++y) {
            const bool tinta = y < imagem.height() && qAlpha(imagem.pixel(x, y)) != 0;
            if (tinta && inicio < 0)
                inicio = y;
            if (!tinta && inicio >= 0) {
                pontos.emplace_back(x, inicio, 1, y - inicio);
                inicio = -1;
            }
        }
    }
}

void GradeDasMarcas::draw(QCPPainter *painter)
{
    if (!escreve(painter)) {
        camadaDaGrade->desenhar(painter);
        return;
    }
    if (!eixo->grid()->realVisibility())
        return;
    const QRect recorte = painter->clipBoundingRect().toAlignedRect();
    if (Chave atual{eixo->grid()->pen(), eixo->axisRect()->rect(), recorte}; !(atual == chave)) {
        chave = atual;
        gravar(recorte);
    }
    const Tracado tracado(painter, eixo->grid()->pen().color());
    const QRgb cor = eixo->grid()->pen().color().rgba();
    for (const double marca : eixo->tickVector()) {
        // With colunaGravada 300, a mark at 412.6 rounds to 413 and shifts by 113.
        const int deslocamento = qRound(eixo->coordToPixel(marca)) - colunaGravada;
        for (const QRect &p : pontos)
            tracado.retangulo(p.translated(deslocamento, 0), cor);
    }
}
