#include "tracado.h"

#include <QPaintEngine>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The engine places a line's ends on a grid of 1/64 pixel, truncating.
int emSessentaQuatroAvos(double v)
{
    return static_cast<int>(v * 64.0);
}

// Along the line's longer axis one pixel at a time, from half a pixel before its first end to
// half a pixel past its last (the square cap), the other coordinate in 16.16 fixed point, as the
// engine steps. Coordinates are in 1/64 pixel.
template <class Pixel> void percorrer(int de, int desvioDe, int ate, int desvioAte, Pixel pixel)
{
    if (de > ate) {
        std::swap(de, ate);
        std::swap(desvioDe, desvioAte);
    }
    const int inclinacao =
        static_cast<int>((std::int64_t{desvioAte - desvioDe} << 16) / (ate - de));
    int desvio = desvioDe * 1024 - (inclinacao >> 1);
    de -= 32;
    ate += 32;
    int passo = (de + 32) >> 6;
    const int fim = (ate + 32) >> 6;
    desvio += ((passo * 64) + (inclinacao > 0 ? 32 : 0) - de) * inclinacao >> 6;
    for (; passo < fim; ++passo, desvio += inclinacao)
        pixel(passo, desvio >> 16);
}

// The engine's fixed point for a wide line's edges: 16.16, saturated.
int emDezesseisAvos(double v)
{
    const double fixo = v * 65536.;
    if (fixo > double(INT_MAX))
        return INT_MAX;
    if (fixo < double(INT_MIN))
        return -INT_MAX;
    return static_cast<int>(fixo);
}

// An edge's columns per row; a level edge's, past any.
double inclinacao(QPointF aresta)
{
    if (aresta.y() == 0)
        return aresta.x() > 0 ? 1e20 : -1e20;
    return aresta.x() / aresta.y();
}

QPointF naGradeDe64Avos(QPointF p)
{
    return QPointF(std::floor(p.x() * 64) * (1 / 64.0), std::floor(p.y() * 64) * (1 / 64.0));
}

// Less than 1/64 pixel apart.
bool quaseIguais(double a, double b)
{
    return static_cast<int>((b - a) * 64.) == 0;
}

// The rows the rectangles light in one column, joined where they overlap or touch.
void juntarLinhas(const std::vector<QRect> &retangulos, std::vector<std::pair<int, int>> &linhas)
{
    linhas.clear();
    for (const QRect &r : retangulos)
        linhas.emplace_back(r.top(), r.bottom());
    std::sort(linhas.begin(), linhas.end());
    std::size_t juntas = 0;
    for (const auto &l : linhas) {
        if (juntas > 0 && l.first <= linhas[juntas - 1].second + 1)
            linhas[juntas - 1].second = std::max(linhas[juntas - 1].second, l.second);
        else
            linhas[juntas++] = l;
    }
    linhas.resize(juntas);
}

// Column x's rows: each carries on a fill of the column before over the same rows, taken out of
// `emCurso`, or starts one; `seguem` gets them all.
void seguirNaColuna(int x, const std::vector<std::pair<int, int>> &linhas,
                    std::vector<QRect> &emCurso, std::vector<QRect> &seguem)
{
    seguem.clear();
    for (const auto &linha : linhas) {
        const QRect aqui(QPoint(x, linha.first), QPoint(x, linha.second));
        const auto igual = std::find_if(emCurso.begin(), emCurso.end(), [&aqui](const QRect &r) {
            return r.top() == aqui.top() && r.bottom() == aqui.bottom();
        });
        if (igual != emCurso.end()) {
            seguem.push_back(igual->adjusted(0, 0, 1, 0));
            emCurso.erase(igual);
        } else {
            seguem.push_back(aqui);
        }
    }
}

} // namespace

// The image the painter's engine writes, the shift from the painter's coordinates to it, and
// the one rectangle that the widget's region and the painter's clip leave; none where the
// painter maps or clips otherwise.
struct Tracado::Destino
{
    QImage *imagem;
    QPoint deslocamento;
    QRect recorte;
};

