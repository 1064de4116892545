#include "unPrincipal.h"

#include "angulo.h"
#include "barra.h"
#include "conversao.h"
#include "fonte.h"
#include "grafico.h"
#include "mensagem.h"
#include "pintaComoATela.h"
#include "radianos.h"
#include "setas.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr QSize tamanhoDoDesenho(792, 551);

const QColor azul(0, 0, 255);
const QColor vermelho(255, 0, 0);
const QColor verde(0, 128, 0);

// What each readout is, for its accessible name.
const QString grandezaAngulo = QStringLiteral("Ângulo");
const QString grandezaCosseno = QStringLiteral("Cosseno");
const QString grandezaSeno = QStringLiteral("Seno");
const QString grandezaTangente = QStringLiteral("Tangente");

// The three charts take the same gestures.
const QString dicaDoGrafico =
    QStringLiteral("Arraste para baixo e à direita para ampliar, noutra direção para desfazer; "
                   "botão direito: menu, arraste com ele para mover; Ctrl+G: em função do ângulo");

} // namespace

TForm1::TForm1(QWidget *pai) : QWidget(pai)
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
    // The window fills its own background, but where the figure's picture covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    criarControles();
    aplicarEscala();
    usarSeparadores(separadoresDe(QLocale::system()));
    ligarEventos();
    criarAcoesDeManuseio();
    criarMenus();
    definirOrdemDeTabulacao();
    centralizarNaTela();
    Button1->setFocus();
}

