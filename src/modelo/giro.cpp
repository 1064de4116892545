#include "giro.h"

#include "angulo.h"
#include "notaveis.h"

namespace {

// The turn from `de` to the nearest angle of the direction `direcao`, -179 to 180 degrees.
int giroMaisCurto(std::int32_t de, int direcao)
{
    const int diferenca = static_cast<int>(((std::int64_t{direcao} - de) % 360 + 360) % 360);
    return diferenca > 180 ? diferenca - 360 : diferenca;
}

} // namespace

std::int32_t alvoDoArrasto(std::int32_t base, int direcao, bool notaveis)
{
    const std::int32_t alvo = somarPasso(base, giroMaisCurto(base, direcao));
    return notaveis ? notavelMaisProximo(alvo) : alvo;
}

std::int32_t alvoDoGiro(std::int32_t base, int graus, bool notaveis)
{
    const int sentido = graus > 0 ? 1 : -1;
    return notaveis ? notavelSeguinte(somarPasso(base, graus - sentido), sentido)
                    : somarPasso(base, graus);
}

// The way is a short one, also where it wraps past the ends of the 32-bit range.
std::int32_t seguinteNoCaminho(std::int32_t de, std::int32_t alvo, bool notaveis)
{
    const int sentido = passoEntre(de, alvo) > 0 ? 1 : -1;
    return notaveis ? notavelSeguinte(de, sentido) : somarPasso(de, sentido);
}
