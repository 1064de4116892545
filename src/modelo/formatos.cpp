// Decimal rounding is decided on the 18-significant-digit form of a value, so a value just
// below a half rounds the same way as in the readouts the program was designed against.
#include "formatos.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Value = 0.digitos × 10^expoente; no digits means zero.
struct Decimal
{
    bool negativo = false;
    // Significant digits without a point; zero is told by this being empty, whatever expoente
    // holds.
    std::string digitos;
    int expoente = 0;
};

// std::to_chars, unlike printf, never reads the C library's locale: under pt_BR.UTF-8 "%Le"
// would write a decimal comma among the digits.
Decimal decimal18(long double x)
{
    // x must be finite, as both callers check first, because the digit loop runs until it meets
    // the 'e'. Precision 17 gives one digit before the point and 17 after it, 18 in all.
    char texto[64];
    const char *fim =
        std::to_chars(texto, texto + sizeof texto, x, std::chars_format::scientific, 17).ptr;
    Decimal d;
    const char *c = texto;
    if (*c == '-') {
        d.negativo = true;
        ++c;
    }
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            d.digitos += *c;
    }
    ++c;
    // std::from_chars accepts a minus but not a plus, so the plus is stepped over.
    if (*c == '+')
        ++c;
    int expoente = 0;
    std::from_chars(c, fim, expoente);
    // The text has one digit before the point and Decimal has none, so the exponent grows by one:
    // 1.5e+00 becomes digits 15 with expoente 1.
    d.expoente = expoente + 1;
    return d;
}

void tirarZerosFinais(Decimal &d)
{
    while (!d.digitos.empty() && d.digitos.back() == '0')
        d.digitos.pop_back();
}

// Keeps the first `manter` significant digits, halves rounding up in magnitude.
Decimal arredondar(Decimal d, int manter)
{
    if (manter >= static_cast<int>(d.digitos.size()))
        return d;
    // The first digit lies at least one place below the rounding digit, so the value is under a
    // tenth of a unit and becomes zero. With manter 0 the first digit still decides.
    if (manter < 0) {
        d.digitos.clear();
        return d;
    }
    const bool sobe = d.digitos[manter] >= '5';
    d.digitos.resize(manter);
    if (sobe) {
        int i = manter - 1;
        while (i >= 0 && d.digitos[i] == '9')
            d.digitos[i--] = '0';
        if (i >= 0) {
            ++d.digitos[i];
        } else {
            // No digit was left to take the carry: 0.006 at two places has expoente -2 and manter
            // 0, and becomes digit 1 with expoente -1, which is 0.01.
            d.digitos.insert(d.digitos.begin(), '1');
            ++d.expoente;
        }
    }
    tirarZerosFinais(d);
    return d;
}

QString digitosInteiros(const Decimal &d)
{
    if (d.expoente <= 0)
        return QStringLiteral("0");
    // Missing places are filled with zeros: digits 15 with expoente 4 give "1500".
    std::string inteiros = d.digitos.substr(0, d.expoente);
    inteiros.resize(d.expoente, '0');
    return QString::fromLatin1(inteiros);
}

QString digitosFracionarios(const Decimal &d)
{
    if (d.expoente >= static_cast<int>(d.digitos.size()))
        return {};
    if (d.expoente >= 0)
        return QString::fromLatin1(d.digitos.substr(d.expoente));
    // A negative expoente counts the zeros between the point and the first digit: digits 5 with
    // expoente -2 give "005", as in 0.005.
    return QString(-d.expoente, QLatin1Char('0')) + QString::fromLatin1(d.digitos);
}

QString textoFixo(const Decimal &d, QChar decimal)
{
    QString texto = digitosInteiros(d);
    const QString fracao = digitosFracionarios(d);
    if (!fracao.isEmpty())
        texto += decimal + fracao;
    return texto;
}

// Needs at least one digit, which textoValor ensures by answering zero beforehand.
QString textoCientifico(const Decimal &d, QChar decimal)
{
    QString texto(QLatin1Char(d.digitos[0]));
    if (d.digitos.size() > 1)
        texto += decimal + QString::fromLatin1(d.digitos.substr(1));
    return texto + QLatin1Char('E') + QString::number(d.expoente - 1);
}

// Never reached by the program's own values, which are all finite.
QString textoNaoFinito(long double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString agruparMilhares(const QString &inteiros, QChar milhar)
{
    QString agrupado = inteiros;
    // Working from the right keeps the positions still to come valid: "1234567" takes separators
    // at 4 and then at 1. Stopping at 0 keeps "123" from starting with one.
    for (qsizetype i = agrupado.size() - 3; i > 0; i -= 3)
        agrupado.insert(i, milhar);
    return agrupado;
}

Separadores separadoresDe(const QLocale &local)
{
    Separadores s;
    if (const QString decimal = local.decimalPoint(); decimal.size() == 1)
        s.decimal = decimal[0];
    if (const QString milhar = local.groupSeparator(); milhar.size() == 1)
        s.milhar = milhar[0];
    return s;
}

QString textoValor(long double x, Separadores s)
{
    if (!std::isfinite(x))
        return textoNaoFinito(x);
    if (x == 0)
        return QStringLiteral("0");
    // Rounding comes before the choice of format, since it can change the exponent:
    // 999999999999999.6 rounds up to expoente 16 and is written "1E15".
    const Decimal d = arredondar(decimal18(x), 15);
    const QString sinal = d.negativo ? QStringLiteral("-") : QString();
    if (d.expoente >= -3 && d.expoente <= 15)
        return sinal + textoFixo(d, s.decimal);
    return sinal + textoCientifico(d, s.decimal);
}

QString textoPadrao(double x, int casasMinimas, int casasMaximas, Separadores s)
{
    if (!std::isfinite(x))
        return textoNaoFinito(x);
    Decimal d = decimal18(x);
    if (x == 0)
        d.digitos.clear();
    // The digits kept are the whole ones plus the decimals: 1234.567 with two decimals has
    // expoente 4, keeps 6 digits and gives 1234.57.
    d = arredondar(d, d.expoente + casasMaximas);

    QString fracao = digitosFracionarios(d);
    // Padding to the maximum and then trimming to the minimum turns 1.5 into "1.50" for (2, 2) and
    // "1.5" for (0, 3). A value rounded to zero may bring more zeros than casasMaximas, and the
    // resize cuts them.
    fracao.resize(casasMaximas, QLatin1Char('0'));
    while (fracao.size() > casasMinimas && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);

    QString texto = agruparMilhares(digitosInteiros(d), s.milhar);
    if (!fracao.isEmpty())
        texto += s.decimal + fracao;
    // The sign is written only if a digit survived the rounding, so -0.001 with two decimals reads
    // "0.00" without a minus.
    if (d.negativo && !d.digitos.empty())
        texto.prepend(QLatin1Char('-'));
    return texto;
}
