// What the window-level tests share: a fresh main window for every test, shown and painted
// with Brazilian separators, its controls found by name, message boxes answered, and no menu or
// dialog left open to hang the run.
#pragma once

#include "figura.h"
#include "formatos.h"
#include "grafico.h"
#include "serie.h"
#include "unPrincipal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

class JanelaDeTeste : public QObject
{
    Q_OBJECT

protected:
    const Separadores ptBR{QChar(','), QChar('.')};

    template <class T> T *controle(const char *nome) const
    {
        return janela->findChild<T *>(QLatin1String(nome));
    }
    QString rotulo(const char *nome) const { return controle<QLabel>(nome)->text(); }
    // Rows of a widget's grab, in device pixels, that hold a dark pixel.
    static int alturaDoTexto(QWidget *w)
    {
        const QImage img = w->grab().toImage();
        int primeira = -1;
        int ultima = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (qGray(img.pixel(x, y)) < 96) {
                    primeira = primeira < 0 ? y : primeira;
                    ultima = y;
                    break;
                }
            }
        }
        return primeira < 0 ? 0 : ultima - primeira + 1;
    }
    std::size_t pontos(const char *grafico) const
    {
        return controle<Grafico>(grafico)->serie()->quantidade();
    }

    // What the next message box showed, and how many ticks ran while it was open; it is
    // answered with the given key once that many ticks have run or a few seconds have passed.
    struct Mensagem
    {
        QString texto;
        QString titulo;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QStringList botoes;
        bool modal = false;
        int tiquesEnquantoAberta = 0;
    };
    std::shared_ptr<Mensagem> responderProximaMensagem(Qt::Key tecla, int esperarTiques = 0)
    {
        auto vista = std::make_shared<Mensagem>();
        QTimer::singleShot(0, this, [this, vista, tecla, esperarTiques] {
            // Whatever a check here decides, no box stays open to hang the run.
            const auto fechar = qScopeGuard([] {
                if (QWidget *aberta = QApplication::activeModalWidget())
                    aberta->close();
            });
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            vista->texto = caixa->text();
            vista->titulo = caixa->windowTitle();
            vista->icone = caixa->icon();
            for (const QAbstractButton *botao : caixa->buttons())
                vista->botoes << botao->text().remove('&');
            vista->modal = caixa->isModal();
            const auto antes = pontos("Chart3");
            // The count of ticks seen is what a test asserts, not whether the wait timed out.
            [[maybe_unused]] const bool esperou =
                QTest::qWaitFor([&] { return pontos("Chart3") >= antes + esperarTiques; });
            vista->tiquesEnquantoAberta = static_cast<int>(pontos("Chart3") - antes);
            QTest::keyClick(caixa, tecla);
        });
        return vista;
    }

    std::unique_ptr<TForm1> janela;

    // A menu or dialog open this long is one nothing will answer: a menu's or a dialog's exec
    // would block the test until the suite's timeout. Longer than any answer waits (5 s).
    static constexpr int abertaNoMaximoMs = 8000;

private:
    // Closes a menu or dialog left open too long, and fails the test that left it.
    void vigiar()
    {
        QWidget *agora = QApplication::activePopupWidget();
        if (!agora)
            agora = QApplication::activeModalWidget();
        if (agora != vigiada) {
            vigiada = agora;
            abertaDesde.restart();
            return;
        }
        if (!agora || abertaDesde.elapsed() < abertaNoMaximoMs)
            return;
        const QString qual = QString::fromLatin1(agora->metaObject()->className()) +
                             QLatin1Char(' ') + agora->objectName();
        if (auto *dialogo = qobject_cast<QDialog *>(agora))
            dialogo->done(QDialog::Rejected);
        else
            agora->close();
        vigiada = nullptr;
        QFAIL(qPrintable(
            QStringLiteral("%1 was left open for %2 s").arg(qual).arg(abertaNoMaximoMs / 1000)));
    }
    QTimer vigia;
    QPointer<QWidget> vigiada;
    QElapsedTimer abertaDesde;

private slots:
    void init()
    {
        vigiada = nullptr;
        abertaDesde.start();
        vigia.setInterval(100);
        connect(&vigia, &QTimer::timeout, this, &JanelaDeTeste::vigiar, Qt::UniqueConnection);
        vigia.start();
        janela = std::make_unique<TForm1>();
        janela->usarSeparadores(ptBR);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void cleanup()
    {
        vigia.stop();
        janela.reset();
    }
};
