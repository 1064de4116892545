// A solid one-pixel line, or a rectangle, written straight into the image a painter paints on,
// lighting exactly the pixels Qt's raster engine lights for it: a chart's few hundred short
// segments then cost a few stores each rather than the engine's set-up for every line.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

class Tracado
{
public:
    // Where the painter's engine paints an image that stores an opaque colour as it is, through
    // nothing but a shift by whole pixels, and one rectangle is all its clips leave: an image of
    // its own, or the window's backing store when a widget paints.
    static bool podeEscrever(QPainter *painter);
    // The format of the image it writes; podeEscrever must hold.
    static QImage::Format formatoDe(QPainter *painter);
    // A pen whose lines segmento writes: solid, of the device's thinnest width, opaque.
    static bool escreveCom(const QPen &caneta)
    {
        return caneta.widthF() == 0 && caneta.style() == Qt::SolidLine &&
               caneta.color().alpha() == 255;
    }

    // Onto the painter's image, within its clip; podeEscrever must hold, and every colour be
    // opaque. Coordinates are the painter's; segments take the colour given here.
    Tracado(QPainter *painter, QColor cor);
    Tracado(QImage &imagem, const QRect &recorte, QColor cor);

    // False, having written nothing, where an end lies outside the image: there the engine
    // first clips the line, and that is left to it.
    bool segmento(const QLineF &noPintor);
    // A solid line `largura` pixels wide with square caps, unsmoothed, as the engine fills it.
    // False, having written nothing, where it comes near the clip's edges, where the engine
    // first clips it (but for an upright line of whole columns, cut here as it would be), or
    // has no length.
    bool segmentoLargo(const QLineF &linha, qreal largura);
    // Those of `linhas` that segmentoLargo would write, written; the rest are left in it.
    void segmentosLargos(QVector<QLineF> &linhas, qreal largura);
    // A pen whose lines segmentoLargo writes.
    static bool escreveLargoCom(const QPen &caneta)
    {
        return caneta.widthF() >= 1 && !caneta.isCosmetic() && caneta.style() == Qt::SolidLine &&
               caneta.capStyle() == Qt::SquareCap && caneta.color().alpha() == 255;
    }
    void retangulo(const QRect &r, QRgb cor) const;
    void ponto(QPoint p, QRgb cor) const { escrever(p + deslocamento, cor); }
    // `quantas` pixels of a row from `inicio`, in the image's own pixels.
    void coresNaImagem(QPoint inicio, const QRgb *cores, int quantas) const;

private:
    struct Destino;
    static std::optional<Destino> destinoDe(QPainter *painter);
    Tracado(const Destino &destino, QColor cor);

    // In the image's pixels from here on.
    bool dentro(QPointF p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < tamanho.width() && p.y() < tamanho.height();
    }
    void escrever(QPoint p, QRgb cor) const
    {
        if (p.x() >= recorte.left() && p.x() <= recorte.right() && p.y() >= recorte.top() &&
            p.y() <= recorte.bottom())
            pixels[p.y() * porLinha + p.x()] = cor;
    }
    void pixel(int x, int y) const { escrever(QPoint(x, y), cor); }
    // In the image's coordinates, within the clip.
    void retanguloNaImagem(const QRect &naImagem, QRgb cor) const;
    // Inline: a wide line's rows are a few pixels each.
    void linhaDePixels(int y, int de, int ate) const
    {
        if (y < recorte.top() || y > recorte.bottom())
            return;
        de = std::max(de, recorte.left());
        ate = std::min(ate, recorte.right());
        if (de <= ate)
            std::fill(pixels + y * porLinha + de, pixels + y * porLinha + ate + 1, cor);
    }
    // A wide line's ends lengthened, and its width relative to its length as the engine takes
    // it; 0 for an upright line of plain columns.
    struct Retangulo
    {
        QPointF a;
        QPointF b;
        qreal largura;
    };
    bool prepararLargo(const QLineF &noPintor, qreal largura, Retangulo &r) const;
    void preencher(const Retangulo &r, qreal largura) const;
    static bool colunasSimples(QPointF a, qreal largura);
    QRect colunasDeUmaVertical(QPointF a, QPointF b, qreal largura) const;
    void escreverColunas(std::vector<QRect> &colunas) const;
    void quadrilatero(QPointF a, QPointF b, qreal largura) const;

    QSize tamanho;
    QPoint deslocamento; // from the painter's coordinates to the image's
    QRect recorte;
    QRgb cor;
    QRgb *pixels;
    qsizetype porLinha;
};

// Inline: a grid line's dots and a chart's columns are many rectangles of a pixel or a few.
inline void Tracado::retangulo(const QRect &r, QRgb cor) const
{
    retanguloNaImagem(r.translated(deslocamento), cor);
}

inline void Tracado::retanguloNaImagem(const QRect &naImagem, QRgb cor) const
{
    const int esquerda = std::max(naImagem.left(), recorte.left());
    const int direita = std::min(naImagem.right(), recorte.right());
    const int base = std::min(naImagem.bottom(), recorte.bottom());
    for (int y = std::max(naImagem.top(), recorte.top()); y <= base && esquerda <= direita; ++y) {
        QRgb *linha = pixels + y * porLinha;
        std::fill(linha + esquerda, linha + direita + 1, cor);
    }
}
