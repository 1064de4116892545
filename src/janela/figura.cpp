#include "figura.h"

#include "angulo.h"
#include "aula.h"
#include "cores.h"
#include "pintaComoATela.h"
#include "tracado.h"

#include <QPainter>

#include <cmath>

namespace {

// Room around the circle for the axis labels: the static figure covers the whole of it.
constexpr int margemDaFigura = 20;
constexpr QRect regiaoDaFigura(Figura::centro - QPoint(Figura::raio + margemDaFigura,
                                                       Figura::raio + margemDaFigura),
                               QSize(2 * (Figura::raio + margemDaFigura),
                                     2 * (Figura::raio + margemDaFigura)));

// The angle's arc, drawn inside the circle around its centre.
constexpr int raioDoArco = 30;

int truncarEmPixels(long double valor)
{
    return static_cast<int>(valor * Figura::raio);
}

std::optional<int> emPixels(const std::optional<long double> &valor)
{
    return valor ? std::optional(truncarEmPixels(*valor)) : std::nullopt;
}

// From 0 to the angle's place in its turn, the way it turns; at a whole number of turns, the
// whole turn. Angles a turn apart draw one arc.
std::int32_t grausNaVolta(std::int32_t angulo)
{
    if (angulo == 0)
        return 0;
    return angulo % 360 == 0 ? (angulo > 0 ? 360 : -360) : angulo % 360;
}

// The symmetric points and their lines: seen, but beneath what the point itself shows.
const QColor corDosSimetricos(128, 128, 128);
constexpr int raioDaMarca = 3;
constexpr int larguraDoSegmento = 4;

// From `linha`'s first end, inside the figure, to where it leaves the figure: a dotted line
// keeps its dots, and the painter need not dash what no one sees.
QLine ateABorda(const QLine &linha)
{
    const QPointF de = linha.p1();
    const QPointF d = linha.p2() - linha.p1();
    double t = 1;
    const auto limitar = [&t](double origem, double passo, double menor, double maior) {
        if (passo > 0)
            t = std::min(t, (maior - origem) / passo);
        else if (passo < 0)
            t = std::min(t, (menor - origem) / passo);
    };
    limitar(de.x(), d.x(), regiaoDaFigura.left(), regiaoDaFigura.left() + regiaoDaFigura.width());
    limitar(de.y(), d.y(), regiaoDaFigura.top(), regiaoDaFigura.top() + regiaoDaFigura.height());
    return QLine(linha.p1(), (de + d * std::max(0.0, t)).toPoint());
}

} // namespace

Figura::Desvios Figura::desviosDe(const Avaliacao &valores)
{
    return {.cx = truncarEmPixels(valores.cosseno),
            .sy = -truncarEmPixels(valores.seno),
            .ty = valores.tangenteDefinida ? -truncarEmPixels(valores.tangente) : 0};
}

Figura::Razoes Figura::razoesDe(const Inversas &inversas)
{
    const std::optional<int> cossecante = emPixels(inversas.cossecante);
    return {.sx = emPixels(inversas.secante),
            .csy = cossecante ? std::optional(-*cossecante) : std::nullopt,
            .ctx = emPixels(inversas.cotangente)};
}

std::array<QPoint, 3> Figura::simetricos(const Desvios &d)
{
    return {centro + QPoint(-d.cx, d.sy), centro + QPoint(-d.cx, -d.sy),
            centro + QPoint(d.cx, -d.sy)};
}

// Each bar runs from the centre's axis to the point's foot, its height or the tangent's.
Figura::Barras Figura::barrasPara(const Desvios &d)
{
    const int x = centro.x();
    const int y = centro.y();
    const int meia = espessuraDaBarra / 2;
    return {
        .cosseno = {d.cx > 0 ? x : x - Absoluto(d.cx), y - meia, Absoluto(d.cx), espessuraDaBarra},
        .seno = {x - meia, d.sy > 0 ? y : y - Absoluto(d.sy), espessuraDaBarra, Absoluto(d.sy)},
        .tangente = {x + raio - meia, d.ty > 0 ? y : y - Absoluto(d.ty), espessuraDaBarra,
                     Absoluto(d.ty)}};
}

