/*
 * Keeps a chart's pixels in one RGB32 image, refilled with the background when cleared or
 * reallocated.
 */
#include "tela.h"

Tela::Tela(const QSize &tamanho, double razao, QColor fundo)
    : QCPAbstractPaintBuffer(tamanho, razao), fundo(fundo)
{
    // The base constructor cannot reach this override, so the first image is made here.
    Tela::reallocateBuffer();
}

QCPPainter *Tela::startPainting()
{
    return new QCPPainter(&imagem);
}

void Tela::draw(QCPPainter *painter) const
{
    painter->drawImage(QPointF(0, 0), imagem);
}

void Tela::clear(const QColor &)
{
    imagem.fill(fundo);
}

void Tela::reallocateBuffer()
{
    setInvalidated();
    imagem = QImage(mSize * mDevicePixelRatio, QImage::Format_RGB32);
    imagem.setDevicePixelRatio(mDevicePixelRatio);
    imagem.fill(fundo);
}
