/*
 * Runs a window that moves a point around the trigonometric circle. A timer tick evaluates the
 * current angle, writes it to the readouts, the bars and the figure, adds a point to each of the
 * three charts, and then advances the angle by the step in Edit1. The buttons start and stop the
 * timer, clear everything back to zero, or show a typed angle through that same tick. Painting is
 * separate: a tick leaves the point and the pen's width in members and asks for a repaint, and
 * FormPaint draws from those.
 */
#include "unPrincipal.h"

#include "angulo.h"
#include "barra.h"
#include "conversao.h"
#include "formatos.h"
#include "grafico.h"
#include "mensagem.h"
#include "setas.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The figure's fixed geometry, in window pixels.
constexpr QPoint centro(220, 220);
// truncarEmPixels has the same 200 written out; the two must change together, or the bars and the
// point leave the circle.
constexpr int raio = 200;
// Stops where the charts begin (x 448) and the controls begin (y 440), so a tick's repaint request
// leaves them out.
constexpr QRect regiaoDaFigura(0, 0, 448, 440);
constexpr int espessuraDaBarra = 6;

const QColor azul(0, 0, 255);
const QColor vermelho(255, 0, 0);
const QColor verde(0, 128, 0);

// Labels size themselves to their text; an empty one keeps a width of 3.
void escrever(QLabel *rotulo, const QString &texto)
{
    rotulo->setText(texto);
    rotulo->resize(std::max(3, rotulo->fontMetrics().horizontalAdvance(texto)), 13);
}

// A readout also carries what it is, so that a screen reader says "Cosseno: 0,5".
void escreverLeitura(QLabel *rotulo, const QString &grandeza, const QString &texto)
{
    escrever(rotulo, texto);
    rotulo->setAccessibleName(grandeza + QStringLiteral(": ") + texto);
}

void descrever(QWidget *controle, const QString &nome, const QString &descricao)
{
    // An empty name is not set, so that buttons and captions go by the text they show.
    if (!nome.isEmpty())
        controle->setAccessibleName(nome);
    controle->setAccessibleDescription(descricao);
}

QLabel *criarRotulo(QWidget *pai, const char *nome, QPoint lugar, const QString &texto,
                    QColor cor = Qt::black)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setAutoFillBackground(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    rotulo->move(lugar);
    escrever(rotulo, texto);
    return rotulo;
}

QPushButton *criarBotao(QWidget *pai, const char *nome, QRect lugar, const QString &texto)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(lugar);
    // Enter presses the focused button, as Space does; no button is the window's default.
    botao->setAutoDefault(true);
    return botao;
}

QLineEdit *criarCaixa(QWidget *pai, const char *nome, QRect lugar, const QString &texto)
{
    auto *caixa = new QLineEdit(texto, pai);
    caixa->setObjectName(QLatin1String(nome));
    caixa->setGeometry(lugar);
    return caixa;
}

QLineEdit *criarCaixaSomenteLeitura(QWidget *pai, const char *nome, QRect lugar)
{
    QLineEdit *caixa = criarCaixa(pai, nome, lugar, QString());
    // Read-only keeps the user from typing but not the program from setting the text; the button's
    // colour makes the box look that way.
    caixa->setReadOnly(true);
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    caixa->setPalette(paleta);
    return caixa;
}

// Drops the fraction towards zero: 0.766 gives 153 and -0.766 gives -153, so bars of opposite sign
// are equally long. For whole degrees the largest tangent, 57.29 at 89 degrees, gives 11457, well
// within an int.
int truncarEmPixels(long double valor)
{
    return static_cast<int>(valor * 200);
}

// The window was laid out for MS Sans Serif. Debian's fonts-wine has a font of that name with its
// metrics, outside fontconfig's folders; without it Qt falls back to another sans.
QFont fonteDaJanela()
{
    // Loaded once per process, however many windows are made.
    [[maybe_unused]] static const int carregada = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(11);
    return fonte;
}

} // namespace

// criarControles must run before the three calls after it, which use the pointers it sets, and
// before the focus goes to Button1.
TForm1::TForm1(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Aula de Quelvaro"));
    setFixedSize(792, 551);
    // Set before any label exists, because `escrever` sizes a label by the metrics of the font it
    // has at that moment.
    setFont(fonteDaJanela());
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);

    lerSeparadores();
    criarControles();
    descreverControles();
    ligarEventos();
    definirOrdemDeTabulacao();
    centralizarNaTela();
    Button1->setFocus();
}