QRect Figura::regiao(const Escala &escala)
{
    return escala.naJanela(regiaoDaFigura);
}

// The first tick widens the pen of the whole figure.
QRect Figura::mostrar(const Desvios &desvios, const Razoes &razoes, std::int32_t angulo,
                      const Escala &escala)
{
    const QRect antes = areaDoRaio(escala);
    pontoNoCirculo = Ponto{desvios, razoes, angulo};
    if (larguraDaCaneta != 2) {
        larguraDaCaneta = 2;
        return regiao(escala);
    }
    return antes | areaDoRaio(escala);
}

QRect Figura::limpar(const Escala &escala)
{
    const QRect area = areaDoRaio(escala);
    pontoNoCirculo.reset();
    return area;
}

QRect Figura::usarNotaveis(bool ligados, const Escala &escala)
{
    const QRect antes = areaDoRaio(escala);
    notaveis = ligados;
    esquecerRetoques();
    return antes | areaDoRaio(escala);
}

QRect Figura::usarAula(const Aula &nova, const Escala &escala)
{
    const QRect antes = areaDoRaio(escala);
    aula = nova;
    esquecerRetoques();
    return antes | areaDoRaio(escala);
}

QRect Figura::usarCores(const Cores &cores, const Escala &escala)
{
    corDaSecante = QColor(cores.secante);
    corDaCossecante = QColor(cores.cossecante);
    corDaCotangente = QColor(cores.cotangente);
    esquecerRetoques();
    return areaDoRaio(escala);
}

bool Figura::noCirculo(QPoint naJanela, const Escala &escala)
{
    const QPointF d = (QPointF(naJanela - escala.origem) / escala.fator) - QPointF(centro);
    return d.x() * d.x() + d.y() * d.y() <= raio * raio;
}

int Figura::direcaoEmGraus(QPoint naJanela, const Escala &escala)
{
    const QPointF d = (QPointF(naJanela - escala.origem) / escala.fator) - QPointF(centro);
    const int graus = static_cast<int>(std::lround(std::atan2(-d.y(), d.x()) * 180 / M_PI));
    return graus == -180 ? 180 : graus;
}

// One drawing for the screen, an image at other pixels and a vector file: the static figure,
// then the arc, radius, axes and projections over it, within `parte`. Its one fast path: where
// the painter paints as the screen does, the static figure is its kept picture. Measured with
// bench_tick against drawing it each time (medians of 3): cpu_share 5.7% -> 5.2% at 1x and
// 13.0% -> 11.0% at 1.75x, tick_us points=10000000 223 -> 199.
void Figura::pintar(QPainter &p, const QRegion &parte, const Escala &escala,
                    const Aparencia &aparencia)
{
    p.save();
    p.setClipRegion(parte);
    if (const Retoque *retoque = retoquePronto(p, parte, escala, aparencia)) {
        colarRetocada(p, parte, escala, *retoque);
    } else {
        if (pintaComoATela(p, aparencia.razaoDePixels))
            colarFiguraEstatica(p, parte, escala, aparencia);
        else
            desenharFiguraEstatica(p, escala, aparencia);
        desenharSobreOCirculo(p, escala, aparencia);
    }
    p.restore();
}

// Smoothed, Qt strokes the round-capped radius, the axes and the projections as paths at every
// paint; the pixels they leave over the picture with the axes are recorded the first time a
// point's strokes are drawn, and written at each paint after. Sharp lines cost Qt less than
// recording them would. None where some rectangle of the part cannot be written. Maximised on a
// real display at a 10 ms tick, perf record over 10 s: the figure's paints took 78 ms stroked,
// 24 and 41 ms written (two runs).
const Retoque *Figura::retoquePronto(QPainter &p, const QRegion &parte, const Escala &escala,
                                     const Aparencia &aparencia)
{
    if (escala.fator == std::round(escala.fator) || !pintaComoATela(p, aparencia.razaoDePixels))
        return nullptr;
    const std::optional<QImage::Format> formato = formatoParaEscrever(p, parte);
    if (!formato)
        return nullptr;
    atualizarFiguraComEixos(escala, aparencia);
    const auto *imagem = static_cast<const QImage *>(p.paintEngine()->paintDevice());
    const ChaveDoRetoque chave{.tracos = tracos(),
                               .origem = escala.origem,
                               .mapa = p.deviceTransform(),
                               .dispositivo = imagem->size(),
                               .formato = *formato};
    if (const auto r = retoques.constFind(chave); r != retoques.constEnd())
        return &*r;
    // Recorded where the part covers the strokes, as a tick's repaint does: a smaller one would
    // leave some of them out.
    if (!(QRegion(areaDoRaio(escala) & regiao(escala)) - parte).isEmpty())
        return nullptr;
    if (pixelsRetocados >= pixelsNoMaximo)
        return nullptr;
    const Retoque *novo = &*retoques.insert(chave, retocar(p, chave, escala, aparencia));
    pixelsRetocados += novo->pixels();
    return novo;
}

