/*
 * Replays painting on a second painter opened on another device, cutting what is drawn to the clip
 * on the way. Changed state arrives first through updateState, which copies it across and keeps
 * the transform and, where the clip is a rectangle in the device, that rectangle. Lines, shapes,
 * points and pictures then ask recorte() for it in their own coordinates: with none they go on as
 * they came, otherwise each kind is cut in its own way. The device itself owns the engine and
 * answers with the other device's measures.
 */
#include "repasse.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <optional>

namespace {

// Where Qt's cosmetic pen caps only the line's ends, an SVG stroke caps every dash: flat ends
// keep the dashes their lengths.
QPen comoEscrita(QPen caneta)
{
    if (!caneta.isCosmetic())
        return caneta;
    // Width 0 is itself cosmetic to Qt, whatever the flag says, so it has to become 1 before the
    // flag is cleared; a width of 2.5 stays 2.5.
    caneta.setWidthF(caneta.widthF() == 0 ? 1 : caneta.widthF());
    caneta.setCosmetic(false);
    if (caneta.style() != Qt::SolidLine && caneta.style() != Qt::NoPen)
        caneta.setCapStyle(Qt::FlatCap);
    return caneta;
}

// The part of the segment inside the rectangle (Liang and Barsky), or none.
std::optional<QLineF> dentro(const QLineF &linha, const QRectF &r)
{
    double de = 0;
    double ate = 1;
    const double dx = linha.dx();
    const double dy = linha.dy();
    // One entry per side: left, right, top, bottom. The line meets side i at t = q/p, entering
    // where p is negative and leaving where it is positive. From (-10, 5) to (30, 5) in a
    // rectangle 0 to 20 wide, the left gives -10/-40 = 0.25 and the right 30/40 = 0.75, so the
    // piece runs from x = 0 to x = 20.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {linha.x1() - r.left(), r.right() - linha.x1(), linha.y1() - r.top(),
                        r.bottom() - linha.y1()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to divide for, and the segment is out as a
        // whole if it lies beyond the side. One lying on the side counts as inside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            de = std::max(de, t);
        else
            ate = std::min(ate, t);
        if (de > ate)
            return std::nullopt;
    }
    return QLineF(linha.pointAt(de), linha.pointAt(ate));
}

// The part of a picture's place that lies inside the clip `r`, and the same part of its pixels;
// none where nothing of it shows.
std::optional<std::pair<QRectF, QRectF>> cortada(const QRectF &onde, const QRectF &parte,
                                                 const std::optional<QRectF> &r)
{
    // An empty place goes on untouched, which also keeps the divisions below from dividing by
    // zero.
    if (!r || r->contains(onde) || onde.isEmpty())
        return std::pair{onde, parte};
    const QRectF visivel = onde.intersected(*r);
    if (visivel.isEmpty())
        return std::nullopt;
    // Picture pixels per unit of the drawing. A 200 by 100 picture laid on 100 by 50 has 2 each
    // way, so when only the right half shows, from x = 50, its pixels start at 100 and are 100
    // wide.
    const double sx = parte.width() / onde.width();
    const double sy = parte.height() / onde.height();
    return std::pair{visivel, QRectF(parte.x() + (visivel.x() - onde.x()) * sx,
                                     parte.y() + (visivel.y() - onde.y()) * sy,
                                     visivel.width() * sx, visivel.height() * sy)};
}

} // namespace

// Each state and drawing goes on to a painter of the other device. Text items are left to the
// base class, which fills the outlines of their glyphs through drawPath.
class Repasse::Motor : public QPaintEngine
{
public:
    // With every feature claimed, the painter hands over transforms, brushes and clips as state
    // instead of working them into the shapes, so coordinates arrive untransformed and `mapa` is
    // needed to relate them to the device.
    explicit Motor(QPaintDevice *destino) : QPaintEngine(AllFeatures), destino(destino) {}

