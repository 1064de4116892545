/*
 * Draws a sine, cosine or tangent over a chart's axis of degrees, and on it the values a series
 * holds at the angles of a path. draw paints from back to front: the tangent's poles, the pale
 * curve of the function, the series' points, then the cursor at the last angle. The curve and the
 * points both pass their vertices to a Tracador, which gathers joined ones and paints them when
 * the line breaks or the object goes away. The pens and the scale factor that all these steps use
 * are set by usarCaneta.
 */
#include "curva.h"

#include "percurso.h"
#include "serie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Points further apart are not joined: a jump, or a step too large to trace the curve.
constexpr std::int64_t maiorLigacao = 10;
// Far beyond any plot, and well within what a painter takes: a value near a pole.
constexpr double foraDaVista = 1e5;

// Moves each channel 13/20 of the way to white, in whole numbers: 0 becomes 165, 100 becomes 200
// and 255 stays. The alpha of the colour given is not carried over.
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
    // Paints the line still pending, so the painter must be alive and keep the same pen until the
    // object leaves its scope.
    ~Tracador() { quebrar(); }
    // A copy would hold the same pending line and paint it a second time.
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
    QCPPainter *painter;
    double lado;
    QPolygonF linha;
};

CurvaDoAngulo::CurvaDoAngulo(QCustomPlot *plot, Funcao funcao, const Serie &serie,
                             const Percurso &percurso)
    : QCPLayerable(plot), funcao(funcao), serie(serie), percurso(percurso)
{
}

// The factor sizes only the dots and the cursor's mark; the pens take their width from `caneta` as
// it comes.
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
    // Whole k whose pole falls in the range: from 0 to 360 degrees, ceil(-0.5) is 0 and floor(1.5)
    // is 1, giving 90 and 270.
    const double primeiro = std::ceil((x.range().lower - 90) / 180);
    const double ultimo = std::floor((x.range().upper - 90) / 180);
    // At most 64 poles are drawn, which bounds the work when the axis spans a huge range.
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
    // Goes one column past the area's last pixel, so that the line runs through the right edge.
    for (int px = area.left(); px <= area.right() + 1; ++px) {
        const double graus = x.pixelToCoord(px);
        // Numbers the branch between two poles: 89 degrees gives -1 and 91 gives 0, so the tangent
        // is cut there instead of crossing the chart.
        const double polo = std::floor((graus - 90) / 180);
        const bool ligado = funcao != Funcao::Tangente || poloAnterior == polo;
        poloAnterior = polo;
        const double py = std::clamp(y.coordToPixel(valor(graus)), -foraDaVista, foraDaVista);
        tracador.ponto(QPointF(px, py), ligado);
    }
}

// The points within ten degrees of the view, run by run: what lies beyond joins nothing in it.
void CurvaDoAngulo::desenharPontos(QCPPainter *painter) const
{
    const QCPAxis &x = *mParentPlot->xAxis;
    const QCPAxis &y = *mParentPlot->yAxis;
    const double de = x.range().lower - maiorLigacao;
    const double ate = x.range().upper + maiorLigacao;
    painter->setPen(canetaDosPontos);
    Tracador tracador(painter, std::max(3.0, std::round(3 * fatorDaEscala)));
    // Index and angle of the last point visited, kept across runs so that the end of one can join
    // the start of the next.
    std::optional<std::pair<std::size_t, std::int64_t>> anterior;
    for (const Percurso::Trecho &t : percurso.todos()) {
        std::size_t primeiro = 0;
        std::size_t ultimo = t.passo == 0 ? 0 : t.pontos - 1;
        if (t.passo != 0) {
            // The view's ends as step counts within the run. A negative step swaps them, hence the
            // min and max below: from 300 by -5, a view of 90 to 200 gives 42 and 20, so points 20
            // to 42 are visited.
            const double a = (de - static_cast<double>(t.inicio)) / static_cast<double>(t.passo);
            const double b = (ate - static_cast<double>(t.inicio)) / static_cast<double>(t.passo);
            const double menor = std::max(0.0, std::floor(std::min(a, b)));
            const double maior = std::min(static_cast<double>(ultimo), std::ceil(std::max(a, b)));
            // The run lies wholly outside the widened view. Past this check both bounds are at
            // least zero, which the casts to an unsigned type need.
            if (menor > maior) {
                anterior.reset();
                continue;
            }
            primeiro = static_cast<std::size_t>(menor);
            ultimo = static_cast<std::size_t>(maior);
        }
        if (primeiro > 0)
            anterior.reset();
        for (std::size_t j = primeiro; j <= ultimo; ++j) {
            const std::size_t i = t.primeiro + j;
            const std::int64_t graus = t.angulo(j);
            // Joined only if the indices are consecutive, the angles at most ten degrees apart and
            // the series itself links the two.
            const bool ligado = anterior && anterior->first + 1 == i &&
                                std::abs(graus - anterior->second) <= maiorLigacao &&
                                serie.ligadoAoAnterior(i);
            anterior.emplace(i, graus);
            // Rounding outwards can let in a point just beyond the limits, and a run of zero step
            // was not tested above. After the break the next point starts a new line, even if
            // `ligado` is true.
            if (serie.ehLacuna(i) || (graus < de || graus > ate)) {
                tracador.quebrar();
                continue;
            }
            const double px = x.coordToPixel(static_cast<double>(graus));
            const double py = std::clamp(y.coordToPixel(serie.valor(i)), -foraDaVista, foraDaVista);
            tracador.ponto(QPointF(px, py), ligado);
        }
        // A run of one angle is drawn once, and joins the next from its last point.
        if (t.passo == 0)
            anterior.emplace(t.primeiro + t.pontos - 1, t.inicio);
        else if (ultimo + 1 < t.pontos)
            anterior.reset();
    }
}

// A vertical line at the last point's angle, and a mark at its value, which the readouts show.
void CurvaDoAngulo::desenharCursor(QCPPainter *painter) const
{
    // Also keeps quantidade() - 1 below from wrapping round at zero.
    if (percurso.vazio() || serie.quantidade() == 0)
        return;
    const QCPAxis &x = *mParentPlot->xAxis;
    const QCPAxis &y = *mParentPlot->yAxis;
    const QRect area = x.axisRect()->rect();
    const double graus = static_cast<double>(percurso.ultimo());
    const double px = std::round(x.coordToPixel(graus));
    painter->setPen(canetaDoCursor);
    painter->drawLine(QLineF(px, area.top(), px, area.bottom()));
    const std::size_t ultimo = serie.quantidade() - 1;
    // A gap as last value has no height to mark, so only the vertical line stays.
    if (serie.ehLacuna(ultimo))
        return;
    // Grows with the scale but never below 3: a factor of 1 gives 4, a factor of 0.5 gives 3.
    const double raio = std::max(3.0, 4 * fatorDaEscala);
    const QPointF centro(px, std::round(y.coordToPixel(serie.valor(ultimo))));
    // Only the round mark is smoothed; the hint is turned off again after it.
    painter->setAntialiasing(true);
    painter->setPen(QPen(Qt::black, std::max(1.0, std::round(fatorDaEscala))));
    painter->setBrush(canetaDosPontos.color());
    painter->drawEllipse(centro, raio, raio);
    painter->setAntialiasing(false);
}
