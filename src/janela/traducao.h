// Qt's own texts (the boxes' context menus, the standard buttons) in the user's language.
#pragma once

#include <QLocale>

// Installs Debian's translation of Qt for the locale, where there is one; the program's own
// texts are Portuguese already.
void traduzirOQt(const QLocale &local);
