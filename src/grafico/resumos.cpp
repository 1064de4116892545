#include "resumos.h"

namespace {

// Beyond this many points in or out, the pyramid is as quick.
constexpr std::size_t passosNoMaximo = 16;

} // namespace

void Resumos::limpar()
{
    colunas.clear();
}

const Resumos::Resumo &Resumos::coluna(const Piramide &pontos, std::size_t numero, std::size_t de,
                                       std::size_t ate)
{
    if (numero >= colunas.size())
        colunas.resize(numero + 1);
    Resumo &resumo = colunas[numero];
    if (!atualizar(resumo, pontos, de, ate))
        resumo = {de, ate, pontos.faixa(de, ate), pontos.valor(de), pontos.valor(ate)};
    return resumo;
}

// The range may only have lost points at its start and gained some at its end:
// - a lost value strictly between the extremes was neither of them, so they stand;
// - one that equalled an extreme may have been the only one: then the pyramid is asked.
bool Resumos::atualizar(Resumo &resumo, const Piramide &pontos, std::size_t de, std::size_t ate)
{
    if (resumo.de > resumo.ate || de < resumo.de || ate < resumo.ate || de > resumo.ate ||
        de - resumo.de > passosNoMaximo || ate - resumo.ate > passosNoMaximo)
        return false;
    for (std::size_t i = resumo.de; i < de; ++i) {
        const double v = pontos.valor(i);
        if (v <= resumo.faixa.menor || v >= resumo.faixa.maior)
            return false;
    }
    for (std::size_t i = resumo.ate + 1; i <= ate; ++i)
        resumo.faixa.incluir(pontos.valor(i));
    if (de != resumo.de)
        resumo.valorDe = pontos.valor(de);
    if (ate != resumo.ate)
        resumo.valorAte = pontos.valor(ate);
    resumo.de = de;
    resumo.ate = ate;
    return true;
}
