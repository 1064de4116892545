/*
 * Names a new layer after the part's current one, then moves the part there.
 */
#include "camadaDeUmaParte.h"

CamadaDeUmaParte::CamadaDeUmaParte(QCustomPlot *plot, QCPLayerable *parte, int numero)
    : QCPLayer(plot, QStringLiteral("%1%2").arg(parte->layer()->name()).arg(numero)),
      parteDaCamada(parte)
{
    parte->setLayer(this);
}
