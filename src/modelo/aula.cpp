/*
 * Turns an angle in whole degrees into the values and sentences of a lesson: its turns, quadrant,
 * symmetric angles, reduction to the first quadrant and reciprocal functions. The functions keep
 * no state between calls. Most start from primeiraDeterminacao, which brings the angle into 0 to
 * 359; the quadrant follows from that, and the signs from the quadrant. Sentences choose degrees
 * or multiples of π once and use that unit throughout, while the numeric values come from an
 * Avaliacao the caller has already worked out.
 */
#include "aula.h"

#include "notaveis.h"

#include <cstdlib>

namespace {

const QString menos = QStringLiteral("\u2212");

// A whole number of degrees as the lesson writes it: "2.147.483.647°", "−30°".
QString emGraus(std::int64_t graus, Separadores s)
{
    // In 64 bits even -2147483648 has a positive counterpart. The digits are grouped without a
    // sign, which goes in front afterwards as U+2212.
    const QString digitos = agruparMilhares(QString::number(std::abs(graus)), s.milhar);
    return (graus < 0 ? menos : QString()) + digitos + QStringLiteral("°");
}

// In multiples of π where the angle is notable and radians are asked for, else in degrees.
bool emPiPara(std::int32_t angulo, bool emRadianos)
{
    return emRadianos && notavel(angulo);
}

QString textoDoAngulo(std::int64_t graus, bool comPi, Separadores s)
{
    return comPi ? fracaoDePi(graus) : emGraus(graus, s);
}

// The reference angle between 0 and 90 of an angle off the axes.
int referenciaDe(int naVolta)
{
    // An angle on an axis has quadrant 0 and would fall into the default case, so callers must
    // exclude it first. 150, 210 and 330 all give 30.
    switch (quadrante(naVolta)) {
    case 1:
        return naVolta;
    case 2:
        return 180 - naVolta;
    case 3:
        return naVolta - 180;
    default:
        return 360 - naVolta;
    }
}

std::optional<long double> seDefinida(bool definida, long double valor)
{
    return definida ? std::optional(valor) : std::nullopt;
}

QString textoDaInversa(const std::optional<long double> &valor, bool arredondada, Separadores s)
{
    if (!valor)
        return QStringLiteral("indeterminação!");
    return arredondada ? textoArredondado(*valor, s) : textoValor(*valor, s);
}

} // namespace

int primeiraDeterminacao(std::int32_t angulo)
{
    // The remainder keeps the sign of the angle, hence the second step: -30 gives -30, then 330.
    // The last remainder brings 30 + 360 back to 30.
    return static_cast<int>(((std::int64_t{angulo} % 360) + 360) % 360);
}

std::int64_t voltasAte(std::int32_t angulo)
{
    // Taking the determination away first leaves an exact multiple of 360, so the division rounds
    // down: -30 gives (-30 - 330) / 360 = -1, where -30 / 360 would give 0.
    return (std::int64_t{angulo} - primeiraDeterminacao(angulo)) / 360;
}

QString textoDasVoltas(std::int32_t angulo, bool emRadianos, Separadores s)
{
    const bool comPi = emPiPara(angulo, emRadianos);
    const QString determinacao = textoDoAngulo(primeiraDeterminacao(angulo), comPi, s);
    const std::int64_t voltas = voltasAte(angulo);
    if (voltas == 0)
        return determinacao + QStringLiteral(" (1ª determinação)");
    const QString sinal = voltas > 0 ? QStringLiteral(" + ") : QStringLiteral(" ") + menos + " ";
    const std::int64_t quantas = std::abs(voltas);
    // 750 reads "750° = 30° + 2 voltas" and -30 reads "−30° = 330° − 1 volta". With π the turns
    // are written as an angle too, so both sides share a unit.
    const QString emVoltas =
        comPi ? fracaoDePi(360 * quantas)
              : agruparMilhares(QString::number(quantas), s.milhar) +
                    (quantas == 1 ? QStringLiteral(" volta") : QStringLiteral(" voltas"));
    return textoDoAngulo(angulo, comPi, s) + QStringLiteral(" = ") + determinacao + sinal +
           emVoltas;
}

