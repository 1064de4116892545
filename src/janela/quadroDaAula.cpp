/*
 * Shows extra readouts in a panel whose rows come and go with the options. Which rows exist
 * depends on the options alone: tem() decides it, propria() says which take height of their own,
 * and topoDe() and altura() add those up. The last angle and its values are kept, so a change of
 * options or separators can rewrite the labels without waiting for a new angle. usarOpcoes moves
 * the labels but leaves the panel's own geometry to usarEscala, which has to be called again when
 * the height changes.
 */
#include "quadroDaAula.h"

#include "aula.h"
#include "cores.h"
#include "figura.h"
#include "linhasExatas.h"
#include "notaveis.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <array>

namespace {

using T = Controles::Tipo;

// Rows of 16 design pixels, as the design's readouts, 24 with large text; the top one 4 below
// the design.
constexpr int margem = 4;
constexpr int passoDaLinha = 16;
constexpr int passoDaLinhaGrande = 24;

const QColor preto(Qt::black);

// clang-format off
const Controles::Definicao controles[] = {
    {T::Rotulo, "TituloDaSecante", nullptr, {8, 0, 22, 13}, preto, -1, {"Sec:", "", "Título"}},
    {T::Rotulo, "LeituraDaSecante", nullptr, {48, 0, 3, 13}, QColor(coresDoDesenho.secante), -1, {"", "Secante", "A secante do ângulo mostrado"}},
    {T::Rotulo, "TituloDaCossecante", nullptr, {272, 0, 40, 13}, preto, -1, {"Cossec:", "", "Título"}},
    {T::Rotulo, "LeituraDaCossecante", nullptr, {320, 0, 3, 13}, QColor(coresDoDesenho.cossecante), -1, {"", "Cossecante", "A cossecante do ângulo mostrado"}},
    {T::Rotulo, "TituloDaCotangente", nullptr, {536, 0, 28, 13}, preto, -1, {"Cotg:", "", "Título"}},
    {T::Rotulo, "LeituraDaCotangente", nullptr, {576, 0, 3, 13}, QColor(coresDoDesenho.cotangente), -1, {"", "Cotangente", "A cotangente do ângulo mostrado"}},
    {T::Rotulo, "SecanteExata", nullptr, {48, 0, 3, 13}, QColor(coresDoDesenho.secante), -1, {"", "", "O valor exato da secante"}},
    {T::Rotulo, "CossecanteExata", nullptr, {320, 0, 3, 13}, QColor(coresDoDesenho.cossecante), -1, {"", "", "O valor exato da cossecante"}},
    {T::Rotulo, "CotangenteExata", nullptr, {576, 0, 3, 13}, QColor(coresDoDesenho.cotangente), -1, {"", "", "O valor exato da cotangente"}},
    {T::Rotulo, "LabelQuadrante", nullptr, {8, 0, 3, 13}, preto, -1, {"", "", "O quadrante do ângulo mostrado"}},
    {T::Rotulo, "LabelReducao", nullptr, {128, 0, 3, 13}, preto, -1, {"", "", "A redução do ângulo mostrado ao 1º quadrante"}},
    {T::Rotulo, "VoltasNoQuadro", nullptr, {8, 0, 3, 13}, preto, -1, {"", "", "As voltas e a primeira determinação do ângulo"}},
    {T::Rotulo, "AnguloExatoNoQuadro", nullptr, {8, 0, 3, 13}, Figura::corDoArco, -1, {"", "", "O ângulo mostrado como múltiplo de π"}},
    {T::Rotulo, "CossenoExatoNoQuadro", nullptr, {200, 0, 3, 13}, QColor(coresDoDesenho.cosseno), -1, {"", "", "O valor exato do cosseno"}},
    {T::Rotulo, "SenoExatoNoQuadro", nullptr, {400, 0, 3, 13}, QColor(coresDoDesenho.seno), -1, {"", "", "O valor exato do seno"}},
    {T::Rotulo, "TangenteExataNoQuadro", nullptr, {584, 0, 3, 13}, QColor(coresDoDesenho.tangente), -1, {"", "", "O valor exato da tangente"}},
};
// clang-format on

// Each label's row, and its left edge with large text where the design's leaves no room.
using L = QuadroDaAula::Linha;
// Ties a label of `controles` to its row. Every `lugar` there has y 0, so a label without an entry
// here would never leave the panel's top edge.
struct Lugar
{
    // Must match the name in `controles` exactly, as the label is found by it.
    const char *nome;
    L linha;
    // In design pixels, used instead of the definition's x: the cosecant's reading moves from 320
    // to 336 to clear its wider title, and the reduction from 128 to 8, as it then has a row to
    // itself.
    int xGrande;
};
// clang-format off
const Lugar lugares[] = {
    {"TituloDaSecante", L::Razoes, 8}, {"LeituraDaSecante", L::Razoes, 48},
    {"TituloDaCossecante", L::Razoes, 272}, {"LeituraDaCossecante", L::Razoes, 336},
    {"TituloDaCotangente", L::Razoes, 536}, {"LeituraDaCotangente", L::Razoes, 584},
    {"SecanteExata", L::Exatas, 48}, {"CossecanteExata", L::Exatas, 336}, {"CotangenteExata", L::Exatas, 584},
    {"LabelQuadrante", L::Quadrante, 8}, {"LabelReducao", L::Reducao, 8},
    {"VoltasNoQuadro", L::Voltas, 8},
    {"AnguloExatoNoQuadro", L::ExatasDoAngulo, 8}, {"CossenoExatoNoQuadro", L::ExatasDoAngulo, 200},
    {"SenoExatoNoQuadro", L::ExatasDoAngulo, 400}, {"TangenteExataNoQuadro", L::ExatasDoAngulo, 584},
};
// clang-format on

} // namespace

