// A chart's series, drawn from per-column summaries of its values: a redraw costs about the
// plot's width, however many points the series holds. On the fast path (caminho.h) its pixels
// are written straight into the image (desenho/tracado): QT_QPA_PLATFORM=offscreen
// build/bench/bench_tick, "tick_us points=10000000", 199 µs with, 417 through the painter.
#pragma once

#include "mapa.h"
#include "piramide.h"
#include "quebras.h"
#include "resumos.h"

#include <qcustomplot.h>

#include <optional>

class Alturas;

// How a point joins the one before it.
enum class Juncao {
    Ligado,
    // The tangent after a pole that the step passed over.
    CortadoDoAnterior,
    // The tangent at a pole: its value is kept but joined to neither neighbour.
    Lacuna,
};

class Serie : public QCPAbstractPlottable
{
    Q_OBJECT

public:
    Serie(QColor cor, QCPAxis *eixoX, QCPAxis *eixoY);

    void acrescentar(double y, Juncao juncao);
    void limpar();
    std::size_t quantidade() const { return pontos.tamanho(); }
    double valor(std::size_t i) const { return pontos.valor(i); }
    bool ehLacuna(std::size_t i) const;
    // Cut from both neighbours, or from the one it has, with a value of its own: a dot.
    bool sozinho(std::size_t i) const;
    bool ligadoAoAnterior(std::size_t i) const { return !quebras.antes(i); }

    // The frame's lines lie one pixel beyond the plot's top and right, and values at the ends
    // of the ranges on them: the series is drawn over them too.
    QRect clipRect() const override;
    double selectTest(const QPointF &pos, bool onlySelectable,
                      QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                           const QCPRange &inKeyRange) const override;

protected:
    void draw(QCPPainter *painter) override;
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override;

private:
    // What one drawing lights: segments, and, where a one-pixel pen writes straight into the
    // image, the vertical runs of two rows or more as one-pixel-wide rectangles.
    struct Geometria
    {
        QVector<QLineF> segmentos;
        QVector<QRect> colunas;
        bool colunasDiretas;
        void vertical(double x, double de, double ate);
    };
    static void escrever(QCPPainter *painter, QColor cor, Geometria &geometria);
    void desenharSozinhos(QCPPainter *painter, std::size_t inicio, std::size_t fim) const;

    double coluna(std::size_t i) const;
    double linhaDe(double v) const;
    std::pair<std::size_t, double> ultimoDaColuna(std::size_t primeiro, double x,
                                                  std::size_t limite) const;
    std::pair<double, double> desenharColuna(std::size_t primeiro, std::size_t ultimo, double x,
                                             std::optional<std::size_t> coluna, std::size_t &cortes,
                                             Alturas &alturas, Geometria &geometria);

    Piramide pontos;
    Quebras quebras;
    // The tangent's poles, in order: cut off both sides as a lone point is, but of no value.
    std::vector<std::size_t> lacunas;
    // The points cut from both neighbours, but the last, in order.
    std::vector<std::size_t> sozinhos;
    Resumos resumos;
    // The axes' mappings as the drawing began; the chart's axes are linear and not reversed.
    Mapa paraX{*keyAxis()};
    Mapa paraY{*valueAxis()};
};
