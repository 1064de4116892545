// A chart's paint buffer: an opaque image, cleared to the chart's background, that the widget
// shows by a plain copy. QCustomPlot's own buffer is transparent, which costs a fill of the widget
// and a blend of the whole buffer at every paint; an image also lets the line write its pixels.
#pragma once

#include <qcustomplot.h>

class Tela : public QCPAbstractPaintBuffer
{
public:
    Tela(const QSize &tamanho, double razao, QColor fundo);

    QCPPainter *startPainting() override;
    void draw(QCPPainter *painter) const override;
    // Whatever colour QCustomPlot asks for, the background: the buffer covers the whole chart.
    void clear(const QColor &) override;

protected:
    void reallocateBuffer() override;

private:
    QImage imagem;
    QColor fundo;
};
