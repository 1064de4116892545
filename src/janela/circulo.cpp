#include "circulo.h"

#include "angulo.h"
#include "barra.h"
#include "cores.h"
#include "notaveis.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const QString dicaDaFigura = QStringLiteral(
    "Arraste o ponto para girar o raio; setas: um grau, Shift+setas: 15 graus; com os ângulos "
    "notáveis o ponto para só neles, e Shift ao arrastar ou Ctrl+setas o levam grau a grau; "
    "botão direito ou Shift+F10: menu");

using T = Controles::Tipo;

// The exact values of a notable angle, in the figure's corner that nothing else reaches.
// clang-format off
const Controles::Definicao rotulosExatos[] = {
    {T::Rotulo, "LabelAnguloExato", nullptr, {4, 4, 3, 13}, Figura::corDoArco, -1, {"", "", "O ângulo mostrado como múltiplo de π"}},
    {T::Rotulo, "LabelCossenoExato", nullptr, {4, 17, 3, 13}, QColor(coresDoDesenho.cosseno), -1, {"", "", "O valor exato do cosseno"}},
    {T::Rotulo, "LabelSenoExato", nullptr, {4, 30, 3, 13}, QColor(coresDoDesenho.seno), -1, {"", "", "O valor exato do seno"}},
    {T::Rotulo, "LabelTangenteExata", nullptr, {4, 43, 3, 13}, QColor(coresDoDesenho.tangente), -1, {"", "", "O valor exato da tangente"}},
};
// clang-format on

// Each bar's name, for whoever does not tell the colours apart; placed as the bars move.
// clang-format off
const Controles::Definicao nomes[] = {
    {T::Rotulo, "NomeDoCosseno", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.cosseno), -1, {"cos", "", "O nome da barra do cosseno"}},
    {T::Rotulo, "NomeDoSeno", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.seno), -1, {"sen", "", "O nome da barra do seno"}},
    {T::Rotulo, "NomeDaTangente", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.tangente), -1, {"tan", "", "O nome da barra da tangente"}},
};
// clang-format on

// Design pixels between a name and the axis or the bar's end it stands by.
constexpr int folgaDoNome = 5;

void colorir(QLabel *rotulo, QRgb cor)
{
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(cor));
    rotulo->setPalette(paleta);
}

} // namespace

Circulo::Circulo(Barras barras, QWidget *janela)
    : QWidget(janela), barras(barras), exatos(this, rotulosExatos), nomesDasBarras(this, nomes)
{
    setObjectName(QStringLiteral("Circulo"));
    // For the open hand over the disc.
    setMouseTracking(true);
    for (QLabel *rotulo : findChildren<QLabel *>())
        rotulo->hide();
}

// The labels inside it are placed from its own corner, where the design's origin lies.
void Circulo::usarEscala(const Escala &nova, int alturaDosRotulos)
{
    escala = nova;
    setGeometry(Figura::regiao(escala));
    exatos.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    nomesDasBarras.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    colocarNomes();
    colocarBarras();
    const int borda = std::max(1, escala.tamanho(1));
    for (Barra *barra : {barras.cosseno, barras.seno, barras.tangente})
        barra->usarBorda(borda);
    update();
}

// The first tick widens the pen of the whole figure.
void Circulo::mostrar(const Avaliacao &valores, std::int32_t anguloNovo)
{
    desvios = Figura::desviosDe(valores);
    lugares = Figura::barrasPara(desvios);
    colocarBarras();
    repintar(figura.mostrar(desvios, anguloNovo, escala));
    angulo = anguloNovo;
    mostrarValoresExatos();
    colocarNomes();
}

void Circulo::limpar()
{
    for (QRect *lugar : {&lugares.cosseno, &lugares.seno, &lugares.tangente})
        *lugar = {lugar->topLeft(), QSize()};
    colocarBarras();
    repintar(figura.limpar(escala));
    angulo.reset();
    mostrarValoresExatos();
    colocarNomes();
}

