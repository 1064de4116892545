#include "tracado.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

Tracado::Tracado(QImage &imagem, const QRect &recorte, QColor cor)
    : tamanho(imagem.size()), recorte(recorte & imagem.rect()), cor(cor.rgba()),
      pixels(reinterpret_cast<QRgb *>(imagem.bits())), porLinha(imagem.bytesPerLine() / 4)
{
}

bool Tracado::podeEscrever(QPainter *painter)
{
    const QPaintDevice *destino = painter->device();
    if (destino->devType() != QInternal::Image)
        return false;
    const QImage::Format formato = static_cast<const QImage *>(destino)->format();
    return (formato == QImage::Format_RGB32 || formato == QImage::Format_ARGB32_Premultiplied) &&
           painter->deviceTransform().type() == QTransform::TxNone &&
           !painter->testRenderHint(QPainter::Antialiasing) && painter->opacity() == 1 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter->hasClipping() && painter->clipRegion().rectCount() == 1;
}

Tracado::Tracado(QPainter *painter, QColor cor)
    : Tracado(*static_cast<QImage *>(painter->device()), painter->clipRegion().boundingRect(), cor)
{
}

bool Tracado::segmento(const QLineF &linha)
{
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
