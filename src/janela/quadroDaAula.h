// The lesson's strip under the design: the secant's, the cosecant's and the cotangent's
// readouts with their exact values, the quadrant and the reduction to the first quadrant; with
// large text also the turns and the exact values, which the figure's corner has no room for
// then. Only the rows the options ask for take room, so that the design above stays as it is.
#pragma once

#include "angulo.h"
#include "controles.h"
#include "escala.h"
#include "formatos.h"

#include <QWidget>

#include <cstdint>
#include <optional>

struct Cores;

class QuadroDaAula : public QWidget
{
    Q_OBJECT

public:
    struct Opcoes
    {
        bool voltas = false;
        bool seisRazoes = false;
        bool quadrante = false;
        bool simetricos = false;
        bool notaveis = false;
        bool arredondadas = false;
        bool radianos = false;
        bool textoGrande = false;
    };

    // Its rows, from the top.
    enum class Linha { Voltas, ExatasDoAngulo, Razoes, Exatas, Quadrante, Reducao };

    explicit QuadroDaAula(QWidget *janela);

    // Its height in design pixels: none without a row.
    int altura() const;
    // Under a design `largura` wide and `topo` high, at the window's scale.
    void usarEscala(const Escala &nova, int alturaDosRotulos, int topo, int largura);
    void usarOpcoes(const Opcoes &novas);
    void usarSeparadores(Separadores s);
    void usarCores(const Cores &cores);
    void mostrar(std::int32_t angulo, const Avaliacao &valores);

private:
    bool tem(Linha linha) const;
    bool propria(Linha linha) const;
    int topoDe(Linha linha) const;
    void colocar();
    void escrever();
    void escreverRazoes();
    void escreverExatas();
    void escreverQuadrante();
    void escreverDoAngulo();

    Controles rotulos;
    Escala escala;
    Opcoes opcoes;
    Separadores separadores;
    // The last angle shown, written again when an option changes the texts' form.
    struct Mostrado
    {
        std::int32_t angulo;
        Avaliacao valores;
    };
    std::optional<Mostrado> mostrado;
};
