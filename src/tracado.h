// A solid one-pixel line, or a rectangle, written straight into the image a painter paints on,
// lighting exactly the pixels Qt's raster engine lights for it: a chart's few hundred short
// segments then cost a few stores each rather than the engine's set-up for every line.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRect>

class Tracado
{
public:
    // Where the painter paints an image that stores an opaque colour as it is, one pixel of the
    // painter's to one of the image's, and nothing but a rectangular clip changes what it lights.
    static bool podeEscrever(QPainter *painter);

    // Onto the painter's image, within its clip; podeEscrever must hold, and every colour be
    // opaque. Segments take the colour given here.
    Tracado(QPainter *painter, QColor cor);
    Tracado(QImage &imagem, const QRect &recorte, QColor cor);

    // False, having written nothing, where an end lies outside the image: there the engine
    // first clips the line, and that is left to it.
    bool segmento(const QLineF &linha);
    void retangulo(const QRect &r, QRgb cor);

private:
    bool dentro(QPointF p) const;
    void pixel(int x, int y) const;

    QSize tamanho;
    QRect recorte;
    QRgb cor;
    QRgb *pixels;
    qsizetype porLinha;
};
