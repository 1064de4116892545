// Where the lesson's set-up is kept, and what may stand there: the settings file is read and
// written only where it is a file, or a link to one, or not there yet; never a FIFO, a device,
// a socket or a folder, which would hang the start or be replaced by a text file.
#pragma once

#include <QString>

// A relative XDG_CONFIG_HOME is ignored, as the XDG rules say, rather than taken from the
// current folder. Called before anything reads where the settings are.
void seguirAsRegrasDoXdg();

// The file in QSettings' user folder: ~/.config/Quelvaro/quelvaro.conf.
QString caminhoDoPreparo();
// Why what stands at `caminho` is not to be read or written, or nothing where it may be.
QString porQueNaoServe(const QString &caminho);
// Takes away what a killed run left: its lock, which Qt would take half a minute to see as
// stale, and the copies it had not yet renamed over the file.
void liberarParaGravar(const QString &caminho);
// Why `caminho` could not be written, in Portuguese: "“/home/x” não é uma pasta".
QString porQueNaoGravou(const QString &caminho);
