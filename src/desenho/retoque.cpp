/*
 * Compares two pictures row by row and keeps each run of differing pixels as a start, a length and
 * an index into one shared list of colours. Applying hands the runs to the writer, which clips
 * them.
 */
#include "retoque.h"

#include "tracado.h"

#include <cstring>

Retoque::Retoque(const QImage &antes, QPoint ondeAntes, const QImage &depois, const QRect &area)
{
    const QRect dentro = area & antes.rect().translated(ondeAntes) & depois.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        // Shifted so that `de` takes the same x as `ate`: with `ondeAntes` at (10, 5), pixel (12,
        // 7) reads row 2, column 2 of `antes`.
        const auto *de =
            reinterpret_cast<const QRgb *>(antes.constScanLine(y - ondeAntes.y())) - ondeAntes.x();
        const auto *ate = reinterpret_cast<const QRgb *>(depois.constScanLine(y));
        for (int x = dentro.left(); x <= dentro.right();) {
            // Most of a row is unchanged: eight pixels at a time until a change.
            while (x + 8 <= dentro.right() + 1 &&
                   std::memcmp(de + x, ate + x, 8 * sizeof(QRgb)) == 0)
                x += 8;
            if (x > dentro.right())
                break;
            if (de[x] == ate[x]) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x <= dentro.right() && de[x] != ate[x])
                cores.append(ate[x++]);
            // The run's colours are already appended, so its first lies that many back from the
            // end.
            trechos.append({QPoint(inicio, y), x - inicio, cores.size() - (x - inicio)});
        }
    }
}

void Retoque::aplicar(const Tracado &tracado) const
{
    for (const Trecho &t : trechos)
        tracado.coresNaImagem(t.inicio, cores.constData() + t.primeiraCor, t.comprimento);
}
