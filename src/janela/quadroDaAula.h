// The lesson's strip under the design: the secant's, the cosecant's and the cotangent's
// readouts with their exact values, the quadrant and the reduction to the first quadrant. Only
// the rows the options ask for take room, so that the design above it stays as it is.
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
        bool seisRazoes = false;
        bool quadrante = false;
        bool simetricos = false;
        bool notaveis = false;
        bool arredondadas = false;
        bool radianos = false;
    };

    explicit QuadroDaAula(QWidget *janela);

    // Its height in design pixels: none without a row.
    int altura() const;
    // Under a design `largura` wide and `topo` high, at the window's scale.
    void usarEscala(const Escala &escala, int alturaDosRotulos, int topo, int largura);
    void usarOpcoes(const Opcoes &novas);
    void usarSeparadores(Separadores s);
    void usarCores(const Cores &cores);
    void mostrar(std::int32_t angulo, const Avaliacao &valores);

private:
    enum class Linha { Razoes, Exatas, Quadrante };
    bool tem(Linha linha) const;
    int topoDe(Linha linha) const;
    void colocar();
    void escrever();
    void escreverRazoes();
    void escreverExatas();
    void escreverQuadrante();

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
