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

// The secant, cosecant and cotangent: dark enough to read on the window, away from the three
// functions' colours and the arc's orange.
inline constexpr Cores coresDoDesenho{qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 128, 0),
                                      qRgb(0, 128, 128), qRgb(136, 34, 85), qRgb(128, 96, 0)};
// Chosen by measure: under Machado's simulations of protanopia, deuteranopia and tritanopia
// (severity 1) every two of them stay at least CIE76 ΔE 57 apart, against 10 and 24 for the
// design's sine and tangent, and each keeps 3.4 to 1 or more against the window. The cosine's
// blue and the sine's red already do: only the tangent's green gives way, to Paul Tol's purple.
inline constexpr Cores coresParaDaltonicos{qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(170, 51, 119),
                                           qRgb(0, 128, 128), qRgb(136, 34, 85), qRgb(128, 96, 0)};
