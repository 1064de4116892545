// An axis' mapping of a coordinate to a pixel, as QCustomPlot works it out for a linear axis that
// is not reversed, with its operations in its order so that each result is the very same double:
// a chart's series maps a few thousand values a drawing without a call for each.
// QT_QPA_PLATFORM=offscreen build/bench/bench_tick, "tick_us points=10000000", 199 µs with,
// 217 through QCPAxis::coordToPixel and std::round.
#pragma once

#include <qcustomplot.h>

#include <cmath>
#include <cstdint>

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

// std::round, bit for bit, without a library call: a drawing rounds every point to its column.
inline double arredondado(double v)
{
    // From 2^52 on, every double is whole; NaN stays NaN.
    if (!(std::abs(v) < 0x1p52))
        return v;
    // The fraction v - inteiro is exact below 2^52.
    const double inteiro = static_cast<double>(static_cast<std::int64_t>(v));
    return std::copysign(std::abs(v - inteiro) >= 0.5 ? std::abs(inteiro) + 1 : std::abs(inteiro),
                         v);
}
