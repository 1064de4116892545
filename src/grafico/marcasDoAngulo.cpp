#include "marcasDoAngulo.h"

#include "radianos.h"

#include <QFontMetrics>

#include <cmath>

namespace {

constexpr double quarto = 90;

} // namespace

QString MarcasDoAngulo::rotulo(double graus) const
{
    const auto quartos = static_cast<std::int64_t>(std::llround(graus / quarto));
    return radianos ? textoDeMeiosPi(quartos, separadores) : textoDeGraus(graus, separadores);
}

// The first of 90, 180, 360, 720… degrees whose marks lie further apart than the widest label
// in view with a space on either side. A view spans at most a few turns: a zoom only narrows it.
double MarcasDoAngulo::getTickStep(const QCPRange &faixa)
{
    const QFontMetrics medidas(eixo->tickLabelFont());
    const int folga = 2 * medidas.horizontalAdvance(QLatin1Char(' '));
    int largura = 0;
    const double ultima = std::ceil(faixa.upper / quarto) * quarto;
    for (double marca = std::floor(faixa.lower / quarto) * quarto, k = 0; marca <= ultima && k < 64;
         marca += quarto, ++k)
        largura = std::max(largura, medidas.horizontalAdvance(rotulo(marca)));
    const double pixelsPorGrau = eixo->axisRect()->width() / faixa.size();
    double passo = quarto;
    while (passo * pixelsPorGrau < largura + folga && passo < faixa.size())
        passo *= 2;
    return passo;
}
