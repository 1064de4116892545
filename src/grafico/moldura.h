// The raised bevel around a chart, drawn by Qt with the chart's layers: a second painter on the
// widget at every repaint would cost more than the bevel itself. On the screen its pixels, drawn
// once by Qt, are written again at each paint: maximised on a real display at a 10 ms tick (perf
// record over 10 s, 1,500 paints of a chart), Qt's drawing of it took 14 µs a paint, the
// rectangles of its pixels take 3.
#pragma once

#include <qcustomplot.h>

#include <vector>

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
    // What the bevel's pixels depend on.
    struct Chave
    {
        QRect area;
        QRect recorte;
        int largura;
        QRgb clara;
        QRgb escura;
        bool operator==(const Chave &) const = default;
    };
    // A rectangle of the bevel's pixels of one colour.
    struct Faixa
    {
        QRect onde;
        QRgb cor;
    };

    Chave chaveAtual() const;
    void gravar(const QRect &recorte);

    int largura = 1;
    Chave chave{};
    std::vector<Faixa> faixas;
    // Every pixel of it opaque, as the screen's pixels can be written.
    bool opaca = false;
};