// Every control, in creation order, with all its definition says of it.
void TForm1::criarControles()
{
    Label1 =
        criarRotulo(this, {.nome = "Label1",
                           .lugar = {176, 440, 3, 13},
                           .nomeAcessivel = grandezaAngulo,
                           .descricao = QStringLiteral("O ângulo mostrado, em graus e radianos")});
    Label2 = criarRotulo(this, {.nome = "Label2",
                                .lugar = {176, 456, 3, 13},
                                .cor = azul,
                                .nomeAcessivel = grandezaCosseno,
                                .descricao = QStringLiteral("O cosseno do ângulo mostrado")});
    Label3 = criarRotulo(this, {.nome = "Label3",
                                .lugar = {176, 472, 3, 13},
                                .cor = vermelho,
                                .nomeAcessivel = grandezaSeno,
                                .descricao = QStringLiteral("O seno do ângulo mostrado")});
    Label4 = criarRotulo(this, {.nome = "Label4",
                                .lugar = {128, 440, 36, 13},
                                .texto = QStringLiteral("Angulo:"),
                                .descricao = QStringLiteral("Título")});
    Label5 = criarRotulo(this, {.nome = "Label5",
                                .lugar = {128, 456, 21, 13},
                                .texto = QStringLiteral("Cos:"),
                                .descricao = QStringLiteral("Título")});
    Label6 = criarRotulo(this, {.nome = "Label6",
                                .lugar = {128, 472, 22, 13},
                                .texto = QStringLiteral("Sen:"),
                                .descricao = QStringLiteral("Título")});
    r_cos = definir(
        new Barra(azul, this),
        {.nome = "r_cos",
         .lugar = {1, 1, 0, 0},
         .nomeAcessivel = QStringLiteral("Barra do cosseno"),
         .descricao = QStringLiteral("Azul, sobre o eixo horizontal, do centro ao pé do ponto")});
    r_sen = definir(new Barra(vermelho, this),
                    {.nome = "r_sen",
                     .lugar = {1, 1, 0, 0},
                     .nomeAcessivel = QStringLiteral("Barra do seno"),
                     .descricao = QStringLiteral(
                         "Vermelha, sobre o eixo vertical, do centro à altura do ponto")});
    Label7 = criarRotulo(this, {.nome = "Label7",
                                .lugar = {128, 488, 22, 13},
                                .texto = QStringLiteral("Tan:"),
                                .descricao = QStringLiteral("Título")});
    Label8 = criarRotulo(this, {.nome = "Label8",
                                .lugar = {176, 488, 3, 13},
                                .cor = verde,
                                .nomeAcessivel = grandezaTangente,
                                .descricao = QStringLiteral("A tangente do ângulo mostrado")});
    r_tan = definir(
        new Barra(verde, this),
        {.nome = "r_tan",
         .lugar = {1, 1, 0, 0},
         .nomeAcessivel = QStringLiteral("Barra da tangente"),
         .descricao = QStringLiteral("Verde, sobre a reta tangente ao círculo no lado direito")});
    Label9 = criarRotulo(this, {.nome = "Label9",
                                .lugar = {304, 472, 31, 13},
                                .texto = QStringLiteral("Inc. (°)"),
                                .descricao = QStringLiteral("Título")});
    Label10 = criarRotulo(this, {.nome = "Label10",
                                 .lugar = {352, 472, 40, 13},
                                 .texto = QStringLiteral("Inc. (ms)"),
                                 .descricao = QStringLiteral("Título")});
    Button1 = criarBotao(
        this, {.nome = "Button1",
               .lugar = {8, 440, 75, 25},
               .texto = QStringLiteral("Iniciar"),
               .descricao = QStringLiteral("Inicia a animação"),
               .tabulacao = 0,
               .dica = QStringLiteral("Inicia a animação: o raio gira um passo a cada intervalo")});
    Button2 = criarBotao(this, {.nome = "Button2",
                                .lugar = {8, 472, 75, 25},
                                .texto = QStringLiteral("Parar"),
                                .descricao = QStringLiteral("Para a animação"),
                                .tabulacao = 1,
                                .dica = QStringLiteral("Para a animação")});
    Chart2 = definir(
        new Grafico(QStringLiteral("Series2"), vermelho, Funcao::Seno, 1, angulosDosPontos, this),
        {.nome = "Chart2",
         .lugar = {448, 184, 336, 180},
         .nomeAcessivel = QStringLiteral("Gráfico do seno"),
         .descricao = QStringLiteral("O seno de cada ângulo mostrado, em vermelho"),
         .dica = dicaDoGrafico});
    Chart3 = definir(
        new Grafico(QStringLiteral("Series1"), azul, Funcao::Cosseno, 1, angulosDosPontos, this),
        {.nome = "Chart3",
         .lugar = {448, 0, 336, 180},
         .nomeAcessivel = QStringLiteral("Gráfico do cosseno"),
         .descricao = QStringLiteral("O cosseno de cada ângulo mostrado, em azul"),
         .dica = dicaDoGrafico});
    Chart1 = definir(
        new Grafico(QStringLiteral("Series3"), verde, Funcao::Tangente, 20, angulosDosPontos, this),
        {.nome = "Chart1",
         .lugar = {448, 368, 336, 180},
         .nomeAcessivel = QStringLiteral("Gráfico da tangente"),
         .descricao = QStringLiteral("A tangente de cada ângulo mostrado, em verde"),
         .dica = dicaDoGrafico});
    Button3 =
        criarBotao(this, {.nome = "Button3",
                          .lugar = {328, 440, 75, 25},
                          .texto = QStringLiteral("Limpar"),
                          .descricao = QStringLiteral("Volta a zero graus e apaga os gráficos"),
                          .tabulacao = 2,
                          .dica = QStringLiteral("Volta a zero grau e apaga os gráficos")});
    Edit1 = criarCaixaDeLeitura(
        this, {.nome = "Edit1",
               .lugar = {304, 488, 25, 21},
               .nomeAcessivel = QStringLiteral("Passo em graus"),
               .descricao =
                   QStringLiteral("Graus somados a cada passo; setas para cima e para baixo mudam"),
               .tabulacao = 3,
               .dica = QStringLiteral("O passo em graus; setas para cima e para baixo ou a roda "
                                      "mudam, Page Up e Page Down dez vezes mais")});
    UpDown1 =
        definir(new Setas(Edit1, {.minimo = -10, .maximo = 10, .incremento = 1, .posicao = 1},
                          QStringLiteral("o passo"), this),
                {.nome = "UpDown1",
                 .lugar = {329, 488, 16, 21},
                 .nomeAcessivel = QStringLiteral("Setas do passo"),
                 .descricao = QStringLiteral("Aumentam ou diminuem o passo"),
                 .dica = QStringLiteral("Aumentam ou diminuem o passo; pressionadas, repetem")});
    Edit2 = criarCaixaDeLeitura(
        this,
        {.nome = "Edit2",
         .lugar = {352, 488, 33, 21},
         .nomeAcessivel = QStringLiteral("Intervalo em milissegundos"),
         .descricao = QStringLiteral("Tempo entre os passos; setas para cima e para baixo mudam"),
         .tabulacao = 4,
         .dica = QStringLiteral("O intervalo em milissegundos; setas para cima e para baixo ou a "
                                "roda mudam, Page Up e Page Down dez vezes mais")});
    UpDown2 = definir(
        new Setas(Edit2, {.minimo = 10, .maximo = 1000, .incremento = 10, .posicao = 100},
                  QStringLiteral("o intervalo"), this),
        {.nome = "UpDown2",
         .lugar = {385, 488, 16, 21},
         .nomeAcessivel = QStringLiteral("Setas do intervalo"),
         .descricao = QStringLiteral("Aumentam ou diminuem o intervalo"),
         .dica = QStringLiteral("Aumentam ou diminuem o intervalo; pressionadas, repetem")});
    Panel1 = definir(new QFrame(this),
                     {.nome = "Panel1",
                      .lugar = {8, 512, 305, 33},
                      .nomeAcessivel = QStringLiteral("Escolha de ângulo"),
                      .descricao = QStringLiteral("Digite um ângulo em graus e mostre-o")});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Label11 = criarRotulo(Panel1, {.nome = "Label11",
                                   .lugar = {8, 8, 139, 13},
                                   .texto = QStringLiteral("Escolha um ângulo em graus:"),
                                   .descricao = QStringLiteral("Título")});
    Button4 = criarBotao(
        Panel1, {.nome = "Button4",
                 .lugar = {224, 8, 75, 20},
                 .texto = QStringLiteral("Mostrar!"),
                 .descricao = QStringLiteral("Mostra o ângulo digitado"),
                 .tabulacao = 5,
                 .dica = QStringLiteral("Mostra o ângulo digitado; Enter na caixa faz o mesmo")});
    Edit3 = criarCaixa(
        Panel1, {.nome = "Edit3",
                 .lugar = {152, 8, 49, 21},
                 .nomeAcessivel = QStringLiteral("Ângulo em graus"),
                 .descricao = QStringLiteral("Um número inteiro de graus para mostrar"),
                 .tabulacao = 6,
                 .dica = QStringLiteral("Digite um ângulo inteiro em graus; Enter o mostra")});
    Button5 = criarBotao(this, {.nome = "Button5",
                                .lugar = {328, 512, 75, 33},
                                .texto = QStringLiteral("Sobre..."),
                                .descricao = QStringLiteral("Sobre o programa"),
                                .tabulacao = 7,
                                .dica = QStringLiteral("Sobre o programa")});
    // The exact values of a notable angle, in the figure's corner that nothing else reaches.
    LabelAnguloExato =
        criarRotulo(this, {.nome = "LabelAnguloExato",
                           .lugar = {4, 4, 3, 13},
                           .cor = Figura::corDoArco,
                           .descricao = QStringLiteral("O ângulo mostrado como múltiplo de π")});
    LabelCossenoExato =
        criarRotulo(this, {.nome = "LabelCossenoExato",
                           .lugar = {4, 17, 3, 13},
                           .cor = azul,
                           .descricao = QStringLiteral("O valor exato do cosseno")});
    LabelSenoExato = criarRotulo(this, {.nome = "LabelSenoExato",
                                        .lugar = {4, 30, 3, 13},
                                        .cor = vermelho,
                                        .descricao = QStringLiteral("O valor exato do seno")});
    LabelTangenteExata =
        criarRotulo(this, {.nome = "LabelTangenteExata",
                           .lugar = {4, 43, 3, 13},
                           .cor = verde,
                           .descricao = QStringLiteral("O valor exato da tangente")});
    for (QLabel *exato : {LabelAnguloExato, LabelCossenoExato, LabelSenoExato, LabelTangenteExata})
        exato->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval control's start position is the timer's start interval.
    Timer1->setInterval(UpDown2->posicao());
    Timer1->setTimerType(Qt::PreciseTimer);
}

