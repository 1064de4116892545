#include "quebras.h"

#include <algorithm>

// A pole's point cuts after itself at once; the point after it may ask for the same cut.
void Quebras::cortarAntes(std::size_t indice)
{
    if (!indices.empty() && indices.back() == indice)
        return;
    indices.push_back(indice);
    trechos.push_back(trechoAtual);
    trechoAtual = {};
}

void Quebras::limpar()
{
    std::vector<std::size_t>().swap(indices);
    std::vector<Piramide::Faixa>().swap(trechos);
    trechoAtual = {};
}

std::pair<std::size_t, std::size_t> Quebras::entre(std::size_t primeiro, std::size_t ultimo,
                                                   std::size_t desde) const
{
    if (primeiro > ultimo)
        return {desde, desde};
    const std::size_t de = primeiro == 0 ? desde : primeiroDepois(desde, primeiro - 1);
    return {de, primeiroDepois(de, ultimo)};
}

// The first cut from `desde` on after the point `indice`, by steps that double from `desde`, then
// halving back: a few steps where it is near.
std::size_t Quebras::primeiroDepois(std::size_t desde, std::size_t indice) const
{
    std::size_t ate = desde;
    for (std::size_t passo = 1; ate < indices.size() && indices[ate] <= indice; passo *= 2) {
        desde = ate + 1;
        ate = desde + passo;
    }
    const auto fim = indices.begin() + static_cast<std::ptrdiff_t>(std::min(ate, indices.size()));
    return static_cast<std::size_t>(
        std::upper_bound(indices.begin() + static_cast<std::ptrdiff_t>(desde), fim, indice) -
        indices.begin());
}

bool Quebras::antes(std::size_t indice) const
{
    // The cosine and sine have none: no search for them.
    return !indices.empty() && std::binary_search(indices.begin(), indices.end(), indice);
}
