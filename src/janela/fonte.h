// The window's font at any scale: the design's own bitmap font where one design pixel is one
// device pixel, an outline font sized to the same proportions everywhere else.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

// A caption and the width the design gives it, at one design pixel per pixel.
struct Legenda
{
    QString texto;
    int largura;
};

// At `escala` window pixels per design pixel, with `razaoDePixels` device pixels per window
// pixel. The outline font keeps the design's height times the scale, narrowed where a caption
// would run past its width times the scale.
QFont fonteNaEscala(double escala, double razaoDePixels, const std::vector<Legenda> &legendas);
