/*
 * Extends the last run while indices stay consecutive and the step holds, and otherwise opens a
 * new one.
 */
#include "percurso.h"

void Percurso::acrescentar(std::size_t indice, std::int32_t graus)
{
    if (!trechos.empty()) {
        Trecho &t = trechos.back();
        const std::int64_t anterior = t.angulo(t.pontos - 1);
        if (graus != anterior)
            sentidoDoGiro = graus > anterior ? 1 : -1;
        const bool seguido = t.primeiro + t.pontos == indice;
        // A run's second point sets its step, so it passes the test below: 10 then 15 gives 5.
        if (seguido && t.pontos == 1)
            t.passo = graus - t.inicio;
        if (seguido && t.angulo(t.pontos) == graus) {
            ++t.pontos;
            return;
        }
    }
    trechos.push_back({.primeiro = indice, .inicio = graus, .passo = 0, .pontos = 1});
}
