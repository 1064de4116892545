// A lesson's set-up as the user's settings file keeps it between runs, in Qt's usual place for
// the program's names (~/.config/Quelvaro/quelvaro.conf on Linux). A value read back is taken
// only where the window could have had it; anything else, a file that cannot be read or parsed
// included, leaves the window's own value. What is not a file there is neither read nor written
// (see lugarDoPreparo).
#pragma once

#include "setas.h"

#include <QMap>
#include <QSize>
#include <QString>

#include <optional>

struct Preparo
{
    // Each checkable option by its action's object name.
    QMap<QString, bool> opcoes = {};
    int passo = 0;
    int intervalo = 0;
    // The window's size when it is neither maximised nor full screen.
    QSize tamanho = {};
    bool maximizada = false;
    // Where the last image and the last data went; empty: none yet.
    QString pastaDasImagens = {};
    QString pastaDosDados = {};
};

// What a value read back must keep to: the arrows' ranges from where they are, the window's
// minimum size and the screen's available area, which a size is brought within.
struct Limites
{
    Setas::Faixa passo;
    Setas::Faixa intervalo;
    QSize minimo;
    QSize disponivel;
};

// `atual` with each value the file holds in its place, where it is one the window could have.
Preparo lerPreparo(const Preparo &atual, const Limites &limites);
// The values that differ from `antes`, every one without it: what another window changed of
// the rest stays, as QSettings merges the file's keys with those set. Each gives why nothing
// could be written, or nothing where it was.
QString gravarPreparo(const Preparo &preparo, const std::optional<Preparo> &antes);
// Forgets everything the file held.
QString esquecerPreparo();
