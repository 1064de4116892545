/*
 * Extends the last run while each new angle fits its step, and finds a point again by binary
 * search over the runs' first points.
 */
#include "historico.h"

#include "angulo.h"

#include <algorithm>

// A run of one point takes its step from the point after it.
void Historico::acrescentar(std::int32_t angulo)
{
    if (!lista.empty()) {
        Corrida &c = lista.back();
        const auto dentro = static_cast<std::uint32_t>(total - c.primeiro);
        const std::int32_t anterior = somarPassos(c.inicio, c.passo, dentro - 1);
        if (angulo != anterior)
            sentidoDoGiro = angulo > anterior ? 1 : -1;
        if (dentro == 1)
            c.passo = passoEntre(c.inicio, angulo);
        // Angles 10, 20, 30, 31 give a run from 10 by 10, then one from 31 still without a step.
        if (dentro == 1 || somarPassos(c.inicio, c.passo, dentro) == angulo) {
            ++total;
            return;
        }
    }
    lista.push_back({total++, angulo, 0});
}

void Historico::limpar()
{
    std::vector<Corrida>().swap(lista);
    total = 0;
    sentidoDoGiro = 1;
}

std::int32_t Historico::angulo(std::size_t ponto) const
{
    // The search stops one run past the point's own, so the history must not be empty here.
    const auto depois =
        std::upper_bound(lista.begin(), lista.end(), ponto,
                         [](std::size_t p, const Corrida &c) { return p < c.primeiro; });
    const Corrida &c = *(depois - 1);
    return somarPassos(c.inicio, c.passo, static_cast<std::uint32_t>(ponto - c.primeiro));
}
