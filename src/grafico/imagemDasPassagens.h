// The passages of a chart against the angle as last drawn, over the function's whole curve, kept
// as a transparent image the size of the chart: while the axes, the clip and the pens stay, a
// drawing lays the image and adds only the passages new since, so that it costs the same however
// many runs passed there. Where the view moves at every drawing, the image would be made for one
// drawing only: it is made once a view comes back. QT_QPA_PLATFORM=offscreen
// build/bench/bench_tick, "angle_repaint_us scale=1.00 runs=100000", 48 µs with, 107 without; at
// scale=1.75, 205 and 802.
#pragma once

#include <qcustomplot.h>

#include <functional>
#include <optional>

class ImagemDasPassagens
{
public:
    // What a drawing depends on besides the passages.
    struct Vista
    {
        QCPRange x;
        QCPRange y;
        QRect recorte;
        QSize tamanho;
        QPen caneta;
        QPen canetaDaFuncao;
        QPen canetaDosPolos;
        double lado; // a dot's side

        bool operator==(const Vista &outra) const
        {
            return x == outra.x && y == outra.y && recorte == outra.recorte &&
                   tamanho == outra.tamanho && caneta == outra.caneta &&
                   canetaDaFuncao == outra.canetaDaFuncao &&
                   canetaDosPolos == outra.canetaDosPolos && lado == outra.lado;
        }
    };
    // Draws onto a painter of the image, whose pixels it may write straight (caminho.h).
    using Desenho = std::function<void(QPainter &)>;

    // Whether the image holds the passages drawn for that view.
    bool guarda(const Vista &vista) const { return feita && ultima == vista; }
    // Whether it does now: if not, and the view is the last one asked for, the image is made for
    // it with `tudo`.
    bool serve(const Vista &vista, const Desenho &tudo);
    // Drawn over the image, for the view it serves.
    void acrescentar(const Desenho &desenho);
    void desenhar(QPainter *painter) const { painter->drawImage(QPoint(0, 0), imagem); }
    void esquecer() { feita = false; }

private:
    std::optional<Vista> ultima;
    bool feita = false;
    QImage imagem;
};
