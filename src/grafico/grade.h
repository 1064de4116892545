// The dotted grid lines of a chart's bottom and left axes, at the pixels QCustomPlot's own grids
// light, whose drawing it replaces: one line of each direction is drawn by Qt and recorded, then
// written again at every tick, where Qt would dash each line pixel by pixel.
#pragma once

#include "carimbo.h"

#include <qcustomplot.h>

class Grade : public QCPLayerable
{
public:
    // The axes' own grids keep their settings (pen, visibility) but are no longer drawn.
    explicit Grade(QCustomPlot *plot);

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    // One direction's line as recorded: where it was drawn and with what pen.
    struct Gravacao
    {
        QLine referencia;
        QPen caneta;
        QPoint origem;
        Carimbo carimbo;
    };

    // A grid line, as QCustomPlot places it at a tick: across the whole axis rectangle.
    static QLineF linha(const QCPAxis &eixo, double pixel);
    void gravar(Gravacao &gravacao, const QLine &referencia, const QPen &caneta) const;
    void desenhar(QCPPainter *painter, const QCPAxis &eixo, Gravacao &gravacao) const;

    Gravacao verticais;
    Gravacao horizontais;
};
