// How a chart reaches its painter, chosen by Grafico::paintEvent:
// - where the painter paints the screen's own pixels into an image, the fast path: the fixed
//   axes are laid from their pictures and the series' pixels written straight into the image;
// - anywhere else (a vector file, an image at other pixels, QCustomPlot's own exports), marked
//   pmNoCaching, QCustomPlot draws every part.
#pragma once

#include "tracado.h"

#include <qcustomplot.h>

inline bool caminhoRapido(QCPPainter *painter)
{
    return !painter->modes().testFlag(QCPPainter::pmNoCaching) && Tracado::podeEscrever(painter);
}
