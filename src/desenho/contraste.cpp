#include "contraste.h"

#include <cmath>

namespace {

double linear(int canal)
{
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor misturada(QColor de, QColor para, double t)
{
    const auto canal = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {canal(de.red(), para.red()), canal(de.green(), para.green()),
            canal(de.blue(), para.blue())};
}

// The largest fraction of the way from `de` to `para` whose colour keeps `razao` against
// `alvo`: the contrast falls along the way, so halving finds it.
double ateOnde(QColor de, QColor para, QColor alvo, double razao)
{
    double dentro = 0;
    double fora = 1;
    for (int i = 0; i < 20; ++i) {
        const double meio = (dentro + fora) / 2;
        (contraste(misturada(de, para, meio), alvo) >= razao ? dentro : fora) = meio;
    }
    return dentro;
}

} // namespace

double luminancia(QColor cor)
{
    return 0.2126 * linear(cor.red()) + 0.7152 * linear(cor.green()) + 0.0722 * linear(cor.blue());
}

double contraste(QColor a, QColor b)
{
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor clareadaAte(QColor cor, QColor fundo, double razao)
{
    if (contraste(cor, fundo) < razao)
        return cor;
    return misturada(cor, fundo, ateOnde(cor, fundo, fundo, razao));
}

QColor escurecidaAte(QColor cor, QColor outra, double razao)
{
    const QColor preto(Qt::black);
    if (contraste(cor, outra) >= razao)
        return cor;
    // From black, which has the most against `outra`, towards `cor` as far as the contrast holds.
    return misturada(preto, cor, ateOnde(preto, cor, outra, razao));
}
