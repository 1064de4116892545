#include "unPrincipal.h"

#include "angulo.h"
#include "atalhos.h"
#include "aula.h"
#include "barra.h"
#include "circulo.h"
#include "conversao.h"
#include "cores.h"
#include "definicao.h"
#include "exportacao.h"
#include "fonte.h"
#include "giro.h"
#include "grafico.h"
#include "graficos.h"
#include "lembranca.h"
#include "mensagem.h"
#include "opcoes.h"
#include "pintaComoATela.h"
#include "planilha.h"
#include "quadroDaAula.h"
#include "radianos.h"
#include "ritmoDaTela.h"
#include "setas.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int grausPorGiroLargo = 15;

} // namespace

TForm1::TForm1(QWidget *pai) : QWidget(pai), controles(this, controlesDaJanela(), &angulosDosPontos)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Aula de Quelvaro"));
    setAccessibleDescription(QStringLiteral("Círculo trigonométrico animado"));
    // Opens at the design's size; any other size shows the design scaled.
    resize(tamanhoDoDesenho);
    setMinimumSize(tamanhoDoDesenho / 2);
    setWindowIcon(QIcon(QStringLiteral(":/quelvaro.svg")));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    // The window fills its own background, but where the figure covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    leituraDoAngulo = controles.de<QLabel>("Label1");
    leituraDoCosseno = controles.de<QLabel>("Label2");
    leituraDoSeno = controles.de<QLabel>("Label3");
    leituraDaTangente = controles.de<QLabel>("Label8");
    caixaDoPasso = controles.de<QLineEdit>("Edit1");
    caixaDoAngulo = controles.de<QLineEdit>("Edit3");
    setasDoPasso = controles.de<Setas>("UpDown1");
    setasDoIntervalo = controles.de<Setas>("UpDown2");
    relogio = new QTimer(this);
    relogio->setObjectName(QStringLiteral("Timer1"));
    // The interval control's start position is the timer's start interval.
    relogio->setInterval(setasDoIntervalo->posicao());
    relogio->setTimerType(Qt::PreciseTimer);
    circulo = new Circulo(
        {controles.de<Barra>("r_cos"), controles.de<Barra>("r_sen"), controles.de<Barra>("r_tan")},
        this);
    // Beneath every control: the bars lie over it.
    circulo->lower();
    quadro = new QuadroDaAula(this);
    ritmo = new RitmoDaTela(this, relogio);
    graficos = new Graficos({controles.de<Grafico>("Chart3"), controles.de<Grafico>("Chart2"),
                             controles.de<Grafico>("Chart1")},
                            angulosDosPontos, this);
    exportacao = new Exportacao({.widget = this,
                                 .escala = [this] { return controles.escala().fator; },
                                 .dispor = [this](std::optional<double> r) { dispor(r); }},
                                *graficos);
    lembranca = new Lembranca(this, setasDoPasso, setasDoIntervalo, *exportacao);
    criarAcoes(this);
    arredondados = acao("acaoArredondados");
    ligarControles();
    ligarOpcoes();
    criarMenus();
    dispor();
    usarSeparadores(separadoresDe(QLocale::system()));
    centralizarNaTela(frameGeometry().size());
    controles.de<QPushButton>("Button1")->setFocus();
}

