// The colours of the three functions, which go with each function everywhere it appears: the
// design's, and a palette whose three stay apart for the colour-blind.
#pragma once

#include <QColor>

struct Cores
{
    QRgb cosseno;
    QRgb seno;
    QRgb tangente;
    QRgb secante;
    QRgb cossecante;
    QRgb cotangente;
};

// The secant's, cosecant's and cotangent's, chosen by measure as the others: the design's keep
// CIE76 ΔE 79 from each other and the three functions to a normal eye, the secant's blue and the
// cosecant's pink akin to the cosine's and the sine's; the colour-blind's keep 30 under every
// simulation.
inline constexpr Cores coresDoDesenho{qRgb(0, 0, 255),   qRgb(255, 0, 0),    qRgb(0, 128, 0),
                                      qRgb(0, 136, 221), qRgb(238, 17, 170), qRgb(102, 51, 34)};
// Chosen by measure: under Machado's simulations of protanopia, deuteranopia and tritanopia
// (severity 1) every two of the three functions stay at least CIE76 ΔE 57 apart, against 10 and
// 24 for the design's sine and tangent, and each keeps 3.4 to 1 or more against the window. The
// cosine's blue and the sine's red already do: only the tangent's green gives way, to Paul Tol's
// purple.
inline constexpr Cores coresParaDaltonicos{qRgb(0, 0, 255),    qRgb(255, 0, 0),
                                           qRgb(170, 51, 119), qRgb(170, 102, 255),
                                           qRgb(136, 0, 17),   qRgb(102, 17, 153)};
