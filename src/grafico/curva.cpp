#include "curva.h"

#include "alturas.h"
#include "angulo.h"
#include "historico.h"
#include "mapa.h"
#include "serie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Far beyond any plot, and well within what a painter takes: a value near a pole.
constexpr double foraDaVista = 1e5;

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

QColor clara(QColor cor)
{
    const auto clarear = [](int c) { return c + (255 - c) * 13 / 20; };
    return QColor(clarear(cor.red()), clarear(cor.green()), clarear(cor.blue()));
}

} // namespace

// Joined points become one polyline; a point joined to neither neighbour, a dot.
class CurvaDoAngulo::Tracador
{
public:
    Tracador(QCPPainter *painter, double lado) : painter(painter), lado(lado) {}
    ~Tracador() { quebrar(); }
    Tracador(const Tracador &) = delete;
    Tracador &operator=(const Tracador &) = delete;

    void ponto(QPointF onde, bool ligadoAoAnterior)
    {
        if (!ligadoAoAnterior)
            quebrar();
        linha.append(onde);
    }
    void quebrar()
    {
        if (linha.size() == 1)
            painter->fillRect(QRectF(linha.front() - QPointF(lado, lado) / 2, QSizeF(lado, lado)),
                              painter->pen().color());
        else if (linha.size() > 1)
            painter->drawPolyline(linha);
        linha.clear();
    }

private:
    QCPPainter *painter;
    double lado;
    QPolygonF linha;
};

CurvaDoAngulo::CurvaDoAngulo(QCustomPlot *plot, Funcao funcao, const Serie &serie,
                             const Historico &angulos)
    : QCPLayerable(plot), funcao(funcao), serie(serie), angulos(angulos)
{
}

void CurvaDoAngulo::usarCaneta(const QPen &caneta, double fator)
{
    fatorDaEscala = fator;
    canetaDosPontos = caneta;
    canetaDaFuncao = caneta;
    canetaDaFuncao.setColor(clara(caneta.color()));
    canetaDosPolos = QPen(Qt::gray, caneta.widthF(), Qt::DashLine);
    canetaDoCursor = QPen(QColor(64, 64, 64), caneta.widthF());
}

QRect CurvaDoAngulo::clipRect() const
{
    return serie.clipRect();
}

void CurvaDoAngulo::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

double CurvaDoAngulo::valor(double graus) const
{
    const double radianos = graus * std::numbers::pi / 180;
    switch (funcao) {
    case Funcao::Cosseno:
        return std::cos(radianos);
    case Funcao::Seno:
        return std::sin(radianos);
    case Funcao::Tangente:
        return std::tan(radianos);
    }
    return 0;
}

void CurvaDoAngulo::draw(QCPPainter *painter)
{
    acompanhar();
    if (funcao == Funcao::Tangente)
        desenharPolos(painter);
    desenharFuncao(painter);
    desenharPontos(painter);
    desenharCursor(painter);
}

// The tangent's asymptotes, at 90 + k * 180 degrees.
void CurvaDoAngulo::desenharPolos(QCPPainter *painter) const
{
    const QCPAxis &x = *mParentPlot->xAxis;
    const QRect area = x.axisRect()->rect();
    painter->setPen(canetaDosPolos);
    const double primeiro = std::ceil((x.range().lower - 90) / 180);
    const double ultimo = std::floor((x.range().upper - 90) / 180);
    for (double k = primeiro; k <= ultimo && k < primeiro + 64; ++k) {
        const double px = std::round(x.coordToPixel(90 + 180 * k));
        painter->drawLine(QLineF(px, area.top(), px, area.bottom()));
    }
}

// One vertex a pixel column; a pole between two columns cuts the line.
void CurvaDoAngulo::desenharFuncao(QCPPainter *painter) const
{
    const QCPAxis &x = *mParentPlot->xAxis;
    const QCPAxis &y = *mParentPlot->yAxis;
    const QRect area = x.axisRect()->rect();
    painter->setPen(canetaDaFuncao);
    Tracador tracador(painter, 1);
    std::optional<double> poloAnterior;
    for (int px = area.left(); px <= area.right() + 1; ++px) {
        const double graus = x.pixelToCoord(px);
        const double polo = std::floor((graus - 90) / 180);
        const bool ligado = funcao != Funcao::Tangente || poloAnterior == polo;
        poloAnterior = polo;
        const double py = std::clamp(y.coordToPixel(valor(graus)), -foraDaVista, foraDaVista);
        tracador.ponto(QPointF(px, py), ligado);
    }
}

// The points that both the series and the angles hold and the passages have not yet taken,
// walking the angles' runs. Fewer than it took: they were cleared.
void CurvaDoAngulo::acompanhar()
{
    const std::size_t n = std::min(angulos.quantidade(), serie.quantidade());
    if (n < passagens.quantidade())
        passagens.limpar();
    std::size_t i = passagens.quantidade();
    if (i == n)
        return;
    const std::vector<Historico::Corrida> &corridas = angulos.corridas();
    auto corrida = std::upper_bound(
                       corridas.begin(), corridas.end(), i,
                       [](std::size_t p, const Historico::Corrida &c) { return p < c.primeiro; }) -
                   1;
    for (; i < n; ++i) {
        if (corrida + 1 != corridas.end() && (corrida + 1)->primeiro == i)
            ++corrida;
        const auto dentro = static_cast<std::uint32_t>(i - corrida->primeiro);
        passagens.acrescentar(
            {somarPassos(corrida->inicio, corrida->passo, dentro), serie.valor(i)},
            !serie.ligadoAoAnterior(i));
    }
}

