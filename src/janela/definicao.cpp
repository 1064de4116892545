/*
 * Holds the main window's controls as constant data: one table with a row for each control, and a
 * second one with other places for large text. A Controles built from the first table walks it top
 * to bottom, creating each widget, filling in its texts and then linking the Tab path by the rows'
 * numbers. The second table is matched to the first by name and replaces only the places. The two
 * functions at the end hand both tables out as views, without copying a row.
 */
#include "definicao.h"

#include "cores.h"

namespace {

using T = Controles::Tipo;

// The accessible description shared by the fixed captions. Their accessible name stays empty, so
// the caption's own text names them.
const char *const titulo = "Título";
// The three charts take the same gestures.
const char *const dicaDoGrafico =
    "Arraste para baixo e à direita para ampliar, noutra direção para desfazer; botão direito: "
    "menu, arraste com ele para mover; Ctrl+G: em função do ângulo";

// Declared before the table, whose rows copy these colours as it is initialised. Only labels, bars
// and charts use a row's colour; on a button, box, arrows or panel it has no effect.
const QColor preto(Qt::black);
// The descriptions also say this colour in words, "Azul" and "em azul", so a change here must
// reach them too. Both palettes share this blue, so its rows need no text for the colour-blind.
const QColor azul(coresDoDesenho.cosseno);
const QColor vermelho(coresDoDesenho.seno);
// The colour-blind palette turns this green to purple, so the tangent's bar and chart, whose
// descriptions name the colour, each carry a second one, with "Roxa" or "roxo".
const QColor verde(coresDoDesenho.tangente);

// clang-format off
const Controles::Definicao controles[] = {
    {T::Rotulo, "Label1", nullptr, {176, 440, 3, 13}, preto, -1, {"", "Ângulo", "O ângulo mostrado, em graus e radianos"}},
    {T::Rotulo, "Label2", nullptr, {176, 456, 3, 13}, azul, -1, {"", "Cosseno", "O cosseno do ângulo mostrado"}},
    {T::Rotulo, "Label3", nullptr, {176, 472, 3, 13}, vermelho, -1, {"", "Seno", "O seno do ângulo mostrado"}},
    {T::Rotulo, "Label4", nullptr, {128, 440, 36, 13}, preto, -1, {"Angulo:", "", titulo}},
    {T::Rotulo, "Label5", nullptr, {128, 456, 21, 13}, preto, -1, {"Cos:", "", titulo}},
    {T::Rotulo, "Label6", nullptr, {128, 472, 22, 13}, preto, -1, {"Sen:", "", titulo}},
    {T::Barra, "r_cos", nullptr, {1, 1, 0, 0}, azul, -1, {"", "Barra do cosseno", "Azul, sobre o eixo horizontal, do centro ao pé do ponto"}},
    {T::Barra, "r_sen", nullptr, {1, 1, 0, 0}, vermelho, -1, {"", "Barra do seno", "Vermelha, sobre o eixo vertical, do centro à altura do ponto"}},
    {T::Rotulo, "Label7", nullptr, {128, 488, 22, 13}, preto, -1, {"Tan:", "", titulo}},
    {T::Rotulo, "Label8", nullptr, {176, 488, 3, 13}, verde, -1, {"", "Tangente", "A tangente do ângulo mostrado"}},
    {T::Barra, "r_tan", nullptr, {1, 1, 0, 0}, verde, -1, {"", "Barra da tangente", "Verde, sobre a reta tangente ao círculo no lado direito"}, {}, 0, {}, {}, nullptr, "Roxa, sobre a reta tangente ao círculo no lado direito"},
    {T::Rotulo, "Label9", nullptr, {304, 472, 31, 13}, preto, -1, {"Inc. (°)", "", titulo}},
    {T::Rotulo, "Label10", nullptr, {352, 472, 40, 13}, preto, -1, {"Inc. (ms)", "", titulo}},
    {T::Botao, "Button1", nullptr, {8, 440, 75, 25}, preto, 0, {"Iniciar", "", "Inicia a animação", "Inicia a animação: o raio gira um passo a cada intervalo"}},
    {T::Botao, "Button2", nullptr, {8, 472, 75, 25}, preto, 1, {"Parar", "", "Para a animação", "Para a animação"}},
    {T::Grafico, "Chart2", nullptr, {448, 184, 336, 180}, vermelho, -1, {"", "Gráfico do seno", "O seno de cada ângulo mostrado, em vermelho", dicaDoGrafico}, {}, 0, Funcao::Seno},
    {T::Grafico, "Chart3", nullptr, {448, 0, 336, 180}, azul, -1, {"", "Gráfico do cosseno", "O cosseno de cada ângulo mostrado, em azul", dicaDoGrafico}, {}, 0, Funcao::Cosseno},
    {T::Grafico, "Chart1", nullptr, {448, 368, 336, 180}, verde, -1, {"", "Gráfico da tangente", "A tangente de cada ângulo mostrado, em verde", dicaDoGrafico}, {}, 0, Funcao::Tangente, {}, nullptr, "A tangente de cada ângulo mostrado, em roxo"},
    {T::Botao, "Button3", nullptr, {328, 440, 75, 25}, preto, 2, {"Limpar", "", "Volta a zero graus e apaga os gráficos", "Volta a zero grau e apaga os gráficos"}},
    {T::CaixaDeLeitura, "Edit1", nullptr, {304, 488, 25, 21}, preto, 3, {"1", "Passo em graus", "Graus somados a cada passo; setas para cima e para baixo mudam", "O passo em graus; setas para cima e para baixo ou a roda mudam, Page Up e Page Down dez vezes mais"}},
    {T::Setas, "UpDown1", nullptr, {329, 488, 16, 21}, preto, -1, {"o passo", "Setas do passo", "Aumentam ou diminuem o passo", "Aumentam ou diminuem o passo; pressionadas, repetem"}, {}, 0, {}, {-10, 10, 1, 1}, "Edit1"},
    {T::CaixaDeLeitura, "Edit2", nullptr, {352, 488, 33, 21}, preto, 4, {"100", "Intervalo em milissegundos", "Tempo entre os passos; setas para cima e para baixo mudam", "O intervalo em milissegundos; setas para cima e para baixo ou a roda mudam, Page Up e Page Down dez vezes mais"}},
    {T::Setas, "UpDown2", nullptr, {385, 488, 16, 21}, preto, -1, {"o intervalo", "Setas do intervalo", "Aumentam ou diminuem o intervalo", "Aumentam ou diminuem o intervalo; pressionadas, repetem"}, {}, 0, {}, {10, 1000, 10, 100}, "Edit2"},
    {T::Painel, "Panel1", nullptr, {8, 512, 305, 33}, preto, -1, {"", "Escolha de ângulo", "Digite um ângulo em graus e mostre-o"}, {"", "", "Digite um ângulo em radianos e mostre-o"}},
    {T::Rotulo, "Label11", "Panel1", {8, 8, 139, 13}, preto, -1, {"Escolha um ângulo em graus:", "", titulo}, {"Escolha um ângulo em radianos:"}},
    {T::Botao, "Button4", "Panel1", {224, 8, 75, 20}, preto, 5, {"Mostrar!", "", "Mostra o ângulo digitado", "Mostra o ângulo digitado; Enter na caixa faz o mesmo"}},
    // The caption in radians is longer: the box moves right by that and a gap.
    {T::Caixa, "Edit3", "Panel1", {152, 8, 49, 21}, preto, 6, {"", "Ângulo em graus", "Um número inteiro de graus para mostrar", "Digite um ângulo inteiro em graus; Enter o mostra"}, {"", "Ângulo em radianos", "Um ângulo em radianos para mostrar, como π/6 ou 2π", "Digite um ângulo em radianos, como π/6, pi/6, 2π ou 0%15236; Enter o mostra"}, 14},
    {T::Botao, "Button5", nullptr, {328, 512, 75, 33}, preto, 7, {"Sobre...", "", "Sobre o programa", "Sobre o programa"}},
};
// clang-format on

// clang-format off
const Controles::Lugar comTextoGrande[] = {
    {"Label4", {8, 555, 54, 20}}, {"Label1", {72, 555, 3, 20}},
    {"Label5", {8, 579, 32, 20}}, {"Label2", {72, 579, 3, 20}},
    {"Label6", {8, 603, 33, 20}}, {"Label3", {72, 603, 3, 20}},
    {"Label7", {8, 627, 33, 20}}, {"Label8", {72, 627, 3, 20}},
    {"Button1", {8, 444, 100, 32}}, {"Button2", {112, 444, 100, 32}},
    {"Button3", {216, 444, 100, 32}}, {"Button5", {320, 444, 120, 32}},
    {"Label9", {8, 485, 47, 20}}, {"Edit1", {58, 480, 38, 30}}, {"UpDown1", {96, 480, 24, 30}},
    {"Label10", {130, 485, 60, 20}}, {"Edit2", {194, 480, 50, 30}}, {"UpDown2", {244, 480, 24, 30}},
    {"Panel1", {8, 514, 432, 34}},
    {"Label11", {6, 7, 209, 20}}, {"Edit3", {218, 4, 84, 26}}, {"Button4", {328, 4, 98, 26}},
};
// clang-format on

} // namespace

// Controles keeps a pointer to each row it reads, so the rows must outlive it, as this static
// table does.
std::span<const Controles::Definicao> controlesDaJanela()
{
    // A row's parent or companion is looked up by name among the controls already made: Panel1
    // must come before Label11, Button4 and Edit3, and each box before its arrows.
    return controles;
}

// A control not named here, such as a chart, keeps its row's place, and a name that matches no row
// is silently ignored. Controles stores the span itself, so this table must stay alive too.
std::span<const Controles::Lugar> lugaresComTextoGrande()
{
    // Places inside Panel1 are relative to it. The shift in radians still applies on top: Edit3's
    // 14 grows by 1.5 to 21, so the box goes from 218 to 239 and, 84 wide, ends at 323, just short
    // of Button4 at 328.
    return comTextoGrande;
}
