// What the save dialog's Type column says of each entry, all in Portuguese: Qt's translations
// leave its word for a folder in English, while the files' types come translated with the
// system's list of file types.
#pragma once

#include <QFileIconProvider>

class TiposDeArquivo : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override;
};