// Each control gets the window or the panel as its parent, which deletes it, so nothing here is
// deleted by hand.
void TForm1::criarControles()
{
    Label1 = criarRotulo(this, "Label1", {176, 440}, {});
    Label2 = criarRotulo(this, "Label2", {176, 456}, {}, azul);
    Label3 = criarRotulo(this, "Label3", {176, 472}, {}, vermelho);
    Label4 = criarRotulo(this, "Label4", {128, 440}, QStringLiteral("Angulo:"));
    Label5 = criarRotulo(this, "Label5", {128, 456}, QStringLiteral("Cos:"));
    Label6 = criarRotulo(this, "Label6", {128, 472}, QStringLiteral("Sen:"));
    r_cos = new Barra(QStringLiteral("r_cos"), azul, this);
    r_sen = new Barra(QStringLiteral("r_sen"), vermelho, this);
    Label7 = criarRotulo(this, "Label7", {128, 488}, QStringLiteral("Tan:"));
    Label8 = criarRotulo(this, "Label8", {176, 488}, {}, verde);
    r_tan = new Barra(QStringLiteral("r_tan"), verde, this);
    Label9 = criarRotulo(this, "Label9", {304, 472}, QStringLiteral("Inc. (°)"));
    Label10 = criarRotulo(this, "Label10", {352, 472}, QStringLiteral("Inc. (ms)"));
    Button1 = criarBotao(this, "Button1", {8, 440, 75, 25}, QStringLiteral("Iniciar"));
    Button2 = criarBotao(this, "Button2", {8, 472, 75, 25}, QStringLiteral("Parar"));

    // The charts' numbers do not follow their places: from the top down, Chart3 takes the cosine,
    // Chart2 the sine and Chart1 the tangent, the order acrescentarPontos also uses.
    Chart2 = new Grafico(QStringLiteral("Chart2"), QStringLiteral("Series2"), vermelho, 1, this);
    Chart2->setGeometry(448, 184, 336, 180);
    Chart3 = new Grafico(QStringLiteral("Chart3"), QStringLiteral("Series1"), azul, 1, this);
    Chart3->setGeometry(448, 0, 336, 180);
    Chart1 = new Grafico(QStringLiteral("Chart1"), QStringLiteral("Series3"), verde, 20, this);
    Chart1->setGeometry(448, 368, 336, 180);

    Button3 = criarBotao(this, "Button3", {328, 440, 75, 25}, QStringLiteral("Limpar"));
    Edit1 = criarCaixaSomenteLeitura(this, "Edit1", {304, 488, 25, 21});
    UpDown1 = new Setas(QStringLiteral("UpDown1"), Edit1, {-10, 10, 1, 1}, this);
    UpDown1->setGeometry(329, 488, 16, 21);
    Edit2 = criarCaixaSomenteLeitura(this, "Edit2", {352, 488, 33, 21});
    UpDown2 = new Setas(QStringLiteral("UpDown2"), Edit2, {10, 1000, 10, 100}, this);
    UpDown2->setGeometry(385, 488, 16, 21);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 512, 305, 33);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // Children of the panel are placed from its corner: Button4 at (224, 8) appears at (232, 520)
    // in the window.
    Label11 = criarRotulo(Panel1, "Label11", {8, 8}, QStringLiteral("Escolha um ângulo em graus:"));
    Button4 = criarBotao(Panel1, "Button4", {224, 8, 75, 20}, QStringLiteral("Mostrar!"));
    Edit3 = criarCaixa(Panel1, "Edit3", {152, 8, 49, 21}, {});

    Button5 = criarBotao(this, "Button5", {328, 512, 75, 33}, QStringLiteral("Sobre..."));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Sets the starting period without starting the timer, which waits for Button1Click;
    // UpDown2Changing replaces the period later.
    Timer1->setInterval(100);
    // Qt's default coarse timer may be off by 5% of the interval, which would make the steps
    // uneven.
    Timer1->setTimerType(Qt::PreciseTimer);
}

