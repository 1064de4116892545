// An axis' mapping of a coordinate to a pixel, as QCustomPlot works it out for a linear axis that
// is not reversed, with its operations in its order so that each result is the very same double:
// a chart's line maps a few thousand values a drawing without a call for each.
#pragma once

#include <qcustomplot.h>

struct Mapa
{
    explicit Mapa(const QCPAxis &eixo)
        : inferior(eixo.range().lower), tamanho(eixo.range().size()),
          vertical(eixo.orientation() == Qt::Vertical),
          pixels(vertical ? eixo.axisRect()->height() : eixo.axisRect()->width()),
          origem(vertical ? eixo.axisRect()->bottom() : eixo.axisRect()->left())
    {
    }

    double operator()(double v) const
    {
        return vertical ? origem - (v - inferior) / tamanho * pixels
                        : (v - inferior) / tamanho * pixels + origem;
    }

    double inferior;
    double tamanho;
    bool vertical;
    int pixels;
    int origem;
};