// The format of the image the painter paints, where each rectangle of the part can be written.
std::optional<QImage::Format> Figura::formatoParaEscrever(QPainter &p, const QRegion &parte)
{
    std::optional<QImage::Format> formato;
    for (const QRect &r : parte) {
        p.setClipRect(r);
        if (!Tracado::podeEscrever(&p)) {
            formato.reset();
            break;
        }
        formato = Tracado::formatoDe(&p);
    }
    p.setClipRegion(parte);
    return formato;
}

// Built when the static picture is: what a point's strokes changed of the old one is stale.
void Figura::atualizarFiguraComEixos(const Escala &escala, const Aparencia &aparencia)
{
    atualizarFiguraEstatica(escala, aparencia);
    if (!figuraComEixos.isNull() && chaveDaFiguraEstatica == chaveDaFiguraComEixos)
        return;
    chaveDaFiguraComEixos = chaveDaFiguraEstatica;
    esquecerRetoques();
    figuraComEixos = figuraEstatica.copy();
    QPainter p(&figuraComEixos);
    p.translate(-regiao(escala).topLeft());
    prepararCaneta(p, aparencia.fundo);
    emPixelsDoDesenho(p, escala);
    DesenhaEixos(p, centro.x(), centro.y(), raio);
}

// Those of strokes the figure no longer draws would never be shown again.
void Figura::esquecerRetoques()
{
    retoques.clear();
    pixelsRetocados = 0;
}

// Drawn by Qt onto an image of the painter's device's size and format, at its very coordinates,
// within its system clip and under the clip of a tick's or a whole repaint, the strokes' area
// within the figure's (the widget's): Qt cuts a dotted line's dashes at the clip's edges, and
// shades its last pixel by where it was cut. Compared with the picture with the axes laid there.
Retoque Figura::retocar(const QPainter &p, const ChaveDoRetoque &chave, const Escala &escala,
                        const Aparencia &aparencia)
{
    if (rascunho.size() != chave.dispositivo || rascunho.format() != chave.formato)
        rascunho = QImage(chave.dispositivo, chave.formato);
    const QRect area = areaDoRaio(escala) & regiao(escala);
    const QRect noDispositivo = chave.mapa.mapRect(area) & rascunho.rect();
    const auto desenhar = [&](const QPixmap &figura, bool comOsTracos) {
        QPainter q(&rascunho);
        q.setTransform(chave.mapa);
        q.setClipRect(area);
        q.fillRect(area, aparencia.fundo);
        q.drawPixmap(regiao(escala).topLeft(), figura);
        if (comOsTracos)
            desenharSobreOCirculo(q, escala, aparencia);
    };
    rascunho.paintEngine()->setSystemClip(p.paintEngine()->systemClip());
    desenhar(figuraComEixos, false);
    const QImage antes = rascunho.copy(noDispositivo);
    desenhar(figuraEstatica, true);
    rascunho.paintEngine()->setSystemClip(QRegion());
    return Retoque(antes, noDispositivo.topLeft(), rascunho, noDispositivo);
}

// The picture with the axes and the retouch, a rectangle of the part at a time, as the static
// picture is laid.
void Figura::colarRetocada(QPainter &p, const QRegion &parte, const Escala &escala,
                           const Retoque &retoque) const
{
    for (const QRect &r : parte) {
        p.setClipRect(r);
        p.drawPixmap(regiao(escala).topLeft(), figuraComEixos);
        retoque.aplicar(Tracado(&p, Qt::black));
    }
    p.setClipRegion(parte);
}

