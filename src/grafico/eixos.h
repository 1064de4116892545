// The parts of a chart's axes that change only with its scale, size or vertical range (the left
// axis with its labels, the top and right frame lines), drawn by QCustomPlot onto transparent
// images when they change and blended from them at every other paint: only the bottom axis,
// which follows the points, is drawn afresh at each tick.
// QT_QPA_PLATFORM=offscreen build/bench/bench_tick, medians of three runs, "tick_us
// points=10000000": 199 µs with these pictures, 279 without; 367 through QCustomPlot's buffered
// layers instead (these axes on an lmBuffered layer replotted only when they change, the points'
// layers at each tick), as blending every buffer at each paint costs more than these axes.
#pragma once

#include <qcustomplot.h>

class EixosFixos : public QCPLayerable
{
public:
    // Each axis moves to a layer of its own, which is not among the plot's layers: QCustomPlot
    // does not draw it, nor set up a painter for it at every drawing.
    EixosFixos(QCustomPlot *plot, const QList<QCPAxis *> &eixos);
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
    // A layer of one axis, drawn only when asked.
    class Camada : public QCPLayer
    {
    public:
        Camada(QCustomPlot *plot, QCPAxis *eixo);
        QCPAxis *eixo() const { return eixoDaCamada; }
        void desenhar(QCPPainter *painter) { draw(painter); }

    private:
        QCPAxis *eixoDaCamada;
    };

    Chave chaveAtual() const;
    void gravar();

    QList<Camada *> camadas;
    QList<Gravado> gravados;
    Chave chave;
    int geracao = 0;
};