// The labels are children of this panel, so their positions count from its corner and not from the
// window's.
QuadroDaAula::QuadroDaAula(QWidget *janela) : QWidget(janela), rotulos(this, controles)
{
    setObjectName(QStringLiteral("QuadroDaAula"));
    // Hidden explicitly, or Qt would show the panel along with its window before usarOpcoes has
    // found a row to put in it.
    hide();
}

// Whether the options call for the row, whatever the angle. A row keeps its place while its labels
// are hidden, so the ones below do not jump as the angle changes.
bool QuadroDaAula::tem(Linha linha) const
{
    switch (linha) {
    case Linha::Voltas:
        return opcoes.textoGrande && opcoes.voltas;
    case Linha::ExatasDoAngulo:
        return opcoes.textoGrande && opcoes.notaveis;
    case Linha::Razoes:
        return opcoes.seisRazoes;
    case Linha::Exatas:
        return opcoes.seisRazoes && opcoes.notaveis;
    case Linha::Quadrante:
        // Without large text this row also carries the reduction, so either option is enough for
        // it to exist.
        return opcoes.textoGrande ? opcoes.quadrante : opcoes.quadrante || opcoes.simetricos;
    case Linha::Reducao:
        break;
    }
    // The answer for Reducao, the one case that leaves the switch without returning.
    return opcoes.simetricos;
}

// Without large text the reduction shares the quadrant's row.
bool QuadroDaAula::propria(Linha linha) const
{
    // With quadrant and symmetric arcs both on in normal text, tem() is true for both rows, but
    // only the quadrant's counts; counting the two would leave an empty strip.
    return tem(linha) && (linha != Linha::Reducao || opcoes.textoGrande);
}

// Below the rows before it that are there.
int QuadroDaAula::topoDe(Linha linha) const
{
    // The shared row again: the reduction takes the quadrant's top instead of one below it.
    if (linha == Linha::Reducao && !opcoes.textoGrande)
        linha = Linha::Quadrante;
    const int passo = opcoes.textoGrande ? passoDaLinhaGrande : passoDaLinha;
    int topo = margem;
    // Relies on Linha's values running from 0 without gaps in the order the rows are stacked. With
    // two rows of their own before it, a row starts at 4 + 2 * 16 = 36, or at 4 + 2 * 24 = 52 with
    // large text.
    for (int antes = 0; antes < static_cast<int>(linha); ++antes)
        topo += propria(static_cast<Linha>(antes)) ? passo : 0;
    return topo;
}

// In design pixels, and zero without rows, not even the margin, which is how usarOpcoes knows to
// hide the panel. Six ratios, notable angles and quadrant give three rows, 4 + 3 * 16 = 52; large
// text adds the angle's exact row and makes it 4 + 4 * 24 = 100.
int QuadroDaAula::altura() const
{
    int linhas = 0;
    // Needs Reducao to be the last value of Linha; a row added after it would not be counted.
    for (int l = 0; l <= static_cast<int>(Linha::Reducao); ++l)
        linhas += propria(static_cast<Linha>(l)) ? 1 : 0;
    const int passo = opcoes.textoGrande ? passoDaLinhaGrande : passoDaLinha;
    return linhas == 0 ? 0 : margem + linhas * passo;
}

