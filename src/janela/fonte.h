// The window's font at any scale: the design's own bitmap font where one design pixel is one
// device pixel, an outline font sized to the same proportions everywhere else.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// A caption and the width the design gives it, at one design pixel per pixel.
struct Legenda
{
    QString texto;
    int largura;
};

// At `escala` window pixels per design pixel, with `razaoDePixels` device pixels per window
// pixel. The outline font keeps the design's height times the scale, narrowed where a caption
// would run past its width times the scale.
QFont fonteNaEscala(double escala, double razaoDePixels, const std::vector<Legenda> &legendas);

// `fonte` set to skip Qt's text shaping where that changes no glyph, nor its place, in any pair
// of `caracteres`, and so in no text made of them; otherwise `fonte` itself. Shaping is most of
// what a text set at every tick costs, and a font may kern or join some of its pairs.
QFont semModelagemSeIndiferente(const QFont &fonte, const QString &caracteres);

// The advance of each of a set of characters in one font, and what each pair that kerns adds to
// the two.
struct Avancos
{
    QHash<QChar, qreal> proprios;
    // By the pair, the first character in the high half.
    QHash<quint32, qreal> ajustes;
};

// The advances of `caracteres` in `fonte`, where every text of them is as wide as its characters'
// advances and its pairs' kerning add up to, as in a font that kerns a pair at a time and joins
// none; empty otherwise.
Avancos avancosSomaveis(const QFont &fonte, const QString &caracteres);

// The width QFontMetrics gives `texto`, from the advances of its characters; none where some
// character has none.
std::optional<int> larguraSomada(const Avancos &avancos, const QString &texto);
