#include "tracado.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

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

Tracado::Tracado(QPainter *painter, QColor cor) : Tracado(*destinoDe(painter), cor) {}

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
