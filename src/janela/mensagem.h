// The program's messages: a modal box with a text and an OK button, with a warning's icon where
// something could not be done.
#pragma once

#include <QString>

// The title every message box carries: the program file's name up to its first dot, all but
// the first character in lower case.
QString tituloDoPrograma(const QString &caminhoDoPrograma);

// Their text and button grow with the window's design, `escala` window pixels per design pixel.
void mostrarMensagem(const QString &texto, double escala = 1);
void mostrarErro(const QString &texto, double escala = 1);
