#include "fonte.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int pixelsDoDesenho = 11;

// The window was laid out for MS Sans Serif. Debian's fonts-wine has a font of that name with
// its metrics, outside fontconfig's folders; without it Qt falls back to another sans. It has
// bitmaps of 13, 16 and 20 pixels only, so it cannot grow.
QFont fonteDoDesenho()
{
    // Loaded once per process, however many windows are made.
    [[maybe_unused]] static const int carregada = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(pixelsDoDesenho);
    return fonte;
}

// Liberation Sans has the metrics of the Windows sans; fontconfig stands in another where it
// is missing, and the fit below measures whichever came.
QFont fonteDeContorno(double pixels)
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(static_cast<int>(std::floor(pixels)));
    return fonte;
}

// How much wider than its design width the widest caption is in `fonte`: at most 1 where all
// fit.
double excesso(const QFont &fonte, double escala, const std::vector<Legenda> &legendas)
{
    const QFontMetricsF medidas(fonte);
    double maior = 0;
    for (const Legenda &legenda : legendas)
        maior =
            std::max(maior, medidas.horizontalAdvance(legenda.texto) / (legenda.largura * escala));
    return maior;
}

// The readouts are digits: their ink in the design's bitmap font.
const QString algarismos = QStringLiteral("0123456789");

int alturaDaTinta(const QFont &fonte)
{
    return QFontMetrics(fonte).tightBoundingRect(algarismos).height();
}

// An outline font's digits are shorter than the design's bitmap font's at the same size, by a
// row at the design's and by two at 1.45 times it: it takes the size whose digits are the
// design's times the scale, so that the text grows as the circle does.
double pixelsDoContorno(double escala)
{
    static const int tintaDoDesenho = alturaDaTinta(fonteDoDesenho());
    const double tinta = tintaDoDesenho * escala;
    int pixels = std::max(1, static_cast<int>(std::floor(pixelsDoDesenho * escala)));
    // Digits are never shorter than a third of the size: the search ends.
    while (alturaDaTinta(fonteDeContorno(pixels)) < std::lround(tinta) && pixels < 3 * tinta)
        ++pixels;
    return pixels;
}

bool cabem(const QFont &fonte, double escala, const std::vector<Legenda> &legendas)
{
    return excesso(fonte, escala, legendas) <= 1;
}

// Narrowed rather than made smaller, so that text keeps its height as the window grows: an
// outline font set wider than the design's is condensed by the fraction it overflows.
QFont estreitada(QFont fonte, double escala, const std::vector<Legenda> &legendas)
{
    constexpr int estreitamentoMaximo = 50;
    const double quanto = excesso(fonte, escala, legendas);
    if (quanto <= 1)
        return fonte;
    fonte.setStretch(std::max(estreitamentoMaximo, static_cast<int>(std::floor(100 / quanto))));
    while (fonte.stretch() > estreitamentoMaximo && !cabem(fonte, escala, legendas))
        fonte.setStretch(fonte.stretch() - 1);
    return fonte;
}

} // namespace

QFont fonteNaEscala(double escala, double razaoDePixels, const std::vector<Legenda> &legendas)
{
    if (std::abs(escala * razaoDePixels - 1) < 1e-9)
        return fonteDoDesenho();
    QFont fonte = estreitada(fonteDeContorno(pixelsDoContorno(escala)), escala, legendas);
    while (fonte.pixelSize() > 1 && !cabem(fonte, escala, legendas))
        fonte.setPixelSize(fonte.pixelSize() - 1);
    return fonte;
}
