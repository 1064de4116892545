// What a teacher or student does by hand: drag the point round the circle, turn it from the
// keyboard, show the notable angles with their exact values, and fill the screen.
#include "unPrincipal.h"

#include "angulo.h"
#include "notaveis.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <cstdlib>

namespace {

constexpr int grausPorGiroLargo = 15;

const QString dicaDaFigura =
    QStringLiteral("Arraste o ponto para girar o raio; setas: um grau, Shift+setas: 15 graus; "
                   "botão direito: menu");

// The turn from `de` to the nearest angle of the direction `direcao`, -179 to 180 degrees.
int giroMaisCurto(std::int32_t de, int direcao)
{
    const int diferenca = static_cast<int>(((std::int64_t{direcao} - de) % 360 + 360) % 360);
    return diferenca > 180 ? diferenca - 360 : diferenca;
}

// `a` - `b` as the step adds: a short way across the ends of the 32-bit range is short too.
std::int32_t diferenca(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

// The arrow keys' shortcuts do not reach a text box, which takes the arrows itself: they turn the
// point where the focus is on a button.
void TForm1::criarAcoesDeManuseio()
{
    // For the open hand over the circle. The controls keep their own cursors: they would take
    // the window's, and a pointer that leaves the circle straight onto one would keep the hand.
    setMouseTracking(true);
    for (QWidget *filho : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!filho->testAttribute(Qt::WA_SetCursor) &&
            !filho->testAttribute(Qt::WA_TransparentForMouseEvents))
            filho->setCursor(Qt::ArrowCursor);
    }
    acaoAngulosNotaveis = criarAcao("acaoAngulosNotaveis", QStringLiteral("Ângulos notáveis"),
                                    {QKeySequence(Qt::CTRL | Qt::Key_N)});
    acaoAngulosNotaveis->setCheckable(true);
    connect(acaoAngulosNotaveis, &QAction::toggled, this, &TForm1::usarNotaveis);
    acaoTelaCheia =
        criarAcao("acaoTelaCheia", QStringLiteral("Tela cheia"), {QKeySequence(Qt::Key_F11)});
    acaoTelaCheia->setCheckable(true);
    connect(acaoTelaCheia, &QAction::toggled, this, &TForm1::usarTelaCheia);
    const struct
    {
        const char *nome;
        const char *texto;
        QKeySequence atalho;
        int graus;
    } giros[] = {
        {"acaoGrauSeguinte", "Próximo grau", QKeySequence(Qt::Key_Right), 1},
        {"acaoGrauAnterior", "Grau anterior", QKeySequence(Qt::Key_Left), -1},
        {"acaoGiroAdiante", "15 graus adiante", QKeySequence(Qt::SHIFT | Qt::Key_Right),
         grausPorGiroLargo},
        {"acaoGiroAtras", "15 graus atrás", QKeySequence(Qt::SHIFT | Qt::Key_Left),
         -grausPorGiroLargo},
    };
    for (const auto &giro : giros) {
        QAction *acao = criarAcao(giro.nome, QString::fromUtf8(giro.texto), {giro.atalho});
        connect(acao, &QAction::triggered, this, [this, graus = giro.graus] { girar(graus); });
        acoesDeGiro.append(acao);
    }
}

// The angle a hand turns from: the one shown, or the one a tick would show next.
std::int32_t TForm1::anguloDeBase() const
{
    return anguloMostrado.value_or(angulo);
}

// Every degree from the angle shown to `alvo` is shown as a tick shows it, so that the charts
// trace the way; with the notable angles on, every notable angle on the way.
void TForm1::percorrerAte(std::int32_t alvo)
{
    if (!anguloMostrado) {
        angulo = alvo;
        tique();
        return;
    }
    // The way is a short one, also where it wraps past the ends of the 32-bit range.
    const int sentido = diferenca(alvo, *anguloMostrado) > 0 ? 1 : -1;
    const bool notaveis = acaoAngulosNotaveis->isChecked();
    for (std::int32_t grau = *anguloMostrado; grau != alvo;) {
        grau = notaveis ? notavelSeguinte(grau, sentido) : somarPasso(grau, sentido);
        angulo = grau;
        tique();
    }
}

// One turn of the keys: to the next degree, or fifteen; to the next notable angle when they
// are on.
void TForm1::girar(int graus)
{
    const std::int32_t base = anguloDeBase();
    const int sentido = graus > 0 ? 1 : -1;
    angulo = acaoAngulosNotaveis->isChecked()
                 ? notavelSeguinte(somarPasso(base, graus - sentido), sentido)
                 : somarPasso(base, graus);
    tique();
}

void TForm1::arrastarPara(QPoint naJanela)
{
    const std::int32_t base = anguloDeBase();
    std::int32_t alvo =
        somarPasso(base, giroMaisCurto(base, Figura::direcaoEmGraus(naJanela, escala)));
    if (acaoAngulosNotaveis->isChecked())
        alvo = notavelMaisProximo(alvo);
    if (anguloMostrado && alvo == *anguloMostrado)
        return;
    percorrerAte(alvo);
}

void TForm1::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || arrastando ||
        !Figura::noCirculo(evento->position().toPoint(), escala)) {
        QWidget::mousePressEvent(evento);
        return;
    }
    arrastando = true;
    setCursor(Qt::ClosedHandCursor);
    // Out of a text box, so that the arrow keys turn the point next.
    setFocus(Qt::MouseFocusReason);
    arrastarPara(evento->position().toPoint());
}

