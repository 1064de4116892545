#include "piramide.h"

void Piramide::Faixa::incluir(const Faixa &outra)
{
    menor = std::min(menor, outra.menor);
    maior = std::max(maior, outra.maior);
}

void Piramide::acrescentar(double v)
{
    const std::size_t i = quantidade++;
    if (i % bloco == 0)
        blocos.push_back(std::make_unique_for_overwrite<double[]>(bloco));
    blocos.back()[i % bloco] = v;
    for (std::size_t nivel = 0;; ++nivel) {
        if (nivel == niveis.size()) {
            // A new top node starts as the old top node, which it now covers.
            niveis.emplace_back();
            if (nivel > 0)
                niveis[nivel].push_back(niveis[nivel - 1][0]);
        }
        std::vector<Faixa> &nos = niveis[nivel];
        const std::size_t no = i >> bitsDoNivel(nivel);
        if (no == nos.size())
            nos.emplace_back();
        nos[no].incluir(v);
        if (nos.size() == 1)
            return;
    }
}

void Piramide::limpar()
{
    // Swapped with empty containers so that a day's worth of points gives its memory back.
    std::vector<std::unique_ptr<double[]>>().swap(blocos);
    std::vector<std::vector<Faixa>>().swap(niveis);
    quantidade = 0;
}

Piramide::Faixa Piramide::faixaTotal() const
{
    return niveis.empty() ? Faixa{} : niveis.back()[0];
}

void Piramide::incluirValores(Faixa &faixa, std::size_t de, std::size_t ate) const
{
    const double *v = endereco(de);
    for (std::size_t k = 0; k <= ate - de; ++k)
        faixa.incluir(v[k]);
}

// The partial leaves at the ends value by value, the whole leaves between them as the few nodes
// that cover them, climbing from the leaves: a range costs its own logarithm.
Piramide::Faixa Piramide::faixa(std::size_t primeiro, std::size_t ultimo) const
{
    Faixa f;
    if (primeiro > ultimo || ultimo >= quantidade)
        return f;
    if (primeiro / folha == ultimo / folha) {
        incluirValores(f, primeiro, ultimo);
        return f;
    }
    if (primeiro % folha != 0) {
        incluirValores(f, primeiro, (primeiro / folha + 1) * folha - 1);
        primeiro = (primeiro / folha + 1) * folha;
    }
    // The last leaf, even when it is not full, has a node of its own.
    if (ultimo % folha != folha - 1 && ultimo != quantidade - 1) {
        incluirValores(f, ultimo / folha * folha, ultimo);
        ultimo = ultimo / folha * folha - 1;
    }
    // Node indices one past the last, so that the range can close without underflow.
    std::size_t de = primeiro / folha;
    std::size_t fim = ultimo / folha + 1;
    for (std::size_t nivel = 0; de < fim; ++nivel, de /= ramos, fim /= ramos) {
        const std::vector<Faixa> &nos = niveis[nivel];
        while (de < fim && de % ramos != 0)
            f.incluir(nos[de++]);
        while (de < fim && fim % ramos != 0)
            f.incluir(nos[--fim]);
    }
    return f;
}
