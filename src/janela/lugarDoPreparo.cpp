#include "lugarDoPreparo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>

#include <chrono>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// What it is, its link followed; nothing for a file.
QString tipoDe(const QString &caminho)
{
    struct stat estado = {};
    if (stat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return QStringLiteral("nada");
    if (S_ISREG(estado.st_mode))
        return {};
    if (S_ISDIR(estado.st_mode))
        return QStringLiteral("uma pasta");
    if (S_ISFIFO(estado.st_mode))
        return QStringLiteral("um FIFO");
    if (S_ISSOCK(estado.st_mode))
        return QStringLiteral("um socket");
    return QStringLiteral("um dispositivo");
}

// A copy QSaveFile had not renamed yet: the name and six random letters. Mixed in case, as
// random ones nearly always are, so that a user's "quelvaro.conf.backup" stays.
bool ehCopiaDeixada(const QString &nome, const QString &doArquivo)
{
    static const QRegularExpression letras(QStringLiteral("^[A-Za-z]{6}$"));
    static const QRegularExpression maiuscula(QStringLiteral("[A-Z]"));
    static const QRegularExpression minuscula(QStringLiteral("[a-z]"));
    if (!nome.startsWith(doArquivo + QLatin1Char('.')))
        return false;
    const QString resto = nome.mid(doArquivo.size() + 1);
    return letras.match(resto).hasMatch() && maiuscula.match(resto).hasMatch() &&
           minuscula.match(resto).hasMatch();
}

// Beside the file a link points to, where QSaveFile writes them.
void removerCopias(const QString &caminho)
{
    const QFileInfo arquivo(QFileInfo(caminho).isSymLink() ? QFileInfo(caminho).canonicalFilePath()
                                                           : caminho);
    const QDir pasta(arquivo.absolutePath());
    const QStringList nomes = pasta.entryList({arquivo.fileName() + QStringLiteral(".??????")},
                                              QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &nome : nomes) {
        if (ehCopiaDeixada(nome, arquivo.fileName()))
            QFile::remove(pasta.filePath(nome));
    }
}

} // namespace

void seguirAsRegrasDoXdg()
{
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        qunsetenv("XDG_CONFIG_HOME");
}

// QSettings tells its folder only by a file's name, the one setPath gave or the XDG one: a
// settings object of names no program has, so that it reads nothing.
QString caminhoDoPreparo()
{
    const QSettings sonda(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral(".quelvaro-sonda"), QStringLiteral("sonda"));
    const QDir pasta = QFileInfo(QFileInfo(sonda.fileName()).absolutePath()).absolutePath();
    return pasta.filePath(QCoreApplication::organizationName() + QLatin1Char('/') +
                          QCoreApplication::applicationName() + QStringLiteral(".conf"));
}

QString porQueNaoServe(const QString &caminho)
{
    // QSettings reads a lock it finds, and would hang on a FIFO there too.
    const QString trava = caminho + QStringLiteral(".lock");
    if (const QString daTrava = tipoDe(trava);
        !daTrava.isEmpty() && (daTrava != QLatin1String("nada") || QFileInfo(trava).isSymLink()))
        return QStringLiteral("“%1” é %2, não um arquivo")
            .arg(QDir::toNativeSeparators(trava), daTrava);
    const QFileInfo arquivo(caminho);
    const QString tipo = tipoDe(caminho);
    if (arquivo.isSymLink()) {
        if (tipo == QLatin1String("nada"))
            return QStringLiteral("é um link para “%1”, que não existe")
                .arg(QDir::toNativeSeparators(arquivo.symLinkTarget()));
        if (!tipo.isEmpty())
            return QStringLiteral("é um link para “%1”, que é %2, não um arquivo")
                .arg(QDir::toNativeSeparators(arquivo.symLinkTarget()), tipo);
        return {};
    }
    if (tipo.isEmpty() || tipo == QLatin1String("nada"))
        return {};
    return QStringLiteral("ali há %1, não um arquivo").arg(tipo);
}

// Stale at once unless its owner still holds it: a running QLockFile keeps a system lock on
// its file, which a killed one's is freed of. Held while the copies go, so that no running
// writer's copy is taken for a killed one's.
void liberarParaGravar(const QString &caminho)
{
    QLockFile deixada(caminho + QStringLiteral(".lock"));
    deixada.setStaleLockTime(1ms);
    if (!deixada.tryLock(300ms))
        return;
    removerCopias(caminho);
    deixada.unlock();
}

QString porQueNaoGravou(const QString &caminho)
{
    const QFileInfo arquivo(caminho);
    if (arquivo.exists())
        return arquivo.isWritable() ? QStringLiteral("não foi possível gravar o arquivo")
                                    : QStringLiteral("não há permissão para gravar o arquivo");
    // The nearest of its folders that is there, where the others would be made.
    QFileInfo pasta(arquivo.absolutePath());
    while (!pasta.exists() && !pasta.isRoot() && !pasta.isSymLink())
        pasta.setFile(pasta.absolutePath());
    const QString nome = QDir::toNativeSeparators(pasta.absoluteFilePath());
    if (!pasta.isDir())
        return QStringLiteral("“%1” não é uma pasta").arg(nome);
    if (!pasta.isWritable())
        return QStringLiteral("não há permissão para gravar na pasta “%1”").arg(nome);
    return QStringLiteral("não foi possível gravar na pasta “%1”").arg(nome);
}