// What every control takes from its definition, whatever its kind.
template <class T> T *TForm1::definir(T *controle, const Definicao &d)
{
    controle->setObjectName(QLatin1String(d.nome));
    controle->setGeometry(escala.naJanela(d.lugar));
    if (!d.nomeAcessivel.isEmpty())
        controle->setAccessibleName(d.nomeAcessivel);
    controle->setAccessibleDescription(d.descricao);
    controle->setToolTip(d.dica);
    controle->setFocusPolicy(d.tabulacao < 0 ? Qt::NoFocus : Qt::StrongFocus);
    controles.push_back({controle, d, d.lugar});
    return controle;
}

QLabel *TForm1::criarRotulo(QWidget *pai, const Definicao &d)
{
    auto *rotulo = definir(new QLabel(pai), d);
    rotulo->setTextFormat(Qt::PlainText);
    // Opaque, as the design's labels are: the window colour fills around the text.
    rotulo->setAutoFillBackground(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, d.cor);
    rotulo->setPalette(paleta);
    escrever(rotulo, d.texto);
    return rotulo;
}

QPushButton *TForm1::criarBotao(QWidget *pai, const Definicao &d)
{
    auto *botao = definir(new QPushButton(d.texto, pai), d);
    // Enter presses the focused button, as Space does; no button is the window's default.
    botao->setAutoDefault(true);
    return botao;
}

