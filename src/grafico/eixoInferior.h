// A chart's bottom axis, which follows the points and so is drawn afresh at every tick. Where the
// painter lets pixels be written straight into its image, the base line and the marks are
// written so, and QCustomPlot places only the labels: it would set its painter up again for each
// of some twenty marks, and make a key of its label settings from text at every drawing.
#pragma once

#include <qcustomplot.h>

class EixoInferior : public QCPAxis
{
public:
    explicit EixoInferior(QCPAxisRect *area);

protected:
    void draw(QCPPainter *painter) override;

private:
    class Rotulos;

    bool escreveDireto(QCPPainter *painter) const;
    QList<double> pixels(const QList<double> &marcas) const;
    void tracar(QCPPainter *painter, const QPen &caneta, const QList<QLineF> &linhas) const;
    void prepararRotulos();

    Rotulos *rotulos;
};
