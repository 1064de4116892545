#include "curva.h"

#include "angulo.h"
#include "caminho.h"
#include "desenhoDasPassagens.h"
#include "historico.h"
#include "serie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Far beyond any plot, and well within what a painter takes: a value near a pole.
constexpr double foraDaVista = 1e5;

} // namespace

// Joined points become one polyline; a point joined to neither neighbour, a dot.
class CurvaDoAngulo::Tracador
{
public:
    Tracador(QPainter *painter, double lado) : painter(painter), lado(lado) {}
    ~Tracador() { quebrar(); }
    Tracador(const Tracador &) = delete;
    Tracador &operator=(const Tracador &) = delete;

    void ponto(QPointF onde, bool ligadoAoAnterior)
    {
        if (!ligadoAoAnterior)
            quebrar();
        linha.append(onde);
    }
    // With nothing pending this does nothing, so callers may break at every gap, even several in a
    // row.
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
    QPainter *painter;
    double lado;
    QPolygonF linha;
};

CurvaDoAngulo::CurvaDoAngulo(QCustomPlot *plot, Funcao funcao, const Serie &serie,
                             const Historico &angulos)
    : QCPLayerable(plot), funcao(funcao), serie(serie), angulos(angulos)
{
}

void CurvaDoAngulo::usarCores(const QPen &caneta, QColor daFuncao, QColor dosPolos, double fator)
{
    fatorDaEscala = fator;
    canetaDosPontos = caneta;
    canetaDaFuncao = caneta;
    canetaDaFuncao.setColor(daFuncao);
    canetaDosPolos = QPen(dosPolos, caneta.widthF(), Qt::DashLine);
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

void CurvaDoAngulo::limpar()
{
    passagens.limpar();
    imagem.esquecer();
}

void CurvaDoAngulo::draw(QCPPainter *painter)
{
    desenharPontos(painter);
    desenharCursor(painter);
}

// What changes only with the view: the whole light curve, and the tangent's asymptotes.
void CurvaDoAngulo::desenharFundo(QPainter &painter) const
{
    if (funcao == Funcao::Tangente)
        desenharPolos(painter);
    desenharFuncao(painter);
}

// The tangent's asymptotes, at 90 + k * 180 degrees.
void CurvaDoAngulo::desenharPolos(QPainter &painter) const
{
    const QCPAxis &x = *mParentPlot->xAxis;
    const QRect area = x.axisRect()->rect();
    painter.setPen(canetaDosPolos);
    const double primeiro = std::ceil((x.range().lower - 90) / 180);
    const double ultimo = std::floor((x.range().upper - 90) / 180);
    for (double k = primeiro; k <= ultimo && k < primeiro + 64; ++k) {
        const double px = std::round(x.coordToPixel(90 + 180 * k));
        painter.drawLine(QLineF(px, area.top(), px, area.bottom()));
    }
}

// One vertex a pixel column; a pole between two columns cuts the line.
void CurvaDoAngulo::desenharFuncao(QPainter &painter) const
{
    const QCPAxis &x = *mParentPlot->xAxis;
    const QCPAxis &y = *mParentPlot->yAxis;
    const QRect area = x.axisRect()->rect();
    painter.setPen(canetaDaFuncao);
    Tracador tracador(&painter, 1);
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
// walking the angles' runs.
void CurvaDoAngulo::acompanhar(const std::function<void(const Passagens::Novidade &)> &novidade)
{
    const std::size_t n = std::min(angulos.quantidade(), serie.quantidade());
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
        const Passagens::Novidade nova = passagens.acrescentar(
            {somarPassos(corrida->inicio, corrida->passo, dentro), serie.valor(i)},
            !serie.ligadoAoAnterior(i));
        if (nova.segmento || nova.sozinho)
            novidade(nova);
    }
}

double CurvaDoAngulo::ladoDoPonto() const
{
    return std::max(3.0, std::round(3 * fatorDaEscala));
}

DesenhoDasPassagens CurvaDoAngulo::desenho() const
{
    return DesenhoDasPassagens(*mParentPlot->xAxis, *mParentPlot->yAxis, clipRect(), ladoDoPonto(),
                               canetaDosPontos);
}

// Fewer points than the passages took: they were cleared. Where the chart is painted as the
// screen shows it, from the image of the curve and the passages while the view stays, with what
// the new points added; the last points, alone until the next comes, each time. The curve and
// the asymptotes in the image: QT_QPA_PLATFORM=offscreen:configfile=bench/tela.json
// build/bench/bench_tick, "angle_repaint_us runs=1000" 53 -> 43 µs at scale=1.00 and 222 -> 103
// at 1.75, "tick_us mode=angulo points=1000" 292 -> 247 µs (one run each).
void CurvaDoAngulo::desenharPontos(QCPPainter *painter)
{
    if (std::min(angulos.quantidade(), serie.quantidade()) < passagens.quantidade())
        limpar();
    const ImagemDasPassagens::Vista vista = vistaDe(*painter);
    const bool guardada = imagem.guarda(vista);
    const std::size_t antes = passagens.quantidade();
    std::vector<Passagens::Novidade> novidades;
    acompanhar([&](const Passagens::Novidade &n) {
        if (guardada)
            novidades.push_back(n);
    });
    const bool direto = caminhoRapido(painter);
    if (direto && imagem.serve(vista, [this](QPainter &p) {
            desenharFundo(p);
            desenharPassagens(p, true);
        })) {
        desenharNovidades(novidades);
        imagem.desenhar(painter);
    } else {
        if (passagens.quantidade() != antes)
            imagem.esquecer();
        desenharFundo(*painter);
        desenharPassagens(*painter, direto);
    }
    if (const auto p = passagens.pendente(); p && !serie.ehLacuna(passagens.quantidade() - 1)) {
        DesenhoDasPassagens sozinho = desenho();
        sozinho.ponto(*p);
        sozinho.desenhar(painter, direto);
    }
}

ImagemDasPassagens::Vista CurvaDoAngulo::vistaDe(const QPainter &painter) const
{
    const QRect recorte = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                                : mParentPlot->viewport();
    return {.x = mParentPlot->xAxis->range(),
            .y = mParentPlot->yAxis->range(),
            .recorte = recorte,
            .tamanho = mParentPlot->viewport().size(),
            .caneta = canetaDosPontos,
            .canetaDaFuncao = canetaDaFuncao,
            .canetaDosPolos = canetaDosPolos,
            .lado = ladoDoPonto()};
}

// Each place the points passed, once; of the points kept aside, those near the view.
void CurvaDoAngulo::desenharPassagens(QPainter &painter, bool direto) const
{
    DesenhoDasPassagens d = desenho();
    d.celulas(passagens.celulas(d.primeiroGrau(), d.ultimoGrau()));
    for (const Passagens::Segmento &s : passagens.segmentosAvulsos())
        d.segmento(s);
    for (const Passagens::Ponto &p : passagens.pontosAvulsos())
        d.ponto(p);
    d.desenhar(&painter, direto);
}

void CurvaDoAngulo::desenharNovidades(const std::vector<Passagens::Novidade> &novidades)
{
    if (novidades.empty())
        return;
    DesenhoDasPassagens d = desenho();
    for (const Passagens::Novidade &n : novidades) {
        if (n.segmento)
            d.segmento(*n.segmento);
        if (n.sozinho)
            d.ponto(*n.sozinho);
    }
    imagem.acrescentar([&d](QPainter &p) { d.desenhar(&p, true); });
}

// A vertical line at the last point's angle, and a mark at its value, which the readouts show.
// The dot's radius, half its outline and a pixel of its smoothing.
double CurvaDoAngulo::alcanceDoCursor() const
{
    return std::max(3.0, 4 * fatorDaEscala) + std::max(1.0, std::round(fatorDaEscala)) / 2 + 1;
}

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
    // A value beyond the range, the tangent's near a pole, has its dot at the plot's edge.
    const double alcance = alcanceDoCursor();
    const double linha = std::clamp(std::round(y.coordToPixel(serie.valor(ultimo))),
                                    area.top() + alcance, area.bottom() - alcance);
    const QPointF centro(px, linha);
    const double raio = std::max(3.0, 4 * fatorDaEscala);
    painter->setAntialiasing(true);
    painter->setPen(QPen(Qt::black, std::max(1.0, std::round(fatorDaEscala))));
    painter->setBrush(canetaDosPontos.color());
    painter->drawEllipse(centro, raio, raio);
    painter->setAntialiasing(false);
}
