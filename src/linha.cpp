#include "linha.h"

#include <cmath>

namespace {

// Pixel rows of the values a summary or a single value stands for, extended as they come.
class Alturas
{
public:
    explicit Alturas(const Escala &escala) : escala(escala) {}

    bool usarResumo(const Piramide::Resumo &resumo)
    {
        for (const Piramide::Faixa &faixa : resumo) {
            if (!cabeInteira(faixa))
                return false;
        }
        for (const Piramide::Faixa &faixa : resumo) {
            if (!faixa.vazia()) {
                usarValor(faixa.menor);
                usarValor(faixa.maior);
            }
        }
        return true;
    }

    void usarValor(double v)
    {
        const double y = escala.linha(v);
        menor = std::min(menor, y);
        maior = std::max(maior, y);
    }

    double menor = std::numeric_limits<double>::infinity();
    double maior = -std::numeric_limits<double>::infinity();

private:
    // A range stands for its values when they all lie on one side of the point where values
    // jump to the middle: its two ends then bound the rows of all of them.
    bool cabeInteira(const Piramide::Faixa &faixa) const
    {
        if (faixa.vazia())
            return true;
        const double deMenor = escala.deslocamento(faixa.menor);
        const double deMaior = escala.deslocamento(faixa.maior);
        const bool menorAoMeio = Escala::vaiAoMeio(deMenor);
        const bool maiorAoMeio = Escala::vaiAoMeio(deMaior);
        if (!menorAoMeio && !maiorAoMeio)
            return true;
        return menorAoMeio && maiorAoMeio && (deMenor > 0) == (deMaior > 0);
    }

    const Escala &escala;
};

} // namespace

Linha::Linha(const QString &nome, QColor cor, QCPAxis *eixoX, QCPAxis *eixoY)
    : QCPAbstractPlottable(eixoX, eixoY)
{
    setObjectName(nome);
    setName(nome);
    setPen(QPen(cor, 0));
    setAntialiased(false);
    setSelectable(QCP::stNone);
}

void Linha::acrescentar(double y)
{
    pontos.acrescentar(y);
}

void Linha::limpar()
{
    pontos.limpar();
}

// The same arithmetic as QCustomPlot's own axes, so the line meets their frame and grid.
Escala Linha::escala() const
{
    const QCPRange x = keyAxis()->range();
    const QCPRange y = valueAxis()->range();
    const QRect area = valueAxis()->axisRect()->rect();
    return {x.lower,
            area.width() / x.size(),
            static_cast<double>(area.left()),
            y.lower,
            area.height() / y.size(),
            static_cast<double>(area.bottom()),
            area.height() / 2.0};
}

std::size_t Linha::ultimoDaColuna(const Escala &e, std::size_t primeiro, std::size_t limite) const
{
    const auto coluna = [&e](std::size_t i) { return e.coluna(static_cast<double>(i)); };
    const double estaColuna = coluna(primeiro);
    const double estimativa = (estaColuna + 0.5 - e.esquerda) / e.pixelsPorX + e.xInferior;
    std::size_t ultimo = primeiro;
    if (estimativa > static_cast<double>(primeiro))
        ultimo = std::min(limite, static_cast<std::size_t>(estimativa));
    while (ultimo > primeiro && coluna(ultimo) > estaColuna)
        --ultimo;
    while (ultimo < limite && coluna(ultimo + 1) == estaColuna)
        ++ultimo;
    return ultimo;
}

std::pair<double, double> Linha::alturasDe(const Escala &e, std::size_t primeiro,
                                           std::size_t ultimo) const
{
    Alturas alturas(e);
    pontos.percorrer(primeiro, ultimo, alturas);
    return {alturas.menor, alturas.maior};
}

// Column by column: a vertical run over the rows of the column's points, joined to the last
// point of the column before. That lights the same pixels as one segment per pair of points.
void Linha::draw(QCPPainter *painter)
{
    const std::size_t n = pontos.tamanho();
    if (n < 2)
        return;
    const QCPRange visiveis = keyAxis()->range();
    const auto indice = [n](double x) {
        return static_cast<std::size_t>(std::clamp(x, 0.0, static_cast<double>(n - 1)));
    };
    const std::size_t fim = indice(std::ceil(visiveis.upper) + 1);
    const QRect area = clipRect();
    const Escala e = escala();

    QVector<QLine> trechos;
    std::optional<QPointF> anterior;
    for (std::size_t primeiro = indice(std::floor(visiveis.lower) - 1); primeiro <= fim;) {
        const std::size_t ultimo = ultimoDaColuna(e, primeiro, fim);
        const double x = e.coluna(static_cast<double>(primeiro));
        const QPointF entrada(x, e.linha(pontos.valor(primeiro)));
        if (anterior) {
            if (const auto trecho = recortar(*anterior, entrada, area))
                trechos.append(*trecho);
        }
        if (ultimo > primeiro) {
            const auto [menor, maior] = alturasDe(e, primeiro, ultimo);
            if (const auto trecho = recortar({x, menor}, {x, maior}, area))
                trechos.append(*trecho);
        }
        anterior = QPointF(x, e.linha(pontos.valor(ultimo)));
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

// Liang-Barsky clipping, in doubles: a tangent pole can put an end billions of pixels away.
std::optional<QLine> recortar(QPointF a, QPointF b, const QRect &area)
{
    const QRectF limites = QRectF(area).adjusted(-1, -1, 1, 1);
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    const auto cortar = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!cortar(-dx, a.x() - limites.left()) || !cortar(dx, limites.right() - a.x()) ||
        !cortar(-dy, a.y() - limites.top()) || !cortar(dy, limites.bottom() - a.y()))
        return std::nullopt;
    const auto ponto = [&](double t) {
        return QPoint(static_cast<int>(std::lround(a.x() + t * dx)),
                      static_cast<int>(std::lround(a.y() + t * dy)));
    };
    return QLine(ponto(t0), ponto(t1));
}
