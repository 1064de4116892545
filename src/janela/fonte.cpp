#include "fonte.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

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

// An outline font's ink is a row shorter than the design's bitmap font's at the same size: a
// window a little larger than the design would show shorter text.
double pixelsDoContorno(double escala)
{
    const double proporcionais = pixelsDoDesenho * escala;
    return escala >= 1 ? std::max<double>(pixelsDoDesenho + 1, proporcionais) : proporcionais;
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

// The glyphs of one line of `texto` and where they go, up to the end of its last.
struct Glifos
{
    QList<quint32> indices;
    QList<QPointF> posicoes;
    qreal largura = 0;
    bool operator==(const Glifos &) const = default;
};

Glifos glifosDe(const QString &texto, const QFont &fonte)
{
    QTextLayout leiaute(texto, fonte);
    leiaute.beginLayout();
    const QTextLine linha = leiaute.createLine();
    leiaute.endLayout();
    Glifos glifos{.indices = {}, .posicoes = {}, .largura = linha.naturalTextWidth()};
    for (const QGlyphRun &corrida : leiaute.glyphRuns()) {
        glifos.indices += corrida.glyphIndexes();
        glifos.posicoes += corrida.positions();
    }
    return glifos;
}

bool modelagemIndiferente(const QFont &com, const QFont &sem, const QString &caracteres)
{
    for (QChar a : caracteres) {
        for (QChar b : caracteres) {
            const QString par = QString(a) + b;
            if (!(glifosDe(par, com) == glifosDe(par, sem)))
                return false;
        }
    }
    return true;
}

quint32 par(QChar primeiro, QChar segundo)
{
    return (quint32{primeiro.unicode()} << 16) | segundo.unicode();
}

qreal ajusteDe(const Avancos &avancos, QChar primeiro, QChar segundo)
{
    return avancos.ajustes.value(par(primeiro, segundo));
}

// Three characters around a kerned pair take their advances and both pairs' kerning, as they do
// where the font kerns one pair at a time, with nothing that looks further.
bool ternosSomaveis(const QFontMetricsF &medidas, const Avancos &avancos, const QString &caracteres)
{
    for (QChar a : caracteres) {
        for (QChar b : caracteres) {
            for (QChar c : caracteres) {
                const qreal primeiro = ajusteDe(avancos, a, b);
                const qreal segundo = ajusteDe(avancos, b, c);
                if (primeiro == 0 && segundo == 0)
                    continue;
                const qreal somada = avancos.proprios[a] + avancos.proprios[b] +
                                     avancos.proprios[c] + primeiro + segundo;
                if (medidas.horizontalAdvance(QString(a) + b + c) != somada)
                    return false;
            }
        }
    }
    return true;
}

Avancos avancosSeSomaveis(const QFont &fonte, const QString &caracteres)
{
    const QFontMetricsF medidas(fonte);
    Avancos avancos;
    for (QChar c : caracteres)
        avancos.proprios.insert(c, medidas.horizontalAdvance(QString(c)));
    for (QChar a : caracteres) {
        for (QChar b : caracteres) {
            const qreal ajuste = medidas.horizontalAdvance(QString(a) + b) - avancos.proprios[a] -
                                 avancos.proprios[b];
            if (ajuste != 0)
                avancos.ajustes.insert(par(a, b), ajuste);
        }
    }
    if (!avancos.ajustes.isEmpty() && !ternosSomaveis(medidas, avancos, caracteres))
        return {};
    return avancos;
}

// Every window of the process asks again at each resize; an answer is the font's and the
// characters'.
template <class Resposta, class Calculo>
const Resposta &lembrada(QHash<QString, Resposta> &respostas, const QFont &fonte,
                         const QString &caracteres, Calculo calcular)
{
    const QString chave = fonte.key() + QChar(0) + caracteres;
    auto resposta = respostas.constFind(chave);
    if (resposta == respostas.constEnd())
        resposta = respostas.insert(chave, calcular());
    return *resposta;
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

QFont semModelagemSeIndiferente(const QFont &fonte, const QString &caracteres)
{
    QFont sem = fonte;
    sem.setStyleStrategy(QFont::StyleStrategy(fonte.styleStrategy() | QFont::PreferNoShaping));
    static QHash<QString, bool> respostas;
    const bool indiferente = lembrada(respostas, fonte, caracteres,
                                      [&] { return modelagemIndiferente(fonte, sem, caracteres); });
    return indiferente ? sem : fonte;
}

Avancos avancosSomaveis(const QFont &fonte, const QString &caracteres)
{
    static QHash<QString, Avancos> respostas;
    return lembrada(respostas, fonte, caracteres,
                    [&] { return avancosSeSomaveis(fonte, caracteres); });
}

std::optional<int> larguraSomada(const Avancos &avancos, const QString &texto)
{
    if (avancos.proprios.isEmpty())
        return std::nullopt;
    qreal largura = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto avanco = avancos.proprios.constFind(texto[i]);
        if (avanco == avancos.proprios.constEnd())
            return std::nullopt;
        largura += *avanco;
        if (i > 0 && !avancos.ajustes.isEmpty())
            largura += ajusteDe(avancos, texto[i - 1], texto[i]);
    }
    // Qt lays text out in 64ths of a pixel, and rounds a width's half up.
    return static_cast<int>(std::floor(largura + 0.5));
}
