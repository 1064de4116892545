// A chart's line drawn from per-column summaries of its values: a redraw costs about the
// plot's width, however many points the line holds.
#pragma once

#include "mapa.h"
#include "piramide.h"
#include "quebras.h"
#include "resumos.h"

#include <qcustomplot.h>

#include <optional>

class Linha : public QCPAbstractPlottable
{
    Q_OBJECT

public:
    Linha(QColor cor, QCPAxis *eixoX, QCPAxis *eixoY);

    // A gap keeps its value but is not drawn, and no segment joins it to its neighbours; a
    // point cut off is not joined to the point before it.
    void acrescentar(double y, bool lacuna, bool cortadoDoAnterior);
    void limpar();
    std::size_t quantidade() const { return pontos.tamanho(); }
    double valor(std::size_t i) const { return pontos.valor(i); }
    bool ehLacuna(std::size_t i) const { return quebras.antes(i) && quebras.antes(i + 1); }
    bool ligadoAoAnterior(std::size_t i) const { return !quebras.antes(i); }

    // The frame's lines lie on the plot area's left and bottom edges and one pixel beyond its
    // top and right; values at the ends of the ranges lie on them, so the line is drawn over
    // them too.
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
    class Alturas;
    // What one drawing lights: segments, and for a one-pixel pen written straight into the
    // image the vertical runs of two rows or more as one-pixel-wide rectangles.
    struct Tracos
    {
        QVector<QLineF> linhas;
        QVector<QRect> colunas;
        bool direto;
        void vertical(double x, double de, double ate);
    };
    static bool escreveDireto(QCPPainter *painter, const QPen &caneta);
    static void escrever(QCPPainter *painter, QColor cor, Tracos &tracos);
    static void escreverLargas(QCPPainter *painter, const QPen &caneta, QVector<QLineF> &linhas);

    double coluna(std::size_t i) const;
    double linhaDe(double v) const;
    std::pair<std::size_t, double> ultimoDaColuna(std::size_t primeiro, double x,
                                                  std::size_t limite) const;
    std::pair<double, double> desenharColuna(std::size_t primeiro, std::size_t ultimo, double x,
                                             std::optional<std::size_t> coluna, Alturas &alturas,
                                             Tracos &tracos);

    Piramide pontos;
    Quebras quebras;
    Resumos resumos;
    // The axes' mappings as the drawing began; the chart's axes are linear and not reversed.
    Mapa paraX{*keyAxis()};
    Mapa paraY{*valueAxis()};
};
