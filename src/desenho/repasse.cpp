/*
 * A paint device that passes on to another device what is painted on it, turning cosmetic pens
 * into ordinary ones on the way. A QPainter opened on Repasse gets the Motor from paintEngine; its
 * begin opens a second painter on the destination, updateState brings that painter up to date and
 * the draw methods repeat each shape there, until end closes it. The destination is held by plain
 * pointer, so it must outlive the Repasse.
 */
#include "repasse.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// Where Qt's cosmetic pen caps only the line's ends, an SVG stroke caps every dash: flat ends
// keep the dashes their lengths.
QPen comoEscrita(QPen caneta)
{
    if (!caneta.isCosmetic())
        return caneta;
    // Width 0 is Qt's one-pixel hairline and counts as cosmetic whatever the flag says, so it
    // becomes 1 first; a width of 2.5 stays 2.5. From here on the width scales with the transform.
    caneta.setWidthF(caneta.widthF() == 0 ? 1 : caneta.widthF());
    caneta.setCosmetic(false);
    if (caneta.style() != Qt::SolidLine && caneta.style() != Qt::NoPen)
        caneta.setCapStyle(Qt::FlatCap);
    return caneta;
}

} // namespace

// Each state and drawing goes on to a painter of the other device. Text items are left to the
// base class, which fills the outlines of their glyphs through drawPath.
class Repasse::Motor : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating some of them itself, so states and
    // shapes arrive here as they were asked for.
    explicit Motor(QPaintDevice *destino) : QPaintEngine(AllFeatures), destino(destino) {}

    // The device passed in is the Repasse itself, so it is ignored. The destination must have no
    // other painter active, and a failure to open it makes the outer painter's begin fail too.
    bool begin(QPaintDevice *) override { return pintor.begin(destino); }
    bool end() override { return pintor.end(); }
    // Not Raster, so pintaComoATela is false for a painter on this device.
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &estado) override;

    // Only the floating-point forms are overridden: the base class's integer ones convert their
    // coordinates and call these.
    void drawRects(const QRectF *retangulos, int quantos) override
    {
        pintor.drawRects(retangulos, quantos);
    }
    void drawLines(const QLineF *linhas, int quantas) override
    {
        pintor.drawLines(linhas, quantas);
    }
    void drawEllipse(const QRectF &retangulo) override { pintor.drawEllipse(retangulo); }
    void drawPath(const QPainterPath &caminho) override { pintor.drawPath(caminho); }
    void drawPoints(const QPointF *pontos, int quantos) override
    {
        pintor.drawPoints(pontos, quantos);
    }
    void drawPolygon(const QPointF *pontos, int quantos, PolygonDrawMode modo) override;
    void drawPixmap(const QRectF &onde, const QPixmap &imagem, const QRectF &parte) override
    {
        pintor.drawPixmap(onde, imagem, parte);
    }
    void drawTiledPixmap(const QRectF &onde, const QPixmap &imagem, const QPointF &inicio) override
    {
        pintor.drawTiledPixmap(onde, imagem, inicio);
    }
    void drawImage(const QRectF &onde, const QImage &imagem, const QRectF &parte,
                   Qt::ImageConversionFlags conversao) override
    {
        pintor.drawImage(onde, imagem, parte, conversao);
    }

private:
    QPaintDevice *destino;
    QPainter pintor;
};

// The transform before the clip, which is given in the coordinates it sets; the clip before
// turning it on or off.
void Repasse::Motor::updateState(const QPaintEngineState &estado)
{
    // Only what changed is copied; the second painter keeps the rest from earlier calls.
    const DirtyFlags mudou = estado.state();
    if (mudou & DirtyPen)
        pintor.setPen(comoEscrita(estado.pen()));
    if (mudou & DirtyBrush)
        pintor.setBrush(estado.brush());
    if (mudou & DirtyBrushOrigin)
        pintor.setBrushOrigin(estado.brushOrigin());
    if (mudou & DirtyBackground)
        pintor.setBackground(estado.backgroundBrush());
    if (mudou & DirtyBackgroundMode)
        pintor.setBackgroundMode(estado.backgroundMode());
    if (mudou & DirtyFont)
        pintor.setFont(estado.font());
    // Replaces the earlier transform instead of combining with it, since the state carries the
    // whole one.
    if (mudou & DirtyTransform)
        pintor.setTransform(estado.transform());
    if (mudou & DirtyClipRegion)
        pintor.setClipRegion(estado.clipRegion(), estado.clipOperation());
    if (mudou & DirtyClipPath)
        pintor.setClipPath(estado.clipPath(), estado.clipOperation());
    if (mudou & DirtyClipEnabled)
        pintor.setClipping(estado.isClipEnabled());
    // setRenderHints only adds to the hints already on, so all are turned off first; otherwise
    // antialiasing, once on, would stay on.
    if (mudou & DirtyHints) {
        pintor.setRenderHints(pintor.renderHints(), false);
        pintor.setRenderHints(estado.renderHints());
    }
    if (mudou & DirtyCompositionMode)
        pintor.setCompositionMode(estado.compositionMode());
    if (mudou & DirtyOpacity)
        pintor.setOpacity(estado.opacity());
}

void Repasse::Motor::drawPolygon(const QPointF *pontos, int quantos, PolygonDrawMode modo)
{
    // A polyline stays open and unfilled, while the other modes close the shape. The two fill
    // rules differ where outlines cross: a five-pointed star drawn in one stroke has an empty
    // centre under odd-even and a full one under winding.
    switch (modo) {
    case PolylineMode:
        pintor.drawPolyline(pontos, quantos);
        return;
    case ConvexMode:
        pintor.drawConvexPolygon(pontos, quantos);
        return;
    case OddEvenMode:
        pintor.drawPolygon(pontos, quantos, Qt::OddEvenFill);
        return;
    case WindingMode:
        pintor.drawPolygon(pontos, quantos, Qt::WindingFill);
        return;
    }
}

Repasse::Repasse(QPaintDevice *destino) : destino(destino), motor(std::make_unique<Motor>(destino))
{
}

// Defined here, where Motor is a complete type, as its deletion requires.
Repasse::~Repasse() = default;

// The same engine at every call, still owned by the Repasse: a painter must end before the Repasse
// goes.
QPaintEngine *Repasse::paintEngine() const
{
    return motor.get();
}

// The other device's measures, through what it shows of them.
int Repasse::metric(PaintDeviceMetric medida) const
{
    switch (medida) {
    case PdmWidth:
        return destino->width();
    case PdmHeight:
        return destino->height();
    case PdmWidthMM:
        return destino->widthMM();
    case PdmHeightMM:
        return destino->heightMM();
    case PdmNumColors:
        return destino->colorCount();
    case PdmDepth:
        return destino->depth();
    case PdmDpiX:
        return destino->logicalDpiX();
    case PdmDpiY:
        return destino->logicalDpiY();
    case PdmPhysicalDpiX:
        return destino->physicalDpiX();
    case PdmPhysicalDpiY:
        return destino->physicalDpiY();
    case PdmDevicePixelRatio:
        return destino->devicePixelRatio();
    // Measures are integers, so a fractional ratio travels multiplied by Qt's own scale and
    // rounded; unscaled, 1.5 could not be told from a whole number.
    case PdmDevicePixelRatioScaled:
        return qRound(destino->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(medida);
}
