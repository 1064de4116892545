// Where a series' line is cut (before a point that follows a tangent's pole, and on both sides of
// a pole's own point), with the extremes of the values between each two cuts: a pixel column
// that holds many cuts is then drawn without reading its values again. bench_tick's charts have
// no poles; a tangent's chart after a day at step 1, one point with its repaint, takes 73 µs
// with these extremes and 88 without at 10,000,000 points, 66 and 80 at 100,000.
#pragma once

#include "piramide.h"

#include <cstddef>
#include <utility>
#include <vector>

class Quebras
{
public:
    // Every value of the series passes here, in order, after any cut before its point.
    void incluir(double v) { trechoAtual.incluir(v); }
    // Cuts the line before the point of that index, the next one to come or the last one.
    void cortarAntes(std::size_t indice);
    void limpar();

    // The cuts, by their order among the cuts, that lie within primeiro..ultimo: [de, ate). Those
    // before cut `desde` lie before primeiro: a drawing asks column after column, each from where
    // the last ended, and the search gallops on from there rather than across every cut.
    // bench_tick, "tick_us scale=1.75 points=10000000", two runs alternated: 762 and 734 µs
    // searching from the first cut, 693 and 674 from the last column's.
    std::pair<std::size_t, std::size_t> entre(std::size_t primeiro, std::size_t ultimo,
                                              std::size_t desde = 0) const;
    std::size_t indice(std::size_t corte) const { return indices[corte]; }
    // Whether the line is cut just before the point of that index.
    bool antes(std::size_t indice) const;
    // The extremes of the values from cut corte - 1 (or the start) up to just before cut corte.
    const Piramide::Faixa &trechoAntes(std::size_t corte) const { return trechos[corte]; }

private:
    std::size_t primeiroDepois(std::size_t desde, std::size_t indice) const;

    std::vector<std::size_t> indices;
    std::vector<Piramide::Faixa> trechos;
    Piramide::Faixa trechoAtual;
};