// A rectangle of the part at a time: under a clip of several, Qt hands the copy to its worker
// threads and waits for them. Against one copy under the whole part (bench_tick, medians of 3):
// cpu_share 8.4% -> 5.2% at 1x and 15.1% -> 11.0% at 1.75x, tick_us points=10000000 292 -> 199.
// The clip is left as it came.
void Figura::colarFiguraEstatica(QPainter &p, const QRegion &parte, const Escala &escala,
                                 const Aparencia &aparencia)
{
    atualizarFiguraEstatica(escala, aparencia);
    for (const QRect &r : parte) {
        p.setClipRect(r);
        p.drawPixmap(regiao(escala).topLeft(), figuraEstatica);
    }
    p.setClipRegion(parte);
}

// The arc (with the notable angles, whether its angle draws any), the radius, its way on to the
// tangent line and its two projections.
std::vector<Figura::Traco> Figura::tracos() const
{
    if (!pontoNoCirculo)
        return {};
    const QPoint ponto = pontoNoCirculo->desvios.ponto();
    std::vector<Traco> todos;
    if (notaveis) {
        const std::int32_t a = pontoNoCirculo->angulo;
        todos.push_back({.tipo = Traco::Tipo::Arco,
                         .angulo = grausNaVolta(aula.voltas ? primeiraDeterminacao(a) : a)});
    }
    todos.push_back({.tipo = Traco::Tipo::Cheio, .linha = QLine(centro, ponto)});
    if (const std::optional<QLine> linha = prolongamento())
        todos.push_back({.tipo = Traco::Tipo::Pontilhado, .linha = *linha});
    todos.push_back(
        {.tipo = Traco::Tipo::Pontilhado, .linha = QLine(ponto, QPoint(ponto.x(), centro.y()))});
    todos.push_back(
        {.tipo = Traco::Tipo::Pontilhado, .linha = QLine(ponto, QPoint(centro.x(), ponto.y()))});
    acrescentarSimetricos(todos);
    acrescentarRazoes(todos);
    return todos;
}

// Each symmetric point marked, and joined to the point by a thin dotted line.
void Figura::acrescentarSimetricos(std::vector<Traco> &todos) const
{
    if (!aula.simetricos)
        return;
    const QPoint ponto = pontoNoCirculo->desvios.ponto();
    for (const QPoint simetrico : simetricos(pontoNoCirculo->desvios)) {
        todos.push_back({.tipo = Traco::Tipo::Pontilhado,
                         .linha = QLine(ponto, simetrico),
                         .cor = corDosSimetricos});
        todos.push_back({.tipo = Traco::Tipo::Marca,
                         .linha = QLine(simetrico, simetrico),
                         .cor = corDosSimetricos});
    }
}

// The secant and the cosecant on their axes, from the centre to where the circle's tangent at
// the point meets them, that tangent dotted from the point; the cotangent on the line tangent
// at the circle's top, from its foot to where the radius, extended, meets it, dotted from the
// point where that lies ahead of it, from the centre where it lies behind. A pole draws no line.
void Figura::acrescentarRazoes(std::vector<Traco> &todos) const
{
    if (!aula.seisRazoes)
        return;
    const Desvios &d = pontoNoCirculo->desvios;
    const Razoes &r = pontoNoCirculo->razoes;
    const QPoint ponto = d.ponto();
    const auto segmento = [&todos](QPoint de, QPoint ate, QColor cor) {
        todos.push_back(
            {.tipo = Traco::Tipo::Segmento, .linha = ateABorda(QLine(de, ate)), .cor = cor});
    };
    const auto pontilhada = [&todos](QPoint de, QPoint ate) {
        if (de != ate)
            todos.push_back({.tipo = Traco::Tipo::Pontilhado, .linha = ateABorda(QLine(de, ate))});
    };
    if (r.sx) {
        const QPoint pe = centro + QPoint(*r.sx, 0);
        segmento(centro, pe, corDaSecante);
        pontilhada(ponto, pe);
    }
    if (r.csy) {
        const QPoint pe = centro + QPoint(0, *r.csy);
        segmento(centro, pe, corDaCossecante);
        pontilhada(ponto, pe);
    }
    if (r.ctx) {
        const QPoint topo = centro - QPoint(0, raio);
        const QPoint pe = topo + QPoint(*r.ctx, 0);
        segmento(topo, pe, corDaCotangente);
        pontilhada(d.sy < 0 ? ponto : centro, pe);
    }
}

