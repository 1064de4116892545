// Where the window's design lies in a window of another size: scaled uniformly by `fator`
// and centred, with the window colour around it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

struct Escala
{
    double fator = 1;
    QPoint origem;

    static Escala para(QSize janela, QSize desenho)
    {
        const double fator = std::min(static_cast<double>(janela.width()) / desenho.width(),
                                      static_cast<double>(janela.height()) / desenho.height());
        const QSize ocupado(tamanho(desenho.width(), fator), tamanho(desenho.height(), fator));
        return {.fator = fator,
                .origem = QPoint((janela.width() - ocupado.width()) / 2,
                                 (janela.height() - ocupado.height()) / 2)};
    }

    int tamanho(double medida) const { return tamanho(medida, fator); }
    // A rectangle of a control whose parent is the window.
    QRect naJanela(const QRect &r) const { return dentro(r).translated(origem); }
    QPoint naJanela(QPoint p) const { return origem + QPoint(tamanho(p.x()), tamanho(p.y())); }
    // A rectangle of a control inside another one: its edges, not its size, are scaled, so
    // that neighbours stay side by side.
    QRect dentro(const QRect &r) const
    {
        const int esquerda = tamanho(r.left());
        const int topo = tamanho(r.top());
        return {esquerda, topo, tamanho(r.left() + r.width()) - esquerda,
                tamanho(r.top() + r.height()) - topo};
    }

private:
    static int tamanho(double medida, double fator)
    {
        return static_cast<int>(std::lround(medida * fator));
    }
};
