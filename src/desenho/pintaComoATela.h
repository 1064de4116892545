// Whether a painter paints pixels as the screen does: pictures cached for the screen show there
// as if drawn, and anywhere else (a vector file, an image at more pixels) they must be drawn.
#pragma once

#include <QPaintEngine>
#include <QPainter>

// A raster image at `razao` device pixels per pixel, with no other scaling.
inline bool pintaComoATela(const QPainter &pintor, qreal razao)
{
    const QTransform mapa = pintor.deviceTransform();
    return pintor.paintEngine() && pintor.paintEngine()->type() == QPaintEngine::Raster &&
           mapa.type() <= QTransform::TxScale && mapa.m11() == razao && mapa.m22() == razao;
}
