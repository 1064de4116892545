// Each pixel column's extremes and end values as last drawn. As the series grows by a point a
// tick, a column's points move by one at either end; the column is then brought up to date from
// those one or two values instead of being looked up again in the series, whose values a long
// series has long since pushed out of the processor's cache: QT_QPA_PLATFORM=offscreen
// build/bench/bench_tick, "tick_us points=10000000", 199 µs with, 323 without.
#pragma once

#include "piramide.h"

#include <cstddef>
#include <vector>

class Resumos
{
public:
    // The values de..ate (inclusive) drawn in one column: their extremes, and the values at
    // their ends, where the segments to the neighbouring columns start.
    struct Resumo
    {
        std::size_t de = 1;
        std::size_t ate = 0;
        Piramide::Faixa faixa;
        double valorDe = 0;
        double valorAte = 0;
    };

    void limpar();
    const Resumo &coluna(const Piramide &pontos, std::size_t numero, std::size_t de,
                         std::size_t ate);

private:
    static bool atualizar(Resumo &resumo, const Piramide &pontos, std::size_t de, std::size_t ate);

    std::vector<Resumo> colunas;
};
