// The trigonometric circle of the window: its geometry, the point shown, the pen the last drawing
// left, and the static picture it paints under the radius, its axes and its projections.
#pragma once

#include "cores.h"
#include "escala.h"
#include "retoque.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Avaliacao;
struct Inversas;
class QPainter;

class Figura
{
public:
    // In design pixels: everything else of the figure is measured from these.
    static constexpr QPoint centro{220, 220};
    // Also the pixels per unit of cosine, sine and tangent.
    static constexpr int raio = 200;
    static constexpr int espessuraDaBarra = 6;
    // The angle's arc, and its exact value beside the figure.
    static inline const QColor corDoArco{192, 96, 0};

    // The point on the circle and the tangent's height, in design pixels from the centre.
    struct Desvios
    {
        int cx;
        int sy;
        int ty;
        QPoint ponto() const { return centro + QPoint(cx, sy); }
    };
    // The secant's and the cosecant's ends on their axes and the cotangent's along the line
    // tangent at the circle's top, in design pixels from the centre; none at a pole.
    struct Razoes
    {
        std::optional<int> sx;
        std::optional<int> csy;
        std::optional<int> ctx;
    };
    // What the lesson's options add to the figure.
    struct Aula
    {
        // The arc then shows the first determination: the text counts the turns.
        bool voltas = false;
        bool simetricos = false;
        bool seisRazoes = false;
        bool operator==(const Aula &) const = default;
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
    static Razoes razoesDe(const Inversas &inversas);
    // The points symmetric to the point across the sine's axis, through the centre and across
    // the cosine's axis, in the window's design pixels.
    static std::array<QPoint, 3> simetricos(const Desvios &d);
    static Barras barrasPara(const Desvios &d);
    // The region the figure covers, labels included, in the window.
    static QRect regiao(const Escala &escala);

    // The radius to the point of `angulo` from the next paint on, with the pen a tick leaves;
    // the window's area that must be repainted for it.
    QRect mostrar(const Desvios &desvios, const Razoes &razoes, std::int32_t angulo,
                  const Escala &escala);
    // The static figure alone from the next paint on; the area that must be repainted.
    QRect limpar(const Escala &escala);

    // With the notable angles, the figure also draws the angle's arc and the radius's dotted way
    // on to the tangent line. The area that must be repainted.
    QRect usarNotaveis(bool ligados, const Escala &escala);
    QRect usarAula(const Aula &nova, const Escala &escala);
    // The colours of the secant, the cosecant and the cotangent.
    QRect usarCores(const Cores &cores, const Escala &escala);

    // Whether a window point lies on the circle's disc; the whole degree nearest to its
    // direction from the centre, -179 to 180.
    static bool noCirculo(QPoint naJanela, const Escala &escala);
    static int direcaoEmGraus(QPoint naJanela, const Escala &escala);

    // The part of the figure within `parte`, in the window.
    void pintar(QPainter &p, const QRegion &parte, const Escala &escala,
                const Aparencia &aparencia);

private:
    // What the static picture is drawn with: when any of it changes, it is drawn again.
    struct Chave
    {
        double fator = 0;
        Aparencia aparencia;
        int caneta = 0;
        bool operator==(const Chave &) const = default;
    };