// Within the figure: the radius's way on may run far past it.
QRect Figura::Traco::limites() const
{
    if (tipo == Tipo::Arco)
        return QRect(centro - QPoint(raioDoArco, raioDoArco), QSize(2, 2) * raioDoArco);
    if (tipo == Tipo::Marca)
        return QRect(linha.p1() - QPoint(raioDaMarca, raioDaMarca), QSize(2, 2) * raioDaMarca);
    return QRect(linha.p1(), linha.p2()).normalized() & regiaoDaFigura;
}

// Where the strokes lie in the window, with room for the pen: all that a tick changes of the
// figure.
QRect Figura::areaDoRaio(const Escala &escala) const
{
    const std::vector<Traco> todos = tracos();
    if (todos.empty())
        return {};
    QRect desenho;
    for (const Traco &traco : todos)
        desenho |= traco.limites();
    return escala.naJanela(desenho.adjusted(-2, -2, 2, 2)).adjusted(-1, -1, 1, 1);
}

// The radius's line on to where it meets the tangent line, at the tangent bar's end: from the
// point where that lies ahead of it, from the centre where it lies behind. None at a pole, nor
// where the point is on the tangent line or the line meets it on the horizontal axis.
std::optional<QLine> Figura::prolongamento() const
{
    if (!notaveis || !pontoNoCirculo)
        return std::nullopt;
    const Desvios &d = pontoNoCirculo->desvios;
    if (d.ty == 0 || d.cx == raio)
        return std::nullopt;
    const QPoint tangente = centro + QPoint(raio, d.ty);
    return QLine(d.cx > 0 ? d.ponto() : centro, tangente);
}