// Each place the points passed, once, on its whole pixel column: the segments within one
// column as its vertical runs, merged; the others as lines; a point joined to neither
// neighbour as a square dot.
void CurvaDoAngulo::desenharPontos(QCPPainter *painter) const
{
    const QCPAxis &eixoX = *mParentPlot->xAxis;
    const Mapa paraX(eixoX);
    const Mapa paraY(*mParentPlot->yAxis);
    const QRect area = clipRect();
    const double lado = std::max(3.0, std::round(3 * fatorDaEscala));
    const auto coluna = [&paraX](std::int64_t graus) {
        return arredondado(paraX(static_cast<double>(graus)));
    };
    QVector<QLineF> linhas;
    QVector<QRectF> pontos;
    const auto ponto = [&](double x, double y) {
        pontos.append(QRectF(QPointF(x, y) - QPointF(lado, lado) / 2, QSizeF(lado, lado)));
    };
    // What lies a segment, a dot or a pen beyond the view may still reach it.
    const double porPixel = eixoX.range().size() / std::max(1, area.width());
    const double margem =
        Passagens::maiorLigacao + (lado + canetaDosPontos.widthF() + 2) * porPixel;
    const auto grau = [](double g) {
        return static_cast<std::int64_t>(std::clamp(g, -0x1p32, 0x1p32));
    };
    const std::int64_t de = grau(std::floor(eixoX.range().lower - margem));
    const std::int64_t ate = grau(std::ceil(eixoX.range().upper + margem));
    const std::vector<Passagens::Celula> celulas = passagens.celulas(de, ate);
    Alturas alturas(area.top() - 2.0, area.bottom() + 2.0);
    std::optional<double> colunaAtual;
    const auto fecharColuna = [&] {
        for (const auto &[topo, base] : alturas.unidos())
            linhas.append(QLineF(*colunaAtual, topo, *colunaAtual, base));
        alturas.limpar();
    };
    for (std::size_t k = 0; k < celulas.size(); ++k) {
        const Passagens::Celula &c = celulas[k];
        const double x = coluna(c.angulo);
        if (colunaAtual != x) {
            if (colunaAtual)
                fecharColuna();
            colunaAtual = x;
        }
        const double y = paraY(c.valor);
        if (c.sozinho)
            ponto(x, y);
        for (std::int64_t d = -Passagens::maiorLigacao; d <= Passagens::maiorLigacao; ++d) {
            if (!(c.ligacoes >> (d + Passagens::maiorLigacao) & 1))
                continue;
            const std::optional<std::size_t> j = vizinha(celulas, k, c.angulo + d);
            // Beyond what was taken, both ends lie off the view.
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
    if (colunaAtual)
        fecharColuna();
    const auto perto = [de, ate](const Passagens::Ponto &p) {
        return p.angulo >= de && p.angulo <= ate;
    };
    for (const Passagens::Segmento &s : passagens.segmentosAvulsos()) {
        if (perto(s.de) || perto(s.ate))
            linhas.append(QLineF(coluna(s.de.angulo), paraY(s.de.valor), coluna(s.ate.angulo),
                                 paraY(s.ate.valor)));
    }
    for (const Passagens::Ponto &p : passagens.pontosAvulsos()) {
        if (perto(p))
            ponto(coluna(p.angulo), paraY(p.valor));
    }
    if (const auto p = passagens.pendente(); p && !serie.ehLacuna(passagens.quantidade() - 1))
        ponto(coluna(p->angulo), paraY(p->valor));
    painter->setPen(canetaDosPontos);
    if (!linhas.isEmpty())
        painter->drawLines(linhas);
    for (const QRectF &r : std::as_const(pontos))
        painter->fillRect(r, canetaDosPontos.color());
}

// A vertical line at the last point's angle, and a mark at its value, which the readouts show.
void CurvaDoAngulo::desenharCursor(QCPPainter *painter) const
{
    if (angulos.vazio() || serie.quantidade() == 0)
        return;
    const QCPAxis &x = *mParentPlot->xAxis;
    const QCPAxis &y = *mParentPlot->yAxis;
    const QRect area = x.axisRect()->rect();
    const double graus = static_cast<double>(angulos.ultimo());
    const double px = std::round(x.coordToPixel(graus));
    painter->setPen(canetaDoCursor);
    painter->drawLine(QLineF(px, area.top(), px, area.bottom()));
    const std::size_t ultimo = serie.quantidade() - 1;
    if (serie.ehLacuna(ultimo))
        return;
    const double raio = std::max(3.0, 4 * fatorDaEscala);
    const QPointF centro(px, std::round(y.coordToPixel(serie.valor(ultimo))));
    painter->setAntialiasing(true);
    painter->setPen(QPen(Qt::black, std::max(1.0, std::round(fatorDaEscala))));
    painter->setBrush(canetaDosPontos.color());
    painter->drawEllipse(centro, raio, raio);
    painter->setAntialiasing(false);
}
