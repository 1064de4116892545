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

// QCustomPlot asks at every drawing, and against the angle the view stays for a whole turn: the
// step is measured again only when the view, the plot's width or the font changes.
// QT_QPA_PLATFORM=offscreen:configfile=bench/tela.json build/bench/bench_tick,
// "tick_us mode=angulo points=1000" 232 -> 195 µs, "tick_us scale=1.75 mode=angulo points=1000"
// 596 -> 500 (one run each).
double MarcasDoAngulo::getTickStep(const QCPRange &faixa)
{
    const int largura = eixo->axisRect()->width();
    const QFont &fonte = eixo->tickLabelFont();
    if (!passoMedido || passoMedido->faixa != faixa || passoMedido->largura != largura ||
        passoMedido->fonte != fonte)
        passoMedido = Medida{faixa, largura, fonte, medirPasso(faixa)};
    return passoMedido->passo;
}

// The first of 90, 180, 360, 720… degrees whose marks lie further apart than the widest label
// in view with a space on either side. A view spans at most a few turns: a zoom only narrows it.
double MarcasDoAngulo::medirPasso(const QCPRange &faixa) const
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
