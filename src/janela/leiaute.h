// Text of a few characters laid out as Qt lays it, from each character's glyph and advance and
// each pair's kerning, checked once per font against Qt's own layout: the readouts, set at every
// tick, are measured and drawn without Qt shaping their text each time.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <optional>

class LeiauteSomado
{
public:
    LeiauteSomado() = default;
    // Holds where `fonte` lays a text of `caracteres` out so: a glyph for each character, each
    // glyph at the sum of the advances and kerning before it. The few texts where a font joins
    // or replaces glyphs, or moves one by more than its pair's kerning, it leaves out; one that
    // does so often gets a layout that holds none.
    static LeiauteSomado para(const QFont &fonte, const QString &caracteres);

    const QFont &fonte() const { return fonteDoLeiaute; }
    // As QFontMetrics gives it; none where it does not hold, as where a character is not of the
    // set.
    std::optional<int> largura(const QString &texto) const;
    // Its first glyph's origin at 0 on the baseline; none as above.
    std::optional<QGlyphRun> glifos(const QString &texto) const;
    // Where QPainter::drawText starts the baseline of one line centred upright in `area`.
    QPointF origemCentrada(const QRectF &area) const;

private:
    static LeiauteSomado medir(const QFont &fonte, const QString &caracteres);
    // The kerning between two characters; 0 for most pairs.
    qreal ajuste(QChar primeiro, QChar segundo) const;
    bool comoOQt(const QString &caracteres);
    bool textoComoOQt(const QString &texto) const;
    // The width of `texto`, each glyph and its place added where asked for; none as above.
    std::optional<qreal> somar(const QString &texto, QList<quint32> *indices,
                               QList<QPointF> *posicoes) const;

    struct Caractere
    {
        quint32 glifo;
        qreal avanco;
    };
    QFont fonteDoLeiaute;
    qreal ascendente = 0;
    qreal descendente = 0;
    QRawFont fonteCrua;
    QHash<QChar, Caractere> caracteres;
    // By the pair, the first character in the high half.
    QHash<quint32, qreal> ajustes;
    // Where Qt lays the characters out otherwise.
    QList<QString> excecoes;
};
