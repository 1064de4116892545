// A chart's line drawn from per-column summaries of its values: a redraw costs about the
// plot's width, however many points the line holds.
#pragma once

#include "piramide.h"

#include <qcustomplot.h>

#include <optional>

class Linha : public QCPAbstractPlottable
{
    Q_OBJECT

public:
    Linha(const QString &nome, QColor cor, QCPAxis *eixoX, QCPAxis *eixoY);

    void acrescentar(double y);
    void limpar();
    std::size_t quantidade() const { return pontos.tamanho(); }
    double valor(std::size_t i) const { return pontos.valor(i); }

    // The pixel column of point i; the offset in pixels of value v from the value axis's lower
    // end, and its pixel row. A value whose offset reaches 2^31 - 1 pixels is placed at the
    // middle of the axis.
    double colunaDe(std::size_t i) const;
    double deslocamentoDe(double v) const;
    double linhaDe(double v) const;

    double selectTest(const QPointF &pos, bool onlySelectable,
                      QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                           const QCPRange &inKeyRange) const override;

protected:
    void draw(QCPPainter *painter) override;
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override;

private:
    std::size_t ultimoDaColuna(std::size_t primeiro, std::size_t limite) const;
    std::pair<double, double> alturasDe(std::size_t primeiro, std::size_t ultimo) const;

    Piramide pontos;
};

// The segment a-b cut to the area widened by a pixel, in whole pixels; none when it misses.
std::optional<QLine> recortar(QPointF a, QPointF b, const QRect &area);
