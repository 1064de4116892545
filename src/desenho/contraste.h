// Colours by how far apart an eye tells them: relative luminance and contrast ratio as WCAG 2
// defines them, and a colour moved towards another as far as a contrast allows.
#pragma once

#include <QColor>

double luminancia(QColor cor);
// From 1 (the same) to 21 (black on white), whichever is lighter.
double contraste(QColor a, QColor b);
// The mix of `cor` towards `fundo` nearest `fundo` that keeps at least `razao` against it;
// `cor` itself where even it has less.
QColor clareadaAte(QColor cor, QColor fundo, double razao);
// `cor`, darkened towards black until it has at least `razao` against `outra`, which is lighter.
QColor escurecidaAte(QColor cor, QColor outra, double razao);
