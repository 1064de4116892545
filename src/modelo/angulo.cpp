// The radians are rounded once from an extended product, so that 30 and 60 degrees give the
// nearest double; every later value of an evaluation comes from that double.
#include "angulo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double grausParaRadianos = 0.017453292519943295769L;

// The poles at or below the angle, counted from the one at 90 degrees: floor((angulo - 90) / 180).
std::int64_t polosAte(std::int64_t angulo)
{
    const std::int64_t desde = angulo - 90;
    return desde >= 0 ? desde / 180 : -((-desde + 179) / 180);
}

} // namespace

// Poles are decided on whole degrees, in 64 bits so that angulo + 90 cannot overflow.
bool tangenteDefinida(std::int32_t angulo)
{
    return (std::int64_t{angulo} + 90) % 180 != 0;
}

bool poloEntre(std::int32_t a, std::int32_t b)
{
    const std::int64_t menor = std::min(a, b);
    const std::int64_t maior = std::max(a, b);
    return menor < maior && polosAte(maior - 1) > polosAte(menor);
}

Avaliacao avaliar(std::int32_t angulo)
{
    const double radianos = static_cast<double>(angulo * grausParaRadianos);
    const long double x = radianos;
    return {radianos, std::cos(x), std::sin(x), std::tan(x), tangenteDefinida(angulo)};
}

std::int32_t somarPasso(std::int32_t angulo, std::int32_t passo)
{
    return somarPassos(angulo, passo, 1);
}

// Unsigned arithmetic wraps where signed would overflow; the conversion back is modular.
std::int32_t somarPassos(std::int32_t angulo, std::int32_t passo, std::uint32_t vezes)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(angulo) +
                                     static_cast<std::uint32_t>(passo) * vezes);
}

std::int32_t passoEntre(std::int32_t de, std::int32_t para)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(para) -
                                     static_cast<std::uint32_t>(de));
}

QString textoAngulo(std::int32_t angulo, double radianos, Separadores s)
{
    return QString::number(angulo) + QStringLiteral(" graus ou ") + textoPadrao(radianos, 2, 2, s) +
           QStringLiteral(" radianos");
}

QString textoTangente(bool definida, long double tangente, Separadores s)
{
    return definida ? textoValor(tangente, s) : QStringLiteral("indeterminação!");
}

Leituras leiturasDe(std::int32_t angulo, const Avaliacao &valores, Separadores s)
{
    return {textoAngulo(angulo, valores.radianos, s), textoValor(valores.cosseno, s),
            textoValor(valores.seno, s),
            textoTangente(valores.tangenteDefinida, valores.tangente, s)};
}