// The names given to the four readouts must match those in mostrarLeituras, where escreverLeitura
// replaces them with the name and the value together.
void TForm1::descreverControles()
{
    descrever(this, {}, QStringLiteral("Círculo trigonométrico animado"));
    descrever(Label1, QStringLiteral("Ângulo"),
              QStringLiteral("O ângulo mostrado, em graus e radianos"));
    descrever(Label2, QStringLiteral("Cosseno"), QStringLiteral("O cosseno do ângulo mostrado"));
    descrever(Label3, QStringLiteral("Seno"), QStringLiteral("O seno do ângulo mostrado"));
    descrever(Label8, QStringLiteral("Tangente"), QStringLiteral("A tangente do ângulo mostrado"));
    for (QLabel *titulo : {Label4, Label5, Label6, Label7, Label9, Label10, Label11})
        descrever(titulo, {}, QStringLiteral("Título"));
    descrever(r_cos, QStringLiteral("Barra do cosseno"),
              QStringLiteral("Azul, sobre o eixo horizontal, do centro ao pé do ponto"));
    descrever(r_sen, QStringLiteral("Barra do seno"),
              QStringLiteral("Vermelha, sobre o eixo vertical, do centro à altura do ponto"));
    descrever(r_tan, QStringLiteral("Barra da tangente"),
              QStringLiteral("Verde, sobre a reta tangente ao círculo no lado direito"));
    descrever(Button1, {}, QStringLiteral("Inicia a animação"));
    descrever(Button2, {}, QStringLiteral("Para a animação"));
    descrever(Button3, {}, QStringLiteral("Volta a zero graus e apaga os gráficos"));
    descrever(Button4, {}, QStringLiteral("Mostra o ângulo digitado"));
    descrever(Button5, {}, QStringLiteral("Sobre o programa"));
    descrever(Edit1, QStringLiteral("Passo em graus"),
              QStringLiteral("Graus somados a cada passo; setas para cima e para baixo mudam"));
    descrever(Edit2, QStringLiteral("Intervalo em milissegundos"),
              QStringLiteral("Tempo entre os passos; setas para cima e para baixo mudam"));
    descrever(Edit3, QStringLiteral("Ângulo em graus"),
              QStringLiteral("Um número inteiro de graus para mostrar"));
    descrever(UpDown1, QStringLiteral("Setas do passo"),
              QStringLiteral("Aumentam ou diminuem o passo"));
    descrever(UpDown2, QStringLiteral("Setas do intervalo"),
              QStringLiteral("Aumentam ou diminuem o intervalo"));
    descrever(Panel1, QStringLiteral("Escolha de ângulo"),
              QStringLiteral("Digite um ângulo em graus e mostre-o"));
    descrever(Chart3, QStringLiteral("Gráfico do cosseno"),
              QStringLiteral("O cosseno de cada ângulo mostrado, em azul"));
    descrever(Chart2, QStringLiteral("Gráfico do seno"),
              QStringLiteral("O seno de cada ângulo mostrado, em vermelho"));
    descrever(Chart1, QStringLiteral("Gráfico da tangente"),
              QStringLiteral("A tangente de cada ângulo mostrado, em verde"));
}

