// The main window: its controls, their layout at any size, and every handler of the program.
#pragma once

#include "escala.h"
#include "figura.h"
#include "formatos.h"
#include "historico.h"

#include <QHash>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct Avaliacao;
struct Leituras;
struct Preparo;
class Barra;
class Grafico;
class QAction;
class QFrame;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QTimer;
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

    // What the last run kept, or with `doPadrao` the design's, forgetting what was kept; every
    // change from then on is kept (lembranca.cpp). Called before the window is shown.
    void lembrar(bool doPadrao = false);

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void moveEvent(QMoveEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    // Everything the window's definition says of one control.
    struct Definicao
    {
        const char *nome;
        QRect lugar; // in the parent's design pixels
        QString texto = {};
        QColor cor = Qt::black;     // a label's font colour
        QString nomeAcessivel = {}; // empty: the text names it
        QString descricao = {};
        int tabulacao = -1; // place on the Tab key's path; -1: not on it
        QString dica = {};  // what it does and by which keys or gestures, under the pointer
    };
    struct Controle
    {
        QWidget *widget;
        Definicao definicao;
        QRect lugar; // where it is now, in design pixels
    };

    void criarControles();
    template <class T> T *definir(T *controle, const Definicao &d);
    QLabel *criarRotulo(QWidget *pai, const Definicao &d);
    QPushButton *criarBotao(QWidget *pai, const Definicao &d);
    QLineEdit *criarCaixa(QWidget *pai, const Definicao &d);
    QLineEdit *criarCaixaDeLeitura(QWidget *pai, const Definicao &d);
    QAction *criarAcao(const char *nome, const QString &texto, const QList<QKeySequence> &atalhos);
    void ligarEventos();
    void definirOrdemDeTabulacao();
    void centralizarNaTela();
    // At the screen's device pixel ratio, or at another for an image made at it.
    void aplicarEscala(std::optional<double> razaoDePixels = std::nullopt);
    Controle &controleDe(const QWidget *widget);
    void colocar(QWidget *controle, const QRect &lugar);
    void escrever(QLabel *rotulo, const QString &texto);
    int larguraDoTexto(const QLabel *rotulo, const QString &texto);
    void escreverLeitura(QLabel *rotulo, const QString &grandeza, const QString &texto);

    void tique();
    void mostrarLeituras(const Leituras &leituras);
    void mostrarFigura(const Avaliacao &valores);
    void limparFigura();
    void acrescentarPontos(const Avaliacao &valores);
    void limparGraficos();
    void avancar();

    Figura::Aparencia aparencia() const;
    void FormPaint(QPainter &p, const QRegion &parte);

    // Creation order is stacking order. The readouts: Label1 the angle, Label2 the cosine,
    // Label3 the sine, Label8 the tangent; Label4 to Label7 their titles, Label9 and Label10
    // the titles of the step and interval boxes, Label11 the angle box's.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLabel *Label9, *Label10, *Label11;
    // The bars of the cosine, the sine and the tangent.
    Barra *r_cos, *r_sen, *r_tan;
    // Iniciar, Parar, Limpar, Mostrar! and Sobre...
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    // Chart1 holds the tangent (Series3), Chart2 the sine (Series2), Chart3 the cosine (Series1).
    Grafico *Chart1, *Chart2, *Chart3;
    // UpDown1 steps Edit1, the step in degrees; UpDown2 steps Edit2, the interval in ms.
    Setas *UpDown1, *UpDown2;
    // Edit3 is the typed angle, in Panel1 with its title and Button4.
    QLineEdit *Edit1, *Edit2, *Edit3;
    QFrame *Panel1;
    QTimer *Timer1;
    std::vector<Controle> controles;
    Escala escala;
    // Every label's height: the design's 13 rows scaled, and above the design's size a line of
    // the window's font where that is taller. Just above it the outline font of 12 pixels takes
    // 14 rows, and 13 cut the foot off the "g" of "Angulo:".
    int alturaDosRotulos = 13;
    enum class Centralizar { AoMostrar, PelaMoldura, Feito } centralizar = Centralizar::AoMostrar;

    Separadores separadores;
    Figura figura;
    // Texts' widths in the window's font, which every label has.
    QHash<QString, int> larguras;

    // By hand (manuseio.cpp): the point dragged or turned from the keyboard, the notable angles
    // with their exact values, full screen.
    void criarAcoesDeManuseio();
    std::int32_t anguloDeBase() const;
    void percorrerAte(std::int32_t alvo);
    void girar(int graus);
    void arrastarPara(QPoint naJanela);
    void usarNotaveis(bool ligados);
    void mostrarValoresExatos();
    void usarTelaCheia(bool cheia);
    QAction *acaoAngulosNotaveis, *acaoTelaCheia;
    QList<QAction *> acoesDeGiro;
    // The exact values beside the figure, at the notable angles.
    QLabel *LabelAnguloExato, *LabelCossenoExato, *LabelSenoExato, *LabelTangenteExata;
    // The angle the figure shows; none before the first tick and after a clear.
    std::optional<std::int32_t> anguloMostrado;
    bool arrastando = false;

    // A lesson's set-up kept between runs, in preferencias: lembranca.cpp.
    Preparo preparo() const;
    void usarPreparo(const Preparo &p);
    void guardarPreparo() const;
    bool lembrando = false;

    // The menus, the follow mode and what a class can keep of the charts: menus.cpp.
    void criarMenus();
    // The window-wide entries: the follow mode and the lesson's options, copy and save the
    // window, save the data, the shortcuts.
    void acrescentarAcoesDaJanela(QMenu *menu);
    void acompanharUltimasVoltas();
    void criarMenuDoGrafico();
    void criarMenuDaFigura();
    void abrirMenuDoGrafico(Grafico *grafico, QPoint global);
    void copiarJanela();
    void salvarImagem();
    void salvarDados();
    void copiarGrafico(Grafico *grafico);
    void salvarGrafico(Grafico *grafico);
    enum class Arquivo { Imagem, Dados };
    // `gravar` says why it could not write the file, or nothing.
    void salvar(Arquivo tipo, const QString &titulo,
                const std::function<QString(const QString &caminho)> &gravar);
    QString escolherArquivo(const QString &titulo, Arquivo tipo);
    QString gravarDados(const QString &caminho);
    QString gravarNaImpressao(const std::function<QString(double razao)> &gravar);
    void avisarFalha(const QString &caminho, const QString &motivo);

    QAction *acaoAcompanhar, *acaoCopiarJanela, *acaoSalvarImagem, *acaoSalvarDados;

    QMenu *menuDoGrafico, *menuDaFigura;
    // The chart whose menu was opened last, which its copy and save entries act on.
    Grafico *graficoDoMenu = nullptr;
    // The angle of every point the charts hold.
    Historico angulosDosPontos;
    // Where the last file of each kind was saved: its next dialog opens there.
    QHash<Arquivo, QString> ultimaPasta;

    // The charts against the angle, and angles in radians: aula.cpp.
    void criarAcoesDaAula();
    void usarRadianos(bool ligados);
    void descreverCursores();
    QAction *acaoGraficosDoAngulo, *acaoRadianos;

    // F1: every shortcut and gesture, in a window of its own (atalhos.cpp).
    void criarAcaoDeAtalhos();
    void mostrarAtalhos();
    QAction *acaoAtalhos;
};
