/*
 * Turns one constant table into the window's actions and its context menus. criarAcoes makes each
 * row a QAction named by the row's `nome`, and preencherMenu later looks the actions up by that
 * name, so criarAcoes has to run first and on the same window. Both menus therefore hold the same
 * action objects, and a check mark set through one shows in the other.
 */
#include "opcoes.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Marks a row without a standard binding; atalhos() then goes straight to the row's own key.
constexpr QKeySequence::StandardKey nenhuma = QKeySequence::UnknownKey;
// A default combination holds Qt::Key_unknown. A row with this and no standard binding ends up
// with no shortcut at all, though its action still works from a menu.
constexpr QKeyCombination semTecla{};
constexpr int figura = Opcao::DaFigura;
constexpr int ambos = Opcao::Ambos;

// clang-format off
constexpr Opcao tabela[] = {
    {"acaoAngulosNotaveis", "Ângulos notáveis", nenhuma, Qt::CTRL | Qt::Key_N, figura, 1, true, "notaveis", "Começa com os ângulos notáveis."},
    {"acaoGrauSeguinte", "Próximo grau", nenhuma, Qt::Key_Right, figura, 1, false},
    {"acaoGrauAnterior", "Grau anterior", nenhuma, Qt::Key_Left, figura, 1, false},
    {"acaoGiroAdiante", "15 graus adiante", nenhuma, Qt::SHIFT | Qt::Key_Right, figura, 1, false},
    {"acaoGiroAtras", "15 graus atrás", nenhuma, Qt::SHIFT | Qt::Key_Left, figura, 1, false},
    // With the notable angles, a degree that is not one of them.
    {"acaoGrauSeguinteLivre", "Próximo grau, também fora dos notáveis", nenhuma, Qt::CTRL | Qt::Key_Right, figura, 1, false},
    {"acaoGrauAnteriorLivre", "Grau anterior, também fora dos notáveis", nenhuma, Qt::CTRL | Qt::Key_Left, figura, 1, false},
    {"acaoTelaCheia", "Tela cheia", nenhuma, Qt::Key_F11, figura, 2, true, "tela-cheia", "Começa em tela cheia."},
    {"acaoAcompanhar", "Acompanhar as últimas voltas", nenhuma, Qt::CTRL | Qt::Key_L, ambos, 3, true, "acompanhar", "Começa acompanhando as últimas voltas nos gráficos."},
    {"acaoGraficosDoAngulo", "Gráficos em função do ângulo", nenhuma, Qt::CTRL | Qt::Key_G, ambos, 3, true, "graficos-do-angulo", "Começa com os gráficos em função do ângulo."},
    {"acaoRadianos", "Ângulos em radianos", nenhuma, Qt::CTRL | Qt::Key_R, ambos, 3, true, "radianos", "Começa com os ângulos em radianos."},
    {"acaoDaltonicos", "Cores para daltônicos", nenhuma, Qt::CTRL | Qt::SHIFT | Qt::Key_D, ambos, 3, true, "daltonicos", "Começa com cores e nomes que os daltônicos distinguem."},
    // The lesson's questions on the circle.
    {"acaoVoltas", "Voltas e primeira determinação", nenhuma, Qt::CTRL | Qt::Key_D, ambos, 7, true, "voltas", "Começa com as voltas e a 1ª determinação."},
    {"acaoQuadrante", "Quadrante e sinais", nenhuma, Qt::CTRL | Qt::SHIFT | Qt::Key_Q, ambos, 7, true, "quadrante", "Começa com o quadrante e os sinais."},
    {"acaoSimetricos", "Arcos simétricos", nenhuma, Qt::CTRL | Qt::Key_M, ambos, 7, true, "simetricos", "Começa com os arcos simétricos."},
    {"acaoSeisRazoes", "As seis razões", nenhuma, Qt::CTRL | Qt::Key_6, ambos, 7, true, "seis-razoes", "Começa com a secante, a cossecante e a cotangente."},
    {"acaoArredondados", "Valores arredondados", nenhuma, Qt::CTRL | Qt::SHIFT | Qt::Key_R, ambos, 7, true, "arredondados", "Começa com os valores em quatro casas decimais."},
    {"acaoTextoGrande", "Texto grande", nenhuma, Qt::CTRL | Qt::SHIFT | Qt::Key_T, ambos, 7, true, "texto-grande", "Começa com o texto uma vez e meia maior."},
    {"acaoCopiarJanela", "Copiar janela", QKeySequence::Copy, semTecla, ambos, 4, false},
    {"acaoSalvarImagem", "Salvar imagem…", QKeySequence::Save, semTecla, ambos, 4, false},
    // Desktops without a "save as" binding get the one most of them have.
    {"acaoSalvarDados", "Salvar dados…", QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S, ambos, 4, false},
    {"acaoAtalhos", "Atalhos e gestos", QKeySequence::HelpContents, semTecla, ambos, 5, false},
    // Where no right click reaches: an interactive whiteboard, a presenter's remote.
    {"acaoMenu", "Abrir o menu da figura", nenhuma, Qt::SHIFT | Qt::Key_F10, 0, 6, false},
};
// clang-format on

} // namespace

// The standard binding wins over the row's key, and at most one sequence comes back: where a
// desktop binds Copy to both Ctrl+C and Ctrl+Insert, just the first is taken.
QList<QKeySequence> Opcao::atalhos() const
{
    if (const QList<QKeySequence> doSistema = QKeySequence::keyBindings(padrao);
        padrao != nenhuma && !doSistema.isEmpty())
        return {doSistema.first()};
    // Reached by a row such as "acaoCopiarJanela" on a platform that has no binding for its
    // standard key.
    if (tecla == semTecla)
        return {};
    return {QKeySequence(tecla)};
}

std::span<const Opcao> opcoes()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return tabela;
}

// A text box that takes the same keys (the arrows, Ctrl+C in the angle's box) keeps them, as Qt
// lets a line edit claim them first.
void criarAcoes(QWidget *janela)
{
    for (const Opcao &o : tabela) {
        // The window is the parent and so owns the action. The texts hold accents, hence UTF-8.
        auto *acao = new QAction(QString::fromUtf8(o.texto), janela);
        // This name is what preencherMenu searches for, so it has to be unique in the table.
        acao->setObjectName(QLatin1String(o.nome));
        acao->setShortcuts(o.atalhos());
        acao->setCheckable(o.opcao);
        // Menus show the shortcut beside the text.
        acao->setShortcutVisibleInContextMenu(true);
        // A shortcut fires only for an action that some widget holds; without this, a row whose
        // `menus` is 0 would have a key that does nothing.
        janela->addAction(acao);
    }
}

void preencherMenu(QMenu *menu, const QWidget *janela, Opcao::Menu qual)
{
    // Zero stands for "nothing added yet", so no row may use group 0.
    int grupo = 0;
    for (const Opcao &o : tabela) {
        // A bit test: Ambos (3) & DosGraficos (2) is 2 and the row goes in; DaFigura (1) & 2 is 0
        // and it is skipped. A row with 0 is in neither menu.
        if (!(o.menus & qual))
            continue;
        // Compared with the last row added, not the last one in the table, so skipped rows leave
        // no leading or doubled separator: the charts' menu starts at group 3 without one. Groups
        // are compared only for being different, so their numbers need not rise (7 comes before
        // 4), but the rows of a group must stand together.
        if (grupo != 0 && o.grupo != grupo)
            menu->addSeparator();
        grupo = o.grupo;
        // Null if criarAcoes has not yet run on this window.
        menu->addAction(janela->findChild<QAction *>(QLatin1String(o.nome)));
    }
}