std::optional<Tracado::Destino> Tracado::destinoDe(QPainter *painter)
{
    QPaintEngine *motor = painter->paintEngine();
    QPaintDevice *dispositivo = motor ? motor->paintDevice() : nullptr;
    if (!dispositivo || dispositivo->devType() != QInternal::Image)
        return std::nullopt;
    auto *imagem = static_cast<QImage *>(dispositivo);
    const QTransform &mapa = painter->deviceTransform();
    if (mapa.type() > QTransform::TxTranslate || mapa.dx() != std::trunc(mapa.dx()) ||
        mapa.dy() != std::trunc(mapa.dy()))
        return std::nullopt;
    const QPoint deslocamento(static_cast<int>(mapa.dx()), static_cast<int>(mapa.dy()));
    // Rectangles are intersected as rectangles; regions of several only where there are some.
    const QRegion daJanela = motor->systemClip();
    const QRegion doPintor = painter->hasClipping() ? painter->clipRegion().translated(deslocamento)
                                                    : QRegion(imagem->rect());
    QRect recorte = imagem->rect() & doPintor.boundingRect();
    if (!daJanela.isEmpty())
        recorte &= daJanela.boundingRect();
    if (doPintor.rectCount() > 1 || daJanela.rectCount() > 1) {
        QRegion juntas = doPintor & imagem->rect();
        if (!daJanela.isEmpty())
            juntas &= daJanela;
        if (juntas.rectCount() > 1)
            return std::nullopt;
        recorte = juntas.boundingRect();
    }
    return Destino{imagem, deslocamento, recorte};
}

Tracado::Tracado(const Destino &destino, QColor cor)
    : tamanho(destino.imagem->size()), deslocamento(destino.deslocamento),
      recorte(destino.recorte & destino.imagem->rect()), cor(cor.rgba()),
      pixels(reinterpret_cast<QRgb *>(destino.imagem->bits())),
      porLinha(destino.imagem->bytesPerLine() / 4)
{
}

Tracado::Tracado(QImage &imagem, const QRect &recorte, QColor cor)
    : Tracado(Destino{&imagem, QPoint(), recorte}, cor)
{
}