QLineEdit *TForm1::criarCaixa(QWidget *pai, const Definicao &d)
{
    return definir(new QLineEdit(d.texto, pai), d);
}

// Changed only by its arrows, and shaded as a read-only box is.
QLineEdit *TForm1::criarCaixaDeLeitura(QWidget *pai, const Definicao &d)
{
    QLineEdit *caixa = criarCaixa(pai, d);
    caixa->setReadOnly(true);
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    caixa->setPalette(paleta);
    return caixa;
}

// An action of the window, so that its shortcut works wherever the focus is; a text box that
// takes the same keys (the arrows, Ctrl+C in the angle's box) keeps them, as Qt lets a line edit
// claim them first.
QAction *TForm1::criarAcao(const char *nome, const QString &texto,
                           const QList<QKeySequence> &atalhos)
{
    auto *acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    acao->setShortcuts(atalhos);
    // Menus show the shortcut beside the text.
    acao->setShortcutVisibleInContextMenu(true);
    addAction(acao);
    return acao;
}

void TForm1::ligarEventos()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // Enter in the angle box shows it, as its button does.
    connect(Edit3, &QLineEdit::returnPressed, this, &TForm1::Button4Click);
    connect(UpDown2, &Setas::mudando, this, &TForm1::UpDown2Changing);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::definirOrdemDeTabulacao()
{
    std::vector<const Controle *> caminho;
    for (const Controle &c : controles) {
        if (c.definicao.tabulacao >= 0)
            caminho.push_back(&c);
    }
    std::sort(caminho.begin(), caminho.end(), [](const Controle *a, const Controle *b) {
        return a->definicao.tabulacao < b->definicao.tabulacao;
    });
    for (std::size_t i = 1; i < caminho.size(); ++i)
        setTabOrder(caminho[i - 1]->widget, caminho[i]->widget);
}

void TForm1::centralizarNaTela()
{
    const QRect tela = screen()->geometry();
    const QSize moldura = frameGeometry().size();
    move(tela.x() + std::max(0, (tela.width() - moldura.width()) / 2),
         tela.y() + std::max(0, (tela.height() - moldura.height()) / 2));
}

// The whole design laid out again for the window's size: places, font, pens and borders.
void TForm1::aplicarEscala(std::optional<double> razaoDePixels)
{
    escala = Escala::para(size(), tamanhoDoDesenho);
    std::vector<Legenda> legendas;
    for (const Controle &c : controles) {
        if (qobject_cast<QLabel *>(c.widget) && !c.definicao.texto.isEmpty())
            legendas.push_back({c.definicao.texto, c.definicao.lugar.width()});
    }
    setFont(fonteNaEscala(escala.fator, razaoDePixels.value_or(devicePixelRatioF()), legendas));
    alturaDosRotulos = escala.fator > 1 ? std::max(escala.tamanho(13), fontMetrics().height())
                                        : escala.tamanho(13);
    larguras.clear();
    const int borda = std::max(1, escala.tamanho(1));
    for (const Controle &c : controles) {
        c.widget->setGeometry(c.widget->parentWidget() == this ? escala.naJanela(c.lugar)
                                                               : escala.dentro(c.lugar));
        if (auto *rotulo = qobject_cast<QLabel *>(c.widget))
            escrever(rotulo, rotulo->text());
    }
    for (Barra *barra : {r_cos, r_sen, r_tan})
        barra->usarBorda(borda);
    Panel1->setLineWidth(borda);
    for (Setas *setas : {UpDown1, UpDown2})
        setas->usarEscala(escala.fator);
    for (Grafico *grafico : {Chart1, Chart2, Chart3})
        grafico->escalar(escala.fator, font());
    update();
}

