// How a chart reaches its painter. QCustomPlot draws every part, except where the painter paints
// the screen's own pixels into an image: there the fixed axes are laid from their picture and
// the series' pixels are written straight into the image. Grafico::paintEvent chooses, setting
// pmNoCaching (as QCustomPlot's own exports do) wherever the painter does not paint as the
// screen does.
#pragma once

#include "tracado.h"

#include <qcustomplot.h>

inline bool caminhoRapido(QCPPainter *painter)
{
    return !painter->modes().testFlag(QCPPainter::pmNoCaching) && Tracado::podeEscrever(painter);
}
