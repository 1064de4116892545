#include "circulo.h"

#include "angulo.h"
#include "aula.h"
#include "barra.h"
#include "cores.h"
#include "linhasExatas.h"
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

// What the lesson's options write on the figure: the turns above the exact values (2 pixels
// further left, so that the longest, at the ends of the range, stops short of the axis's "1"), each
// quadrant's signs inside it, each symmetric point's angle by it, the reciprocal ratios' names.
const QColor cinza(128, 128, 128);
// clang-format off
const Controles::Definicao rotulosDaAula[] = {
    {T::Rotulo, "LabelVoltas", nullptr, {2, 4, 3, 13}, Qt::black, -1, {"", "", "As voltas e a primeira determinação do ângulo"}},
    {T::Rotulo, "SinaisDoQuadrante1", nullptr, {0, 0, 3, 13}, cinza, -1, {"sen + cos + tan +", "1º quadrante: seno, cosseno e tangente positivos", "Os sinais no 1º quadrante"}},
    {T::Rotulo, "SinaisDoQuadrante2", nullptr, {0, 0, 3, 13}, cinza, -1, {"sen + cos − tan −", "2º quadrante: seno positivo, cosseno e tangente negativos", "Os sinais no 2º quadrante"}},
    {T::Rotulo, "SinaisDoQuadrante3", nullptr, {0, 0, 3, 13}, cinza, -1, {"sen − cos − tan +", "3º quadrante: seno e cosseno negativos, tangente positiva", "Os sinais no 3º quadrante"}},
    {T::Rotulo, "SinaisDoQuadrante4", nullptr, {0, 0, 3, 13}, cinza, -1, {"sen − cos + tan −", "4º quadrante: cosseno positivo, seno e tangente negativos", "Os sinais no 4º quadrante"}},
    {T::Rotulo, "SimetricoPeloEixoDosSenos", nullptr, {0, 0, 3, 13}, cinza, -1, {"", "", "O arco simétrico em relação ao eixo dos senos, π − θ"}},
    {T::Rotulo, "SimetricoPeloCentro", nullptr, {0, 0, 3, 13}, cinza, -1, {"", "", "O arco simétrico em relação ao centro, π + θ"}},
    {T::Rotulo, "SimetricoPeloEixoDosCossenos", nullptr, {0, 0, 3, 13}, cinza, -1, {"", "", "O arco simétrico em relação ao eixo dos cossenos, 2π − θ"}},
    {T::Rotulo, "NomeDaSecante", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.secante), -1, {"sec", "", "O nome do segmento da secante"}},
    {T::Rotulo, "NomeDaCossecante", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.cossecante), -1, {"cossec", "", "O nome do segmento da cossecante"}},
    {T::Rotulo, "NomeDaCotangente", nullptr, {0, 0, 3, 13}, QColor(coresDoDesenho.cotangente), -1, {"cotg", "", "O nome do segmento da cotangente"}},
};
// clang-format on

const char *const sinaisDosQuadrantes[] = {"SinaisDoQuadrante1", "SinaisDoQuadrante2",
                                           "SinaisDoQuadrante3", "SinaisDoQuadrante4"};
const char *const nomesDosSimetricos[] = {"SimetricoPeloEixoDosSenos", "SimetricoPeloCentro",
                                          "SimetricoPeloEixoDosCossenos"};

// Design pixels between a name and the axis or the bar's end it stands by.
constexpr int folgaDoNome = 5;
// A symmetric point's angle stands inside the circle, towards the centre from the point.
constexpr double alcanceDoAnguloSimetrico = 0.8;

} // namespace

Circulo::Circulo(Barras barras, QWidget *janela)
    : QWidget(janela), barras(barras), exatos(this, rotulosExatos), nomesDasBarras(this, nomes),
      daAula(this, rotulosDaAula)
{
    setObjectName(QStringLiteral("Circulo"));
    // For the open hand over the disc.
    setMouseTracking(true);
    for (QLabel *rotulo : findChildren<QLabel *>())
        rotulo->hide();
    // What lies under them shows through: inside the circle, the radius and its projections.
    // The turns' text stays opaque, as the exact values under it, over the cotangent's line.
    for (const Controles::Definicao &d : rotulosDaAula)
        daAula.de<QLabel>(d.nome)->setAutoFillBackground(false);
    daAula.de<QLabel>("LabelVoltas")->setAutoFillBackground(true);
}

