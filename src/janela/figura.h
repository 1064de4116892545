// The trigonometric circle of the window: its geometry, the point shown, the pen the last drawing
// left, and the static picture it paints under the radius, its axes and its projections.
#pragma once

#include "carimbo.h"
#include "escala.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <optional>

struct Avaliacao;
class QPainter;

class Figura
{
public:
    // In design pixels: everything else of the figure is measured from these.
    static constexpr QPoint centro{220, 220};
    // Also the pixels per unit of cosine, sine and tangent.
    static constexpr int raio = 200;
    static constexpr int espessuraDaBarra = 6;

    // The point on the circle and the tangent's height, in design pixels from the centre.
    struct Desvios
    {
        int cx;
        int sy;
        int ty;
        QPoint ponto() const { return centro + QPoint(cx, sy); }
    };
    // Where the cosine, sine and tangent bars lie, in design pixels.
    struct Barras
    {
        QRect cosseno;
        QRect seno;
        QRect tangente;
    };
    // What the painting takes from the window it is painted in.
    struct Aparencia
    {
        QColor fundo;
        QFont fonte;
        qreal razaoDePixels;
        bool operator==(const Aparencia &) const = default;
    };

    static Desvios desviosDe(const Avaliacao &valores);
    static Barras barrasPara(const Desvios &d);
    // The region the figure covers, labels included, in the window.
    static QRect regiao(const Escala &escala);

    // The radius to `ponto` from the next paint on, with the pen a tick leaves; the window's
    // area that must be repainted for it.
    QRect mostrar(QPoint ponto, const Escala &escala);
    // The static figure alone from the next paint on; the area that must be repainted.
    QRect limpar(const Escala &escala);

    // The part of the figure within the painter's clip.
    void pintar(QPainter &p, const Escala &escala, const Aparencia &aparencia);

private:
    // What the static picture is drawn with: when any of it changes, it is drawn again.
    struct Chave
    {
        double fator = 0;
        Aparencia aparencia;
        int caneta = 0;
        bool operator==(const Chave &) const = default;
    };

    QRect areaDoRaio(const Escala &escala) const;
    void prepararCaneta(QPainter &p, QColor fundo) const;
    static void emPixelsDoDesenho(QPainter &p, const Escala &escala);
    const QPixmap &figuraEstaticaPronta(const Escala &escala, const Aparencia &aparencia);
    bool longeDoRaio(const QPainter &p, const Escala &escala) const;
    void redesenharEixos(QPainter &p, QPoint origem, const Escala &escala);
    static void desenharRotulosDosEixos(QPainter &p, const Escala &escala);
    static void desenharCirculo(QPainter &p);
    static void desenharRaio(QPainter &p, QPoint ponto);
    static void DesenhaEixos(QPainter &p, int x, int y, int r);
    static void desenharProjecoes(QPainter &p, QPoint ponto);
    static int Absoluto(int n);

    // The pen width the last drawing left: 1 until the first tick.
    int larguraDaCaneta = 1;
    // The end of the radius; none while only the static figure stands.
    std::optional<QPoint> pontoNoCirculo;
    QPixmap figuraEstatica;
    Chave chaveDaFiguraEstatica;
    // The axes alone, drawn as the static figure draws them, recorded with it.
    Carimbo eixosGravados;
};