    // What is drawn over the static picture, in design pixels.
    struct Ponto
    {
        Desvios desvios;
        Razoes razoes;
        std::int32_t angulo;
    };
    // One stroke of what the point shown adds to the figure: the arc and the radius lie under
    // the axes, the ratios' segments over them, the dotted ones and the dots over all.
    struct Traco
    {
        enum class Tipo { Arco, Cheio, Segmento, Pontilhado, Marca } tipo;
        QLine linha = {};
        std::int32_t angulo = 0; // an arc's, within its turn
        QColor cor = Qt::black;
        QRect limites() const;
        bool operator==(const Traco &) const = default;
    };
    // What a retouch was recorded from, beyond the picture with the axes it lies over: the
    // strokes and the device they were drawn on.
    struct ChaveDoRetoque
    {
        std::vector<Traco> tracos;
        QPoint origem;
        QTransform mapa;
        QSize dispositivo;
        QImage::Format formato;
        bool operator==(const ChaveDoRetoque &) const = default;
        size_t hash(size_t semente) const
        {
            for (const Traco &t : tracos)
                semente = qHashMulti(semente, t.linha.x2(), t.linha.y2(), t.angulo);
            return qHashMulti(semente, origem.x(), origem.y(), dispositivo.width());
        }
        friend size_t qHash(const ChaveDoRetoque &c, size_t semente) { return c.hash(semente); }
    };
    // Whole degrees give at most a turn's angles each way. Recorded maximised on 1920 x 1080,
    // a plain point leaves about 3,000 pixels, one with the lesson's strokes up to 23,000: about
    // 50 MB with their runs hold every plain angle and most of the lesson's. Past it, a point not
    // yet recorded is stroked by Qt.
    static constexpr qsizetype pixelsNoMaximo = qsizetype{1} << 22;

    // Every stroke over the circle: the area a tick repaints is where they lie, so that a new
    // stroke is repainted without a word more.
    std::vector<Traco> tracos() const;
    QRect areaDoRaio(const Escala &escala) const;
    std::optional<QLine> prolongamento() const;
    void acrescentarSimetricos(std::vector<Traco> &todos) const;
    void acrescentarRazoes(std::vector<Traco> &todos) const;
    void prepararCaneta(QPainter &p, QColor fundo) const;
    static void emPixelsDoDesenho(QPainter &p, const Escala &escala);
    void colarFiguraEstatica(QPainter &p, const QRegion &parte, const Escala &escala,
                             const Aparencia &aparencia);
    void atualizarFiguraEstatica(const Escala &escala, const Aparencia &aparencia);
    void desenharFiguraEstatica(QPainter &p, const Escala &escala,
                                const Aparencia &aparencia) const;
    void desenharSobreOCirculo(QPainter &p, const Escala &escala, const Aparencia &aparencia) const;
    const Retoque *retoquePronto(QPainter &p, const QRegion &parte, const Escala &escala,
                                 const Aparencia &aparencia);
    static std::optional<QImage::Format> formatoParaEscrever(QPainter &p, const QRegion &parte);
    void atualizarFiguraComEixos(const Escala &escala, const Aparencia &aparencia);
    void esquecerRetoques();
    Retoque retocar(const QPainter &p, const ChaveDoRetoque &chave, const Escala &escala,
                    const Aparencia &aparencia);
    void colarRetocada(QPainter &p, const QRegion &parte, const Escala &escala,
                       const Retoque &retoque) const;
    static void desenharRotulosDosEixos(QPainter &p, const Escala &escala);
    static void desenharCirculo(QPainter &p);
    static void desenharTraco(QPainter &p, const Traco &traco);
    static void DesenhaEixos(QPainter &p, int x, int y, int r);
    static void desenharArco(QPainter &p, std::int32_t naVolta);
    static void desenharPontilhada(QPainter &p, const QLine &linha, QColor cor);
    static void desenharSegmento(QPainter &p, const QLine &linha, QColor cor);
    static void desenharMarca(QPainter &p, QPoint ponto, QColor cor);
    static int Absoluto(int n);

    // The pen width the last drawing left: 1 until the first tick.
    int larguraDaCaneta = 1;
    // None while only the static figure stands.
    std::optional<Ponto> pontoNoCirculo;
    bool notaveis = false;
    Aula aula;
    QColor corDaSecante{coresDoDesenho.secante};
    QColor corDaCossecante{coresDoDesenho.cossecante};
    QColor corDaCotangente{coresDoDesenho.cotangente};
    QPixmap figuraEstatica;
    Chave chaveDaFiguraEstatica;
    // Smoothed on the screen: the static picture with the axes, and what each point's strokes
    // change of it.
    QPixmap figuraComEixos;
    Chave chaveDaFiguraComEixos;
    QHash<ChaveDoRetoque, Retoque> retoques;
    qsizetype pixelsRetocados = 0;
    QImage rascunho;
};