void Circulo::usarCores(const Cores &cores, bool nomes)
{
    barras.cosseno->usarPreenchimento(QColor(cores.cosseno));
    barras.seno->usarPreenchimento(QColor(cores.seno));
    barras.tangente->usarPreenchimento(QColor(cores.tangente));
    colorir(exatos.de<QLabel>("LabelCossenoExato"), cores.cosseno);
    colorir(exatos.de<QLabel>("LabelSenoExato"), cores.seno);
    colorir(exatos.de<QLabel>("LabelTangenteExata"), cores.tangente);
    colorir(nomesDasBarras.de<QLabel>("NomeDoCosseno"), cores.cosseno);
    colorir(nomesDasBarras.de<QLabel>("NomeDoSeno"), cores.seno);
    colorir(nomesDasBarras.de<QLabel>("NomeDaTangente"), cores.tangente);
    comNomes = nomes;
    colocarNomes();
}

// Where nothing of the figure is drawn: the cosine's and the sine's across their axes from the
// point, whose radius and projections lie on its side, and clear of the other axis; the
// tangent's beyond its bar's end, within the figure. A bar of no length has no name.
void Circulo::colocarNomes()
{
    const QPoint c = Figura::centro;
    const auto lugar = [this](const char *nome) {
        auto *rotulo = nomesDasBarras.de<QLabel>(nome);
        return std::pair{rotulo, QSizeF(rotulo->size()) / escala.fator};
    };
    const auto colocar = [this](QLabel *rotulo, QPointF canto, bool visivel) {
        rotulo->move(escala.dentro(QRect(canto.toPoint(), QSize(1, 1))).topLeft());
        rotulo->setVisible(visivel);
    };
    const bool ha = comNomes && angulo;
    const auto [cosseno, tc] = lugar("NomeDoCosseno");
    double x = c.x() + desvios.cx / 2.0 - tc.width() / 2;
    x = desvios.cx >= 0 ? std::max(x, c.x() + folgaDoNome * 1.0)
                        : std::min(x, c.x() - folgaDoNome - tc.width());
    colocar(cosseno, {x, desvios.sy <= 0 ? c.y() + folgaDoNome : c.y() - folgaDoNome - tc.height()},
            ha && desvios.cx != 0);
    const auto [seno, ts] = lugar("NomeDoSeno");
    double y = c.y() + desvios.sy / 2.0 - ts.height() / 2;
    y = desvios.sy <= 0 ? std::min(y, c.y() - folgaDoNome - ts.height())
                        : std::max(y, c.y() + folgaDoNome * 1.0);
    colocar(seno,
            {desvios.cx >= 0 ? c.x() - folgaDoNome - ts.width() : c.x() + folgaDoNome * 1.0, y},
            ha && desvios.sy != 0);
    const auto [tangente, tt] = lugar("NomeDaTangente");
    const double ponta = c.y() + desvios.ty;
    const double topo = desvios.ty <= 0 ? ponta - folgaDoNome - tt.height() : ponta + folgaDoNome;
    const double alto = 2 * (Figura::raio + 20) - tt.height() - 2;
    // A bar that runs out of the figure has its name beside it, at the figure's edge.
    const bool dentro = topo >= 2 && topo <= alto;
    const double esquerda =
        dentro ? c.x() + Figura::raio - tt.width() / 2
               : c.x() + Figura::raio - Figura::espessuraDaBarra / 2.0 - folgaDoNome - tt.width();
    colocar(tangente, {esquerda, std::clamp(topo, 2.0, alto)}, ha && desvios.ty != 0);
}

void Circulo::usarNotaveis(bool ligados)
{
    notaveis = ligados;
    repintar(figura.usarNotaveis(ligados, escala));
    mostrarValoresExatos();
}

// Qt takes even an unchanged geometry as a change, and works out again what the window's
// children cover.
void Circulo::colocar(Barra *barra, const QRect &lugar) const
{
    if (const QRect naJanela = escala.naJanela(lugar); barra->geometry() != naJanela)
        barra->setGeometry(naJanela);
}

void Circulo::colocarBarras() const
{
    colocar(barras.cosseno, lugares.cosseno);
    colocar(barras.seno, lugares.seno);
    colocar(barras.tangente, lugares.tangente);
}