int quadrante(std::int32_t angulo)
{
    const int naVolta = primeiraDeterminacao(angulo);
    return naVolta % 90 == 0 ? 0 : naVolta / 90 + 1;
}

QString textoDoQuadrante(std::int32_t angulo)
{
    if (const int q = quadrante(angulo); q != 0)
        return QString::number(q) + QStringLiteral("º quadrante");
    return primeiraDeterminacao(angulo) % 180 == 0 ? QStringLiteral("sobre o eixo dos cossenos")
                                                   : QStringLiteral("sobre o eixo dos senos");
}

Sinais sinaisDoQuadrante(int q)
{
    const bool seno = q == 1 || q == 2;
    const bool cosseno = q == 1 || q == 4;
    // The tangent is positive where sine and cosine agree, as in quadrant 3 where both are
    // negative. A q of 0 would also come out that way, so the axes must be ruled out before.
    return {.seno = seno, .cosseno = cosseno, .tangente = seno == cosseno};
}

Simetricos simetricosDe(std::int32_t angulo)
{
    const int d = primeiraDeterminacao(angulo);
    // 540 is 180 plus a full turn, which keeps the difference positive: 200 gives 340, not -20.
    return {.peloEixoDosSenos = (540 - d) % 360,
            .peloCentro = (180 + d) % 360,
            .peloEixoDosCossenos = (360 - d) % 360};
}

QString textoDaReducao(std::int32_t angulo, bool emRadianos, Separadores s)
{
    const bool comPi = emPiPara(angulo, emRadianos);
    const QString texto = textoDoAngulo(angulo, comPi, s);
    const int q = quadrante(angulo);
    if (q == 0)
        return texto + QStringLiteral(" está ") + textoDoQuadrante(angulo) +
               QStringLiteral(": não se reduz ao 1º quadrante");
    // Only an angle already within the first turn stops here; 390 is in quadrant 1 as well but
    // still reduces to 30.
    if (q == 1 && angulo == primeiraDeterminacao(angulo))
        return texto + QStringLiteral(" já está no 1º quadrante");
    const QString referencia = textoDoAngulo(referenciaDe(primeiraDeterminacao(angulo)), comPi, s);
    const Sinais sinais = sinaisDoQuadrante(q);
    const auto igualdade = [&](const char *funcao, bool positiva) {
        const QString nome = QLatin1String(funcao) + QLatin1Char(' ');
        return nome + texto + QStringLiteral(" = ") + (positiva ? QString() : menos) + nome +
               referencia;
    };
    return igualdade("sen", sinais.seno) + QStringLiteral("; ") + igualdade("cos", sinais.cosseno) +
           QStringLiteral("; ") + igualdade("tan", sinais.tangente);
}

Inversas inversasDe(std::int32_t angulo, const Avaliacao &valores)
{
    // Decided on whole degrees because the sine of 180 degrees, taken from rounded radians, is not
    // exactly zero and would yield a huge quotient instead of an undefined one.
    const bool foraDosCossenos = angulo % 180 != 0;
    return {.secante = seDefinida(valores.tangenteDefinida, 1 / valores.cosseno),
            .cossecante = seDefinida(foraDosCossenos, 1 / valores.seno),
            .cotangente = seDefinida(foraDosCossenos, valores.cosseno / valores.seno)};
}

LeiturasInversas leiturasInversas(const Inversas &inversas, bool arredondadas, Separadores s)
{
    return {textoDaInversa(inversas.secante, arredondadas, s),
            textoDaInversa(inversas.cossecante, arredondadas, s),
            textoDaInversa(inversas.cotangente, arredondadas, s)};
}

QString textoArredondado(long double x, Separadores s)
{
    return textoPadrao(static_cast<double>(x), 4, 4, s);
}

Leituras leiturasDe(std::int32_t angulo, const Avaliacao &valores, bool arredondadas, Separadores s)
{
    if (!arredondadas)
        return leiturasDe(angulo, valores, s);
    return {textoAngulo(angulo, valores.radianos, s), textoArredondado(valores.cosseno, s),
            textoArredondado(valores.seno, s),
            valores.tangenteDefinida ? textoArredondado(valores.tangente, s)
                                     : QStringLiteral("indeterminação!")};
}