    // The device passed in is the Repasse itself; the inner painter opens on the other one, and
    // its failure becomes the failure of the outer begin.
    bool begin(QPaintDevice *) override { return pintor.begin(destino); }
    bool end() override { return pintor.end(); }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &estado) override;

    // The base class turns the integer versions of these calls into the floating point ones, so
    // overriding these is enough.
    void drawRects(const QRectF *retangulos, int quantos) override;
    void drawLines(const QLineF *linhas, int quantas) override;
    void drawEllipse(const QRectF &retangulo) override;
    void drawPath(const QPainterPath &caminho) override;
    void drawPoints(const QPointF *pontos, int quantos) override;
    void drawPolygon(const QPointF *pontos, int quantos, PolygonDrawMode modo) override;
    void drawPixmap(const QRectF &onde, const QPixmap &imagem, const QRectF &parte) override;
    void drawTiledPixmap(const QRectF &onde, const QPixmap &imagem, const QPointF &inicio) override
    {
        pintor.drawTiledPixmap(onde, imagem, inicio);
    }
    void drawImage(const QRectF &onde, const QImage &imagem, const QRectF &parte,
                   Qt::ImageConversionFlags conversao) override;

private:
    void recortar(const QPainterPath &noDesenho, Qt::ClipOperation operacao);
    std::optional<QRectF> recorte() const;
    void desenharRecortado(const QPainterPath &caminho, bool fechado);
    void desenharLinha(const QPolygonF &linha);

    QPaintDevice *destino;
    // Open between begin and end. Its pen and brush are read back when a shape is cut, so they
    // must stay as updateState left them.
    QPainter pintor;
    // An SVG keeps no clip: what crosses it is cut here, where the clip is a rectangle in the
    // device and the drawing's coordinates are only moved and scaled, as a widget's and a
    // chart's are.
    QTransform mapa;
    // In the device's coordinates because a later transform moves the drawing but not the clip
    // already set: 0 to 200 here is -10 to 190 for a drawing then moved by 10.
    std::optional<QRectF> recorteNoDispositivo;
    // Apart from the rectangle, so that a clip turned off and on again still finds it.
    bool recortando = false;
};

// The transform before the clip, which is given in the coordinates it sets; the clip before
// turning it on or off.
void Repasse::Motor::updateState(const QPaintEngineState &estado)
{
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
    if (mudou & DirtyTransform) {
        mapa = estado.transform();
        pintor.setTransform(mapa);
    }
    if (mudou & DirtyClipRegion) {
        // The inner painter gets each clip too, so a device that does clip still honours the
        // shapes that recortar gives up on.
        pintor.setClipRegion(estado.clipRegion(), estado.clipOperation());
        QPainterPath regiao;
        regiao.addRegion(estado.clipRegion());
        recortar(regiao, estado.clipOperation());
    }
    if (mudou & DirtyClipPath) {
        pintor.setClipPath(estado.clipPath(), estado.clipOperation());
        recortar(estado.clipPath(), estado.clipOperation());
    }
    if (mudou & DirtyClipEnabled) {
        pintor.setClipping(estado.isClipEnabled());
        recortando = estado.isClipEnabled() && recorteNoDispositivo.has_value();
    }
    if (mudou & DirtyHints) {
        // setRenderHints only adds to the hints already on, so all are turned off first; otherwise
        // one switched off by the caller would linger.
        pintor.setRenderHints(pintor.renderHints(), false);
        pintor.setRenderHints(estado.renderHints());
    }
    if (mudou & DirtyCompositionMode)
        pintor.setCompositionMode(estado.compositionMode());
    if (mudou & DirtyOpacity)
        pintor.setOpacity(estado.opacity());
}

