// The bottom axis' marks against the angle: at multiples of 90 degrees, as many as their labels
// leave room for, read "90°" or "π/2".
#pragma once

#include "formatos.h"

#include <qcustomplot.h>

class MarcasDoAngulo : public QCPAxisTicker
{
public:
    // The axis whose width and font decide how many marks fit.
    explicit MarcasDoAngulo(const QCPAxis *eixo) : eixo(eixo) {}

    void usar(Separadores s) { separadores = s; }
    void usarRadianos(bool ligados) { radianos = ligados; }
    QString rotulo(double graus) const;

protected:
    double getTickStep(const QCPRange &faixa) override;
    int getSubTickCount(double) override { return 0; }
    QString getTickLabel(double marca, const QLocale &, QChar, int) override
    {
        return rotulo(marca);
    }

private:
    const QCPAxis *eixo;
    Separadores separadores;
    bool radianos = false;
};
