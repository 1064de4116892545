// A drawing that is repeated at every replot (the frame's bevel, a dotted grid line), recorded
// once from Qt's own rendering as runs of opaque pixels, then written again straight into the
// image: a few fills in place of Qt's strokes, and the very pixels Qt lit.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <functional>

class Tracado;

class Carimbo
{
public:
    Carimbo() = default;
    // desenhar paints onto a transparent image of the size given, with no antialiasing.
    Carimbo(QSize tamanho, const std::function<void(QPainter &)> &desenhar);

    // False where the drawing left a pixel part transparent: then it cannot be written as runs.
    bool opaco() const { return semTransparencia; }
    // Written at a whole-pixel offset, within the painter's clip; Tracado::podeEscrever must
    // hold.
    void aplicar(QPainter *painter, QPoint deslocamento = {}) const;
    // Through a writer already set up, for a drawing repeated many times in one paint.
    void aplicar(const Tracado &tracado, QPoint deslocamento) const;

private:
    struct Trecho
    {
        QRect retangulo;
        QRgb cor;
    };
    struct Ponto
    {
        QPoint onde;
        QRgb cor;
    };
    void acrescentar(const QRect &linha, QRgb cor);

    QList<Trecho> trechos;
    // Runs of one pixel, as a dotted line's dots, written without a rectangle's set-up.
    QList<Ponto> pontos;
    bool semTransparencia = false;
};
