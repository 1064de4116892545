// Any bytes, read as UTF-8 and as UTF-16, through the typed-number conversion: it must never
// crash and must agree with a second, plainer reading of the same rules written here.
#include "conversao.h"

#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool hexa(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<std::int32_t> referencia(const std::u16string &s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negativo = s[i++] == u'-';
    bool ehHexa = false;
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        ehHexa = true;
        i += 1;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        ehHexa = true;
        i += 2;
    }
    if (i == s.size())
        return std::nullopt;
    std::string digitos;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (ehHexa ? !hexa(c) : (c < u'0' || c > u'9'))
            return std::nullopt;
        digitos += static_cast<char>(c);
    }
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    if (digitos.size() > (ehHexa ? 8u : 10u))
        return std::nullopt;
    std::uint64_t valor = 0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor, ehHexa ? 16 : 10);
    if (!ehHexa && valor > (negativo ? 2147483648u : 2147483647u))
        return std::nullopt;
    const auto padrao = static_cast<std::uint32_t>(valor);
    return static_cast<std::int32_t>(negativo ? 0u - padrao : padrao);
}

void conferir(const QString &texto)
{
    if (textoParaInteiro(texto) != referencia(texto.toStdU16String()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    conferir(
        QString::fromUtf8(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho)));
    conferir(QString(reinterpret_cast<const QChar *>(dados), static_cast<qsizetype>(tamanho / 2)));
    return 0;
}
