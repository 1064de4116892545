#include "figura.h"

#include "angulo.h"
#include "razao.h"
#include "retoque.h"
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

} // namespace

Figura::Desvios Figura::desviosDe(const Avaliacao &valores)
{
    return {.cx = truncarEmPixels(valores.cosseno),
            .sy = -truncarEmPixels(valores.seno),
            .ty = valores.tangenteDefinida ? -truncarEmPixels(valores.tangente) : 0};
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
QRect Figura::mostrar(const Desvios &desvios, std::int32_t angulo, const Escala &escala)
{
    const QRect antes = areaDoRaio(escala);
    pontoNoCirculo = Ponto{desvios, angulo};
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
    return antes | areaDoRaio(escala);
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

// The static figure; after a tick, the radius to the point on the circle, the axes over it
// as the figure draws them, and the radius's dotted projections. The pictures are laid a
// rectangle of the part at a time: under a clip of several, Qt hands each long blend to other
// threads and waits for them, which costs more than the blend. Where the painter's pixels can be
// written, what a point's drawing left is written again as it was first recorded.
void Figura::pintar(QPainter &p, const QRegion &parte, const Escala &escala,
                    const Aparencia &aparencia)
{
    if (!pintaComoATela(p, aparencia.razaoDePixels)) {
        p.save();
        p.setClipRegion(parte);
        pintarTudo(p, escala, aparencia);
        p.restore();
        return;
    }
    const QPoint origem = regiao(escala).topLeft();
    figuraEstaticaPronta(escala, aparencia);
    const QRegion sobreORaio = pontoNoCirculo ? parte & areaDoRaio(escala) : QRegion();
    const Retoque *quadro =
        sobreORaio.isEmpty() ? nullptr : quadroPronto(p, *sobreORaio.begin(), escala, aparencia);
    // Where Qt draws the radius, the picture beneath it is the one without smoothed axes.
    const QRegion semEixos = quadro ? QRegion() : sobreORaio;
    for (const QRect &r : parte.subtracted(semEixos))
        emRetangulo(p, r, [&] { p.drawPixmap(origem, figuraComEixos); });
    for (const QRect &r : semEixos)
        emRetangulo(p, r, [&] { p.drawPixmap(origem, figuraEstatica); });
    if (quadro) {
        for (const QRect &r : sobreORaio)
            emRetangulo(p, r, [&] { quadro->aplicar(Tracado(&p, Qt::black)); });
    } else if (!sobreORaio.isEmpty()) {
        desenharSobreORaio(p, sobreORaio, escala, aparencia);
    }
}

// The radius is stroked once over all of the part it reaches, the axes laid over it a rectangle
// at a time.
void Figura::desenharSobreORaio(QPainter &p, const QRegion &sobreORaio, const Escala &escala,
                                const Aparencia &aparencia)
{
    const QPoint origem = regiao(escala).topLeft();
    const QPoint ponto = pontoNoCirculo->desvios.ponto();
    p.save();
    p.setClipRegion(sobreORaio);
    prepararCaneta(p, aparencia.fundo);
    emPixelsDoDesenho(p, escala);
    if (notaveis)
        desenharArco(p, pontoNoCirculo->angulo);
    desenharRaio(p, ponto);
    p.restore();
    for (const QRect &r : sobreORaio)
        emRetangulo(p, r, [&] {
            prepararCaneta(p, aparencia.fundo);
            redesenharEixos(p, origem, escala);
        });
    p.save();
    p.setClipRegion(sobreORaio);
    emPixelsDoDesenho(p, escala);
    if (const std::optional<QLine> linha = prolongamento())
        desenharPontilhada(p, *linha);
    desenharProjecoes(p, ponto);
    p.restore();
}

// What the point's drawing leaves over the picture with the axes, recorded the first time the
// point is shown: drawn by Qt onto a copy of the window's pixels around the radius, at the very
// coordinates and on a device of the size the window has. None where the painter's pixels cannot be
// written, nor for the sharp lines of a whole scale.
const Retoque *Figura::quadroPronto(QPainter &p, const QRect &umRetangulo, const Escala &escala,
                                    const Aparencia &aparencia)
{
    p.save();
    p.setClipRect(umRetangulo);
    const bool escreve = Tracado::podeEscrever(&p);
    const QImage::Format formato = escreve ? Tracado::formatoDe(&p) : QImage::Format_Invalid;
    p.restore();
    // Sharp lines cost Qt less than recording them would.
    if (!escreve || aparencia.razaoDePixels != 1 || escala.fator == std::round(escala.fator))
        return nullptr;
    const ChaveDoQuadro chave{.desvios = {pontoNoCirculo->desvios.cx, pontoNoCirculo->desvios.sy,
                                          notaveis ? pontoNoCirculo->desvios.ty : 0},
                              .naVolta = notaveis ? pontoNoCirculo->angulo % 360 : 0,
                              .notaveis = notaveis,
                              .origem = escala.origem,
                              .formato = formato};
    if (const auto q = quadros.constFind(chave); q != quadros.constEnd())
        return &*q;
    // Whole degrees give a few hundred points; should more come, all are dropped and recorded
    // again as they return.
    if (quadros.size() >= maximoDeQuadros)
        quadros.clear();
    // Qt's dashes at the clip's edge take a shade from where it lies: the clip is the one a whole
    // repaint gives.
    const QRect area = areaDoRaio(escala) & regiao(escala);
    // Of the painter's own size: Qt skips the dashes of a long line that lie off the device.
    // Kept from one point to the next, as is the picture it is compared with.
    const QSize tamanho(p.device()->width(), p.device()->height());
    if (rascunho.size() != tamanho || rascunho.format() != formato)
        rascunho = QImage(tamanho, formato);
    if (referencia.format() != formato)
        referencia = figuraComEixos.toImage().convertToFormat(formato);
    const QPoint origem = regiao(escala).topLeft();
    QPainter q(&rascunho);
    q.setClipRect(area);
    q.drawPixmap(origem, figuraEstatica);
    desenharSobreORaio(q, area, escala, aparencia);
    q.end();
    return &*quadros.insert(chave, Retoque(referencia, origem, rascunho, area));
}

// `desenhar` clipped to one rectangle, the painter's state kept.
void Figura::emRetangulo(QPainter &p, const QRect &r, const std::function<void()> &desenhar)
{
    p.save();
    p.setClipRect(r);
    desenhar();
    p.restore();
}

// A vector file, or an image at other pixels than the screen's, gets every line drawn, each
// once, rather than pictures cached at the screen's pixels.
void Figura::pintarTudo(QPainter &p, const Escala &escala, const Aparencia &aparencia)
{
    p.save();
    p.fillRect(regiao(escala), aparencia.fundo);
    prepararCaneta(p, aparencia.fundo);
    p.setFont(aparencia.fonte);
    desenharRotulosDosEixos(p, escala);
    emPixelsDoDesenho(p, escala);
    desenharCirculo(p);
    if (pontoNoCirculo && notaveis)
        desenharArco(p, pontoNoCirculo->angulo);
    if (pontoNoCirculo)
        desenharRaio(p, pontoNoCirculo->desvios.ponto());
    DesenhaEixos(p, centro.x(), centro.y(), raio);
    if (const std::optional<QLine> linha = prolongamento())
        desenharPontilhada(p, *linha);
    if (pontoNoCirculo)
        desenharProjecoes(p, pontoNoCirculo->desvios.ponto());
    p.restore();
}

// Where the radius and its projections lie in the window, with room for the pen: all that a
// tick changes of the figure.
QRect Figura::areaDoRaio(const Escala &escala) const
{
    if (!pontoNoCirculo)
        return {};
    QRect desenho = QRect(centro, pontoNoCirculo->desvios.ponto()).normalized();
    if (notaveis)
        desenho |= QRect(centro - QPoint(raioDoArco, raioDoArco), QSize(2, 2) * raioDoArco);
    if (const std::optional<QLine> linha = prolongamento())
        desenho |= QRect(linha->p1(), linha->p2()).normalized() & regiaoDaFigura;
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

// The static figure (labels, circle, axes) with the pen the last drawing left, kept as a
// picture until what it is drawn with changes: a tick repaints only around the radius. Smoothed
// axes would darken their edges where stroked twice, once in the picture and once over the
// radius: they are left out of it and laid once over whatever lies beneath at every paint.
void Figura::figuraEstaticaPronta(const Escala &escala, const Aparencia &aparencia)
{
    const Chave chave{.fator = escala.fator, .aparencia = aparencia, .caneta = larguraDaCaneta};
    if (!figuraEstatica.isNull() && chave == chaveDaFiguraEstatica)
        return;
    chaveDaFiguraEstatica = chave;
    quadros.clear();
    referencia = {};
    const QRect area = regiao(escala);
    const auto desenharEixos = [this, &area, &escala, &aparencia](QPainter &q) {
        q.translate(-area.topLeft());
        prepararCaneta(q, aparencia.fundo);
        emPixelsDoDesenho(q, escala);
        DesenhaEixos(q, centro.x(), centro.y(), raio);
    };
    eixosGravados = Carimbo(area.size(), desenharEixos);
    eixosSuavizados = {};
    if (!eixosGravados.opaco()) {
        eixosSuavizados =
            QImage(area.size() * aparencia.razaoDePixels, QImage::Format_ARGB32_Premultiplied);
        eixosSuavizados.setDevicePixelRatio(aparencia.razaoDePixels);
        eixosSuavizados.fill(Qt::transparent);
        QPainter q(&eixosSuavizados);
        desenharEixos(q);
    }
    figuraEstatica = QPixmap(area.size() * aparencia.razaoDePixels);
    figuraEstatica.setDevicePixelRatio(aparencia.razaoDePixels);
    figuraEstatica.fill(aparencia.fundo);
    QPainter p(&figuraEstatica);
    p.translate(-area.topLeft());
    prepararCaneta(p, aparencia.fundo);
    p.setFont(aparencia.fonte);
    desenharRotulosDosEixos(p, escala);
    emPixelsDoDesenho(p, escala);
    desenharCirculo(p);
    if (eixosSuavizados.isNull())
        DesenhaEixos(p, centro.x(), centro.y(), raio);
    p.end();
    figuraComEixos = figuraEstatica;
    if (!eixosSuavizados.isNull()) {
        figuraComEixos = figuraEstatica.copy();
        QPainter q(&figuraComEixos);
        q.drawImage(QPoint(), eixosSuavizados);
    }
}

// The axes over the radius: smoothed ones laid once; sharp ones as the static figure recorded
// them, written again where the painter allows, for two wide strokes of the whole axes at every
// tick.
void Figura::redesenharEixos(QPainter &p, QPoint origem, const Escala &escala)
{
    if (!eixosSuavizados.isNull()) {
        p.drawImage(origem, eixosSuavizados);
        return;
    }
    if (eixosGravados.opaco() && Tracado::podeEscrever(&p)) {
        eixosGravados.aplicar(&p, origem);
        return;
    }
    p.save();
    emPixelsDoDesenho(p, escala);
    DesenhaEixos(p, centro.x(), centro.y(), raio);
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

void Figura::desenharRaio(QPainter &p, QPoint ponto)
{
    p.drawLine(centro, ponto);
}

void Figura::DesenhaEixos(QPainter &p, int x, int y, int r)
{
    p.drawLine(x - r, y, x + r, y);
    p.drawLine(x, y - r, x, y + r);
}

// From the point to both axes.
void Figura::desenharProjecoes(QPainter &p, QPoint ponto)
{
    desenharPontilhada(p, QLine(ponto, QPoint(ponto.x(), centro.y())));
    desenharPontilhada(p, QLine(ponto, QPoint(centro.x(), ponto.y())));
}

// From 0 to the angle's place in its turn, counter-clockwise for a positive angle.
void Figura::desenharArco(QPainter &p, std::int32_t angulo)
{
    const int naVolta = angulo % 360;
    if (naVolta == 0)
        return;
    p.save();
    p.setPen(QPen(Figura::corDoArco, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(centro - QPoint(raioDoArco, raioDoArco), QSize(2, 2) * raioDoArco), 0,
              naVolta * 16);
    p.restore();
}

// A 1-pixel dotted line; the gaps take the brush colour.
void Figura::desenharPontilhada(QPainter &p, const QLine &linha)
{
    QPen pontilhada(Qt::black, 1);
    pontilhada.setDashPattern({3, 3});
    p.setPen(pontilhada);
    p.drawLine(linha);
}

int Figura::Absoluto(int n)
{
    return n < 0 ? -n : n;
}