void TForm1::ligarEventos()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // UpDown1 needs no such connection: avancar reads the step from Edit1 at each tick, so a
    // change counts from the next one.
    connect(UpDown2, &Setas::mudando, this, &TForm1::UpDown2Changing);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::definirOrdemDeTabulacao()
{
    // Keeps the charts and the panel from taking the focus by Tab or by click; the panel's button
    // and box still take it.
    for (QWidget *controle : std::initializer_list<QWidget *>{Chart1, Chart2, Chart3, Panel1})
        controle->setFocusPolicy(Qt::NoFocus);
    QWidget *ordem[] = {Button1, Button2, Button3, Edit1, Edit2, Button4, Edit3, Button5};
    // Each call puts the second widget right after the first, so the pairs have to be joined from
    // the front of the list to its end.
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TForm1::centralizarNaTela()
{
    // The screen's own origin is added because a second monitor need not start at 0. On a 1920 by
    // 1080 screen the offset is (564, 264); on one smaller than the window it is 0, which keeps
    // the top left corner in sight.
    const QRect tela = screen()->geometry();
    move(tela.x() + std::max(0, (tela.width() - width()) / 2),
         tela.y() + std::max(0, (tela.height() - height()) / 2));
}

// Shows first and advances last, so that the readouts, the figure and the charts agree on one
// angle. Afterwards `angulo` already holds the next angle, not the one on show. Button4Click also
// calls this directly, whether or not the timer runs.
void TForm1::Timer1Timer()
{
    const Avaliacao valores = avaliar(angulo);
    mostrarLeituras(valores);
    mostrarFigura(valores);
    acrescentarPontos(valores);
    avancar();
}

// `valores` must have been evaluated from the present `angulo`: the first readout takes its
// degrees from the member and its radians from the argument.
void TForm1::mostrarLeituras(const Avaliacao &valores)
{
    escreverLeitura(Label1, QStringLiteral("Ângulo"), textoAngulo(angulo, valores.radianos));
    escreverLeitura(Label2, QStringLiteral("Cosseno"), textoValor(valores.cosseno));
    escreverLeitura(Label3, QStringLiteral("Seno"), textoValor(valores.seno));
    escreverLeitura(Label8, QStringLiteral("Tangente"),
                    textoTangente(valores.tangenteDefinida, valores.tangente));
}

// Window y grows downwards, so sine and tangent change sign. At 140 degrees cx is -153, sy is -128
// and ty is 167: the cosine bar runs from x 67 to the centre, the sine bar rises from the centre
// to y 92, the tangent bar hangs 167 pixels below the axis, and the point is (67, 92).
void TForm1::mostrarFigura(const Avaliacao &valores)
{
    const int cx = truncarEmPixels(valores.cosseno);
    const int sy = -truncarEmPixels(valores.seno);
    // At a pole the height is 0, so the tangent bar disappears instead of running off the window.
    const int ty = valores.tangenteDefinida ? -truncarEmPixels(valores.tangente) : 0;
    const int x = centro.x();
    const int y = centro.y();
    const int meia = espessuraDaBarra / 2;
    // A geometry needs its left or top edge and a size that is not negative, so a bar going left
    // or up starts at its far end.
    r_cos->setGeometry(cx > 0 ? x : x - Absoluto(cx), y - meia, Absoluto(cx), espessuraDaBarra);
    r_sen->setGeometry(x - meia, sy > 0 ? y : y - Absoluto(sy), espessuraDaBarra, Absoluto(sy));
    r_tan->setGeometry(x + raio - meia, ty > 0 ? y : y - Absoluto(ty), espessuraDaBarra,
                       Absoluto(ty));
    pontoNoCirculo = centro + QPoint(cx, sy);
    // From the first tick on the figure is drawn with this width; Button3Click leaves it as it is.
    larguraDaCaneta = 2;
    update(regiaoDaFigura);
}

// The tangent is added at a pole too, with no test of `tangenteDefinida`, so the three charts gain
// one point each per tick and stay in step.
void TForm1::acrescentarPontos(const Avaliacao &valores)
{
    Chart3->acrescentar(static_cast<double>(valores.cosseno));
    Chart2->acrescentar(static_cast<double>(valores.seno));
    Chart1->acrescentar(static_cast<double>(valores.tangente));
}

void TForm1::avancar()
{
    // Where the step's text gives no number the angle stays put, and later ticks show and plot the
    // same angle again.
    if (const auto passo = textoParaInteiro(Edit1->text()))
        angulo = somarPasso(angulo, *passo);
}

void TForm1::Button1Click()
{
    // Starting a running timer must not restart its countdown.
    if (!Timer1->isActive())
        Timer1->start();
}

// Leaves the angle and the charts alone, so Button1Click resumes at the angle that was due next.
void TForm1::Button2Click()
{
    Timer1->stop();
}

void TForm1::UpDown2Changing(int novaPosicao)
{
    // Setting the interval of a running timer restarts its countdown, so an unchanged value is
    // skipped.
    if (Timer1->interval() != novaPosicao)
        Timer1->setInterval(novaPosicao);
}

// Does not stop the timer: a running animation goes on from 0. The readouts show 0 degrees at
// once, but the charts stay empty and no radius is drawn until the next tick.
void TForm1::Button3Click()
{
    angulo = 0;
    // Comes after `angulo` is zeroed, since the angle's readout is taken from the member.
    mostrarLeituras(avaliar(0));
    for (Barra *barra : {r_cos, r_sen, r_tan})
        barra->resize(0, 0);
    Chart3->limpar();
    Chart2->limpar();
    Chart1->limpar();
    pontoNoCirculo.reset();
    update(regiaoDaFigura);
}

// Clears first, so that a valid angle becomes the first point of each chart, then runs one tick by
// hand. With 45 typed and a step of 1 the window shows 45 and `angulo` is left at 46, where a
// running timer carries on.
void TForm1::Button4Click()
{
    Button3Click();
    if (const auto valor = textoParaInteiro(Edit3->text())) {
        angulo = *valor;
    } else {
        mostrarMensagem(QStringLiteral("O valor fornecido é inválido!"));
        // Ticks go on while the message is open; the command still shows 0 degrees.
        angulo = 0;
    }
    Timer1Timer();
}

void TForm1::Button5Click()
{
    mostrarMensagem(QStringLiteral("Aula de Quelvaro: o círculo trigonométrico em movimento, com "
                                   "seno, cosseno e tangente."));
}

void TForm1::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LocaleChange)
        lerSeparadores();
    // Passed on for each event, as QWidget has work of its own to do on changes such as style or
    // enabled state.
    QWidget::changeEvent(evento);
}

