// The bottom axis' marks against the angle: at multiples of 90 degrees, as many as their labels
// leave room for, read "90°" or "π/2".
#pragma once

#include "formatos.h"

#include <qcustomplot.h>

#include <optional>

class MarcasDoAngulo : public QCPAxisTicker
{
public:
    // The axis whose width and font decide how many marks fit.
    explicit MarcasDoAngulo(const QCPAxis *eixo) : eixo(eixo) {}

    void usar(Separadores s)
    {
        separadores = s;
        passoMedido.reset();
    }
    void usarRadianos(bool ligados)
    {
        radianos = ligados;
        passoMedido.reset();
    }
    QString rotulo(double graus) const;

protected:
    double getTickStep(const QCPRange &faixa) override;
    int getSubTickCount(double) override { return 0; }
    QString getTickLabel(double marca, const QLocale &, QChar, int) override
    {
        return rotulo(marca);
    }

private:
    // What the step was measured for: the view, the plot's width and the labels' font.
    struct Medida
    {
        QCPRange faixa;
        int largura;
        QFont fonte;
        double passo;
    };

    double medirPasso(const QCPRange &faixa) const;

    const QCPAxis *eixo;
    Separadores separadores;
    bool radianos = false;
    std::optional<Medida> passoMedido;
};
