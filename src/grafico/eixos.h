// The parts of a chart that change only with its scale, size or vertical range (the left axis
// with its labels, the horizontal grid lines, the top and right frame lines), drawn by
// QCustomPlot onto transparent images when they change and blended from them at every other
// paint: only the bottom axis and its grid, which follow the points, are drawn afresh at each
// tick.
// QT_QPA_PLATFORM=offscreen build/bench/bench_tick, medians of three runs, "tick_us
// points=10000000": 199 µs with the axes' pictures, 279 without; 367 through QCustomPlot's
// buffered layers instead (these axes on an lmBuffered layer replotted only when they change,
// the points' layers at each tick), as blending every buffer at each paint costs more than these
// axes. The horizontal grid lines' picture, laid at the grid's layer by a second instance, with
// every picture kept as its inked runs of rows: medians of three runs alternated with a build
// without it, "tick_us points=10000000" 226 µs with, 255 without, "cpu_share interval_ms=10"
// 0.063 with, 0.075 without; kept whole instead of in runs of rows, 243 µs and 0.088.
#pragma once

#include "camadaDeUmaParte.h"

#include <qcustomplot.h>

class EixosFixos : public QCPLayerable
{
public:
    // Each part moves to a layer of its own, which is not among the plot's layers: QCustomPlot
    // does not draw it, nor set up a painter for it at every drawing. The pictures are laid at
    // `camada`, among the plot's layers; the left axis' marks and labels say when they are out
    // of date.
    EixosFixos(QCustomPlot *plot, const QString &camada, const QList<QCPLayerable *> &partes);
    // Pens, fonts or label texts changed: draw the axes again at the next drawing.
    void invalidar() { ++geracao; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    // What the axes' pixels depend on.
    struct Chave
    {
        QRect janela;
        QRect area;
        QCPRange faixa;
        QList<double> marcas;
        QList<QString> rotulos;
        QList<bool> visiveis;
        int geracao = -1;
        bool operator==(const Chave &) const = default;
    };
    struct Gravado
    {
        QPoint onde;
        QImage imagem;
    };

    Chave chaveAtual() const;
    void gravar();
    void guardarFaixas(const QImage &imagem);

    QList<CamadaDeUmaParte *> camadas;
    QList<Gravado> gravados;
    Chave chave;
    int geracao = 0;
};
