/*
 * Grows the pyramid one value at a time: an append stores the value in its block, then widens the
 * node over it on each level up to the single top node. The total range is read from that node
 * alone.
 */
#include "piramide.h"

#include <algorithm>
#include <cmath>

void Piramide::Faixa::incluir(const Faixa &outra)
{
    menor = std::min(menor, outra.menor);
    maior = std::max(maior, outra.maior);
}

void Piramide::Nivel::acrescentarNo(const Resumo &r)
{
    ordinarias.push_back(r[ordinaria]);
    // Slot 0 holds the negative poles and slot 1 the positive, the order `incluir` and `resumo`
    // rely on.
    enormes.push_back({r[negativaEnorme], r[positivaEnorme]});
    temEnormes.push_back(!r[negativaEnorme].vazia() || !r[positivaEnorme].vazia());
}

void Piramide::Nivel::incluir(std::size_t no, double v)
{
    const Classe classe = classeDe(v);
    if (classe == ordinaria) {
        ordinarias[no].incluir(v);
        return;
    }
    enormes[no][classe == negativaEnorme ? 0 : 1].incluir(v);
    temEnormes[no] = true;
}

void Piramide::acrescentar(double v)
{
    const std::size_t i = quantidade++;
    if (i % (std::size_t{1} << bitsDoBloco) == 0)
        blocos.push_back(std::make_unique_for_overwrite<double[]>(std::size_t{1} << bitsDoBloco));
    blocos.back()[i % (std::size_t{1} << bitsDoBloco)] = v;
    for (std::size_t nivel = 0;; ++nivel) {
        // Value 64, the 65th, opens leaf 1; with two leaves the loop climbs and makes level 1,
        // seeded from leaf 0 before the value is added.
        if (nivel == niveis.size()) {
            // A new top node starts as the old top node, which it now covers.
            niveis.emplace_back();
            if (nivel > 0)
                niveis[nivel].acrescentarNo(niveis[nivel - 1].resumo(0));
        }
        Nivel &nos = niveis[nivel];
        const std::size_t no = i >> bitsDoNivel(nivel);
        if (no == nos.tamanho())
            nos.acrescentarNo({});
        nos.incluir(no, v);
        if (nos.tamanho() == 1)
            return;
    }
}

void Piramide::limpar()
{
    // Swapped with empty containers so that a day's worth of points gives its memory back.
    std::vector<std::unique_ptr<double[]>>().swap(blocos);
    std::vector<Nivel>().swap(niveis);
    quantidade = 0;
}

Piramide::Faixa Piramide::faixaTotal() const
{
    Faixa total;
    // An empty series gives the empty range, its `menor` above its `maior`.
    if (!niveis.empty()) {
        for (const Faixa &faixa : niveis.back().resumo(0))
            total.incluir(faixa);
    }
    return total;
}
