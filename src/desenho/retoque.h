// The pixels where a drawing changed a picture, kept as runs of their colours and written again
// over that picture: a drawing that comes back often (the radius at one angle, smoothed) then
// costs a copy of the pixels it left rather than Qt's strokes, and they are the very pixels Qt
// lit.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

class Tracado;

class Retoque
{
public:
    Retoque() = default;
    // Where `depois` differs from `antes`, laid at `ondeAntes` over it, within `area`: images of
    // one format, in `depois`' pixels.
    Retoque(const QImage &antes, QPoint ondeAntes, const QImage &depois, const QRect &area);

    // Onto the writer's image, whose pixels are `depois`' ones, within the writer's clip.
    void aplicar(const Tracado &tracado) const;
    // How many pixels it holds.
    qsizetype pixels() const { return cores.size(); }

private:
    struct Trecho
    {
        QPoint inicio;
        int comprimento;
        qsizetype primeiraCor;
    };
    QList<Trecho> trechos;
    QList<QRgb> cores;
};