TForm1::Controle &TForm1::controleDe(const QWidget *widget)
{
    return *std::find_if(controles.begin(), controles.end(),
                         [widget](const Controle &c) { return c.widget == widget; });
}

// A control that moves while the program runs (a bar) keeps its place in the design. Qt takes
// even an unchanged geometry as a change, and works out again what the window's children cover.
void TForm1::colocar(QWidget *controle, const QRect &lugar)
{
    controleDe(controle).lugar = lugar;
    if (const QRect naJanela = escala.naJanela(lugar); controle->geometry() != naJanela)
        controle->setGeometry(naJanela);
}

// Labels size themselves to their text; an empty one keeps a width of 3. Most new texts keep
// the width, and resizing to the same size costs as a change would.
void TForm1::escrever(QLabel *rotulo, const QString &texto)
{
    rotulo->setText(texto);
    const QSize tamanho(std::max(escala.tamanho(3), larguraDoTexto(rotulo, texto)),
                        alturaDosRotulos);
    if (rotulo->size() != tamanho)
        rotulo->resize(tamanho);
}

// As the radius turns, the readouts come back to the same texts: each is measured once. Its gain
// is about 1 us of a tick of 190, below what bench_tick's tick_us and cpu_share can tell; under
// perf, text shaping takes 2.9% of a tick's samples with it and 3.8% without. A day of odd steps
// brings more texts than a lesson, so the widths start afresh past a few revolutions' worth.
int TForm1::larguraDoTexto(const QLabel *rotulo, const QString &texto)
{
    if (larguras.size() > 8192)
        larguras.clear();
    auto largura = larguras.constFind(texto);
    if (largura == larguras.constEnd())
        largura = larguras.insert(texto, rotulo->fontMetrics().horizontalAdvance(texto));
    return *largura;
}

// A readout also carries what it is, so that a screen reader says "Cosseno: 0,5".
void TForm1::escreverLeitura(QLabel *rotulo, const QString &grandeza, const QString &texto)
{
    escrever(rotulo, texto);
    rotulo->setAccessibleName(grandeza + QStringLiteral(": ") + texto);
}

void TForm1::usarSeparadores(Separadores s)
{
    separadores = s;
    UpDown1->usarSeparadores(s);
    UpDown2->usarSeparadores(s);
    for (Grafico *grafico : {Chart1, Chart2, Chart3})
        grafico->usarSeparadores(s);
}

void TForm1::Timer1Timer()
{
    // While the point is held, the hand turns it, not the timer.
    if (!arrastando)
        tique();
}

void TForm1::tique()
{
    const Avaliacao valores = avaliar(angulo);
    mostrarLeituras(leiturasDe(angulo, valores, separadores));
    mostrarFigura(valores);
    acrescentarPontos(valores);
    descreverCursores();
    avancar();
}

void TForm1::mostrarLeituras(const Leituras &leituras)
{
    escreverLeitura(Label1, grandezaAngulo, leituras.angulo);
    escreverLeitura(Label2, grandezaCosseno, leituras.cosseno);
    escreverLeitura(Label3, grandezaSeno, leituras.seno);
    escreverLeitura(Label8, grandezaTangente, leituras.tangente);
}

void TForm1::mostrarFigura(const Avaliacao &valores)
{
    const Figura::Desvios desvios = Figura::desviosDe(valores);
    const Figura::Barras barras = Figura::barrasPara(desvios);
    colocar(r_cos, barras.cosseno);
    colocar(r_sen, barras.seno);
    colocar(r_tan, barras.tangente);
    update(figura.mostrar(desvios, angulo, escala));
    anguloMostrado = angulo;
    mostrarValoresExatos();
}

// The static figure again, with the pen the last tick left, and no bars.
void TForm1::limparFigura()
{
    for (Barra *barra : {r_cos, r_sen, r_tan})
        colocar(barra, {controleDe(barra).lugar.topLeft(), QSize()});
    update(figura.limpar(escala));
    anguloMostrado.reset();
    mostrarValoresExatos();
    descreverCursores();
}

