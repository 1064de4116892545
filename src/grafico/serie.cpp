#include "serie.h"

#include "alturas.h"
#include "caminho.h"
#include "tracado.h"

#include <algorithm>
#include <cmath>

void Serie::Geometria::vertical(double x, double de, double ate)
{
    // A one-pixel pen lights the rows floor(de) to floor(ate) of a vertical line, but may light
    // none of a line within one row.
    const int primeira = static_cast<int>(std::floor(de));
    const int ultima = static_cast<int>(std::floor(ate));
    if (!colunasDiretas || primeira == ultima) {
        segmentos.append(QLineF(x, de, x, ate));
        return;
    }
    const QRect coluna(static_cast<int>(x), primeira, 1, ultima - primeira + 1);
    // Neighbouring columns over the same rows, as in a long series' solid band, are one fill.
    if (!colunas.isEmpty() && colunas.back().right() + 1 == coluna.left() &&
        colunas.back().top() == coluna.top() && colunas.back().bottom() == coluna.bottom())
        colunas.back().setRight(coluna.left());
    else
        colunas.append(coluna);
}

Serie::Serie(QColor cor, QCPAxis *eixoX, QCPAxis *eixoY) : QCPAbstractPlottable(eixoX, eixoY)
{
    setPen(QPen(cor, 0));
    setAntialiased(false);
    setSelectable(QCP::stNone);
}

// A gap is a point cut off from both its neighbours: it lights nothing of its own.
void Serie::acrescentar(double y, Juncao juncao)
{
    const std::size_t i = pontos.tamanho();
    if (juncao != Juncao::Ligado) {
        // The point before is cut from this one: alone, if it was from the one before it too.
        if (i > 0 && (i == 1 || quebras.antes(i - 1)) && !ehLacuna(i - 1))
            sozinhos.push_back(i - 1);
        quebras.cortarAntes(i);
    }
    quebras.incluir(y);
    if (juncao == Juncao::Lacuna) {
        quebras.cortarAntes(i + 1);
        lacunas.push_back(i);
    }
    pontos.acrescentar(y);
}

bool Serie::ehLacuna(std::size_t i) const
{
    return std::binary_search(lacunas.begin(), lacunas.end(), i);
}

bool Serie::sozinho(std::size_t i) const
{
    const std::size_t n = pontos.tamanho();
    return i < n && (i == 0 || quebras.antes(i)) && (i + 1 == n || quebras.antes(i + 1)) &&
           !ehLacuna(i);
}

void Serie::limpar()
{
    pontos.limpar();
    quebras.limpar();
    std::vector<std::size_t>().swap(lacunas);
    std::vector<std::size_t>().swap(sozinhos);
    resumos.limpar();
}

QRect Serie::clipRect() const
{
    return QCPAbstractPlottable::clipRect().adjusted(0, 0, 1, 1);
}

// Points sit on whole pixel columns, so that all the points of a column share one.
double Serie::coluna(std::size_t i) const
{
    return arredondado(paraX(static_cast<double>(i)));
}

double Serie::linhaDe(double v) const
{
    return paraY(v);
}

// The last point, up to limite, in pixel column x (that of point primeiro), and the column of
// the point after it. The inverse mapping gives an estimate that rounding may put one point
// off either way; stepping corrects it.
std::pair<std::size_t, double> Serie::ultimoDaColuna(std::size_t primeiro, double x,
                                                     std::size_t limite) const
{
    const double estimativa = keyAxis()->pixelToCoord(x + 0.5);
    std::size_t ultimo = primeiro;
    if (estimativa > static_cast<double>(primeiro))
        ultimo = std::min(limite, static_cast<std::size_t>(estimativa));
    while (ultimo > primeiro && coluna(ultimo) > x)
        --ultimo;
    for (; ultimo < limite; ++ultimo) {
        if (const double seguinte = coluna(ultimo + 1); seguinte != x)
            return {ultimo, seguinte};
    }
    return {ultimo, x};
}

