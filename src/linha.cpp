#include "linha.h"

#include <algorithm>
#include <cmath>

namespace {

// The rows one pixel column covers: the vertical runs of its points, clamped to just beyond
// the visible rows (which leaves the pixels drawn unchanged) and merged where they overlap.
class Alturas
{
public:
    Alturas(double topo, double base) : topo(topo), base(base) {}

    void incluir(double de, double ate)
    {
        if (cheia)
            return;
        de = std::clamp(de, topo, base);
        ate = std::clamp(ate, topo, base);
        cheia = de == topo && ate == base;
        if (cheia)
            trechos.assign(1, {de, ate});
        else
            trechos.push_back({de, ate});
    }
    // A column covered from top to bottom takes nothing more.
    bool completa() const { return cheia; }

    void desenhar(double x, QVector<QLineF> &linhas)
    {
        std::sort(trechos.begin(), trechos.end());
        for (std::size_t k = 0; k < trechos.size();) {
            auto [de, ate] = trechos[k];
            for (++k; k < trechos.size() && trechos[k].first <= ate; ++k)
                ate = std::max(ate, trechos[k].second);
            linhas.append(QLineF(x, de, x, ate));
        }
    }

private:
    double topo;
    double base;
    bool cheia = false;
    std::vector<std::pair<double, double>> trechos;
};

} // namespace

Linha::Linha(QColor cor, QCPAxis *eixoX, QCPAxis *eixoY) : QCPAbstractPlottable(eixoX, eixoY)
{
    setPen(QPen(cor, 0));
    setAntialiased(false);
    setSelectable(QCP::stNone);
}

void Linha::acrescentar(double y, bool lacuna)
{
    lacunas.acrescentar(pontos.tamanho(), y, lacuna);
    pontos.acrescentar(y);
}

void Linha::limpar()
{
    pontos.limpar();
    lacunas.limpar();
}

QRect Linha::clipRect() const
{
    return QCPAbstractPlottable::clipRect().adjusted(0, 0, 1, 1);
}

// Points sit on whole pixel columns, so that all the points of a column share one.
double Linha::coluna(std::size_t i) const
{
    return std::round(keyAxis()->coordToPixel(static_cast<double>(i)));
}

QPointF Linha::ponto(std::size_t i) const
{
    return {coluna(i), valueAxis()->coordToPixel(pontos.valor(i))};
}

// The last point, up to limite, in the pixel column of point primeiro. The inverse mapping
// gives an estimate that rounding may put one point off either way; stepping corrects it.
std::size_t Linha::ultimoDaColuna(std::size_t primeiro, std::size_t limite) const
{
    const double estaColuna = coluna(primeiro);
    const double estimativa = keyAxis()->pixelToCoord(estaColuna + 0.5);
    std::size_t ultimo = primeiro;
    if (estimativa > static_cast<double>(primeiro))
        ultimo = std::min(limite, static_cast<std::size_t>(estimativa));
    while (ultimo > primeiro && coluna(ultimo) > estaColuna)
        --ultimo;
    while (ultimo < limite && coluna(ultimo + 1) == estaColuna)
        ++ultimo;
    return ultimo;
}

// The points primeiro..ultimo share one column: each run of them between gaps is a vertical
// line from its lowest to its highest value, the same pixels as its segments.
void Linha::desenharColuna(std::size_t primeiro, std::size_t ultimo, QVector<QLineF> &trechos) const
{
    const QRect area = clipRect();
    Alturas alturas(area.top() - 2.0, area.bottom() + 2.0);
    const auto incluir = [&](const Piramide::Faixa &f) {
        alturas.incluir(valueAxis()->coordToPixel(f.maior), valueAxis()->coordToPixel(f.menor));
    };
    auto [lacuna, fim] = lacunas.entre(primeiro, ultimo);
    std::size_t de = primeiro;
    for (; lacuna < fim && !alturas.completa(); ++lacuna) {
        const std::size_t ate = lacunas.indice(lacuna);
        // A run between two gaps of this column was summarised as it was recorded.
        if (ate > de + 1)
            incluir(de == primeiro ? pontos.faixa(de, ate - 1) : lacunas.trechoAntes(lacuna));
        de = ate + 1;
    }
    if (lacuna == fim && ultimo > de)
        incluir(pontos.faixa(de, ultimo));
    alturas.desenhar(coluna(primeiro), trechos);
}

// Column by column: the column's vertical runs, joined to the last point of the column before.
// That lights the same pixels as one segment per pair of neighbouring points.
void Linha::draw(QCPPainter *painter)
{
    const std::size_t n = pontos.tamanho();
    if (n < 2)
        return;
    const QCPRange chaves = keyAxis()->range();
    const auto indice = [n](double x) {
        return static_cast<std::size_t>(std::clamp(x, 0.0, static_cast<double>(n - 1)));
    };
    // One point beyond each end of the visible keys, for the segments that leave the plot.
    const std::size_t inicio = indice(std::floor(chaves.lower) - 1);
    const std::size_t fim = indice(std::ceil(chaves.upper) + 1);

    QVector<QLineF> trechos;
    for (std::size_t primeiro = inicio; primeiro <= fim;) {
        const std::size_t ultimo = ultimoDaColuna(primeiro, fim);
        if (primeiro > inicio && !lacunas.contem(primeiro - 1) && !lacunas.contem(primeiro))
            trechos.append(QLineF(ponto(primeiro - 1), ponto(primeiro)));
        desenharColuna(primeiro, ultimo, trechos);
        primeiro = ultimo + 1;
    }
    painter->setPen(pen());
    painter->drawLines(trechos);
}

void Linha::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    painter->setPen(pen());
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

double Linha::selectTest(const QPointF &, bool, QVariant *) const
{
    return -1;
}

QCPRange Linha::getKeyRange(bool &foundRange, QCP::SignDomain) const
{
    foundRange = pontos.tamanho() > 0;
    return QCPRange(0, foundRange ? static_cast<double>(pontos.tamanho() - 1) : 0);
}

QCPRange Linha::getValueRange(bool &foundRange, QCP::SignDomain, const QCPRange &) const
{
    const Piramide::Faixa total = pontos.faixaTotal();
    foundRange = !total.vazia();
    return foundRange ? QCPRange(total.menor, total.maior) : QCPRange();
}