bool Tracado::podeEscrever(QPainter *painter)
{
    const std::optional<Destino> destino = destinoDe(painter);
    if (!destino)
        return false;
    const QImage::Format formato = destino->imagem->format();
    return (formato == QImage::Format_RGB32 || formato == QImage::Format_ARGB32_Premultiplied) &&
           !painter->testRenderHint(QPainter::Antialiasing) && painter->opacity() == 1 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

QImage::Format Tracado::formatoDe(QPainter *painter)
{
    return destinoDe(painter)->imagem->format();
}

Tracado::Tracado(QPainter *painter, QColor cor) : Tracado(*destinoDe(painter), cor) {}

void Tracado::coresNaImagem(QPoint inicio, const QRgb *cores, int quantas) const
{
    if (inicio.y() < recorte.top() || inicio.y() > recorte.bottom())
        return;
    const int de = std::max(inicio.x(), recorte.left());
    const int ate = std::min(inicio.x() + quantas - 1, recorte.right());
    if (de <= ate)
        std::copy(cores + (de - inicio.x()), cores + (ate - inicio.x()) + 1,
                  pixels + inicio.y() * porLinha + de);
}

bool Tracado::segmento(const QLineF &noPintor)
{
    // The engine maps the ends first, in floating point.
    const QLineF linha = noPintor.translated(deslocamento);
    if (!dentro(linha.p1()) || !dentro(linha.p2()))
        return false;
    // A line of no length is a point, on the pixel nearest to it.
    if (linha.p1() == linha.p2()) {
        pixel(static_cast<int>(std::floor(linha.x1() + 0.5)),
              static_cast<int>(std::floor(linha.y1() + 0.5)));
        return true;
    }
    const int x1 = emSessentaQuatroAvos(linha.x1());
    const int y1 = emSessentaQuatroAvos(linha.y1());
    const int x2 = emSessentaQuatroAvos(linha.x2());
    const int y2 = emSessentaQuatroAvos(linha.y2());
    // Ends on one point of the grid light nothing.
    if (x1 == x2 && y1 == y2)
        return true;
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        percorrer(y1, x1, y2, x2, [this](int y, int x) { pixel(x, y); });
    else
        percorrer(x1, y1, x2, y2, [this](int x, int y) { pixel(x, y); });
    return true;
}

// The engine lengthens the line by half its width at both ends, then fills the rectangle around
// it: upright ones by rounding their edges, any other as a quadrilateral whose corners lie on a
// grid of 1/64 pixel, row by row from its top corner, each edge stepped in 16.16 fixed point.
bool Tracado::segmentoLargo(const QLineF &linha, qreal largura)
{
    Retangulo r;
    if (!prepararLargo(linha, largura, r))
        return false;
    preencher(r, largura);
    return true;
}

// All the set-ups first, then all the fills: the set-ups' long chains of divisions and roots
// overlap from one line to the next, which the fills' short loops would break.
void Tracado::segmentosLargos(QVector<QLineF> &linhas, qreal largura)
{
    std::vector<Retangulo> retangulos(static_cast<std::size_t>(linhas.size()));
    std::size_t prontos = 0;
    QVector<QLineF> restantes;
    for (const QLineF &l : std::as_const(linhas)) {
        if (prepararLargo(l, largura, retangulos[prontos]))
            ++prontos;
        else
            restantes.append(l);
    }
    retangulos.resize(prontos);
    std::vector<QRect> colunas;
    for (const Retangulo &r : retangulos) {
        if (r.largura != 0)
            quadrilatero(r.a, r.b, r.largura);
        else if (const QRect c = colunasDeUmaVertical(r.a, r.b, largura) & recorte; !c.isEmpty())
            colunas.push_back(c);
    }
    escreverColunas(colunas);
    linhas.swap(restantes);
}

// Wide upright lines overlap their neighbours, in a long history's band by most of their rows:
// each pixel column's rows are joined first, and written once, neighbouring columns over the
// same rows as one fill. QT_QPA_PLATFORM=offscreen:configfile=bench/tela.json
// build/bench/bench_tick, "tick_us scale=1.75 points=10000000" 993 -> 816 µs, and its
// "tick_flatness scale=1.75" 1.64 -> 1.20 (one run each).
void Tracado::escreverColunas(std::vector<QRect> &colunas) const
{
    std::stable_sort(colunas.begin(), colunas.end(),
                     [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    std::vector<QRect> cobrem;  // the lines over this pixel column
    std::vector<QRect> emCurso; // fills that reach the column before
    std::vector<QRect> seguem;  // those that reach this one
    std::vector<std::pair<int, int>> linhas;
    auto proxima = colunas.begin();
    for (int x = colunas.empty() ? 0 : colunas.front().left();
         proxima != colunas.end() || !cobrem.empty() || !emCurso.empty(); ++x) {
        std::erase_if(cobrem, [x](const QRect &r) { return r.right() < x; });
        for (; proxima != colunas.end() && proxima->left() == x; ++proxima)
            cobrem.push_back(*proxima);
        if (cobrem.empty() && proxima != colunas.end() && emCurso.empty()) {
            x = proxima->left() - 1;
            continue;
        }
        juntarLinhas(cobrem, linhas);
        seguirNaColuna(x, linhas, emCurso, seguem);
        for (const QRect &r : emCurso)
            retanguloNaImagem(r, cor);
        emCurso.swap(seguem);
    }
}

void Tracado::preencher(const Retangulo &r, qreal largura) const
{
    if (r.largura == 0)
        retanguloNaImagem(colunasDeUmaVertical(r.a, r.b, largura), cor);
    else
        quadrilatero(r.a, r.b, r.largura);
}

// The rectangle the engine fills for a wide line, its width relative to its length, or 0 for an
// upright one whose columns are plain; false, leaving it undone, for a line left to the engine.
bool Tracado::prepararLargo(const QLineF &noPintor, qreal largura, Retangulo &r) const
{
    const QLineF linha = noPintor.translated(deslocamento);
    if (linha.p1() == linha.p2())
        return false;
    // The length of an upright or level line is its one side exactly, as the engine's hypot
    // gives it; a chart's line is half upright runs.
    const QPointF delta = linha.p2() - linha.p1();
    const qreal comprimento = delta.x() == 0   ? std::abs(delta.y())
                              : delta.y() == 0 ? std::abs(delta.x())
                                               : std::hypot(delta.x(), delta.y());
    const qreal relativa = largura / comprimento;
    const QPointF a = linha.p1() - (0.5f * relativa) * delta;
    const QPointF b = linha.p2() + (0.5f * relativa) * delta;
    // Within the clip, edges included, where the engine does not cut the line first.
    const auto dentroDoRecorte = [this](QPointF p) {
        return p.x() >= recorte.left() && p.x() <= recorte.left() + recorte.width() &&
               p.y() >= recorte.top() && p.y() <= recorte.top() + recorte.height();
    };
    if (recorte.isEmpty())
        return false;
    r.a = a;
    r.b = b;
    // An upright line of plain columns that the engine cuts to the clip first lights the same
    // columns, cut: a long history's band, whose columns span the plot, is all such lines, and
    // the engine's wide lines cost the most. QT_QPA_PLATFORM=offscreen:configfile=bench/tela.json
    // build/bench/bench_tick, "tick_us scale=1.75 points=10000000": 2319 µs left to the engine,
    // 993 written here (one run each).
    if (delta.x() == 0 && colunasSimples(a, largura) && a.x() >= recorte.left() - largura &&
        a.x() <= recorte.right() + 1 + largura) {
        r.largura = 0;
        return true;
    }
    if (!dentroDoRecorte(a) || !dentroDoRecorte(b))
        return false;
    const QPointF d0 = linha.p1() - linha.p2();
    const QPointF d = a - b;
    r.largura =
        relativa * std::sqrt((d0.x() * d0.x() + d0.y() * d0.y()) / (d.x() * d.x() + d.y() * d.y()));
    return true;
}

// An upright line on a whole column with an even width: its edges lie half the width either side,
// give or take the rounding of the engine's width, which cannot move them past a pixel's centre.
bool Tracado::colunasSimples(QPointF a, qreal largura)
{
    const qreal metade = largura / 2;
    return a.x() == std::floor(a.x()) && metade == std::floor(metade);
}

// The rows are the engine's, from the lengthened ends; the image's pixels it lights, before the
// clip.
QRect Tracado::colunasDeUmaVertical(QPointF a, QPointF b, qreal largura) const
{
    const qreal metade = largura / 2;
    if (a.y() > b.y())
        std::swap(a, b);
    // Ends beyond the clip are brought to just past it: the rows within stay, and the casts
    // stay in range.
    const auto aoRecorte = [this](qreal y) {
        return std::clamp<qreal>(y, recorte.top() - 1, recorte.bottom() + 2);
    };
    a.setY(aoRecorte(a.y()));
    b.setY(aoRecorte(b.y()));
    // Negative only above the image, where the rows are cut; a cast rounds as the raster engine
    // does.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const int topo = static_cast<int>(a.y() + 0.5f);
    const int base = b.y() < 0.5f ? -1 : static_cast<int>(b.y() - 0.5f);
    const int x = static_cast<int>(a.x());
    const int meia = static_cast<int>(metade);
    return QRect(QPoint(x - meia, topo), QPoint(x + meia - 1, base));
}

void Tracado::quadrilatero(QPointF a, QPointF b, qreal largura) const
{
    // A level line is filled as the upright one across it.
    if (quaseIguais(a.y(), b.y())) {
        const qreal x = (a.x() + b.x()) * 0.5f;
        const qreal dx = std::abs(b.x() - a.x()) * 0.5f;
        const qreal y = a.y();
        const qreal dy = largura * dx;
        a = QPointF(x, y - dy);
        b = QPointF(x, y + dy);
        largura = 1 / largura;
    }
    if (quaseIguais(a.x(), b.x())) {
        if (a.y() > b.y())
            std::swap(a, b);
        const qreal meia = 0.5f * largura * (b.y() - a.y());
        const qreal esquerda = a.x() - meia;
        const qreal direita = a.x() + meia;
        if (quaseIguais(esquerda, direita) || quaseIguais(a.y(), b.y()))
            return;
        // Never negative here, where a cast rounds as the raster engine does.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        const int topo = static_cast<int>(a.y() + 0.5f);
        const int base = b.y() < 0.5f ? -1 : static_cast<int>(b.y() - 0.5f);
        // Never negative here, where a cast rounds as the raster engine does.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        const int de = static_cast<int>(esquerda + 0.5f);
        const int ate = direita < 0.5f ? -1 : static_cast<int>(direita - 0.5f);
        for (int y = topo; y <= base; ++y)
            linhaDePixels(y, de, ate);
        return;
    }
    if (a.y() > b.y())
        std::swap(a, b);
    const QPointF meio = (b - a) * (0.5f * largura);
    const QPointF normal(meio.y(), -meio.x());
    const bool paraADireita = a.x() < b.x();
    const QPointF topo = naGradeDe64Avos(paraADireita ? a + normal : a - normal);
    const QPointF esquerda = naGradeDe64Avos(paraADireita ? a - normal : b - normal);
    const QPointF direita = naGradeDe64Avos(paraADireita ? b + normal : a + normal);
    const QPointF base = naGradeDe64Avos(paraADireita ? b - normal : b + normal);
    const double acimaEsquerda = inclinacao(esquerda - topo);
    const double acimaDireita = inclinacao(direita - topo);
    const double abaixoEsquerda = inclinacao(base - esquerda);
    const double abaixoDireita = inclinacao(base - direita);
    // Never negative here, where a cast rounds as the raster engine does.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const int linhaDoTopo = static_cast<int>(topo.y() + 0.5f);
    int linhaDaEsquerda = esquerda.y() < 0.5f ? -1 : static_cast<int>(esquerda.y() - 0.5f);
    int linhaDaDireita = direita.y() < 0.5f ? -1 : static_cast<int>(direita.y() - 0.5f);
    int linhaDaBase = base.y() < 0.5f ? -1 : static_cast<int>(base.y() - 0.5f);
    int linhaDoMeio = std::min(linhaDaEsquerda, linhaDaDireita);
    // The edges' columns at each row's centre, the left one rounded up, the right one down.
    int esquerdaAcima =
        emDezesseisAvos(topo.x() + 0.5f + (linhaDoTopo + 0.5f - topo.y()) * acimaEsquerda);
    int esquerdaAbaixo = emDezesseisAvos(esquerda.x() + 0.5f +
                                         (linhaDaEsquerda + 1.5f - esquerda.y()) * abaixoEsquerda);
    int direitaAcima =
        emDezesseisAvos(topo.x() - 0.5f + (linhaDoTopo + 0.5f - topo.y()) * acimaDireita);
    int direitaAbaixo =
        emDezesseisAvos(direita.x() - 0.5f + (linhaDaDireita + 1.5f - direita.y()) * abaixoDireita);
    const int passoAcimaEsquerda = emDezesseisAvos(acimaEsquerda);
    const int passoAcimaDireita = emDezesseisAvos(acimaDireita);
    const int passoAbaixoEsquerda = emDezesseisAvos(abaixoEsquerda);
    const int passoAbaixoDireita = emDezesseisAvos(abaixoDireita);
    int y = linhaDoTopo;
    const auto trecho = [&](int ate, int &esquerdo, int &direito, int passoEsquerdo,
                            int passoDireito) {
        for (; y <= ate; ++y) {
            linhaDePixels(y, esquerdo >> 16, direito >> 16);
            esquerdo += passoEsquerdo;
            direito += passoDireito;
        }
    };
    trecho(linhaDoMeio, esquerdaAcima, direitaAcima, passoAcimaEsquerda, passoAcimaDireita);
    trecho(linhaDaDireita, esquerdaAbaixo, direitaAcima, passoAbaixoEsquerda, passoAcimaDireita);
    trecho(linhaDaEsquerda, esquerdaAcima, direitaAbaixo, passoAcimaEsquerda, passoAbaixoDireita);
    trecho(linhaDaBase, esquerdaAbaixo, direitaAbaixo, passoAbaixoEsquerda, passoAbaixoDireita);
}
