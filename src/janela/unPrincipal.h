// The main window: it composes the design's controls, the figure, the charts, the options and
// what is kept, and wires them to the tick and the commands.
#pragma once

#include "controles.h"
#include "definicao.h"
#include "formatos.h"
#include "historico.h"

#include <QWidget>

#include <cstdint>
#include <optional>

struct Avaliacao;
class Circulo;
class Exportacao;
class Grafico;
class Graficos;
class Lembranca;
class QuadroDaAula;
class RitmoDaTela;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QAction;
class Setas;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *pai = nullptr);

    // The current angle in whole degrees, never reduced to one turn.
    std::int32_t angulo = 0;

    // The separators of every number the window shows; read from the system's locale at start
    // and whenever it changes.
    void usarSeparadores(Separadores s);

    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click() const;
    void UpDown2Changing(int novaPosicao);

    // What the last run kept, or with `doPadrao` the design's; see Lembranca.
    void lembrar(bool doPadrao = false);

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void moveEvent(QMoveEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    void ligarControles();
    void ligarOpcoes();
    void criarMenus();
    void centralizarNaTela(QSize moldura);
    QSize caberNaTela();
    void centralizarPelaMoldura();
    // At the screen's device pixel ratio, or at another for an image made at it.
    void dispor(std::optional<double> razaoDePixels = std::nullopt);

    // The tick's stages.
    void tique();
    void mostrarLeituras(std::int32_t anguloMostrado, const Avaliacao &valores);
    void avancar();

    void limpar();
    void mostrarAnguloDigitado();
    // A drag towards a direction, a key's turn: every degree on the way is shown as a tick.
    bool soNosNotaveis(bool grauAGrau) const;
    void arrastar(int direcao, bool grauAGrau);
    void girar(int graus, bool grauAGrau);
    void percorrerAte(std::int32_t alvo, bool notaveis);
    std::int32_t anguloDeBase() const;

    // The options' effects.
    QAction *acao(const char *nome) const;
    void usarTelaCheia(bool cheia);
    void usarRadianos(bool ligados);
    void usarGraficosDoAngulo(bool ligados);
    void usarDaltonicos(bool ligados);
    void usarAula();
    void usarTextoGrande(bool ligado);
    void ajustarAoDesenho();
    void escreverLeiturasDeNovo();
    QSize desenho() const;
    void acompanharUltimasVoltas();
    void descreverCursores();
    void abrirMenuDaFigura();
    void mostrarAtalhos();

    // The angle of every point the charts hold, which they read.
    Historico angulosDosPontos;
    Controles controles;
    // The readouts of the angle, the cosine, the sine and the tangent.
    QLabel *leituraDoAngulo, *leituraDoCosseno, *leituraDoSeno, *leituraDaTangente;
    QLineEdit *caixaDoPasso, *caixaDoAngulo;
    Setas *setasDoPasso, *setasDoIntervalo;
    QTimer *relogio;
    Circulo *circulo;
    QuadroDaAula *quadro;
    RitmoDaTela *ritmo;
    Graficos *graficos;
    Exportacao *exportacao;
    Lembranca *lembranca;
    QMenu *menuDoGrafico, *menuDaFigura;
    // Read at every tick: looked up among the window's children each time, it took 0.8 % of
    // the samples of `perf record`, maximised on a real display at a 10 ms tick.
    QAction *arredondados = nullptr;
    // The chart whose menu was opened last, which its copy and save entries act on.
    Grafico *graficoDoMenu = nullptr;
    Separadores separadores;
    // The design's height the window was last fitted to.
    int alturaDoDesenho = tamanhoDoDesenho.height();
    enum class Centralizar { AoMostrar, PelaMoldura, Feito } centralizar = Centralizar::AoMostrar;
};