// The points primeiro..ultimo share column x: each run of them between cuts is a vertical line
// from its lowest to its highest value, the same pixels as its segments; a run of one point has
// none. Answers the values of the column's first and last points. `cortes` is the first cut not
// before the column, moved on past it.
std::pair<double, double> Serie::desenharColuna(std::size_t primeiro, std::size_t ultimo, double x,
                                                std::optional<std::size_t> coluna,
                                                std::size_t &cortes, Alturas &alturas,
                                                Geometria &geometria)
{
    alturas.limpar();
    const auto incluir = [&](const Piramide::Faixa &f) {
        alturas.incluir(linhaDe(f.maior), linhaDe(f.menor));
    };
    // A cut before the column's first point parts it from the column before, not within it.
    const auto [primeiroCorte, fim] = quebras.entre(primeiro + 1, ultimo, cortes);
    cortes = fim;
    // The runs between two of the column's cuts first: they were summarised as they were
    // recorded, and where one covers the column, as a tangent's from pole to pole does, the runs
    // at its ends are not read from a series long out of the cache. bench_tick, "tick_us
    // scale=1.75 points=10000000", two runs alternated: 871 and 1127 µs reading them first, 762
    // and 734 without.
    for (std::size_t corte = primeiroCorte + 1; corte < fim && !alturas.completa(); ++corte) {
        if (quebras.indice(corte) > quebras.indice(corte - 1) + 1)
            incluir(quebras.trechoAntes(corte));
    }
    const bool comCortes = primeiroCorte < fim;
    if (comCortes && !alturas.completa() && quebras.indice(primeiroCorte) > primeiro + 1)
        incluir(pontos.faixa(primeiro, quebras.indice(primeiroCorte) - 1));
    // The run after the last cut; a column on the plot keeps its summary for the next drawing.
    const std::size_t inicioDoUltimoTrecho = comCortes ? quebras.indice(fim - 1) : primeiro;
    const Resumos::Resumo *resumo = nullptr;
    if (ultimo > inicioDoUltimoTrecho && !alturas.completa()) {
        if (coluna) {
            resumo = &resumos.coluna(pontos, *coluna, inicioDoUltimoTrecho, ultimo);
            incluir(resumo->faixa);
        } else {
            incluir(pontos.faixa(inicioDoUltimoTrecho, ultimo));
        }
    }
    for (const auto &[de, ate] : alturas.unidos())
        geometria.vertical(x, de, ate);
    if (!resumo)
        return {pontos.valor(primeiro), pontos.valor(ultimo)};
    return {comCortes ? pontos.valor(primeiro) : resumo->valorDe, resumo->valorAte};
}