// A clip that is not a rectangle in the device is left to the device.
void Repasse::Motor::recortar(const QPainterPath &noDesenho, Qt::ClipOperation operacao)
{
    if (operacao == Qt::NoClip) {
        recorteNoDispositivo.reset();
        recortando = false;
        return;
    }
    const QPainterPath noDispositivo = mapa.map(noDesenho);
    const QRectF caixa = noDispositivo.boundingRect();
    QPainterPath retangulo;
    retangulo.addRect(caixa);
    // The mapped clip may list its corners in another order or be made of several pieces, so when
    // the paths differ they still count as equal if neither has area outside the other. Under
    // rotation or shear no rectangle is sought.
    const bool ehRetangulo =
        mapa.type() <= QTransform::TxScale &&
        (noDispositivo == retangulo || (noDispositivo.subtracted(retangulo).isEmpty() &&
                                        retangulo.subtracted(noDispositivo).isEmpty()));
    if (!ehRetangulo) {
        recorteNoDispositivo.reset();
    } else if (operacao == Qt::IntersectClip && recorteNoDispositivo) {
        // Both boxes are in the device's coordinates, so they can be intersected even if the
        // transform changed between the two clips.
        recorteNoDispositivo = recorteNoDispositivo->intersected(caixa);
    } else {
        recorteNoDispositivo = caixa;
    }
    recortando = recorteNoDispositivo.has_value();
}

// In the drawing's coordinates.
std::optional<QRectF> Repasse::Motor::recorte() const
{
    // Turned or sheared, the device's rectangle would not be one in the drawing's coordinates, so
    // the shapes go on uncut.
    if (!recortando || mapa.type() > QTransform::TxScale)
        return std::nullopt;
    return mapa.inverted().mapRect(*recorteNoDispositivo);
}

void Repasse::Motor::drawLines(const QLineF *linhas, int quantas)
{
    const std::optional<QRectF> r = recorte();
    if (!r) {
        pintor.drawLines(linhas, quantas);
        return;
    }
    QVector<QLineF> cortadas;
    cortadas.reserve(quantas);
    for (int i = 0; i < quantas; ++i) {
        if (const std::optional<QLineF> parte = dentro(linhas[i], *r))
            cortadas.append(*parte);
    }
    if (!cortadas.isEmpty())
        pintor.drawLines(cortadas);
}

// A polyline cut into the pieces that lie inside, each still one polyline with its joins.
void Repasse::Motor::desenharLinha(const QPolygonF &linha)
{
    const std::optional<QRectF> r = recorte();
    if (!r || r->contains(linha.boundingRect())) {
        pintor.drawPolyline(linha);
        return;
    }
    QPolygonF trecho;
    // Ends the current piece; a lone point draws nothing.
    const auto fechar = [&] {
        if (trecho.size() > 1)
            pintor.drawPolyline(trecho);
        trecho.clear();
    };
    for (qsizetype i = 1; i < linha.size(); ++i) {
        const std::optional<QLineF> parte = dentro(QLineF(linha[i - 1], linha[i]), *r);
        if (!parte) {
            fechar();
            continue;
        }
        // A segment that does not start where the piece ended begins a new one. For (-10, 5), (10,
        // 5), (30, 5) in a clip 0 to 20 wide, the second segment starts at the (10, 5) already
        // there, so one polyline (0, 5), (10, 5), (20, 5) comes out, with its join.
        if (trecho.isEmpty() || trecho.back() != parte->p1()) {
            fechar();
            trecho << parte->p1();
        }
        trecho << parte->p2();
        // Cut short of its own end, the segment left the clip here, so nothing after it may join
        // on. QPointF compares approximately, which absorbs the rounding of the cut.
        if (parte->p2() != linha[i])
            fechar();
    }
    fechar();
}

