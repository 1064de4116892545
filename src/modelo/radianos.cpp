// A hand-written reader, like the whole-number one: it compares characters only, so no locale of
// the C library can change what a typed angle means, and it reads each character once.
#include "radianos.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Significant digits past the 19th, more than a 64-bit mantissa holds, are dropped.
constexpr int digitosGuardados = 19;

// A decimal number as read: mantissa × 10^expoente.
struct Numero
{
    std::uint64_t mantissa = 0;
    qsizetype expoente = 0;
    int significativos = 0;
};

// The coefficient, whether π followed it, and the denominator.
struct Fracao
{
    Numero numerador;
    bool emPi = false;
    Numero denominador;
};

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void pularBrancos(QStringView &texto)
{
    while (texto.startsWith(u' '))
        texto = texto.sliced(1);
}

// True for "-" and "−", false for "+" or no sign; the sign is taken off the text.
bool lerSinal(QStringView &texto)
{
    if (texto.startsWith(u'+')) {
        texto = texto.sliced(1);
        return false;
    }
    if (texto.startsWith(u'-') || texto.startsWith(u'\u2212')) {
        texto = texto.sliced(1);
        return true;
    }
    return false;
}

// "π", or "pi" in any case.
qsizetype tamanhoDoPi(QStringView texto)
{
    if (texto.startsWith(u'\u03c0'))
        return 1;
    if (texto.size() >= 2 && (texto[0] == u'p' || texto[0] == u'P') &&
        (texto[1] == u'i' || texto[1] == u'I'))
        return 2;
    return 0;
}

void acrescentarDigito(Numero &n, QChar c, bool fracionario)
{
    if (n.significativos == digitosGuardados) {
        if (!fracionario)
            ++n.expoente;
        return;
    }
    n.mantissa = n.mantissa * 10 + (c.unicode() - u'0');
    if (n.mantissa != 0)
        ++n.significativos;
    if (fracionario)
        --n.expoente;
}

qsizetype lerDigitos(QStringView &texto, Numero &n, bool fracionario)
{
    qsizetype lidos = 0;
    while (lidos < texto.size() && ehDigito(texto[lidos]))
        acrescentarDigito(n, texto[lidos++], fracionario);
    texto = texto.sliced(lidos);
    return lidos;
}

bool comecaNumero(QStringView texto, QChar decimal)
{
    return !texto.isEmpty() && (ehDigito(texto.front()) || texto.front() == decimal);
}

// Digits, then optionally the decimal separator and more digits: at least one digit in all.
std::optional<Numero> lerNumero(QStringView &texto, QChar decimal)
{
    Numero n;
    qsizetype digitos = lerDigitos(texto, n, false);
    if (texto.startsWith(decimal)) {
        texto = texto.sliced(1);
        digitos += lerDigitos(texto, n, true);
    }
    if (digitos == 0)
        return std::nullopt;
    return n;
}

// An optional coefficient and π, or a plain number; blanks only between a coefficient and π.
bool lerTermo(QStringView &texto, QChar decimal, Fracao &f)
{
    if (!comecaNumero(texto, decimal)) {
        const qsizetype pi = tamanhoDoPi(texto);
        if (pi == 0)
            return false;
        texto = texto.sliced(pi);
        f.numerador.mantissa = 1;
        f.emPi = true;
        return true;
    }
    const auto coeficiente = lerNumero(texto, decimal);
    if (!coeficiente)
        return false;
    f.numerador = *coeficiente;
    QStringView depois = texto;
    pularBrancos(depois);
    if (const qsizetype pi = tamanhoDoPi(depois)) {
        f.emPi = true;
        texto = depois.sliced(pi);
    }
    return true;
}

// No bar leaves the text as it was and the denominator 1; a zero denominator is refused.
bool lerDenominador(QStringView &texto, QChar decimal, Fracao &f)
{
    f.denominador.mantissa = 1;
    QStringView resto = texto;
    pularBrancos(resto);
    if (!resto.startsWith(u'/'))
        return true;
    resto = resto.sliced(1);
    pularBrancos(resto);
    const auto denominador = lerNumero(resto, decimal);
    if (!denominador || denominador->mantissa == 0)
        return false;
    f.denominador = *denominador;
    texto = resto;
    return true;
}

// Stops once infinite, so a long run of digits costs no more than its length.
long double potenciaDeDez(qsizetype expoente)
{
    long double potencia = 1;
    for (qsizetype i = 0; i < expoente && std::isfinite(potencia); ++i)
        potencia *= 10;
    return potencia;
}

// Coefficient × 180 / denominator for π, value × 180 / (denominator × π) for radians, with the
// whole numbers multiplied first so that "π/6" is exactly 30.
long double grausDe(const Fracao &f)
{
    if (f.numerador.mantissa == 0)
        return 0;
    const qsizetype expoente = f.numerador.expoente - f.denominador.expoente;
    long double numerador = static_cast<long double>(f.numerador.mantissa) * 180;
    long double denominador = static_cast<long double>(f.denominador.mantissa);
    if (!f.emPi)
        denominador *= std::numbers::pi_v<long double>;
    if (expoente >= 0)
        numerador *= potenciaDeDez(expoente);
    else
        denominador *= potenciaDeDez(-expoente);
    return numerador / denominador;
}

std::optional<std::int32_t> grausInteiros(long double graus)
{
    if (!std::isfinite(graus))
        return std::nullopt;
    const long double arredondado = std::round(graus);
    if (arredondado < INT32_MIN || arredondado > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(arredondado);
}

} // namespace

std::optional<std::int32_t> radianosParaGraus(QStringView texto, Separadores s)
{
    pularBrancos(texto);
    const bool negativo = lerSinal(texto);
    Fracao f;
    if (!lerTermo(texto, s.decimal, f) || !lerDenominador(texto, s.decimal, f))
        return std::nullopt;
    pularBrancos(texto);
    if (!texto.isEmpty())
        return std::nullopt;
    const long double graus = grausDe(f);
    return grausInteiros(negativo ? -graus : graus);
}

QString textoDeGraus(double graus, Separadores s)
{
    return textoPadrao(graus, 0, 0, s) + u'°';
}

QString textoDeMeiosPi(std::int64_t meios, Separadores s)
{
    if (meios == 0)
        return QStringLiteral("0");
    // The magnitude in unsigned arithmetic, which the most negative value also has.
    const std::uint64_t magnitude =
        meios < 0 ? 0u - static_cast<std::uint64_t>(meios) : static_cast<std::uint64_t>(meios);
    const bool meio = magnitude % 2 != 0;
    const std::uint64_t coeficiente = meio ? magnitude : magnitude / 2;
    QString texto = meios < 0 ? QString(u'\u2212') : QString();
    if (coeficiente != 1)
        texto += agruparMilhares(QString::number(coeficiente), s.milhar);
    texto += u'\u03c0';
    if (meio)
        texto += QStringLiteral("/2");
    return texto;
}
