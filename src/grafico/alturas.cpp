/*
 * Gathers one column's runs in the order they come, and sorts and merges them in place only when
 * they are read.
 */
#include "alturas.h"

#include <algorithm>

void Alturas::incluir(double de, double ate)
{
    if (cheia)
        return;
    de = std::clamp(de, topo, base);
    ate = std::clamp(ate, topo, base);
    cheia = de == topo && ate == base;
    if (cheia)
        trechos.assign(1, {de, ate});
    else
        trechos.push_back({de, ate});
}

const std::vector<Alturas::Trecho> &Alturas::unidos()
{
    if (trechos.size() < 2)
        return trechos;
    std::sort(trechos.begin(), trechos.end());
    std::size_t feitos = 0;
    for (std::size_t k = 1; k < trechos.size(); ++k) {
        // Sorted by start, a run can meet only the last one merged: 1-4, 3-6, 8-9 become 1-6, 8-9.
        if (trechos[k].first <= trechos[feitos].second)
            trechos[feitos].second = std::max(trechos[feitos].second, trechos[k].second);
        else
            trechos[++feitos] = trechos[k];
    }
    trechos.resize(feitos + 1);
    return trechos;
}
