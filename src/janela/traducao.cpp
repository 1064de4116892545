/*
 * Loads Qt's base catalogue for a locale and installs it on the application object, which must
 * already exist.
 */
#include "traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void traduzirOQt(const QLocale &local)
{
    // Installing takes no ownership, so the application as parent keeps the translator alive after
    // this returns.
    auto *traducao = new QTranslator(QCoreApplication::instance());
    if (traducao->load(local, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducao);
    else
        delete traducao;
}
