// The raised bevel around a chart, drawn by Qt with the chart's layers: a second painter on the
// widget at every repaint would cost more than the bevel itself.
#pragma once

#include <qcustomplot.h>

class Moldura : public QCPLayerable
{
public:
    explicit Moldura(QCustomPlot *plot);
    void usarLargura(int pixels);

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    int largura = 1;
};
