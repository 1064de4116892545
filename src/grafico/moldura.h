// The raised bevel around a chart, drawn into the plot's own paint buffer with the rest: a second
// painter on the widget at every repaint would cost more than the bevel itself.
#pragma once

#include "carimbo.h"

#include <qcustomplot.h>

class Moldura : public QCPLayerable
{
public:
    explicit Moldura(QCustomPlot *plot);
    void usarLargura(int pixels);

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    void desenhar(QPainter &pintor, const QRect &area) const;
    // What the recorded bevel was drawn for.
    struct Chave
    {
        QSize tamanho;
        int largura = 0;
        QRgb claro = 0;
        QRgb escuro = 0;
        bool operator==(const Chave &) const = default;
    };
    Chave chaveAtual() const;

    int largura = 1;
    Chave chave;
    Carimbo carimbo;
};