QPoint Circulo::naJanela(QPointF local) const
{
    return local.toPoint() + pos();
}

void Circulo::repintar(const QRect &naJanela)
{
    update(naJanela.translated(-pos()));
}

// Shown at the notable angles while they are on; each also says what it is to a screen reader.
void Circulo::mostrarValoresExatos()
{
    const std::optional<ValoresExatos> valores =
        notaveis && angulo ? valoresExatos(*angulo) : std::nullopt;
    if (!valores) {
        for (const Controles::Definicao &d : rotulosExatos)
            exatos.de<QLabel>(d.nome)->hide();
        return;
    }
    const struct
    {
        const char *nome;
        QString texto;
        QString nomeAcessivel;
    } linhas[] = {
        {"LabelAnguloExato", QStringLiteral("θ = ") + valores->angulo,
         QStringLiteral("Ângulo exato: ") + valores->angulo},
        {"LabelCossenoExato", QStringLiteral("cos θ = ") + valores->cosseno,
         QStringLiteral("Cosseno exato: ") + valores->cosseno},
        {"LabelSenoExato", QStringLiteral("sen θ = ") + valores->seno,
         QStringLiteral("Seno exato: ") + valores->seno},
        {"LabelTangenteExata",
         (valores->tangenteDefinida ? QStringLiteral("tan θ = ") : QStringLiteral("tan θ ")) +
             valores->tangente,
         QStringLiteral("Tangente exata: ") + valores->tangente},
    };
    for (const auto &linha : linhas) {
        auto *rotulo = exatos.de<QLabel>(linha.nome);
        exatos.escrever(rotulo, linha.texto);
        rotulo->setAccessibleName(linha.nomeAcessivel);
        rotulo->show();
    }
}

// Beyond the figure the window's own background is all there is; the figure is drawn in the
// window's coordinates.
void Circulo::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    p.translate(-pos());
    figura.pintar(p, evento->region().translated(pos()), escala,
                  {.fundo = palette().color(QPalette::Window),
                   .fonte = font(),
                   .razaoDePixels = devicePixelRatioF()});
}

void Circulo::mousePressEvent(QMouseEvent *evento)
{
    const QPoint ponto = naJanela(evento->position());
    if (evento->button() != Qt::LeftButton || arrastando || !Figura::noCirculo(ponto, escala)) {
        QWidget::mousePressEvent(evento);
        return;
    }
    arrastando = true;
    setCursor(Qt::ClosedHandCursor);
    // Out of a text box, so that the arrow keys turn the point next.
    window()->setFocus(Qt::MouseFocusReason);
    emit arrastado(Figura::direcaoEmGraus(ponto, escala), evento->modifiers() & Qt::ShiftModifier);
}

void Circulo::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint ponto = naJanela(evento->position());
    if (arrastando) {
        emit arrastado(Figura::direcaoEmGraus(ponto, escala),
                       evento->modifiers() & Qt::ShiftModifier);
        return;
    }
    if (Figura::noCirculo(ponto, escala)) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    unsetCursor();
    esconderDica();
}

void Circulo::leaveEvent(QEvent *evento)
{
    esconderDica();
    QWidget::leaveEvent(evento);
}

void Circulo::esconderDica()
{
    if (QToolTip::isVisible() && QToolTip::text() == dicaDaFigura)
        QToolTip::hideText();
}

void Circulo::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || !arrastando) {
        QWidget::mouseReleaseEvent(evento);
        return;
    }
    arrastando = false;
    setCursor(Qt::OpenHandCursor);
}

// A tip only over the disc, which the pointer may leave without leaving the figure.
bool Circulo::event(QEvent *evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QWidget::event(evento);
    const auto *pedido = static_cast<QHelpEvent *>(evento);
    if (!Figura::noCirculo(naJanela(pedido->pos()), escala)) {
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    QToolTip::showText(pedido->globalPos(), dicaDaFigura, this);
    return true;
}

void Circulo::contextMenuEvent(QContextMenuEvent *evento)
{
    emit menuPedido(evento->globalPos());
}