// Column by column: the column's vertical runs, joined to the last point of the column before.
// That lights the same pixels as one segment per pair of neighbouring points.
void Serie::draw(QCPPainter *painter)
{
    const std::size_t n = pontos.tamanho();
    if (n == 0)
        return;
    paraX = Mapa(*keyAxis());
    paraY = Mapa(*valueAxis());
    if (n == 1) {
        desenharSozinhos(painter, 0, 0);
        return;
    }
    const QCPRange chaves = keyAxis()->range();
    const auto indice = [n](double x) {
        return static_cast<std::size_t>(std::clamp(x, 0.0, static_cast<double>(n - 1)));
    };
    // One point beyond each end of the visible keys, for the segments that leave the plot.
    const std::size_t inicio = indice(std::floor(chaves.lower) - 1);
    const std::size_t fim = indice(std::ceil(chaves.upper) + 1);
    const QRect area = clipRect();

    const bool direto = caminhoRapido(painter);
    Geometria geometria{
        .segmentos = {}, .colunas = {}, .colunasDiretas = direto && Tracado::escreveCom(pen())};
    geometria.segmentos.reserve(2 * area.width() + 4);
    geometria.colunas.reserve(area.width() + 2);
    Alturas alturas(area.top() - 2.0, area.bottom() + 2.0);
    double x = coluna(inicio);
    QPointF anterior;
    std::size_t cortes = 0;
    for (std::size_t primeiro = inicio; primeiro <= fim;) {
        const auto [ultimo, seguinte] = ultimoDaColuna(primeiro, x, fim);
        // Columns are numbered from just left of the plot, where the segment leaving it starts;
        // those of points far off the plot, as in a deep zoom, are not kept.
        const std::optional<std::size_t> numero =
            x >= area.left() - 2 && x <= area.right() + 2
                ? std::optional(static_cast<std::size_t>(x - area.left() + 2))
                : std::nullopt;
        const auto [valorDoPrimeiro, valorDoUltimo] =
            desenharColuna(primeiro, ultimo, x, numero, cortes, alturas, geometria);
        if (primeiro > inicio && !quebras.antes(primeiro))
            geometria.segmentos.append(QLineF(anterior, QPointF(x, linhaDe(valorDoPrimeiro))));
        anterior = QPointF(x, linhaDe(valorDoUltimo));
        primeiro = ultimo + 1;
        x = seguinte;
    }
    desenharSozinhos(painter, inicio, fim);
    if (geometria.colunasDiretas)
        escrever(painter, pen().color(), geometria);
    else if (direto && Tracado::escreveLargoCom(pen()))
        Tracado(painter, pen().color()).segmentosLargos(geometria.segmentos, pen().widthF());
    // Setting up the pen costs the engine more than a few lines: not for none.
    if (geometria.segmentos.isEmpty())
        return;
    painter->setPen(pen());
    painter->drawLines(geometria.segmentos);
}

// The lone points, kept as they come, and the last one, alone until the next comes. Looking for
// them at the cuts in view instead costs the whole history's cuts at every drawing (a tangent
// at a step of 1 has one every 180 points). A dot is three pen widths square, as against the
// angle, and cut to the plot here: a vector file keeps no clip.
void Serie::desenharSozinhos(QCPPainter *painter, std::size_t inicio, std::size_t fim) const
{
    const double lado = 3 * std::max(1.0, pen().widthF());
    const QRectF area = clipRect();
    const auto ponto = [&](std::size_t i) {
        if (i < inicio || i > fim)
            return;
        const QPointF centro(coluna(i), std::round(linhaDe(pontos.valor(i))));
        const QRectF quadrado =
            QRectF(centro - QPointF(lado, lado) / 2, QSizeF(lado, lado)).intersected(area);
        if (!quadrado.isEmpty())
            painter->fillRect(quadrado, pen().color());
    };
    for (auto i = std::lower_bound(sozinhos.begin(), sozinhos.end(), inicio);
         i != sozinhos.end() && *i <= fim; ++i)
        ponto(*i);
    if (const std::size_t ultimo = pontos.tamanho() - 1; sozinho(ultimo))
        ponto(ultimo);
}

// The rectangles, and the segments with both ends in the image; the rest is left in
// geometria.segmentos for the painter.
void Serie::escrever(QCPPainter *painter, QColor cor, Geometria &geometria)
{
    Tracado tracado(painter, cor);
    const QRgb rgb = cor.rgba();
    for (const QRect &r : std::as_const(geometria.colunas))
        tracado.retangulo(r, rgb);
    QVector<QLineF> restantes;
    for (const QLineF &l : std::as_const(geometria.segmentos)) {
        if (!tracado.segmento(l))
            restantes.append(l);
    }
    geometria.segmentos.swap(restantes);
}

void Serie::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    painter->setPen(pen());
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

double Serie::selectTest(const QPointF &, bool, QVariant *) const
{
    return -1;
}

QCPRange Serie::getKeyRange(bool &foundRange, QCP::SignDomain) const
{
    foundRange = pontos.tamanho() > 0;
    return QCPRange(0, foundRange ? static_cast<double>(pontos.tamanho() - 1) : 0);
}

QCPRange Serie::getValueRange(bool &foundRange, QCP::SignDomain, const QCPRange &) const
{
    const Piramide::Faixa total = pontos.faixaTotal();
    foundRange = !total.vazia();
    return foundRange ? QCPRange(total.menor, total.maior) : QCPRange();
}
