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
    const double primeira = std::floor(faixa.lower / quarto);
    const double ultima = std::ceil(faixa.upper / quarto);
    for (int k = 0; k < 64 && primeira + k <= ultima; ++k)
        largura = std::max(largura, medidas.horizontalAdvance(rotulo((primeira + k) * quarto)));
    const double pixelsPorGrau = eixo->axisRect()->width() / faixa.size();
    double passo = quarto;
    while (passo * pixelsPorGrau < largura + folga && passo < faixa.size())
        passo *= 2;
    return passo;
}