void TForm1::acrescentarPontos(const Avaliacao &valores)
{
    // A pole the step passes over breaks the tangent's line as one it lands on does.
    const bool poloPassado =
        !angulosDosPontos.vazio() && poloEntre(angulosDosPontos.ultimo(), angulo);
    angulosDosPontos.acrescentar(angulo);
    Chart3->acrescentar(static_cast<double>(valores.cosseno));
    Chart2->acrescentar(static_cast<double>(valores.seno));
    // At a pole the value is kept, but the line breaks there.
    const Juncao juncao = !valores.tangenteDefinida ? Juncao::Lacuna
                          : poloPassado             ? Juncao::CortadoDoAnterior
                                                    : Juncao::Ligado;
    Chart1->acrescentar(static_cast<double>(valores.tangente), juncao);
}

void TForm1::limparGraficos()
{
    angulosDosPontos.limpar();
    Chart3->limpar();
    Chart2->limpar();
    Chart1->limpar();
}

void TForm1::avancar()
{
    if (const auto passo = textoParaInteiro(Edit1->text()))
        angulo = somarPasso(angulo, *passo);
}

void TForm1::Button1Click()
{
    // Starting a running timer must not restart its countdown.
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::Button2Click()
{
    Timer1->stop();
}

void TForm1::UpDown2Changing(int novaPosicao)
{
    if (Timer1->interval() != novaPosicao)
        Timer1->setInterval(novaPosicao);
}

void TForm1::Button3Click()
{
    angulo = 0;
    mostrarLeituras(leiturasDe(angulo, avaliar(angulo), separadores));
    limparFigura();
    limparGraficos();
}

// A text that is not a whole number (in radians: an angle in radians) changes nothing: the
// charts are the class's only record.
void TForm1::Button4Click()
{
    const auto valor = acaoRadianos->isChecked() ? radianosParaGraus(Edit3->text(), separadores)
                                                 : textoParaInteiro(Edit3->text());
    if (!valor) {
        mostrarMensagem(QStringLiteral("O valor fornecido é inválido!"), escala.fator);
        return;
    }
    Button3Click();
    angulo = *valor;
    Timer1Timer();
}

void TForm1::Button5Click() const
{
    mostrarMensagem(QStringLiteral("Aula de Quelvaro: o círculo trigonométrico em movimento, com "
                                   "seno, cosseno e tangente."),
                    escala.fator);
}

// Centred at the first showing. The window manager's frame is known only once it has framed
// the window, which moves it: then it is centred again, by the frame.
void TForm1::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (centralizar != Centralizar::AoMostrar)
        return;
    centralizarNaTela();
    centralizar = Centralizar::PelaMoldura;
}

void TForm1::moveEvent(QMoveEvent *evento)
{
    QWidget::moveEvent(evento);
    if (centralizar != Centralizar::PelaMoldura || frameGeometry().size() == size())
        return;
    centralizar = Centralizar::Feito;
    centralizarNaTela();
}

void TForm1::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    aplicarEscala();
}

void TForm1::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LocaleChange)
        usarSeparadores(separadoresDe(QLocale::system()));
    // The window manager may leave full screen on its own.
    if (evento->type() == QEvent::WindowStateChange)
        acaoTelaCheia->setChecked(isFullScreen());
    QWidget::changeEvent(evento);
}

void TForm1::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    const QRect regiao = Figura::regiao(escala);
    // Beyond the figure the window's own background is all there is. A file's viewer smooths
    // each fill's edges apart, and where two meet inside one of its pixels the page shows
    // through: there the background is one fill beneath the figure.
    const QRegion fundo = pintaComoATela(p, devicePixelRatioF())
                              ? evento->region().subtracted(regiao)
                              : QRegion(evento->rect());
    for (const QRect &r : fundo)
        p.fillRect(r, palette().window());
    if (const QRegion naFigura = evento->region() & regiao; !naFigura.isEmpty())
        FormPaint(p, naFigura);
}

Figura::Aparencia TForm1::aparencia() const
{
    return {.fundo = palette().color(QPalette::Window),
            .fonte = font(),
            .razaoDePixels = devicePixelRatioF()};
}

void TForm1::FormPaint(QPainter &p, const QRegion &parte)
{
    figura.pintar(p, parte, escala, aparencia());
}
