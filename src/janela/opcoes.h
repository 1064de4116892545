// Every option and command of the window beyond the design, one row each: from the rows come the
// window's actions, both context menus, the command line, the kept set-up and the F1 list.
// A new option is a row here and its effect in the window.
#pragma once

#include <QFlags>
#include <QKeySequence>
#include <QList>

#include <span>

class QAction;
class QMenu;
class QWidget;

struct Opcao
{
    enum Menu { DaFigura = 1, DosGraficos = 2, Ambos = DaFigura | DosGraficos };

    const char *nome; // the action's object name
    const char *texto;
    // The desktop's own binding where it has one, else the key.
    QKeySequence::StandardKey padrao;
    QKeyCombination tecla;
    int menus;
    // A separator stands between rows of different groups in a menu.
    int grupo;
    // An option is checkable, and kept between runs; a command is neither.
    bool opcao;
    // The command line's switch that starts with the option on, and its help; none: no switch.
    const char *naLinhaDeComando = nullptr;
    const char *ajuda = nullptr;

    QList<QKeySequence> atalhos() const;
};

std::span<const Opcao> opcoes();

// Every row as an action of `janela`, so that its shortcut works wherever the focus is.
void criarAcoes(QWidget *janela);
// The rows of `qual` menu, in the table's order, as `janela`'s actions.
void preencherMenu(QMenu *menu, const QWidget *janela, Opcao::Menu qual);
