/*
 * Writes the charts' points as CSV text, the header and the rows taking their separator from one
 * function so that the columns agree.
 */
#include "planilha.h"

#include "angulo.h"

#include <charconv>
#include <cstdlib>

QChar separadorDeCampos(Separadores s)
{
    return s.decimal == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

QString cabecalhoDaPlanilha(Separadores s)
{
    const QChar c = separadorDeCampos(s);
    return QStringLiteral("ponto") + c + QStringLiteral("angulo") + c + QStringLiteral("cosseno") +
           c + QStringLiteral("seno") + c + QStringLiteral("tangente") + QLatin1Char('\n');
}

// std::to_chars with no format given writes the shortest text that reads back exactly.
QString textoExato(double v, Separadores s)
{
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char texto[32];
    const auto fim = std::to_chars(texto, texto + sizeof texto, v).ptr;
    QString resultado = QString::fromLatin1(texto, fim - texto);
    resultado.replace(QLatin1Char('.'), s.decimal);
    return resultado;
}

QString linhaDaPlanilha(const PontoDaPlanilha &p, Separadores s)
{
    const QChar c = separadorDeCampos(s);
    const QString tangente = tangenteDefinida(p.angulo) ? textoExato(p.tangente, s) : QString();
    return QString::number(p.ponto) + c + QString::number(p.angulo) + c + textoExato(p.cosseno, s) +
           c + textoExato(p.seno, s) + c + tangente + QLatin1Char('\n');
}

std::size_t pontosEmDuasVoltas(std::int32_t passo)
{
    // A step of -7 gives 720 / 7 = 102, the remainder dropped. Widening first lets the most
    // negative step have a magnitude; steps beyond 720 give 0.
    return passo == 0 ? 720 : 720 / static_cast<std::size_t>(std::abs(std::int64_t{passo}));
}
