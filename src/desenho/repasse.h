// A paint device that hands all that is painted on it to another, as every SVG viewer draws it
// alike. A text goes as the outlines of the glyphs Qt laid out: an SVG text keeps only its font's
// name and size, and a viewer would set it again in its own fonts at their full width, though the
// window's may be narrowed. A cosmetic pen goes one pixel wide: one viewer keeps such a pen at one
// device pixel, another draws its stroke as it is written, one pixel of the drawing.
#pragma once

#include <QPaintDevice>

#include <memory>

class Repasse : public QPaintDevice
{
public:
    // `destino` outlives this device.
    explicit Repasse(QPaintDevice *destino);
    ~Repasse() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric medida) const override;

private:
    class Motor;

    QPaintDevice *destino;
    std::unique_ptr<Motor> motor;
};
