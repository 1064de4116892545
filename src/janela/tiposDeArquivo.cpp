/*
 * Names folders itself, leaving other entries' types to Qt.
 */
#include "tiposDeArquivo.h"

#include <QFileInfo>

QString TiposDeArquivo::type(const QFileInfo &info) const
{
    // isDir follows links: one to a folder is "Pasta" too.
    return info.isDir() ? QStringLiteral("Pasta") : QFileIconProvider::type(info);
}
