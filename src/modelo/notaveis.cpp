/*
 * Finds the notable angles around an angle and writes exact values as text. An angle is brought
 * into one turn, then folded to a reference angle from 0 to 90 whose ratios come from a small
 * table; the quadrant alone decides the signs put in front of them. Multiples of π are built
 * separately, by reducing degrees over 180, and share the same sign rule.
 */
#include "notaveis.h"

#include "angulo.h"

#include <cstdlib>
#include <numeric>

namespace {

const QString menos = QStringLiteral("\u2212");

// A whole number of degrees as a fraction of π in lowest terms, without its sign.
QString semSinal(std::int64_t graus)
{
    // Without this case the divisor would be 180 and the text "0π".
    if (graus == 0)
        return QStringLiteral("0");
    // For 750 degrees the divisor is 30, which leaves 25 over 6: "25π/6". A numerator or
    // denominator of 1 is not written.
    const std::int64_t divisor = std::gcd(graus, std::int64_t{180});
    const std::int64_t numerador = graus / divisor;
    const std::int64_t denominador = 180 / divisor;
    QString texto = numerador == 1 ? QString() : QString::number(numerador);
    texto += QStringLiteral("π");
    if (denominador != 1)
        texto += QLatin1Char('/') + QString::number(denominador);
    return texto;
}

QString comSinal(bool negativo, const QString &valor)
{
    // Zero never takes a sign: at 270 degrees the cosine counts as negative, yet reads "0".
    return negativo && valor != QStringLiteral("0") ? menos + valor : valor;
}

// The six ratios of the angle between 0 and 90 that a notable angle reduces to; none at a pole.
struct NoPrimeiroQuadrante
{
    QString cosseno;
    QString seno;
    std::optional<QString> tangente;
    std::optional<QString> secante;
    std::optional<QString> cossecante;
    std::optional<QString> cotangente;
};

NoPrimeiroQuadrante valoresDeReferencia(int referencia)
{
    switch (referencia) {
    case 0:
        return {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("1"), std::nullopt,        std::nullopt};
    case 30:
        return {QStringLiteral("√3/2"),  QStringLiteral("1/2"), QStringLiteral("√3/3"),
                QStringLiteral("2√3/3"), QStringLiteral("2"),   QStringLiteral("√3")};
    case 45:
        return {QStringLiteral("√2/2"), QStringLiteral("√2/2"), QStringLiteral("1"),
                QStringLiteral("√2"),   QStringLiteral("√2"),   QStringLiteral("1")};
    case 60:
        return {QStringLiteral("1/2"), QStringLiteral("√3/2"),  QStringLiteral("√3"),
                QStringLiteral("2"),   QStringLiteral("2√3/3"), QStringLiteral("√3/3")};
    // Reached for 90, the one other reference a notable angle folds to.
    default:
        return {QStringLiteral("0"), QStringLiteral("1"), std::nullopt,
                std::nullopt,        QStringLiteral("1"), QStringLiteral("0")};
    }
}

QString comSinalOuNaoDefinida(bool negativo, const std::optional<QString> &valor)
{
    return valor ? comSinal(negativo, *valor) : QStringLiteral("não definida");
}

} // namespace

bool notavel(std::int32_t angulo)
{
    return angulo % 30 == 0 || angulo % 45 == 0;
}

std::int32_t notavelSeguinte(std::int32_t angulo, int sentido)
{
    // Steps before testing, so a notable start is left behind: 30 with +1 gives 45.
    std::int32_t seguinte = somarPasso(angulo, sentido);
    // Notable angles are never more than 30 degrees apart.
    while (!notavel(seguinte))
        seguinte = somarPasso(seguinte, sentido);
    return seguinte;
}

std::int32_t notavelMaisProximo(std::int32_t angulo)
{
    if (notavel(angulo))
        return angulo;
    const std::int32_t acima = notavelSeguinte(angulo, +1);
    const std::int32_t abaixo = notavelSeguinte(angulo, -1);
    const std::int64_t paraCima = std::int64_t{acima} - angulo;
    const std::int64_t paraBaixo = std::int64_t{angulo} - abaixo;
    // A tie goes up: 15 gives 30, and -15 gives 0.
    return paraCima <= paraBaixo ? acima : abaixo;
}

QString emPi(std::int32_t angulo)
{
    // Widened first, since the magnitude of the lowest 32-bit value does not fit in 32 bits.
    const std::int64_t graus = angulo;
    const bool negativo = graus < 0;
    const std::int64_t voltas = std::abs(graus) / 360;
    const std::int64_t resto = std::abs(graus) % 360;
    if (voltas == 0)
        return comSinal(negativo, semSinal(resto));
    // Turns and remainder both come from the magnitude, so they share one sign: -450 is one turn
    // and 90, "−2π − π/2".
    QString inteiras = comSinal(negativo, semSinal(360 * voltas));
    if (resto == 0)
        return inteiras;
    return inteiras +
           (negativo ? QStringLiteral(" ") + menos + QStringLiteral(" ") : QStringLiteral(" + ")) +
           semSinal(resto);
}

QString fracaoDePi(std::int64_t graus)
{
    return comSinal(graus < 0, semSinal(std::abs(graus)));
}

std::optional<ValoresExatos> valoresExatos(std::int32_t angulo)
{
    if (!notavel(angulo))
        return std::nullopt;
    // The remainder of a negative angle is negative in C++; adding a turn brings it to 0 to 359,
    // so -30 becomes 330.
    const int naVolta = static_cast<int>(((std::int64_t{angulo} % 360) + 360) % 360);
    // Counted from 0, with each axis closing the quadrant before it: 90 falls in 0, 180 in 1 and
    // 270 in 2. So 180 folds to reference 0 with a negative cosine, "−1", and 135 folds to 45.
    const int quadrante = naVolta == 0 ? 0 : (naVolta - 1) / 90;
    const int referencia = quadrante == 0   ? naVolta
                           : quadrante == 1 ? 180 - naVolta
                           : quadrante == 2 ? naVolta - 180
                                            : 360 - naVolta;
    const bool cossenoNegativo = quadrante == 1 || quadrante == 2;
    const bool senoNegativo = quadrante >= 2;
    // A quotient is negative when just one of its terms is; the cotangent shares this sign, while
    // secant and cosecant take those of cosine and sine.
    const bool tangenteNegativa = cossenoNegativo != senoNegativo;
    const NoPrimeiroQuadrante r = valoresDeReferencia(referencia);
    return ValoresExatos{.angulo = emPi(angulo),
                         .cosseno = comSinal(cossenoNegativo, r.cosseno),
                         .seno = comSinal(senoNegativo, r.seno),
                         .tangente = comSinalOuNaoDefinida(tangenteNegativa, r.tangente),
                         .tangenteDefinida = r.tangente.has_value(),
                         .secante = comSinalOuNaoDefinida(cossenoNegativo, r.secante),
                         .cossecante = comSinalOuNaoDefinida(senoNegativo, r.cossecante),
                         .cotangente = comSinalOuNaoDefinida(tangenteNegativa, r.cotangente)};
}
