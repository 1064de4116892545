// The bottom axis' grid: a dotted line up the plot at every mark. Qt dashes each line dot by dot
// at every paint; yet every line is the same column of dots, moved by whole pixels. So Qt draws
// one, and its pixels are written at every mark's column.
// Maximised on a real display, at a 10 ms tick (perf record, 10 s): Qt's dotted lines took 6.2 %
// of the program's samples, these take 1.0 %.
#pragma once

#include "camadaDeUmaParte.h"

#include <qcustomplot.h>

#include <vector>

class GradeDasMarcas : public QCPLayerable
{
public:
    // The axis' grid moves to a layer of its own; this draws it at `camada`.
    GradeDasMarcas(QCPAxis *eixo, const QString &camada);

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    // What one line's pixels depend on.
    struct Chave
    {
        QPen caneta;
        QRect area;
        QRect recorte;
        bool operator==(const Chave &) const = default;
    };

    bool escreve(QCPPainter *painter) const;
    void gravar(const QRect &recorte);

    QCPAxis *eixo;
    CamadaDeUmaParte *camadaDaGrade;
    Chave chave;
    // One line's inked runs of rows, drawn at column `colunaGravada`.
    std::vector<QRect> pontos;
    int colunaGravada = 0;
};
