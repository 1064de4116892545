// What a chart against the angle draws of its passages at one drawing, on whole pixel columns:
// the segments within one column as its vertical runs, merged; the others as lines; a point
// joined to neither neighbour as a square dot. On the fast path (caminho.h) the lines are written
// straight into the image (desenho/tracado): QT_QPA_PLATFORM=offscreen build/bench/bench_tick,
// "tick_us mode=angulo points=10000000", where the view moves at every tick, 298 µs with, 329
// through the painter.
#pragma once

#include "alturas.h"
#include "mapa.h"
#include "passagens.h"

#include <qcustomplot.h>

#include <optional>

class DesenhoDasPassagens
{
public:
    // `lado`: a dot's side, in pixels; `caneta`: the lines' pen.
    DesenhoDasPassagens(const QCPAxis &eixoX, const QCPAxis &eixoY, QRect area, double lado,
                        const QPen &caneta);

    // The degrees whose passages may reach the view: a segment, a dot or a pen beyond it.
    std::int64_t primeiroGrau() const { return de; }
    std::int64_t ultimoGrau() const { return ate; }

    // The cells in order, those from primeiroGrau to ultimoGrau.
    void celulas(const std::vector<Passagens::Celula> &celulas);
    // Those near the view; the others lie beyond it.
    void segmento(const Passagens::Segmento &s);
    void ponto(const Passagens::Ponto &p);
    // `direto`: the painter paints the screen's own pixels into an image (caminho.h), where the
    // lines are written straight into it.
    void desenhar(QPainter *painter, bool direto) const;

private:
    double coluna(std::int64_t graus) const;
    bool perto(const Passagens::Ponto &p) const { return p.angulo >= de && p.angulo <= ate; }
    void ligacoes(const std::vector<Passagens::Celula> &celulas, std::size_t k);
    void fecharColuna();

    Mapa paraX;
    Mapa paraY;
    double lado;
    QPen caneta;
    std::int64_t de;
    std::int64_t ate;
    Alturas alturas;
    std::optional<double> colunaAtual;
    QVector<QLineF> linhas;
    QVector<QRectF> pontos;
};
