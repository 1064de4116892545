// A solid one-pixel line written straight into an image, lighting exactly the pixels Qt's raster
// engine lights for it: a chart's few hundred short segments then cost a few stores each rather
// than the engine's set-up for every line.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>

class Tracado
{
public:
    // Pixels are written only within recorte, and only where the image's format stores them as
    // they are: see podeEscrever.
    Tracado(QImage &imagem, const QRect &recorte, QColor cor);

    static bool podeEscrever(const QImage &imagem, QColor cor);

    // False, having written nothing, where an end lies outside the image: there the engine
    // first clips the line, and that is left to it.
    bool segmento(const QLineF &linha);
    void retangulo(const QRect &r);

private:
    bool dentro(QPointF p) const;
    void pixel(int x, int y) const;

    QSize tamanho;
    QRect recorte;
    QRgb cor;
    QRgb *pixels;
    qsizetype porLinha;
};