void TForm1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    FormPaint(p);
}

// The static figure (labels, circle, axes) with the pen the last drawing left; after a tick,
// the radius to the point on the circle and its dotted projections too.
void TForm1::FormPaint(QPainter &p)
{
    const QColor fundo = palette().color(QPalette::Window);
    p.setBrush(fundo);
    p.setBackground(fundo);
    // Opaque mode paints the background colour behind text and in the gaps of dashed lines, so the
    // axes do not show through a projection's gaps.
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setPen(QPen(Qt::black, larguraDaCaneta, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    desenharRotulosDosEixos(p);
    // The circle goes before the axes because its fill would cover them. The projections go last
    // because they change the painter's pen.
    desenharCirculo(p, pontoNoCirculo.value_or(centro));
    DesenhaEixos(p, centro.x(), centro.y(), raio);
    if (pontoNoCirculo)
        desenharProjecoes(p, *pontoNoCirculo);
}

void TForm1::desenharRotulosDosEixos(QPainter &p)
{
    const auto rotulo = [&p](int x, int y, const QString &texto) {
        p.drawText(QRect(x, y, 40, 20), Qt::AlignLeft | Qt::AlignTop, texto);
    };
    // The texts stand at the ends of the axes, just outside the circle, which spans 20 to 420 both
    // ways; a new centre or radius means new places here.
    rotulo(5, 214, QStringLiteral("-1"));
    rotulo(427, 214, QStringLiteral("1"));
    rotulo(214, 426, QStringLiteral("-1"));
    rotulo(217, 6, QStringLiteral("1"));
}

// The whole circle filled with the background, plus one radius to q (none when q is the centre).
void TForm1::desenharCirculo(QPainter &p, QPoint q)
{
    p.drawEllipse(centro, raio, raio);
    p.drawLine(centro, q);
}

void TForm1::DesenhaEixos(QPainter &p, int x, int y, int r)
{
    p.drawLine(x - r, y, x + r, y);
    p.drawLine(x, y - r, x, y + r);
}

// Dotted 1-pixel lines from the point to both axes; the gaps take the brush colour.
void TForm1::desenharProjecoes(QPainter &p, QPoint ponto)
{
    QPen pontilhada(Qt::black, 1);
    // Dash lengths count in pen widths, so at width 1 the pattern repeats every 6 pixels.
    pontilhada.setDashPattern({3, 3});
    p.setPen(pontilhada);
    // From the point (67, 92), one line drops to (67, 220) and the other runs across to (220, 92),
    // where the cosine and sine bars end.
    p.drawLine(ponto, QPoint(ponto.x(), centro.y()));
    p.drawLine(ponto, QPoint(centro.x(), ponto.y()));
}

// The most negative int has no positive counterpart and must not be passed; the bars' lengths stay
// far from it.
int TForm1::Absoluto(int n)
{
    return n < 0 ? -n : n;
}