// A shape that crosses the clip: its fill and its stroke's outline, each cut to the clip.
void Repasse::Motor::desenharRecortado(const QPainterPath &caminho, bool fechado)
{
    const std::optional<QRectF> r = recorte();
    // The stroke reaches half the pen's width beyond the path, so the box is widened by that
    // before a shape counts as wholly inside.
    const double meiaCaneta = pintor.pen().style() == Qt::NoPen ? 0 : pintor.pen().widthF() / 2;
    if (!r || r->contains(caminho.boundingRect().adjusted(-meiaCaneta, -meiaCaneta, meiaCaneta,
                                                          meiaCaneta))) {
        pintor.drawPath(caminho);
        return;
    }
    QPainterPath janela;
    janela.addRect(*r);
    const QPen caneta = pintor.pen();
    const QBrush pincel = pintor.brush();
    pintor.save();
    // The cut path also runs along the clip's edges; a pen would draw a border there that the
    // shape does not have.
    pintor.setPen(Qt::NoPen);
    if (fechado && pincel.style() != Qt::NoBrush)
        pintor.drawPath(caminho.intersected(janela));
    if (caneta.style() != Qt::NoPen) {
        // The stroke has become an area, so the pen's own brush fills it.
        pintor.setBrush(caneta.brush());
        pintor.drawPath(QPainterPathStroker(caneta).createStroke(caminho).intersected(janela));
    }
    // updateState sends on only what changed, so a pen or brush left altered here would spoil the
    // drawings that follow.
    pintor.restore();
}

void Repasse::Motor::drawRects(const QRectF *retangulos, int quantos)
{
    if (!recorte()) {
        pintor.drawRects(retangulos, quantos);
        return;
    }
    for (int i = 0; i < quantos; ++i) {
        QPainterPath caminho;
        caminho.addRect(retangulos[i]);
        desenharRecortado(caminho, true);
    }
}

void Repasse::Motor::drawEllipse(const QRectF &retangulo)
{
    if (!recorte()) {
        pintor.drawEllipse(retangulo);
        return;
    }
    QPainterPath caminho;
    caminho.addEllipse(retangulo);
    desenharRecortado(caminho, true);
}

void Repasse::Motor::drawPath(const QPainterPath &caminho)
{
    desenharRecortado(caminho, true);
}

void Repasse::Motor::drawPoints(const QPointF *pontos, int quantos)
{
    const std::optional<QRectF> r = recorte();
    for (int i = 0; i < quantos; ++i) {
        if (!r || r->contains(pontos[i]))
            pintor.drawPoint(pontos[i]);
    }
}

void Repasse::Motor::drawPixmap(const QRectF &onde, const QPixmap &imagem, const QRectF &parte)
{
    if (const auto corte = cortada(onde, parte, recorte()))
        pintor.drawPixmap(corte->first, imagem, corte->second);
}

void Repasse::Motor::drawImage(const QRectF &onde, const QImage &imagem, const QRectF &parte,
                               Qt::ImageConversionFlags conversao)
{
    if (const auto corte = cortada(onde, parte, recorte()))
        pintor.drawImage(corte->first, imagem, corte->second, conversao);
}

void Repasse::Motor::drawPolygon(const QPointF *pontos, int quantos, PolygonDrawMode modo)
{
    if (recorte()) {
        QPolygonF poligono(quantos);
        std::copy(pontos, pontos + quantos, poligono.begin());
        // A polyline is open and has no fill, so it must not reach the closing below.
        if (modo == PolylineMode) {
            desenharLinha(poligono);
            return;
        }
        QPainterPath caminho;
        caminho.addPolygon(poligono);
        caminho.closeSubpath();
        // A convex polygon takes the winding rule here; both rules fill such a shape alike.
        caminho.setFillRule(modo == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        desenharRecortado(caminho, true);
        return;
    }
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

// The engine only keeps the pointer for now: the inner painter opens when painting begins.
Repasse::Repasse(QPaintDevice *destino) : destino(destino), motor(std::make_unique<Motor>(destino))
{
}

// Defaulted here, not in the header, because destroying the unique_ptr needs the complete Motor.
Repasse::~Repasse() = default;

QPaintEngine *Repasse::paintEngine() const
{
    return motor.get();
}

// The other device's measures, through what it shows of them.
int Repasse::metric(PaintDeviceMetric medida) const
{
    // Fonts are sized by the resolution reported here, so it has to be the other device's for text
    // to come out at its size.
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
    case PdmDevicePixelRatioScaled:
        // Scaled up to fit an int: a ratio of 1.5 would lose its half if returned as it is.
        return qRound(destino->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(medida);
}
