// Arbitrary extended-precision values, angles and doubles through every number text: no crash,
// and every text has the shape of its format and reads back as the value it stands for.
#include "angulo.h"
#include "formatos.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

// std::from_chars reads "." whatever the C library's locale, as strtod would not.
template <class T> T numeroLido(QString texto, Separadores s)
{
    texto.remove(s.milhar);
    const QByteArray c = texto.replace(s.decimal, QLatin1Char('.')).toLatin1();
    T lido = 0;
    std::from_chars(c.constData(), c.constData() + c.size(), lido);
    return lido;
}

void conferirValor(long double x, Separadores s)
{
    const QString texto = textoValor(x, s);
    if (!std::isfinite(x)) {
        exigir(texto == "NAN" || texto == "INF" || texto == "-INF");
        return;
    }
    const QString d = QRegularExpression::escape(QString(s.decimal));
    static thread_local QRegularExpression forma;
    forma.setPattern(QStringLiteral("^-?(0|[1-9][0-9]*)(%1[0-9]*[1-9])?(E-?[1-9][0-9]*)?$").arg(d));
    exigir(forma.match(texto).hasMatch());
    const QString digitos = QString(texto).remove(QRegularExpression("E.*|[^0-9]"));
    exigir(QString(digitos).remove(QRegularExpression("^0+")).size() <= 15);
    const auto lido = numeroLido<long double>(texto, s);
    exigir(std::fabs(lido - x) <= std::fabs(x) * 1e-14L);
}

void conferirPadrao(double x, Separadores s)
{
    const QString texto = textoPadrao(x, 0, 3, s);
    if (!std::isfinite(x))
        return;
    static thread_local QRegularExpression forma;
    forma.setPattern(QStringLiteral("^-?[0-9]{1,3}(%1[0-9]{3})*(%2[0-9]{0,2}[1-9])?$")
                         .arg(QRegularExpression::escape(QString(s.milhar)),
                              QRegularExpression::escape(QString(s.decimal))));
    exigir(forma.match(texto).hasMatch());
    exigir(texto != "-0");
    const auto lido = numeroLido<double>(texto, s);
    exigir(std::fabs(lido - x) <= 0.0005 + std::fabs(x) * 1e-15);
}

void conferirAngulo(std::int32_t angulo, Separadores s)
{
    const QString texto = textoAngulo(angulo, avaliar(angulo).radianos, s);
    static thread_local QRegularExpression forma;
    forma.setPattern(
        QStringLiteral("^(-?[0-9]+) graus ou -?[0-9]{1,3}(%1[0-9]{3})*%2[0-9]{2} radianos$")
            .arg(QRegularExpression::escape(QString(s.milhar)),
                 QRegularExpression::escape(QString(s.decimal))));
    const QRegularExpressionMatch m = forma.match(texto);
    exigir(m.hasMatch() && m.captured(1) == QString::number(angulo));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    // 10 bytes of extended value, 4 of angle, 8 of double and one choosing the separators.
    if (tamanho < 23)
        return 0;
    // Any valid extended value: the explicit integer bit follows the exponent, as in every value
    // the hardware itself produces (no pseudo-denormals or unnormals).
    std::uint8_t bytes[16] = {};
    std::memcpy(bytes, dados, 10);
    const bool expoenteZero = bytes[8] == 0 && (bytes[9] & 0x7f) == 0;
    bytes[7] = expoenteZero ? (bytes[7] & 0x7f) : (bytes[7] | 0x80);
    long double x = 0;
    std::memcpy(&x, bytes, sizeof x);
    std::int32_t angulo = 0;
    std::memcpy(&angulo, dados + 10, 4);
    double y = 0;
    std::memcpy(&y, dados + 14, 8);
    const Separadores escolhas[] = {{QChar(','), QChar('.')}, {}, {QChar('.'), QChar(u'’')}};
    const Separadores s = escolhas[dados[22] % 3];
    conferirValor(x, s);
    conferirPadrao(y, s);
    conferirAngulo(angulo, s);
    return 0;
}
