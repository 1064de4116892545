// A hand-written reader, so that what a student types can only ever give a value or none.
#include "conversao.h"

namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for other characters, which lerHexa takes as
// a refusal.
int valorHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The returned length doubles as a test: 0 sends textoParaInteiro to the decimal reader, so "0" or
// "012" is read as decimal.
qsizetype tamanhoPrefixoHexa(QStringView resto)
{
    if (resto.startsWith(u'$') || resto.startsWith(u'x') || resto.startsWith(u'X'))
        return 1;
    if (resto.startsWith(u"0x") || resto.startsWith(u"0X"))
        return 2;
    return 0;
}

std::optional<std::uint32_t> lerHexa(QStringView digitos)
{
    if (digitos.isEmpty())
        return std::nullopt;
    std::uint32_t valor = 0;
    int significativos = 0;
    for (const QChar c : digitos) {
        const int d = valorHexa(c);
        if (d < 0)
            return std::nullopt;
        // Leading zeros do not count, so "$000000001F" has two significant digits. Eight of them
        // fill 32 bits exactly, so the multiplication below cannot lose any.
        if (valor != 0 || d != 0)
            ++significativos;
        if (significativos > 8)
            return std::nullopt;
        valor = valor * 16 + static_cast<std::uint32_t>(d);
    }
    return valor;
}

// Magnitude up to 2^31, enough for the most negative value.
std::optional<std::uint32_t> lerDecimal(QStringView digitos)
{
    if (digitos.isEmpty())
        return std::nullopt;
    constexpr std::uint64_t limite = std::uint64_t{1} << 31;
    std::uint64_t valor = 0;
    for (const QChar c : digitos) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valor = valor * 10 + (c.unicode() - u'0');
        // Testing after each digit keeps valor at 2^31 or less before the next multiplication by
        // 10, so the 64-bit sum cannot overflow however long the text is.
        if (valor > limite)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(valor);
}

} // namespace

std::optional<std::int32_t> textoParaInteiro(QStringView texto)
{
    // Blanks are skipped only here, before the sign. One typed after the sign or the prefix
    // reaches a digit reader and is refused.
    while (texto.startsWith(u' '))
        texto = texto.sliced(1);
    bool negativo = false;
    if (texto.startsWith(u'+') || texto.startsWith(u'-')) {
        negativo = texto.front() == u'-';
        texto = texto.sliced(1);
    }

    if (const qsizetype prefixo = tamanhoPrefixoHexa(texto)) {
        const auto padrao = lerHexa(texto.sliced(prefixo));
        if (!padrao)
            return std::nullopt;
        // The sign negates the pattern modulo 2^32: "$FFFFFFFF" and "-$1" both give -1.
        return static_cast<std::int32_t>(negativo ? 0u - *padrao : *padrao);
    }

    const auto magnitude = lerDecimal(texto);
    // 2147483648 passes lerDecimal but is accepted only with a minus, where 0u minus it keeps the
    // same bits, those of the lowest 32-bit value.
    if (!magnitude || (!negativo && *magnitude > INT32_MAX))
        return std::nullopt;
    return static_cast<std::int32_t>(negativo ? 0u - *magnitude : *magnitude);
}
