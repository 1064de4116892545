// A chart's line drawn from per-column summaries of its values: a redraw costs about the
// plot's width, however many points the line holds.
#pragma once

#include "piramide.h"

#include <qcustomplot.h>

#include <cmath>
#include <optional>

// Pixel places of the points under the axes' current ranges, computed once per drawing.
struct Escala
{
    double xInferior, pixelsPorX, esquerda;
    double yInferior, pixelsPorY, base, meio;

    double coluna(double x) const { return std::round((x - xInferior) * pixelsPorX + esquerda); }
    double deslocamento(double v) const { return (v - yInferior) * pixelsPorY; }
    static bool vaiAoMeio(double deslocamento) { return !(std::abs(deslocamento) < 2147483647.0); }
    double linha(double v) const
    {
        const double d = deslocamento(v);
        return base - (vaiAoMeio(d) ? meio : d);
    }
};

class Linha : public QCPAbstractPlottable
{
    Q_OBJECT

public:
    Linha(const QString &nome, QColor cor, QCPAxis *eixoX, QCPAxis *eixoY);

    void acrescentar(double y);
    void limpar();
    std::size_t quantidade() const { return pontos.tamanho(); }
    double valor(std::size_t i) const { return pontos.valor(i); }

    // The pixel column of point i and the pixel row of value v. A value whose offset from the
    // value axis's lower end reaches 2^31 - 1 pixels is placed at the middle of the axis.
    double colunaDe(std::size_t i) const { return escala().coluna(static_cast<double>(i)); }
    double linhaDe(double v) const { return escala().linha(v); }
    Escala escala() const;

    double selectTest(const QPointF &pos, bool onlySelectable,
                      QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                           const QCPRange &inKeyRange) const override;

protected:
    void draw(QCPPainter *painter) override;
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override;

private:
    std::size_t ultimoDaColuna(const Escala &e, std::size_t primeiro, std::size_t limite) const;
    std::pair<double, double> alturasDe(const Escala &e, std::size_t primeiro,
                                        std::size_t ultimo) const;

    Piramide pontos;
};

// The segment a-b cut to the area widened by a pixel, in whole pixels; none when it misses.
std::optional<QLine> recortar(QPointF a, QPointF b, const QRect &area);
