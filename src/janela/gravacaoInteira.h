// A file that takes its name only once written whole: written beside it under a short hidden
// name of the program's, put on the disk and renamed over it. Short, so that any name a folder
// takes can be written over; the same for each name, so that what a save killed before its
// rename left is removed by the next save of that name.
#pragma once

#include <QFile>
#include <QString>

class GravacaoInteira
{
public:
    // Through a link, the file it points to.
    explicit GravacaoInteira(const QString &caminho);
    // Unless concluded, the file written goes and the named one stays as it was.
    ~GravacaoInteira();
    GravacaoInteira(const GravacaoInteira &) = delete;
    GravacaoInteira &operator=(const GravacaoInteira &) = delete;

    bool abrir();
    // All of `bloco`, or false.
    bool escrever(const QByteArray &bloco);
    bool concluir();

    // Why the last step failed, and in the system's own words.
    QFileDevice::FileError erro() const { return falha; }
    QString doSistema() const { return palavras; }

private:
    bool falhou(QFileDevice::FileError erro, const QString &doSistema);
    bool falhouNoSistema(int numero);

    QString destino;
    QFile temporario;
    bool concluida = false;
    QFileDevice::FileError falha = QFileDevice::NoError;
    QString palavras;
};