void QuadroDaAula::usarEscala(const Escala &nova, int alturaDosRotulos, int topo, int largura)
{
    escala = nova;
    // `topo` and `largura` are design pixels too. At least one pixel of height keeps the rectangle
    // from being empty when there are no rows.
    setGeometry(escala.naJanela(QRect(0, topo, largura, std::max(1, altura()))));
    // The panel's geometry already holds the offset in the window, so the labels take the factor
    // with a zero origin; the window's origin would shift them twice.
    rotulos.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    // After the labels have the new scale, since their definitions know nothing of the rows' tops.
    colocar();
}

void QuadroDaAula::usarOpcoes(const Opcoes &novas)
{
    // Stored first: altura(), colocar() and escrever() all read it.
    opcoes = novas;
    setVisible(altura() > 0);
    colocar();
    escrever();
}

void QuadroDaAula::usarSeparadores(Separadores s)
{
    separadores = s;
    escrever();
}

// Only colours change here, no text. Titles, turns, quadrant, reduction and the exact angle are
// left out and keep the colour of their definitions.
void QuadroDaAula::usarCores(const Cores &cores)
{
    for (const char *nome : {"LeituraDaSecante", "SecanteExata"})
        Controles::colorir(rotulos.de<QLabel>(nome), cores.secante);
    for (const char *nome : {"LeituraDaCossecante", "CossecanteExata"})
        Controles::colorir(rotulos.de<QLabel>(nome), cores.cossecante);
    for (const char *nome : {"LeituraDaCotangente", "CotangenteExata"})
        Controles::colorir(rotulos.de<QLabel>(nome), cores.cotangente);
    Controles::colorir(rotulos.de<QLabel>("CossenoExatoNoQuadro"), cores.cosseno);
    Controles::colorir(rotulos.de<QLabel>("SenoExatoNoQuadro"), cores.seno);
    Controles::colorir(rotulos.de<QLabel>("TangenteExataNoQuadro"), cores.tangente);
}

void QuadroDaAula::mostrar(std::int32_t angulo, const Avaliacao &valores)
{
    // Kept even when no row is shown, so that turning an option on has something to write at once.
    mostrado = Mostrado{angulo, valores};
    escrever();
}

// Each label at its row's place among the rows there are.
void QuadroDaAula::colocar()
{
    for (const Lugar &l : lugares) {
        auto *rotulo = rotulos.de<QLabel>(l.nome);
        const QRect lugar = rotulos.definicaoDe(rotulo).lugar;
        // Large text changes both coordinates: x comes from `lugares` instead of the definition,
        // and y from the taller rows.
        const QPoint canto(opcoes.textoGrande ? l.xGrande : lugar.x(), topoDe(l.linha));
        // Only the corner is used, so the size of 1 by 1 is a filler and the label keeps its own.
        rotulo->move(escala.dentro(QRect(canto, QSize(1, 1))).topLeft());
    }
}

// Only the rows shown: an option that shows one writes it then. Writing the hidden ones made a
// million ticks of a hidden window take 35 s instead of 22 (QT_QPA_PLATFORM=offscreen
// LC_ALL=pt_BR.UTF-8 build/bench/bench_tique_oculto, three runs alternated).
void QuadroDaAula::escrever()
{
    escreverDoAngulo();
    escreverRazoes();
    escreverExatas();
    escreverQuadrante();
}

void QuadroDaAula::escreverRazoes()
{
    // Unlike the other rows, these labels do not wait for a first angle: the titles may stand
    // beside readings still empty.
    for (const char *nome : {"TituloDaSecante", "LeituraDaSecante", "TituloDaCossecante",
                             "LeituraDaCossecante", "TituloDaCotangente", "LeituraDaCotangente"})
        rotulos.de<QLabel>(nome)->setVisible(tem(Linha::Razoes));
    // Must come before `mostrado` is read below, and spares the inverses' work while the row is
    // off.
    if (!mostrado || !tem(Linha::Razoes))
        return;
    const LeiturasInversas l = leiturasInversas(inversasDe(mostrado->angulo, mostrado->valores),
                                                opcoes.arredondadas, separadores);
    rotulos.escreverLeitura(rotulos.de<QLabel>("LeituraDaSecante"), l.secante);
    rotulos.escreverLeitura(rotulos.de<QLabel>("LeituraDaCossecante"), l.cossecante);
    rotulos.escreverLeitura(rotulos.de<QLabel>("LeituraDaCotangente"), l.cotangente);
}

