// A layer of one part of a chart, not among the plot's layers: QCustomPlot neither draws it nor
// sets up a painter for it at every drawing; its owner draws it when it must.
#pragma once

#include <qcustomplot.h>

class CamadaDeUmaParte : public QCPLayer
{
public:
    // `parte` moves here; `numero` makes the layer's name its own.
    CamadaDeUmaParte(QCustomPlot *plot, QCPLayerable *parte, int numero);
    QCPLayerable *parte() const { return parteDaCamada; }
    void desenhar(QCPPainter *painter) { draw(painter); }

private:
    QCPLayerable *parteDaCamada;
};
