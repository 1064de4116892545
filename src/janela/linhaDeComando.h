// The command line, in Portuguese: help, version, starting from the design's values, and
// options of the window turned on from the start.
#pragma once

#include <QStringList>

class QWidget;

struct LinhaDeComando
{
    enum class Pedido { Abrir, Ajuda, Versao, Erro };
    Pedido pedido = Pedido::Abrir;
    // Start from the design's values, forgetting what the last run kept.
    bool padrao = false;
    // The object names of the window's options to turn on.
    QStringList opcoes = {};
    // The help, the version or why the command line was refused.
    QString texto = {};
};

// main's arguments as text, the program's name first.
QStringList argumentosDe(int argc, const char *const *argv);
// `argumentos` as argumentosDe gives them. Needs no application object, nor the window system:
// it is read before either starts.
LinhaDeComando lerLinhaDeComando(const QStringList &argumentos);
// Prints the help or the version on the standard output, or the error on the standard error,
// and gives the program's exit status.
int responder(const LinhaDeComando &linha);
// Turns on each of `opcoes`, named as in LinhaDeComando::opcoes.
void ligarOpcoes(QWidget &janela, const QStringList &opcoes);
