// A table of controls, one row each: made in the table's order, which is the stacking order, laid
// out at any scale from the row, and found again by their design names.
#pragma once

#include "curva.h"
#include "escala.h"
#include "fonte.h"
#include "setas.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class Historico;
class QLabel;
class QWidget;

class Controles
{
public:
    enum class Tipo { Rotulo, Botao, Caixa, CaixaDeLeitura, Barra, Grafico, Setas, Painel };

    // What a control says of itself; a row may give other texts for radians.
    struct Textos
    {
        const char *texto = "";
        const char *nomeAcessivel = ""; // empty: the text names it
        const char *descricao = "";
        const char *dica = ""; // under the pointer; "%1" stands for the decimal separator
    };

    struct Definicao
    {
        Tipo tipo;
        const char *nome;
        const char *pai; // nullptr: the table's root widget
        QRect lugar;     // in the parent's design pixels
        QColor cor;      // a label's font, a bar's fill, a chart's line
        int tabulacao;   // place on the Tab key's path; -1: not on it
        Textos emGraus;
        Textos emRadianos = {};         // where a text is empty, the degrees' one stands
        int deslocamentoEmRadianos = 0; // design pixels to the right, in radians
        // A chart's function, and the arrows' range and box.
        Funcao funcao = Funcao::Cosseno;
        Setas::Faixa faixa = {};
        const char *companheira = nullptr;
        // Where the description names the design's colour, with the colour-blind's.
        const char *descricaoParaDaltonicos = nullptr;
    };

    // Another place of a control, for another layout of the table.
    struct Lugar
    {
        const char *nome;
        QRect lugar;
    };

    // The charts among the rows read the angles of their points from `angulos`.
    Controles(QWidget *raiz, std::span<const Definicao> tabela, const Historico *angulos = nullptr);

    template <class T> T *de(const char *nome) const
    {
        return qobject_cast<T *>(porNome.value(QLatin1String(nome)));
    }
    const Escala &escala() const { return escalaAtual; }

    // Every control placed and sized for `escala`, with labels `alturaDosRotulos` high.
    void usarEscala(const Escala &escala, int alturaDosRotulos);
    // The texts of the mode, and the places that move with them; laid out at the next scale.
    void usarRadianos(bool ligados, QChar decimal);
    // The places of `outros` where they name a control, the rows' elsewhere; none: the rows'.
    // A shift in radians grows by `ampliacao`, as the texts do.
    void usarLugares(std::span<const Lugar> outros, double ampliacao);
    void usarDaltonicos(bool ligados);
    // Labels size themselves to their text; an empty one keeps a width of 3.
    void escrever(QLabel *rotulo, const QString &texto);
    // A label's ink, set only where it changes: Qt takes any palette set as a change.
    static void colorir(QLabel *rotulo, QRgb cor);
    // A readout also carries what it is, so that a screen reader says "Cosseno: 0,5".
    void escreverLeitura(QLabel *rotulo, const QString &texto);
    const Definicao &definicaoDe(const QWidget *controle) const;
    // In the modes of the moment.
    QString descricaoDe(const QWidget *controle) const;
    // The captions with their design widths, for the font that fits them.
    std::vector<Legenda> legendas() const;

private:
    struct Controle
    {
        QWidget *widget;
        const Definicao *definicao;
        QRect lugar; // where it is now, in design pixels
    };

    QWidget *criar(const Definicao &d, QWidget *pai, const Historico *angulos) const;
    void definir(QWidget *controle, const Definicao &d);
    void mostrarTextos(const Controle &c, QChar decimal, bool tudo);
    void ordenarTabulacao();
    void recolocar();
    void escalar(const Controle &c, int borda);
    const Controle &controleDe(const QWidget *widget) const;
    int larguraDoTexto(const QLabel *rotulo, const QString &texto);

    QWidget *raiz;
    std::vector<Controle> controles;
    QHash<QString, QWidget *> porNome;
    Escala escalaAtual;
    int alturaDosRotulos = 13;
    bool emRadianos = false;
    std::span<const Lugar> outrosLugares;
    double ampliacaoDoDeslocamento = 1;
    bool paraDaltonicos = false;
    QChar separadorDecimal = QLatin1Char('.');
    // Texts' widths in the window's font, which every label has.
    QHash<QString, int> larguras;
};
