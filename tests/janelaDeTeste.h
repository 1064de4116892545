// What the window-level tests share: a fresh main window, shown and painted, and its controls
// found by name.
#pragma once

#include "unPrincipal.h"

#include <QLabel>
#include <QTest>

#include <memory>

class JanelaDeTeste : public QObject
{
protected:
    void abrirJanela()
    {
        janela = std::make_unique<TForm1>();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    template <class T> T *controle(const char *nome) const
    {
        return janela->findChild<T *>(QLatin1String(nome));
    }
    QString rotulo(const char *nome) const { return controle<QLabel>(nome)->text(); }

    std::unique_ptr<TForm1> janela;
};
