#include "leiaute.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace {

// The glyphs of one line of `texto` as Qt lays it out, shaping it, and where they go.
struct Glifos
{
    QList<quint32> indices;
    QList<QPointF> posicoes;
    bool operator==(const Glifos &) const = default;
};

Glifos glifosDe(const QString &texto, const QFont &fonte)
{
    QTextLayout leiaute(texto, fonte);
    leiaute.beginLayout();
    leiaute.createLine();
    leiaute.endLayout();
    Glifos glifos;
    for (const QGlyphRun &corrida : leiaute.glyphRuns()) {
        glifos.indices += corrida.glyphIndexes();
        glifos.posicoes += corrida.positions();
    }
    return glifos;
}

quint32 par(QChar primeiro, QChar segundo)
{
    return (quint32{primeiro.unicode()} << 16) | segundo.unicode();
}

} // namespace

// Every window of the process asks again at each resize; an answer is the font's and the
// characters'.
LeiauteSomado LeiauteSomado::para(const QFont &fonte, const QString &caracteres)
{
    static QHash<QString, LeiauteSomado> respostas;
    const QString chave = fonte.key() + QChar(0) + caracteres;
    auto resposta = respostas.constFind(chave);
    if (resposta == respostas.constEnd())
        resposta = respostas.insert(chave, medir(fonte, caracteres));
    return *resposta;
}

LeiauteSomado LeiauteSomado::medir(const QFont &fonte, const QString &caracteres)
{
    LeiauteSomado nenhum;
    nenhum.fonteDoLeiaute = fonte;
    LeiauteSomado somado = nenhum;
    const QFontMetricsF medidas(fonte);
    somado.ascendente = medidas.ascent();
    somado.descendente = medidas.descent();
    somado.fonteCrua = QRawFont::fromFont(fonte);
    for (QChar c : caracteres) {
        const QList<quint32> glifo = somado.fonteCrua.glyphIndexesForString(QString(c));
        if (glifo.size() != 1 || glifo.front() == 0)
            return nenhum;
        somado.caracteres.insert(c, {glifo.front(), medidas.horizontalAdvance(QString(c))});
    }
    for (QChar a : caracteres) {
        for (QChar b : caracteres) {
            const qreal ajuste = medidas.horizontalAdvance(QString(a) + b) -
                                 somado.caracteres[a].avanco - somado.caracteres[b].avanco;
            if (ajuste != 0)
                somado.ajustes.insert(par(a, b), ajuste);
        }
    }
    return somado.comoOQt(caracteres) ? somado : nenhum;
}

qreal LeiauteSomado::ajuste(QChar primeiro, QChar segundo) const
{
    return ajustes.isEmpty() ? 0 : ajustes.value(par(primeiro, segundo));
}

// Every pair, every three of a kind (an ellipsis may be one glyph) and every three characters
// around a kerned pair: what a font does beyond kerning a pair at a time shows in them. Where it
// shows, texts holding them are left to Qt; a font that does so often is left to it whole.
bool LeiauteSomado::comoOQt(const QString &caracteres)
{
    constexpr qsizetype maximoDeExcecoes = 16;
    const auto conferir = [this](const QString &texto) {
        if (!textoComoOQt(texto))
            excecoes.append(texto);
        return excecoes.size() <= maximoDeExcecoes;
    };
    for (QChar a : caracteres) {
        if (!conferir(QString(3, a)))
            return false;
        for (QChar b : caracteres) {
            if (!conferir(QString(a) + b))
                return false;
            for (QChar c : caracteres) {
                if ((ajuste(a, b) != 0 || ajuste(b, c) != 0) && !conferir(QString(a) + b + c))
                    return false;
            }
        }
    }
    return true;
}

// The same glyphs at the same places, on one baseline, and the same width.
bool LeiauteSomado::textoComoOQt(const QString &texto) const
{
    QList<quint32> indices;
    QList<QPointF> posicoes;
    const std::optional<qreal> somada = somar(texto, &indices, &posicoes);
    const Glifos doQt = glifosDe(texto, fonteDoLeiaute);
    if (!somada || doQt.posicoes.isEmpty())
        return false;
    const QPointF linhaDeBase(0, doQt.posicoes.front().y());
    for (QPointF &p : posicoes)
        p += linhaDeBase;
    return Glifos{indices, posicoes} == doQt &&
           QFontMetricsF(fonteDoLeiaute).horizontalAdvance(texto) == *somada;
}

std::optional<qreal> LeiauteSomado::somar(const QString &texto, QList<quint32> *indices,
                                          QList<QPointF> *posicoes) const
{
    if (caracteres.isEmpty())
        return std::nullopt;
    for (const QString &excecao : excecoes) {
        if (texto.contains(excecao))
            return std::nullopt;
    }
    qreal x = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto c = caracteres.constFind(texto[i]);
        if (c == caracteres.constEnd())
            return std::nullopt;
        if (indices)
            indices->append(c->glifo);
        if (posicoes)
            posicoes->append(QPointF(x, 0));
        x += c->avanco;
        if (i + 1 < texto.size())
            x += ajuste(texto[i], texto[i + 1]);
    }
    return x;
}

std::optional<int> LeiauteSomado::largura(const QString &texto) const
{
    const std::optional<qreal> somada = somar(texto, nullptr, nullptr);
    if (!somada)
        return std::nullopt;
    // Qt lays text out in 64ths of a pixel, and rounds a width's half up.
    return static_cast<int>(std::floor(*somada + 0.5));
}

std::optional<QGlyphRun> LeiauteSomado::glifos(const QString &texto) const
{
    QList<quint32> indices;
    QList<QPointF> posicoes;
    indices.reserve(texto.size());
    posicoes.reserve(texto.size());
    if (!somar(texto, &indices, &posicoes))
        return std::nullopt;
    QGlyphRun corrida;
    corrida.setRawFont(fonteCrua);
    corrida.setGlyphIndexes(indices);
    corrida.setPositions(posicoes);
    return corrida;
}

// The line is as tall as the font's ascent and descent, its top half the room left below the
// area's top.
QPointF LeiauteSomado::origemCentrada(const QRectF &area) const
{
    return {area.left(),
            area.top() + (area.height() - (ascendente + descendente)) / 2 + ascendente};
}