// The labels inside it are placed from its own corner, where the design's origin lies.
void Circulo::usarEscala(const Escala &nova, int alturaDosRotulos)
{
    escala = nova;
    setGeometry(Figura::regiao(escala));
    exatos.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    nomesDasBarras.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    daAula.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    colocarExatos();
    mostrarAula();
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
    razoes = Figura::razoesDe(inversasDe(anguloNovo, valores));
    repintar(figura.mostrar(desvios, razoes, anguloNovo, escala));
    angulo = anguloNovo;
    mostrarValoresExatos();
    mostrarAula();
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
    mostrarAula();
    colocarNomes();
}

void Circulo::usarCores(const Cores &cores, bool nomes)
{
    barras.cosseno->usarPreenchimento(QColor(cores.cosseno));
    barras.seno->usarPreenchimento(QColor(cores.seno));
    barras.tangente->usarPreenchimento(QColor(cores.tangente));
    Controles::colorir(exatos.de<QLabel>("LabelCossenoExato"), cores.cosseno);
    Controles::colorir(exatos.de<QLabel>("LabelSenoExato"), cores.seno);
    Controles::colorir(exatos.de<QLabel>("LabelTangenteExata"), cores.tangente);
    Controles::colorir(nomesDasBarras.de<QLabel>("NomeDoCosseno"), cores.cosseno);
    Controles::colorir(nomesDasBarras.de<QLabel>("NomeDoSeno"), cores.seno);
    Controles::colorir(nomesDasBarras.de<QLabel>("NomeDaTangente"), cores.tangente);
    Controles::colorir(daAula.de<QLabel>("NomeDaSecante"), cores.secante);
    Controles::colorir(daAula.de<QLabel>("NomeDaCossecante"), cores.cossecante);
    Controles::colorir(daAula.de<QLabel>("NomeDaCotangente"), cores.cotangente);
    repintar(figura.usarCores(cores, escala));
    comNomes = nomes;
    colocarNomes();
}

void Circulo::usarAula(const Aula &nova)
{
    aula = nova;
    repintar(figura.usarAula(
        {.voltas = aula.voltas, .simetricos = aula.simetricos, .seisRazoes = aula.seisRazoes},
        escala));
    colocarExatos();
    mostrarAula();
    colocarNomes();
}

void Circulo::usarRadianos(bool ligados)
{
    emRadianos = ligados;
    mostrarAula();
}

void Circulo::usarTextoGrande(bool ligado)
{
    textoGrande = ligado;
    mostrarValoresExatos();
    mostrarAula();
}

void Circulo::usarSeparadores(Separadores s)
{
    separadores = s;
    mostrarAula();
}

// The turns take the exact values' first row, and they move down by one.
void Circulo::colocarExatos()
{
    const int abaixo = aula.voltas ? 13 : 0;
    for (const Controles::Definicao &d : rotulosExatos) {
        exatos.de<QLabel>(d.nome)->move(escala.dentro(d.lugar.translated(0, abaixo)).topLeft());
    }
}

void Circulo::mostrarAula()
{
    mostrarVoltas();
    mostrarQuadrantes();
    mostrarSimetricos();
}

void Circulo::mostrarVoltas()
{
    auto *rotulo = daAula.de<QLabel>("LabelVoltas");
    rotulo->setVisible(aula.voltas && angulo && !textoGrande);
    if (!rotulo->isVisibleTo(this))
        return;
    const QString texto = textoDasVoltas(*angulo, emRadianos, separadores);
    daAula.escrever(rotulo, texto);
    rotulo->setAccessibleName(QStringLiteral("Voltas: ") + texto);
}

// Every quadrant's signs, faint; the point's quadrant's in the window's black. Each stands by the
// vertical axis, between the heights and the feet of the notable angles, where no projection of the
// point at one of them crosses it: sines of 0,29 to 0,35, cosines of 0,03 to 0,48.
void Circulo::mostrarQuadrantes()
{
    if (!aula.quadrante) {
        for (const char *nome : sinaisDosQuadrantes)
            daAula.de<QLabel>(nome)->hide();
        return;
    }
    const int atual = angulo ? quadrante(*angulo) : 0;
    for (int q = 1; q <= 4; ++q) {
        auto *rotulo = daAula.de<QLabel>(sinaisDosQuadrantes[q - 1]);
        Controles::colorir(rotulo, q == atual ? qRgb(0, 0, 0) : cinza.rgb());
        const double largura = rotulo->width() / escala.fator;
        const double x = q == 1 || q == 4 ? Figura::centro.x() + 6 + largura / 2
                                          : Figura::centro.x() - 6 - largura / 2;
        const double y = q <= 2 ? Figura::centro.y() - 63 : Figura::centro.y() + 63;
        colocarNoCentro(rotulo, {x, y}, true);
    }
}

