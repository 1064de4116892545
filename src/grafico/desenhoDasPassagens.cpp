#include "desenhoDasPassagens.h"

#include "tracado.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// A degree of a view's end, within what a 64-bit integer holds, whatever the view.
std::int64_t grau(double g)
{
    return static_cast<std::int64_t>(std::clamp(g, -0x1p32, 0x1p32));
}

// The index, among the cells in order, of the one at that angle, which lies near k.
std::optional<std::size_t> vizinha(const std::vector<Passagens::Celula> &celulas, std::size_t k,
                                   std::int64_t angulo)
{
    while (celulas[k].angulo < angulo && k + 1 < celulas.size())
        ++k;
    while (celulas[k].angulo > angulo && k > 0)
        --k;
    return celulas[k].angulo == angulo ? std::optional(k) : std::nullopt;
}

} // namespace

// The vertical runs are clamped, as the series' are, to just beyond the visible rows.
DesenhoDasPassagens::DesenhoDasPassagens(const QCPAxis &eixoX, const QCPAxis &eixoY, QRect area,
                                         double lado, const QPen &caneta)
    : paraX(eixoX), paraY(eixoY), lado(lado), caneta(caneta),
      alturas(area.top() - 2.0, area.bottom() + 2.0)
{
    const double porPixel = eixoX.range().size() / std::max(1, area.width());
    const double margem = Passagens::maiorLigacao + (lado + caneta.widthF() + 2) * porPixel;
    de = grau(std::floor(eixoX.range().lower - margem));
    ate = grau(std::ceil(eixoX.range().upper + margem));
}

double DesenhoDasPassagens::coluna(std::int64_t graus) const
{
    return arredondado(paraX(static_cast<double>(graus)));
}

// A column's vertical runs come from its own cells, which lie side by side in angle's order.
void DesenhoDasPassagens::celulas(const std::vector<Passagens::Celula> &celulas)
{
    for (std::size_t k = 0; k < celulas.size(); ++k) {
        const double x = coluna(celulas[k].angulo);
        if (colunaAtual != x) {
            fecharColuna();
            colunaAtual = x;
        }
        if (celulas[k].sozinho)
            ponto({celulas[k].angulo, celulas[k].valor});
        ligacoes(celulas, k);
    }
    fecharColuna();
}

void DesenhoDasPassagens::ligacoes(const std::vector<Passagens::Celula> &celulas, std::size_t k)
{
    const Passagens::Celula &c = celulas[k];
    const double x = coluna(c.angulo);
    const double y = paraY(c.valor);
    for (std::uint32_t bits = c.ligacoes; bits != 0; bits &= bits - 1) {
        const std::int64_t d = std::countr_zero(bits) - Passagens::maiorLigacao;
        // Beyond the cells taken, both ends lie off the view.
        const std::optional<std::size_t> j = vizinha(celulas, k, c.angulo + d);
        if (!j)
            continue;
        const double xb = coluna(celulas[*j].angulo);
        const double yb = paraY(celulas[*j].valor);
        if (xb == x)
            alturas.incluir(std::min(y, yb), std::max(y, yb));
        else
            linhas.append(QLineF(x, y, xb, yb));
    }
}

void DesenhoDasPassagens::fecharColuna()
{
    if (!colunaAtual)
        return;
    for (const auto &[topo, base] : alturas.unidos())
        linhas.append(QLineF(*colunaAtual, topo, *colunaAtual, base));
    alturas.limpar();
}

void DesenhoDasPassagens::segmento(const Passagens::Segmento &s)
{
    if (!perto(s.de) && !perto(s.ate))
        return;
    linhas.append(
        QLineF(coluna(s.de.angulo), paraY(s.de.valor), coluna(s.ate.angulo), paraY(s.ate.valor)));
}

void DesenhoDasPassagens::ponto(const Passagens::Ponto &p)
{
    if (!perto(p))
        return;
    const QPointF centro(coluna(p.angulo), paraY(p.valor));
    pontos.append(QRectF(centro - QPointF(lado, lado) / 2, QSizeF(lado, lado)));
}

void DesenhoDasPassagens::desenhar(QPainter *painter, bool direto) const
{
    QVector<QLineF> restantes;
    if (direto && Tracado::escreveCom(caneta)) {
        Tracado tracado(painter, caneta.color());
        for (const QLineF &l : linhas) {
            if (!tracado.segmento(l))
                restantes.append(l);
        }
    } else {
        restantes = linhas;
        if (direto && Tracado::escreveLargoCom(caneta))
            Tracado(painter, caneta.color()).segmentosLargos(restantes, caneta.widthF());
    }
    painter->setPen(caneta);
    // Setting up the pen costs the engine more than a few lines: not for none.
    if (!restantes.isEmpty())
        painter->drawLines(restantes);
    for (const QRectF &r : pontos)
        painter->fillRect(r, caneta.color());
}
