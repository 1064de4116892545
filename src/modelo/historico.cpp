#include "historico.h"

#include <algorithm>

namespace {

// As the angle advances: 32-bit two's complement, so that a run may pass the wrap.
std::int32_t adiante(std::int32_t inicio, std::int32_t passo, std::size_t vezes)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(inicio) +
                                     static_cast<std::uint32_t>(passo) *
                                         static_cast<std::uint32_t>(vezes));
}

} // namespace

// A run of one point takes its step from the point after it.
void Historico::acrescentar(std::int32_t angulo)
{
    const std::size_t ponto = total++;
    if (!corridas.empty()) {
        Corrida &c = corridas.back();
        const std::size_t dentro = ponto - c.primeiro;
        if (dentro == 1)
            c.passo = static_cast<std::int32_t>(static_cast<std::uint32_t>(angulo) -
                                                static_cast<std::uint32_t>(c.inicio));
        if (dentro == 1 || adiante(c.inicio, c.passo, dentro) == angulo)
            return;
    }
    corridas.push_back({ponto, angulo, 0});
}

void Historico::limpar()
{
    std::vector<Corrida>().swap(corridas);
    total = 0;
}

std::int32_t Historico::angulo(std::size_t ponto) const
{
    const auto depois =
        std::upper_bound(corridas.begin(), corridas.end(), ponto,
                         [](std::size_t p, const Corrida &c) { return p < c.primeiro; });
    const Corrida &c = *(depois - 1);
    return adiante(c.inicio, c.passo, ponto - c.primeiro);
}
