// Any bytes, read as UTF-8 and as UTF-16, through the typed-number conversion: it never crashes,
// a blank after a number is refused and blanks before it are not, and what it accepts it reads
// the same again from the number's own decimal and hexadecimal texts and with its sign turned.
#include "conversao.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

// A few texts whose value is known, checked before any input.
void conferirConhecidos()
{
    const struct
    {
        const char16_t *texto;
        std::optional<std::int32_t> valor;
    } conhecidos[] = {
        {u"30", 30},
        {u" -45", -45},
        {u"+45", 45},
        {u"$2D", 45},
        {u"0x2d", 45},
        {u"-$2D", -45},
        {u"$FFFFFFFF", -1},
        {u"2147483647", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"2147483648", {}},
        {u"$1FFFFFFFF", {}},
        {u"12 ", {}},
        {u"", {}},
        {u"-", {}},
        {u"1.5", {}},
        {u"\u0665", {}},
        {u"\t5", {}},
        {u"$", {}},
    };
    for (const auto &c : conhecidos)
        exigir(textoParaInteiro(QString::fromUtf16(c.texto)) == c.valor);
}

std::int32_t oposto(std::int32_t v)
{
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
}

void conferir(const QString &texto)
{
    const auto valor = textoParaInteiro(texto);
    exigir(textoParaInteiro(QLatin1Char(' ') + texto) == valor);
    exigir(!textoParaInteiro(texto + QLatin1Char(' ')));
    if (!valor)
        return;
    exigir(textoParaInteiro(QString::number(*valor)) == valor);
    const auto padrao = static_cast<std::uint32_t>(*valor);
    exigir(textoParaInteiro(QLatin1Char('$') + QString::number(padrao, 16)) == valor);
    qsizetype brancos = 0;
    while (texto.at(brancos) == u' ')
        ++brancos;
    const QString semBrancos = texto.sliced(brancos);
    if (!semBrancos.startsWith(u'+') && !semBrancos.startsWith(u'-'))
        exigir(textoParaInteiro(QLatin1Char('-') + semBrancos) == oposto(*valor));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    conferirConhecidos();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    conferir(
        QString::fromUtf8(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho)));
    conferir(QString(reinterpret_cast<const QChar *>(dados), static_cast<qsizetype>(tamanho / 2)));
    return 0;
}
