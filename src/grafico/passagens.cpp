#include "passagens.h"

#include <algorithm>
#include <cstdlib>

// A point at the last point's place, joined to it, lights nothing more; a point not joined to
// the last leaves the last place alone, a dot, unless the series cut it off on both sides, a
// gap.
Passagens::Novidade Passagens::acrescentar(Ponto p, bool cortado)
{
    Novidade novidade;
    if (total++ > 0) {
        const bool ligado =
            !cortado && std::abs(std::int64_t{p.angulo} - anterior.angulo) <= maiorLigacao;
        const bool noMesmoLugar = p.angulo == anterior.angulo && p.valor == anterior.valor;
        if (ligado && !noMesmoLugar && ligar(anterior, p))
            novidade.segmento = Segmento{anterior, p};
        if (!ligado && !ultimoLigado && !(anteriorCortado && cortado) && deixarSozinho(anterior))
            novidade.sozinho = anterior;
        if (!ligado || !noMesmoLugar)
            ultimoLigado = ligado;
    }
    anterior = p;
    anteriorCortado = cortado;
    return novidade;
}

void Passagens::limpar()
{
    blocos.clear();
    avulsos.clear();
    sozinhosAvulsos.clear();
    total = 0;
    ultimoLigado = false;
}

std::optional<Passagens::Ponto> Passagens::pendente() const
{
    if (total == 0 || ultimoLigado)
        return std::nullopt;
    return anterior;
}

// The cell of the point's degree, made for its value if new; none where it holds another value.
Passagens::Guardada *Passagens::celula(Ponto p)
{
    std::vector<Guardada> &bloco = blocos[p.angulo >> bitsDoBloco];
    const auto lugar = static_cast<std::uint8_t>(p.angulo & ((1 << bitsDoBloco) - 1));
    const auto onde =
        std::lower_bound(bloco.begin(), bloco.end(), lugar,
                         [](const Guardada &c, std::uint8_t l) { return c.lugar < l; });
    if (onde == bloco.end() || onde->lugar != lugar)
        return &*bloco.insert(onde, {p.valor, 0, lugar, false});
    return onde->valor == p.valor ? &*onde : nullptr;
}

bool Passagens::ligar(Ponto de, Ponto ate)
{
    Guardada *inicio = celula(de);
    const Guardada *fim = celula(ate);
    // The cell of `de` may have moved as that of `ate` was made.
    if (inicio && fim)
        inicio = celula(de);
    if (!inicio || !fim) {
        avulsos.push_back({de, ate});
        return true;
    }
    const std::uint32_t bit = std::uint32_t{1} << (ate.angulo - de.angulo + maiorLigacao);
    const bool novo = !(inicio->ligacoes & bit);
    inicio->ligacoes |= bit;
    return novo;
}

bool Passagens::deixarSozinho(Ponto p)
{
    Guardada *c = celula(p);
    if (!c) {
        sozinhosAvulsos.push_back(p);
        return true;
    }
    const bool novo = !c->sozinho;
    c->sozinho = true;
    return novo;
}

std::vector<Passagens::Celula> Passagens::celulas(std::int64_t de, std::int64_t ate) const
{
    std::vector<Celula> achadas;
    de = std::max<std::int64_t>(de, INT32_MIN);
    ate = std::min<std::int64_t>(ate, INT32_MAX);
    if (de > ate)
        return achadas;
    const auto primeiro = static_cast<std::int32_t>(de);
    const auto ultimo = static_cast<std::int32_t>(ate);
    for (auto b = blocos.lower_bound(primeiro >> bitsDoBloco);
         b != blocos.end() && b->first <= (ultimo >> bitsDoBloco); ++b) {
        const std::int64_t base = std::int64_t{b->first} << bitsDoBloco;
        for (const Guardada &c : b->second) {
            const std::int64_t angulo = base + c.lugar;
            if (angulo >= de && angulo <= ate)
                achadas.push_back(
                    {static_cast<std::int32_t>(angulo), c.valor, c.ligacoes, c.sozinho});
        }
    }
    return achadas;
}