// Opaque background mode: Qt rasterises the thin circle of the first paint otherwise in
// transparent mode, and the design's pixels are the opaque mode's.
void Figura::prepararCaneta(QPainter &p, QColor fundo) const
{
    p.setBrush(fundo);
    p.setBackground(fundo);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setPen(QPen(Qt::black, larguraDaCaneta, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// In design pixels: lines grow with the scale, smoothed where it is not whole.
void Figura::emPixelsDoDesenho(QPainter &p, const Escala &escala)
{
    p.translate(escala.origem);
    p.scale(escala.fator, escala.fator);
    p.setRenderHint(QPainter::Antialiasing, escala.fator != std::round(escala.fator));
}

// Kept until what it is drawn with changes: a tick repaints only around the radius.
void Figura::atualizarFiguraEstatica(const Escala &escala, const Aparencia &aparencia)
{
    const Chave chave{.fator = escala.fator, .aparencia = aparencia, .caneta = larguraDaCaneta};
    if (!figuraEstatica.isNull() && chave == chaveDaFiguraEstatica)
        return;
    chaveDaFiguraEstatica = chave;
    const QRect area = regiao(escala);
    figuraEstatica = QPixmap(area.size() * aparencia.razaoDePixels);
    figuraEstatica.setDevicePixelRatio(aparencia.razaoDePixels);
    QPainter p(&figuraEstatica);
    p.translate(-area.topLeft());
    desenharFiguraEstatica(p, escala, aparencia);
}

// The background, the axes' labels and the circle, with the pen the last drawing left.
void Figura::desenharFiguraEstatica(QPainter &p, const Escala &escala,
                                    const Aparencia &aparencia) const
{
    p.save();
    p.fillRect(regiao(escala), aparencia.fundo);
    prepararCaneta(p, aparencia.fundo);
    p.setFont(aparencia.fonte);
    desenharRotulosDosEixos(p, escala);
    emPixelsDoDesenho(p, escala);
    desenharCirculo(p);
    p.restore();
}

// The axes cross the radius; the dotted strokes lie over them, clipped to the strokes' area:
// where Qt's dotted lines meet the clip's edge their dots shift with it, and a tick's repaint
// must light the pixels a whole repaint does.
void Figura::desenharSobreOCirculo(QPainter &p, const Escala &escala,
                                   const Aparencia &aparencia) const
{
    const std::vector<Traco> todos = tracos();
    p.save();
    prepararCaneta(p, aparencia.fundo);
    emPixelsDoDesenho(p, escala);
    for (const Traco &traco : todos) {
        if (traco.tipo == Traco::Tipo::Arco || traco.tipo == Traco::Tipo::Cheio)
            desenharTraco(p, traco);
    }
    DesenhaEixos(p, centro.x(), centro.y(), raio);
    for (const Traco &traco : todos) {
        if (traco.tipo == Traco::Tipo::Segmento)
            desenharTraco(p, traco);
    }
    p.restore();
    if (todos.empty())
        return;
    p.save();
    p.setClipRect(areaDoRaio(escala), Qt::IntersectClip);
    emPixelsDoDesenho(p, escala);
    for (const Traco &traco : todos) {
        if (traco.tipo == Traco::Tipo::Pontilhado || traco.tipo == Traco::Tipo::Marca)
            desenharTraco(p, traco);
    }
    p.restore();
}

// Each label's top-left corner sits a few pixels out from one end of the axes. They are
// written in the window's font, which is already sized for the scale.
void Figura::desenharRotulosDosEixos(QPainter &p, const Escala &escala)
{
    const QSize caixa(escala.tamanho(40), escala.tamanho(20));
    const auto rotulo = [&](QPoint ponta, QPoint afastamento, const QString &texto) {
        p.drawText(QRect(escala.naJanela(ponta + afastamento), caixa), Qt::AlignLeft | Qt::AlignTop,
                   texto);
    };
    rotulo(centro - QPoint(raio, 0), {-15, -6}, QStringLiteral("-1"));
    rotulo(centro + QPoint(raio, 0), {7, -6}, QStringLiteral("1"));
    rotulo(centro + QPoint(0, raio), {-6, 6}, QStringLiteral("-1"));
    rotulo(centro - QPoint(0, raio), {-3, -14}, QStringLiteral("1"));
}

// The whole circle, filled with the background.
void Figura::desenharCirculo(QPainter &p)
{
    p.drawEllipse(centro, raio, raio);
}

void Figura::desenharTraco(QPainter &p, const Traco &traco)
{
    switch (traco.tipo) {
    case Traco::Tipo::Arco:
        desenharArco(p, traco.angulo);
        return;
    case Traco::Tipo::Cheio:
        p.drawLine(traco.linha);
        return;
    case Traco::Tipo::Segmento:
        desenharSegmento(p, traco.linha, traco.cor);
        return;
    case Traco::Tipo::Pontilhado:
        desenharPontilhada(p, traco.linha, traco.cor);
        return;
    case Traco::Tipo::Marca:
        desenharMarca(p, traco.linha.p1(), traco.cor);
        return;
    }
}

void Figura::DesenhaEixos(QPainter &p, int x, int y, int r)
{
    p.drawLine(x - r, y, x + r, y);
    p.drawLine(x, y - r, x, y + r);
}

// From 0 to `naVolta` degrees (grausNaVolta), counter-clockwise where positive.
void Figura::desenharArco(QPainter &p, std::int32_t naVolta)
{
    if (naVolta == 0)
        return;
    p.save();
    p.setPen(QPen(Figura::corDoArco, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(centro - QPoint(raioDoArco, raioDoArco), QSize(2, 2) * raioDoArco), 0,
              naVolta * 16);
    p.restore();
}

// A 1-pixel dotted line; its gaps show what lies beneath.
void Figura::desenharPontilhada(QPainter &p, const QLine &linha, QColor cor)
{
    QPen pontilhada(cor, 1);
    pontilhada.setDashPattern({3, 3});
    p.setPen(pontilhada);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawLine(linha);
}

void Figura::desenharSegmento(QPainter &p, const QLine &linha, QColor cor)
{
    p.save();
    p.setPen(QPen(cor, larguraDoSegmento, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(linha);
    p.restore();
}

void Figura::desenharMarca(QPainter &p, QPoint ponto, QColor cor)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(ponto, raioDaMarca, raioDaMarca);
    p.restore();
}

int Figura::Absoluto(int n)
{
    return n < 0 ? -n : n;
}