void TForm1::ligarControles()
{
    connect(controles.de<QPushButton>("Button1"), &QPushButton::clicked, this,
            &TForm1::Button1Click);
    connect(controles.de<QPushButton>("Button2"), &QPushButton::clicked, this,
            &TForm1::Button2Click);
    connect(controles.de<QPushButton>("Button3"), &QPushButton::clicked, this,
            &TForm1::Button3Click);
    connect(controles.de<QPushButton>("Button4"), &QPushButton::clicked, this,
            &TForm1::Button4Click);
    connect(controles.de<QPushButton>("Button5"), &QPushButton::clicked, this,
            &TForm1::Button5Click);
    // Enter in the angle box shows it, as its button does.
    connect(caixaDoAngulo, &QLineEdit::returnPressed, this, &TForm1::Button4Click);
    connect(setasDoIntervalo, &Setas::mudando, this, &TForm1::UpDown2Changing);
    connect(relogio, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(circulo, &Circulo::arrastado, this, &TForm1::arrastar);
}

// Each option's effect; the arrow keys' shortcuts do not reach a text box, which takes the
// arrows itself: they turn the point where the focus is on a button.
void TForm1::ligarOpcoes()
{
    connect(acao("acaoAngulosNotaveis"), &QAction::toggled, circulo, &Circulo::usarNotaveis);
    // The strip's exact values come and go with them.
    connect(acao("acaoAngulosNotaveis"), &QAction::toggled, this, &TForm1::usarAula);
    connect(acao("acaoTelaCheia"), &QAction::toggled, this, &TForm1::usarTelaCheia);
    const struct
    {
        const char *nome;
        int graus;
        bool grauAGrau;
    } giros[] = {{"acaoGrauSeguinte", 1, false},
                 {"acaoGrauAnterior", -1, false},
                 {"acaoGiroAdiante", grausPorGiroLargo, false},
                 {"acaoGiroAtras", -grausPorGiroLargo, false},
                 {"acaoGrauSeguinteLivre", 1, true},
                 {"acaoGrauAnteriorLivre", -1, true}};
    for (const auto &giro : giros) {
        connect(acao(giro.nome), &QAction::triggered, this,
                [this, giro] { girar(giro.graus, giro.grauAGrau); });
    }
    connect(acao("acaoAcompanhar"), &QAction::toggled, this, &TForm1::acompanharUltimasVoltas);
    connect(caixaDoPasso, &QLineEdit::textChanged, this, &TForm1::acompanharUltimasVoltas);
    connect(acao("acaoGraficosDoAngulo"), &QAction::toggled, this, &TForm1::usarGraficosDoAngulo);
    connect(acao("acaoRadianos"), &QAction::toggled, this, &TForm1::usarRadianos);
    connect(acao("acaoDaltonicos"), &QAction::toggled, this, &TForm1::usarDaltonicos);
    for (const char *nome :
         {"acaoVoltas", "acaoQuadrante", "acaoSimetricos", "acaoSeisRazoes", "acaoArredondados"})
        connect(acao(nome), &QAction::toggled, this, &TForm1::usarAula);
    connect(acao("acaoTextoGrande"), &QAction::toggled, this, &TForm1::usarTextoGrande);
    connect(acao("acaoCopiarJanela"), &QAction::triggered, exportacao, &Exportacao::copiarJanela);
    connect(acao("acaoSalvarImagem"), &QAction::triggered, exportacao, &Exportacao::salvarImagem);
    connect(acao("acaoSalvarDados"), &QAction::triggered, exportacao, &Exportacao::salvarDados);
    connect(acao("acaoAtalhos"), &QAction::triggered, this, &TForm1::mostrarAtalhos);
    connect(acao("acaoMenu"), &QAction::triggered, this, &TForm1::abrirMenuDaFigura);
}

// Made once and opened again: Qt ties a shared action's accessible item to the first menu that
// shows it, so a screen reader would hear nothing of it in a menu made anew.
void TForm1::criarMenus()
{
    menuDoGrafico = new QMenu(this);
    menuDoGrafico->setObjectName(QStringLiteral("MenuDoGrafico"));
    menuDoGrafico->addAction(QStringLiteral("Copiar gráfico"), this,
                             [this] { exportacao->copiarGrafico(graficoDoMenu); });
    menuDoGrafico->addAction(QStringLiteral("Salvar gráfico…"), this,
                             [this] { exportacao->salvarGrafico(graficoDoMenu); });
    menuDoGrafico->addSeparator();
    preencherMenu(menuDoGrafico, this, Opcao::DosGraficos);
    const Graficos::Tres &tres = graficos->todos();
    for (Grafico *grafico : {tres.cosseno, tres.seno, tres.tangente}) {
        connect(grafico, &Grafico::menuPedido, this, [this, grafico](QPoint global) {
            graficoDoMenu = grafico;
            menuDoGrafico->exec(global);
        });
    }
    menuDaFigura = new QMenu(this);
    menuDaFigura->setObjectName(QStringLiteral("menuDaFigura"));
    preencherMenu(menuDaFigura, this, Opcao::DaFigura);
    connect(circulo, &Circulo::menuPedido, this,
            [this](QPoint global) { menuDaFigura->exec(global); });
}

// By the frame: before the window manager has framed the window, the frame is the window.
void TForm1::centralizarNaTela(QSize moldura)
{
    const QRect tela = screen()->geometry();
    move(tela.x() + std::max(0, (tela.width() - moldura.width()) / 2),
         tela.y() + std::max(0, (tela.height() - moldura.height()) / 2));
}

// The whole window, its frame included, within the screen's free area, so that its title bar
// is within reach: a size kept on a larger screen gives way to the largest that fits. The
// frame's own size.
QSize TForm1::caberNaTela()
{
    const QSize bordas = frameGeometry().size() - size();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return frameGeometry().size();
    const QSize cabe =
        size().boundedTo(screen()->availableGeometry().size() - bordas).expandedTo(minimumSize());
    if (cabe != size())
        resize(cabe);
    return cabe + bordas;
}

// The whole design laid out again for the window's size: places, font, pens and borders. Every
// label's height is the design's 13 rows scaled, and above the design's size a line of the
// window's font where that is taller: just above it the outline font of 12 pixels takes 14 rows,
// and 13 cut the foot off the "g" of "Angulo:".
// With large text the font is that of a design 1.5 times the scale, and each caption's width
// its large place's.
void TForm1::dispor(std::optional<double> razaoDePixels)
{
    const Escala escala = Escala::para(size(), desenho());
    const double ampliacao = acao("acaoTextoGrande")->isChecked() ? ampliacaoDoTextoGrande : 1;
    std::vector<Legenda> legendas = controles.legendas();
    for (Legenda &legenda : legendas)
        legenda.largura = static_cast<int>(legenda.largura / ampliacao);
    const double fator = escala.fator * ampliacao;
    setFont(fonteNaEscala(fator, razaoDePixels.value_or(devicePixelRatioF()), legendas));
    const int linha = escala.tamanho(13 * ampliacao);
    const int alturaDosRotulos = fator > 1 ? std::max(linha, fontMetrics().height()) : linha;
    controles.usarEscala(escala, alturaDosRotulos);
    circulo->usarEscala(escala, alturaDosRotulos);
    const QSize semQuadro = desenho() - QSize(0, quadro->altura());
    quadro->usarEscala(escala, alturaDosRotulos, semQuadro.height(), semQuadro.width());
    update();
}

// The design, with large text its readouts' rows under it, and under all the lesson's strip
// where it has rows.
QSize TForm1::desenho() const
{
    const QSize base =
        acao("acaoTextoGrande")->isChecked() ? tamanhoComTextoGrande : tamanhoDoDesenho;
    return base + QSize(0, quadro->altura());
}

// A window of the design's own size grows or shrinks with it, so that the design keeps its
// scale; a maximised or full-screen one lays the design out again in the same room.
void TForm1::ajustarAoDesenho()
{
    const int mais = desenho().height() - alturaDoDesenho;
    alturaDoDesenho = desenho().height();
    if (mais != 0 && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(size() + QSize(0, controles.escala().tamanho(mais)));
    dispor();
}

void TForm1::usarSeparadores(Separadores s)
{
    separadores = s;
    setasDoPasso->usarSeparadores(s);
    setasDoIntervalo->usarSeparadores(s);
    const Graficos::Tres &tres = graficos->todos();
    for (Grafico *grafico : {tres.cosseno, tres.seno, tres.tangente})
        grafico->usarSeparadores(s);
    exportacao->usarSeparadores(s);
    circulo->usarSeparadores(s);
    quadro->usarSeparadores(s);
    escreverLeiturasDeNovo();
}

void TForm1::lembrar(bool doPadrao)
{
    lembranca->lembrar(doPadrao);
}

void TForm1::Timer1Timer()
{
    // While the point is held, the hand turns it, not the timer.
    if (!circulo->segurado())
        tique();
}

void TForm1::tique()
{
    const Avaliacao valores = avaliar(angulo);
    mostrarLeituras(angulo, valores);
    circulo->mostrar(valores, angulo);
    graficos->acrescentar(angulo, valores);
    descreverCursores();
    avancar();
}

void TForm1::mostrarLeituras(std::int32_t anguloMostrado, const Avaliacao &valores)
{
    const Leituras leituras =
        leiturasDe(anguloMostrado, valores, arredondados->isChecked(), separadores);
    controles.escreverLeitura(leituraDoAngulo, leituras.angulo);
    controles.escreverLeitura(leituraDoCosseno, leituras.cosseno);
    controles.escreverLeitura(leituraDoSeno, leituras.seno);
    controles.escreverLeitura(leituraDaTangente, leituras.tangente);
    quadro->mostrar(anguloMostrado, valores);
}

// In the form of the moment; before the first tick there is nothing to write.
void TForm1::escreverLeiturasDeNovo()
{
    if (leituraDoCosseno->text().isEmpty())
        return;
    const std::int32_t mostrado = circulo->anguloMostrado().value_or(0);
    mostrarLeituras(mostrado, avaliar(mostrado));
}

void TForm1::avancar()
{
    if (const auto passo = textoParaInteiro(caixaDoPasso->text()))
        angulo = somarPasso(angulo, *passo);
}

void TForm1::Button1Click()
{
    // Starting a running timer must not restart its countdown.
    if (!relogio->isActive())
        relogio->start();
}

// The last tick's frame, if held back, comes at once.
void TForm1::Button2Click()
{
    relogio->stop();
    ritmo->soltar();
}

void TForm1::UpDown2Changing(int novaPosicao)
{
    if (relogio->interval() != novaPosicao)
        relogio->setInterval(novaPosicao);
}

void TForm1::Button3Click()
{
    limpar();
}

void TForm1::Button4Click()
{
    mostrarAnguloDigitado();
}

void TForm1::Button5Click() const
{
    mostrarMensagem(QStringLiteral("Aula de Quelvaro: o círculo trigonométrico em movimento, com "
                                   "seno, cosseno e tangente."),
                    controles.escala().fator);
}

void TForm1::limpar()
{
    angulo = 0;
    mostrarLeituras(angulo, avaliar(angulo));
    circulo->limpar();
    descreverCursores();
    graficos->limpar();
}

// A text that is not a whole number (in radians: an angle in radians) changes nothing: the
// charts are the class's only record.
void TForm1::mostrarAnguloDigitado()
{
    const bool emRadianos = acao("acaoRadianos")->isChecked();
    const auto valor = emRadianos ? radianosParaGraus(caixaDoAngulo->text(), separadores)
                                  : textoParaInteiro(caixaDoAngulo->text());
    if (!valor) {
        // In radians the forms it takes, which a student cannot guess.
        const QString formas = QStringLiteral("\nEm radianos: π/6, pi/6, 2π, -3π/4 ou 0") +
                               separadores.decimal + QStringLiteral("5236.");
        mostrarMensagem(QStringLiteral("O valor fornecido é inválido!") +
                            (emRadianos ? formas : QString()),
                        controles.escala().fator);
        return;
    }
    limpar();
    angulo = *valor;
    Timer1Timer();
}

// The angle a hand turns from: the one shown, or the one a tick would show next.
std::int32_t TForm1::anguloDeBase() const
{
    return circulo->anguloMostrado().value_or(angulo);
}

// With the notable angles a hand stops only at them, but degree by degree.
bool TForm1::soNosNotaveis(bool grauAGrau) const
{
    return acao("acaoAngulosNotaveis")->isChecked() && !grauAGrau;
}

void TForm1::arrastar(int direcao, bool grauAGrau)
{
    const bool notaveis = soNosNotaveis(grauAGrau);
    const std::int32_t alvo = alvoDoArrasto(anguloDeBase(), direcao, notaveis);
    if (circulo->anguloMostrado() == alvo)
        return;
    percorrerAte(alvo, notaveis);
}

// One turn of the keys: to the next degree, or fifteen; to the next notable angle when they
// are on.
void TForm1::girar(int graus, bool grauAGrau)
{
    angulo = alvoDoGiro(anguloDeBase(), graus, soNosNotaveis(grauAGrau));
    tique();
}

// Every degree from the angle shown to `alvo` is shown as a tick shows it, so that the charts
// trace the way; with `notaveis`, every notable angle on the way.
void TForm1::percorrerAte(std::int32_t alvo, bool notaveis)
{
    const std::optional<std::int32_t> mostrado = circulo->anguloMostrado();
    if (!mostrado) {
        angulo = alvo;
        tique();
        return;
    }
    for (std::int32_t grau = *mostrado; grau != alvo;) {
        grau = seguinteNoCaminho(grau, alvo, notaveis);
        angulo = grau;
        tique();
    }
}

QAction *TForm1::acao(const char *nome) const
{
    return findChild<QAction *>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

// The design scales to the screen; Esc leaves it too.
void TForm1::usarTelaCheia(bool cheia)
{
    acao("acaoTelaCheia")
        ->setShortcuts(cheia ? QList{QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)}
                             : QList{QKeySequence(Qt::Key_F11)});
    setWindowState(cheia ? windowState() | Qt::WindowFullScreen
                         : windowState() & ~Qt::WindowFullScreen);
}

// The charts' marks, and the angle box with its caption, which take radians instead.
void TForm1::usarRadianos(bool ligados)
{
    // A number typed for the other mode would mean another angle.
    caixaDoAngulo->clear();
    graficos->usarRadianos(ligados);
    controles.usarRadianos(ligados, separadores.decimal);
    circulo->usarRadianos(ligados);
    usarAula();
    dispor();
}

// The readouts, the figure and the charts in colours the colour-blind tell apart, and each
// function named where it is drawn.
void TForm1::usarDaltonicos(bool ligados)
{
    const Cores &cores = ligados ? coresParaDaltonicos : coresDoDesenho;
    const std::pair<QLabel *, QRgb> leituras[] = {{leituraDoCosseno, cores.cosseno},
                                                  {leituraDoSeno, cores.seno},
                                                  {leituraDaTangente, cores.tangente}};
    for (const auto &[leitura, cor] : leituras)
        Controles::colorir(leitura, cor);
    circulo->usarCores(cores, ligados);
    quadro->usarCores(cores);
    graficos->usarCores(cores, ligados);
    // The descriptions that name a colour say the colour of the moment.
    controles.usarDaltonicos(ligados);
    const Graficos::Tres &tres = graficos->todos();
    graficos->usarDescricoes(controles.descricaoDe(tres.cosseno), controles.descricaoDe(tres.seno),
                             controles.descricaoDe(tres.tangente));
    descreverCursores();
}

// The lesson's options on the figure and in the strip under the design. A window of its own
// size grows by the strip, so that the design keeps its scale.
void TForm1::usarAula()
{
    const auto ligada = [this](const char *nome) { return acao(nome)->isChecked(); };
    circulo->usarAula({.voltas = ligada("acaoVoltas"),
                       .quadrante = ligada("acaoQuadrante"),
                       .simetricos = ligada("acaoSimetricos"),
                       .seisRazoes = ligada("acaoSeisRazoes")});
    quadro->usarOpcoes({.voltas = ligada("acaoVoltas"),
                        .seisRazoes = ligada("acaoSeisRazoes"),
                        .quadrante = ligada("acaoQuadrante"),
                        .simetricos = ligada("acaoSimetricos"),
                        .notaveis = ligada("acaoAngulosNotaveis"),
                        .arredondadas = ligada("acaoArredondados"),
                        .radianos = ligada("acaoRadianos"),
                        .textoGrande = ligada("acaoTextoGrande")});
    escreverLeiturasDeNovo();
    ajustarAoDesenho();
}

// Every text 1.5 times the design's at the window's scale, the controls in the places that
// make room for them.
void TForm1::usarTextoGrande(bool ligado)
{
    controles.usarLugares(ligado ? lugaresComTextoGrande() : std::span<const Controles::Lugar>(),
                          ligado ? ampliacaoDoTextoGrande : 1);
    circulo->usarTextoGrande(ligado);
    usarAula();
}

void TForm1::usarGraficosDoAngulo(bool ligados)
{
    graficos->usarAngulo(ligados);
    descreverCursores();
}

// Two turns at the step the next ticks take; a step being typed that is not yet a number
// leaves the charts as they are.
void TForm1::acompanharUltimasVoltas()
{
    const auto passo = textoParaInteiro(caixaDoPasso->text());
    if (!passo)
        return;
    graficos->acompanhar(acao("acaoAcompanhar")->isChecked() ? pontosEmDuasVoltas(*passo) : 0);
}

// A screen reader hears where the cursor stands, as the angle's readout says it.
void TForm1::descreverCursores()
{
    graficos->descreverCursores(circulo->anguloMostrado() ? std::optional(leituraDoAngulo->text())
                                                          : std::nullopt);
}

// The keyboard's menu: the figure's, at the figure; the charts never take the focus.
void TForm1::abrirMenuDaFigura()
{
    menuDaFigura->exec(circulo->mapToGlobal(circulo->rect().center()));
}

// The Menu key, wherever the focus is: a button or a box leaves it to the window.
void TForm1::contextMenuEvent(QContextMenuEvent *evento)
{
    if (evento->reason() != QContextMenuEvent::Keyboard) {
        QWidget::contextMenuEvent(evento);
        return;
    }
    abrirMenuDaFigura();
}

// Made anew at each opening: in the window's font of the moment, with the shortcuts the actions
// have then (full screen adds Esc).
void TForm1::mostrarAtalhos()
{
    delete findChild<QDialog *>(QStringLiteral("JanelaDeAtalhos"), Qt::FindDirectChildrenOnly);
    criarJanelaDeAtalhos(this, actions(), font(), controles.escala().fator, lembranca->aviso())
        ->show();
}

// Centred at the first showing. The window manager's frame is known only once it has framed
// the window, which moves it: then it is centred again, by the frame.
void TForm1::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (centralizar != Centralizar::AoMostrar)
        return;
    centralizarNaTela(frameGeometry().size());
    centralizar = Centralizar::PelaMoldura;
}

// The window manager frames the window before it first activates it, and moves it as it does
// unless it is in the screen's corner already.
void TForm1::moveEvent(QMoveEvent *evento)
{
    QWidget::moveEvent(evento);
    centralizarPelaMoldura();
}

void TForm1::centralizarPelaMoldura()
{
    if (centralizar != Centralizar::PelaMoldura || frameGeometry().size() == size())
        return;
    centralizar = Centralizar::Feito;
    centralizarNaTela(caberNaTela());
}

void TForm1::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    dispor();
}

void TForm1::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LocaleChange)
        usarSeparadores(separadoresDe(QLocale::system()));
    if (evento->type() == QEvent::ActivationChange)
        centralizarPelaMoldura();
    // The window manager may leave full screen on its own.
    if (evento->type() == QEvent::WindowStateChange)
        acao("acaoTelaCheia")->setChecked(isFullScreen());
    QWidget::changeEvent(evento);
}

// What the ticks change is painted at the screen's refresh.
bool TForm1::event(QEvent *evento)
{
    if (evento->type() == QEvent::UpdateRequest && ritmo->adiar())
        return true;
    return QWidget::event(evento);
}

// The figure paints itself. A file's viewer smooths each fill's edges apart, and where two meet
// inside one of its pixels the page shows through: in a file the background is one fill beneath
// the figure.
void TForm1::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    const QRegion fundo = pintaComoATela(p, devicePixelRatioF())
                              ? evento->region().subtracted(circulo->geometry())
                              : QRegion(evento->rect());
    for (const QRect &r : fundo)
        p.fillRect(r, palette().window());
}
