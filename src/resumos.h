// Each pixel column's extremes as last drawn. As the line grows by a point a tick, a column's
// points move by one at either end; its extremes are then brought up to date from those one or
// two values instead of being looked up again in the pyramid, whose leaves a long series has
// long since pushed out of the processor's cache.
#pragma once

#include "piramide.h"

#include <cstddef>
#include <vector>

class Resumos
{
public:
    void limpar();
    // The extremes of the values de..ate (inclusive), drawn in the column numbered coluna.
    Piramide::Faixa faixa(const Piramide &pontos, std::size_t coluna, std::size_t de,
                          std::size_t ate);

private:
    struct Resumo
    {
        std::size_t de = 1;
        std::size_t ate = 0;
        Piramide::Faixa faixa;
    };
    static bool atualizar(Resumo &resumo, const Piramide &pontos, std::size_t de, std::size_t ate);

    std::vector<Resumo> colunas;
};
