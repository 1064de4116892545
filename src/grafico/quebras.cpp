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

std::pair<std::size_t, std::size_t> Quebras::entre(std::size_t primeiro, std::size_t ultimo) const
{
    if (indices.empty())
        return {0, 0};
    const auto de = std::lower_bound(indices.begin(), indices.end(), primeiro);
    const auto ate = std::upper_bound(de, indices.end(), ultimo);
    return {static_cast<std::size_t>(de - indices.begin()),
            static_cast<std::size_t>(ate - indices.begin())};
}

bool Quebras::antes(std::size_t indice) const
{
    // The cosine and sine have none: no search for them.
    return !indices.empty() && std::binary_search(indices.begin(), indices.end(), indice);
}
