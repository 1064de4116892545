// The angles of a chart's points, in whole degrees, as runs of one step each: a turn at a fixed
// step is one run however many points it holds, and the points within a range of angles are
// found run by run without visiting the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Percurso
{
public:
    // Points that follow one another at a step in degrees.
    struct Trecho
    {
        std::size_t primeiro; // the first point's index in the series
        std::int64_t inicio;
        std::int64_t passo;
        std::size_t pontos;

        std::int64_t angulo(std::size_t j) const
        {
            return inicio + passo * static_cast<std::int64_t>(j);
        }
    };

    // The point of that index in the series; a point skipped leaves the runs apart.
    void acrescentar(std::size_t indice, std::int32_t graus);
    void limpar()
    {
        trechos.clear();
        sentidoDoGiro = 1;
    }
    bool vazio() const { return trechos.empty(); }
    const std::vector<Trecho> &todos() const { return trechos; }
    std::int64_t ultimo() const { return trechos.back().angulo(trechos.back().pontos - 1); }
    // +1 or -1: the way the last two points turned; +1 until they turn.
    int sentido() const { return sentidoDoGiro; }

private:
    std::vector<Trecho> trechos;
    int sentidoDoGiro = 1;
};