// Each point's angle, once: on the axes two of them, or one and the point, are the same.
void Circulo::mostrarSimetricos()
{
    if (!aula.simetricos || !angulo) {
        for (const char *nome : nomesDosSimetricos)
            daAula.de<QLabel>(nome)->hide();
        return;
    }
    const Simetricos s = simetricosDe(*angulo);
    const int angulos[] = {s.peloEixoDosSenos, s.peloCentro, s.peloEixoDosCossenos};
    const std::array<QPoint, 3> pontos = Figura::simetricos(desvios);
    for (int i = 0; i < 3; ++i) {
        auto *rotulo = daAula.de<QLabel>(nomesDosSimetricos[i]);
        const bool repetido = angulos[i] == primeiraDeterminacao(*angulo) ||
                              std::find(angulos, angulos + i, angulos[i]) != angulos + i;
        const bool comPi = emRadianos && notavel(angulos[i]);
        daAula.escrever(rotulo, comPi ? fracaoDePi(angulos[i])
                                      : QString::number(angulos[i]) + QStringLiteral("°"));
        rotulo->setAccessibleName(rotulo->accessibleDescription() + QStringLiteral(": ") +
                                  rotulo->text());
        const QPointF perto = QPointF(Figura::centro) +
                              QPointF(pontos[i] - Figura::centro) * alcanceDoAnguloSimetrico;
        colocarNoCentro(rotulo, perto, !repetido);
    }
}

void Circulo::colocarNoCentro(QLabel *rotulo, QPointF centroDoRotulo, bool visivel) const
{
    const QSizeF tamanho = QSizeF(rotulo->size()) / escala.fator;
    const QPointF canto = centroDoRotulo - QPointF(tamanho.width(), tamanho.height()) / 2;
    rotulo->move(escala.dentro(QRect(canto.toPoint(), QSize(1, 1))).topLeft());
    rotulo->setVisible(visivel);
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
    colocarNomesDasRazoes();
}

// At each segment's end, within the figure: the secant's and the cosecant's on the point's
// side of their axes, across from the cosine's and the sine's names. The cotangent's stands
// above its line, at its end when it runs right; when it runs left, into the corner of the
// exact values, beside its foot. None runs under the tangent's bar, which lies over the figure.
void Circulo::colocarNomesDasRazoes()
{
    if (!aula.seisRazoes || !angulo) {
        for (const char *nome : {"NomeDaSecante", "NomeDaCossecante", "NomeDaCotangente"})
            daAula.de<QLabel>(nome)->hide();
        return;
    }
    const QPointF c = Figura::centro;
    const double borda = 2 * (Figura::raio + 20);
    const double barra = c.x() + Figura::raio - Figura::espessuraDaBarra;
    const auto metade = [this](const char *nome) {
        return daAula.de<QLabel>(nome)->width() / escala.fator / 2;
    };
    const auto dentro = [borda](double v, double m) { return std::clamp(v, m + 2, borda - m - 2); };
    const auto colocarEm = [this](const char *nome, QPointF ponto, bool visivel) {
        colocarNoCentro(daAula.de<QLabel>(nome), ponto, visivel);
    };
    const double acima = desvios.sy <= 0 ? -1 : 1;
    const double aoLado = desvios.cx >= 0 ? 1 : -1;
    const double ms = metade("NomeDaSecante");
    colocarEm("NomeDaSecante",
              {std::min(dentro(c.x() + razoes.sx.value_or(0), ms), barra - ms), c.y() + acima * 12},
              razoes.sx.has_value());
    // Under the cotangent's line where it runs out at the top.
    colocarEm("NomeDaCossecante",
              {c.x() + aoLado * 24, std::max(34.0, dentro(c.y() + razoes.csy.value_or(0), 6))},
              razoes.csy.has_value());
    const int cotangente = razoes.ctx.value_or(0);
    const double mc = metade("NomeDaCotangente");
    colocarEm(
        "NomeDaCotangente",
        {cotangente > 0 ? std::min(dentro(c.x() + cotangente, mc), barra - mc) : c.x() + 8 + mc,
         c.y() - Figura::raio - 10},
        cotangente != 0);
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
        notaveis && angulo && !textoGrande ? valoresExatos(*angulo) : std::nullopt;
    if (!valores) {
        for (const Controles::Definicao &d : rotulosExatos)
            exatos.de<QLabel>(d.nome)->hide();
        return;
    }
    const std::array<LinhaExata, 4> linhas = linhasExatas(*valores);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        auto *rotulo = exatos.de<QLabel>(rotulosExatos[i].nome);
        exatos.escrever(rotulo, linhas[i].texto);
        rotulo->setAccessibleName(linhas[i].nomeAcessivel);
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