void TForm1::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint ponto = evento->position().toPoint();
    if (arrastando) {
        arrastarPara(ponto);
        return;
    }
    if (Figura::noCirculo(ponto, escala)) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    unsetCursor();
    if (QToolTip::isVisible() && QToolTip::text() == dicaDaFigura)
        QToolTip::hideText();
}

// The figure is the window's own drawing, not a control: it has a tip only over the circle,
// which the pointer may leave without leaving the window.
bool TForm1::event(QEvent *evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QWidget::event(evento);
    const auto *pedido = static_cast<QHelpEvent *>(evento);
    if (!Figura::noCirculo(pedido->pos(), escala)) {
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    QToolTip::showText(pedido->globalPos(), dicaDaFigura, this);
    return true;
}

void TForm1::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || !arrastando) {
        QWidget::mouseReleaseEvent(evento);
        return;
    }
    arrastando = false;
    setCursor(Qt::OpenHandCursor);
}

void TForm1::contextMenuEvent(QContextMenuEvent *evento)
{
    if (!Figura::regiao(escala).contains(evento->pos())) {
        QWidget::contextMenuEvent(evento);
        return;
    }
    menuDaFigura->exec(evento->globalPos());
}

// Made once, as the charts' menu is.
void TForm1::criarMenuDaFigura()
{
    menuDaFigura = new QMenu(this);
    menuDaFigura->setObjectName(QStringLiteral("menuDaFigura"));
    menuDaFigura->addAction(acaoAngulosNotaveis);
    menuDaFigura->addActions(acoesDeGiro);
    menuDaFigura->addSeparator();
    menuDaFigura->addAction(acaoTelaCheia);
    menuDaFigura->addSeparator();
    acrescentarAcoesDaJanela(menuDaFigura);
}

void TForm1::usarNotaveis(bool ligados)
{
    update(figura.usarNotaveis(ligados, escala));
    mostrarValoresExatos();
}

// Shown at the notable angles while they are on; each also says what it is to a screen reader.
void TForm1::mostrarValoresExatos()
{
    const std::optional<ValoresExatos> exatos = acaoAngulosNotaveis->isChecked() && anguloMostrado
                                                    ? valoresExatos(*anguloMostrado)
                                                    : std::nullopt;
    const QList<QLabel *> rotulos{LabelAnguloExato, LabelCossenoExato, LabelSenoExato,
                                  LabelTangenteExata};
    if (!exatos) {
        for (QLabel *rotulo : rotulos)
            rotulo->hide();
        return;
    }
    const struct
    {
        QLabel *rotulo;
        QString texto;
        QString nome;
    } linhas[] = {
        {LabelAnguloExato, QStringLiteral("θ = ") + exatos->angulo,
         QStringLiteral("Ângulo exato: ") + exatos->angulo},
        {LabelCossenoExato, QStringLiteral("cos θ = ") + exatos->cosseno,
         QStringLiteral("Cosseno exato: ") + exatos->cosseno},
        {LabelSenoExato, QStringLiteral("sen θ = ") + exatos->seno,
         QStringLiteral("Seno exato: ") + exatos->seno},
        {LabelTangenteExata,
         (exatos->tangenteDefinida ? QStringLiteral("tan θ = ") : QStringLiteral("tan θ ")) +
             exatos->tangente,
         QStringLiteral("Tangente exata: ") + exatos->tangente},
    };
    for (const auto &linha : linhas) {
        escrever(linha.rotulo, linha.texto);
        linha.rotulo->setAccessibleName(linha.nome);
        linha.rotulo->show();
    }
}

// The design scales to the screen; Esc leaves it too.
void TForm1::usarTelaCheia(bool cheia)
{
    acaoTelaCheia->setShortcuts(cheia
                                    ? QList{QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)}
                                    : QList{QKeySequence(Qt::Key_F11)});
    setWindowState(cheia ? windowState() | Qt::WindowFullScreen
                         : windowState() & ~Qt::WindowFullScreen);
}
