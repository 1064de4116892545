#include "gravacaoInteira.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

QString destinoDe(const QString &caminho)
{
    const QFileInfo arquivo(caminho);
    return arquivo.isSymLink() && arquivo.exists() ? arquivo.canonicalFilePath()
                                                   : arquivo.absoluteFilePath();
}

// Hidden, the program's by its name, and the same for the same name.
QString temporarioDe(const QString &destino)
{
    const QFileInfo arquivo(destino);
    const QByteArray marca =
        QCryptographicHash::hash(arquivo.fileName().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(12);
    return QDir(arquivo.absolutePath()).filePath(QStringLiteral(".quelvaro-") + marca);
}

// As a new file is made by any program: read and written by all the user's mask lets.
constexpr QFile::Permissions paraTodos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

// Unbuffered, so that every write says what it wrote; new, so that no link planted at the
// name is followed.
constexpr QIODevice::OpenMode paraGravar =
    QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;

} // namespace

GravacaoInteira::GravacaoInteira(const QString &caminho)
    : destino(destinoDe(caminho)), temporario(temporarioDe(destino))
{
}

GravacaoInteira::~GravacaoInteira()
{
    if (!concluida)
        temporario.remove();
}

bool GravacaoInteira::abrir()
{
    // What a save of this name left, killed before its rename.
    QFile::remove(temporario.fileName());
    if (!temporario.open(paraGravar, paraTodos))
        return falhou(temporario.error(), temporario.errorString());
    // A file written over keeps who may read it.
    if (const QFileInfo existente(destino); existente.exists())
        temporario.setPermissions(existente.permissions());
    return true;
}

// A write may take only part of a block, as on a disk that fills up: the rest is written again
// until the system says why it cannot, rather than a cut file being taken for a whole one.
bool GravacaoInteira::escrever(const QByteArray &bloco)
{
    for (qsizetype feito = 0; feito < bloco.size();) {
        const qint64 escritos = temporario.write(bloco.constData() + feito, bloco.size() - feito);
        if (escritos <= 0)
            return falhou(temporario.error(), temporario.errorString());
        feito += escritos;
    }
    return true;
}

// On the disk before it takes the name, else a power cut may leave the name on an empty file;
// renamed by the system, as Qt's rename never replaces a file.
bool GravacaoInteira::concluir()
{
    if (::fsync(temporario.handle()) != 0)
        return falhouNoSistema(errno);
    temporario.close();
    if (std::rename(QFile::encodeName(temporario.fileName()).constData(),
                    QFile::encodeName(destino).constData()) != 0)
        return falhouNoSistema(errno);
    concluida = true;
    return true;
}

bool GravacaoInteira::falhou(QFileDevice::FileError erro, const QString &doSistema)
{
    falha = erro == QFileDevice::NoError ? QFileDevice::UnspecifiedError : erro;
    palavras = doSistema;
    return false;
}

bool GravacaoInteira::falhouNoSistema(int numero)
{
    return falhou(numero == ENOSPC || numero == EDQUOT ? QFileDevice::ResourceError
                                                       : QFileDevice::WriteError,
                  QString::fromLocal8Bit(std::strerror(numero)));
}
