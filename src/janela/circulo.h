// The trigonometric circle as a widget of the window: the figure with its bars and its exact
// values, and what a hand does on it, which it tells the window by signals. The window turns a
// drag into ticks.
#pragma once

#include "controles.h"
#include "escala.h"
#include "figura.h"
#include "formatos.h"

#include <QWidget>

#include <cstdint>
#include <optional>

struct Avaliacao;
struct Cores;
class Barra;

class Circulo : public QWidget
{
    Q_OBJECT

public:
    // The bars are the window's, above the figure in its stacking order: the tangent's runs past
    // the figure, over the controls below it.
    struct Barras
    {
        Barra *cosseno;
        Barra *seno;
        Barra *tangente;
    };

    // What the lesson's options show on the figure.
    struct Aula
    {
        bool voltas = false;
        bool quadrante = false;
        bool simetricos = false;
        bool seisRazoes = false;
        bool operator==(const Aula &) const = default;
    };

    Circulo(Barras barras, QWidget *janela);

    // The window's scale, and its labels' height: the figure takes its place in the window
    // from it.
    void usarEscala(const Escala &nova, int alturaDosRotulos);
    // The radius, bars and exact values of `angulo`, with the pen a tick leaves.
    void mostrar(const Avaliacao &valores, std::int32_t angulo);
    // The static figure again, with the pen the last tick left, and no bars.
    void limpar();
    // The angle's arc, the radius on to the tangent line and the exact values.
    void usarNotaveis(bool ligados);
    // Each function's colour, and with `nomes` each bar's name beside it.
    void usarCores(const Cores &cores, bool nomes);
    void usarAula(const Aula &nova);
    // The angles the lesson's texts write: in multiples of π at the notable angles, with the
    // thousands grouped.
    void usarRadianos(bool ligados);
    void usarSeparadores(Separadores s);
    // With large text the corner has no room: the turns and the exact values are written
    // elsewhere.
    void usarTextoGrande(bool ligado);

    // None before the first tick and after a clear.
    std::optional<std::int32_t> anguloMostrado() const { return angulo; }
    bool segurado() const { return arrastando; }

signals:
    // The point held and moved towards `direcao`, the whole degree of the pointer's direction
    // from the centre, -179 to 180; `grauAGrau` with Shift held, past the notable angles.
    void arrastado(int direcao, bool grauAGrau);
    void menuPedido(QPoint global);

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void leaveEvent(QEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    QPoint naJanela(QPointF local) const;
    void repintar(const QRect &naJanela);
    void colocar(Barra *barra, const QRect &lugar) const;
    void colocarBarras() const;
    void mostrarValoresExatos();
    void colocarExatos();
    void mostrarAula();
    void mostrarVoltas();
    void mostrarQuadrantes();
    void mostrarSimetricos();
    void colocarNomes();
    void colocarNomesDasRazoes();
    void colocarNoCentro(QLabel *rotulo, QPointF centroDoRotulo, bool visivel) const;
    static void esconderDica();

    Barras barras;
    // Where the bars lie, in design pixels.
    Figura::Barras lugares = {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}};
    Figura figura;
    Escala escala;
    Controles exatos;
    Controles nomesDasBarras;
    Controles daAula;
    bool comNomes = false;
    Figura::Desvios desvios = {};
    Figura::Razoes razoes = {};
    std::optional<std::int32_t> angulo;
    bool notaveis = false;
    Aula aula;
    bool emRadianos = false;
    bool textoGrande = false;
    Separadores separadores;
    bool arrastando = false;
};
