#include "quadroDaAula.h"

#include "aula.h"
#include "cores.h"
#include "notaveis.h"

#include <QLabel>
#include <QPalette>

namespace {

using T = Controles::Tipo;

// Rows of 16 design pixels, as the design's readouts; the top one 4 below the design.
constexpr int margem = 4;
constexpr int passoDaLinha = 16;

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
};
// clang-format on

void colorir(QLabel *rotulo, QRgb cor)
{
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(cor));
    rotulo->setPalette(paleta);
}

} // namespace

QuadroDaAula::QuadroDaAula(QWidget *janela) : QWidget(janela), rotulos(this, controles)
{
    setObjectName(QStringLiteral("QuadroDaAula"));
    hide();
}

bool QuadroDaAula::tem(Linha linha) const
{
    switch (linha) {
    case Linha::Razoes:
        return opcoes.seisRazoes;
    case Linha::Exatas:
        return opcoes.seisRazoes && opcoes.notaveis;
    case Linha::Quadrante:
        break;
    }
    return opcoes.quadrante || opcoes.simetricos;
}

// Below the rows before it that are there.
int QuadroDaAula::topoDe(Linha linha) const
{
    int topo = margem;
    for (const Linha antes : {Linha::Razoes, Linha::Exatas}) {
        if (antes == linha)
            break;
        if (tem(antes))
            topo += passoDaLinha;
    }
    return topo;
}

int QuadroDaAula::altura() const
{
    const Linha ultima = tem(Linha::Quadrante) ? Linha::Quadrante
                         : tem(Linha::Exatas)  ? Linha::Exatas
                                               : Linha::Razoes;
    return tem(Linha::Razoes) || tem(Linha::Quadrante) ? topoDe(ultima) + passoDaLinha : 0;
}

void QuadroDaAula::usarEscala(const Escala &nova, int alturaDosRotulos, int topo, int largura)
{
    escala = nova;
    setGeometry(escala.naJanela(QRect(0, topo, largura, std::max(1, altura()))));
    rotulos.usarEscala({.fator = escala.fator, .origem = {}}, alturaDosRotulos);
    colocar();
}

void QuadroDaAula::usarOpcoes(const Opcoes &novas)
{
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

void QuadroDaAula::usarCores(const Cores &cores)
{
    for (const char *nome : {"LeituraDaSecante", "SecanteExata"})
        colorir(rotulos.de<QLabel>(nome), cores.secante);
    for (const char *nome : {"LeituraDaCossecante", "CossecanteExata"})
        colorir(rotulos.de<QLabel>(nome), cores.cossecante);
    for (const char *nome : {"LeituraDaCotangente", "CotangenteExata"})
        colorir(rotulos.de<QLabel>(nome), cores.cotangente);
}

void QuadroDaAula::mostrar(std::int32_t angulo, const Avaliacao &valores)
{
    mostrado = Mostrado{angulo, valores};
    escrever();
}

// Each row at its place among the rows there are; the ones that are not, hidden.
void QuadroDaAula::colocar()
{
    const struct
    {
        const char *nome;
        Linha linha;
    } lugares[] = {{"TituloDaSecante", Linha::Razoes},    {"LeituraDaSecante", Linha::Razoes},
                   {"TituloDaCossecante", Linha::Razoes}, {"LeituraDaCossecante", Linha::Razoes},
                   {"TituloDaCotangente", Linha::Razoes}, {"LeituraDaCotangente", Linha::Razoes},
                   {"SecanteExata", Linha::Exatas},       {"CossecanteExata", Linha::Exatas},
                   {"CotangenteExata", Linha::Exatas},    {"LabelQuadrante", Linha::Quadrante},
                   {"LabelReducao", Linha::Quadrante}};
    for (const auto &l : lugares) {
        auto *rotulo = rotulos.de<QLabel>(l.nome);
        const QRect lugar = rotulos.definicaoDe(rotulo).lugar;
        rotulo->move(escala.dentro(lugar.translated(0, topoDe(l.linha))).topLeft());
    }
}

void QuadroDaAula::escrever()
{
    escreverRazoes();
    escreverExatas();
    escreverQuadrante();
}

void QuadroDaAula::escreverRazoes()
{
    for (const char *nome : {"TituloDaSecante", "LeituraDaSecante", "TituloDaCossecante",
                             "LeituraDaCossecante", "TituloDaCotangente", "LeituraDaCotangente"})
        rotulos.de<QLabel>(nome)->setVisible(tem(Linha::Razoes));
    if (!mostrado)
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
        if (!exatos)
            continue;
        const bool definida = e.valor != QStringLiteral("não definida");
        rotulos.escrever(rotulo, QLatin1String(e.funcao) +
                                     (definida ? QStringLiteral(" θ = ") : QStringLiteral(" θ ")) +
                                     e.valor);
        rotulo->setAccessibleName(QLatin1String(e.acessivel) + e.valor);
    }
}

void QuadroDaAula::escreverQuadrante()
{
    auto *quadrante = rotulos.de<QLabel>("LabelQuadrante");
    auto *reducao = rotulos.de<QLabel>("LabelReducao");
    quadrante->setVisible(mostrado && opcoes.quadrante);
    reducao->setVisible(mostrado && opcoes.simetricos);
    if (!mostrado)
        return;
    const std::int32_t a = mostrado->angulo;
    rotulos.escrever(quadrante, textoDoQuadrante(a));
    quadrante->setAccessibleName(QStringLiteral("Quadrante: ") + quadrante->text());
    rotulos.escrever(reducao, textoDaReducao(a, opcoes.radianos, separadores));
    reducao->setAccessibleName(QStringLiteral("Redução ao 1º quadrante: ") + reducao->text());
}
