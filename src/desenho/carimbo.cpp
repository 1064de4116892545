/*
 * Turns a drawing into solid rectangles and points that can be written again at any offset. The
 * constructor renders it once, cuts each row into runs of equal colour and hands the opaque ones
 * to acrescentar, which joins them downwards. Both forms of aplicar then replay the result through
 * a Tracado.
 */
#include "carimbo.h"

#include "tracado.h"

Carimbo::Carimbo(QSize tamanho, const std::function<void(QPainter &)> &desenhar)
{
    QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    desenhar(pintor);
    pintor.end();
    semTransparencia = true;
    for (int y = 0; y < imagem.height(); ++y) {
        const QRgb *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width();) {
            const QRgb cor = linha[x];
            int fim = x + 1;
            while (fim < imagem.width() && linha[fim] == cor)
                ++fim;
            // A fully transparent run is just skipped; a partly transparent one is left out and
            // makes opaco() false.
            if (qAlpha(cor) == 255)
                acrescentar(QRect(x, y, fim - x, 1), cor);
            else if (qAlpha(cor) != 0)
                semTransparencia = false;
            x = fim;
        }
    }
    for (const Trecho &t : std::as_const(trechos)) {
        if (t.retangulo.size() == QSize(1, 1))
            pontos.append({t.retangulo.topLeft(), t.cor});
    }
    trechos.removeIf([](const Trecho &t) { return t.retangulo.size() == QSize(1, 1); });
}

// A run right below one of the same columns and colour lengthens it: a vertical line is one
// rectangle.
void Carimbo::acrescentar(const QRect &linha, QRgb cor)
{
    for (Trecho &t : trechos) {
        if (t.cor == cor && t.retangulo.left() == linha.left() &&
            t.retangulo.right() == linha.right() && t.retangulo.bottom() + 1 == linha.top()) {
            t.retangulo.setBottom(linha.top());
            return;
        }
    }
    trechos.append({linha, cor});
}

void Carimbo::aplicar(QPainter *painter, QPoint deslocamento) const
{
    // Only rectangles and points are written, each in its own colour.
    aplicar(Tracado(painter, Qt::black), deslocamento);
}

void Carimbo::aplicar(const Tracado &tracado, QPoint deslocamento) const
{
    for (const Trecho &t : trechos)
        tracado.retangulo(t.retangulo.translated(deslocamento), t.cor);
    for (const Ponto &p : pontos)
        tracado.ponto(p.onde + deslocamento, p.cor);
}