// At the notable angles, as the figure's corner writes the other three.
void QuadroDaAula::escreverExatas()
{
    // Empty before the first angle and at any angle valoresExatos has no exact form for; the three
    // labels then hide together.
    const std::optional<ValoresExatos> exatos =
        mostrado ? valoresExatos(mostrado->angulo) : std::nullopt;
    const struct
    {
        const char *nome;
        const char *funcao;
        const char *acessivel;
        QString valor;
    } exatas[] = {
        {"SecanteExata", "sec", "Secante exata: ", exatos ? exatos->secante : QString()},
        {"CossecanteExata", "cossec",
         "Cossecante exata: ", exatos ? exatos->cossecante : QString()},
        {"CotangenteExata", "cotg", "Cotangente exata: ", exatos ? exatos->cotangente : QString()},
    };
    for (const auto &e : exatas) {
        auto *rotulo = rotulos.de<QLabel>(e.nome);
        rotulo->setVisible(exatos && tem(Linha::Exatas));
        // Asks whether the label would show if the panel did. isVisible() would be false in a
        // hidden window, and the text would be out of date when it appeared.
        if (!rotulo->isVisibleTo(this))
            continue;
        // The wording has to match what valoresExatos gives for an undefined value. "2" becomes
        // "sec θ = 2", while "não definida" becomes "sec θ não definida", with no equals sign.
        const bool definida = e.valor != QStringLiteral("não definida");
        rotulos.escrever(rotulo, QLatin1String(e.funcao) +
                                     (definida ? QStringLiteral(" θ = ") : QStringLiteral(" θ ")) +
                                     e.valor);
        rotulo->setAccessibleName(QLatin1String(e.acessivel) + e.valor);
    }
}

// With large text, what the figure's corner shows otherwise.
void QuadroDaAula::escreverDoAngulo()
{
    auto *voltas = rotulos.de<QLabel>("VoltasNoQuadro");
    voltas->setVisible(mostrado && tem(Linha::Voltas));
    if (voltas->isVisibleTo(this)) {
        rotulos.escrever(voltas, textoDasVoltas(mostrado->angulo, opcoes.radianos, separadores));
        // Reads back the text just written, so it has to follow escrever().
        voltas->setAccessibleName(QStringLiteral("Voltas: ") + voltas->text());
    }
    // The exact values are looked up only when the row is there, so with normal text this costs
    // nothing on each new angle.
    const std::optional<ValoresExatos> exatos =
        mostrado && tem(Linha::ExatasDoAngulo) ? valoresExatos(mostrado->angulo) : std::nullopt;
    // In the order linhasExatas returns its four lines: the loop below pairs them by index alone,
    // and a different order would put one function's value in another's label and colour.
    const char *nomes[] = {"AnguloExatoNoQuadro", "CossenoExatoNoQuadro", "SenoExatoNoQuadro",
                           "TangenteExataNoQuadro"};
    for (const char *nome : nomes)
        rotulos.de<QLabel>(nome)->setVisible(exatos.has_value());
    // The labels are already hidden by now, so an angle without exact values leaves no old text in
    // view.
    if (!exatos)
        return;
    const std::array<LinhaExata, 4> linhas = linhasExatas(*exatos);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        auto *rotulo = rotulos.de<QLabel>(nomes[i]);
        rotulos.escrever(rotulo, linhas[i].texto);
        rotulo->setAccessibleName(linhas[i].nomeAcessivel);
    }
}

void QuadroDaAula::escreverQuadrante()
{
    auto *quadrante = rotulos.de<QLabel>("LabelQuadrante");
    auto *reducao = rotulos.de<QLabel>("LabelReducao");
    // Goes by the option and not by tem(): in normal text the row also exists for the symmetric
    // arcs alone, and then only the reduction may show in it.
    quadrante->setVisible(mostrado && opcoes.quadrante);
    reducao->setVisible(mostrado && opcoes.simetricos);
    // A visible label implies that `mostrado` holds an angle, which is what allows reading it here
    // and for the reduction below.
    if (quadrante->isVisibleTo(this)) {
        rotulos.escrever(quadrante, textoDoQuadrante(mostrado->angulo));
        quadrante->setAccessibleName(QStringLiteral("Quadrante: ") + quadrante->text());
    }
    if (reducao->isVisibleTo(this)) {
        rotulos.escrever(reducao, textoDaReducao(mostrado->angulo, opcoes.radianos, separadores));
        reducao->setAccessibleName(QStringLiteral("Redução ao 1º quadrante: ") + reducao->text());
    }
}
