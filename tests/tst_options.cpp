// The options' table, row by row: each row is where it says it is (the window's actions, both
// menus, the F1 list, the command line, the kept set-up), and nowhere it says it is not.
#include "linhaDeComando.h"
#include "opcoes.h"
#include "unPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs one test per row of opcoes(), using the row's nome as the data tag, and compares the row
// with a real window, its menus, its F1 dialog, the command line and the stored settings. For each
// row init() builds a temporary settings directory and then a window, linhas() finds its row again
// through the tag, and cleanup() takes both down. The steps in linhas() depend on their order: the
// action must be seen unchecked before it is switched on and its stored value read.
class TesteOpcoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linhas_data();
    void linhas();

private:
    const Opcao &linha() const;
    // The action's object name must equal the row's nome; without a match this gives null, which
    // linhas() checks before using it.
    QAction *acao(const Opcao &o) const
    {
        return janela->findChild<QAction *>(QLatin1String(o.nome));
    }
    // Looks at the menu's own entries, not inside submenus. The menu must exist under that object
    // name.
    bool noMenu(const char *menu, const QAction *a) const
    {
        return janela->findChild<QMenu *>(QLatin1String(menu))->actions().contains(a);
    }
    // Each text of the F1 window with the one beside it.
    QHash<QString, QString> listaDoF1() const;

    // Declared before the window so that it is destroyed after it.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<TForm1> janela;
};

void TesteOpcoes::initTestCase()
{
    // These two names decide which file a default-constructed QSettings opens, as linhas() does at
    // its end.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("quelvaro"));
}

// Every run from a set-up of its own, as at the first start.
void TesteOpcoes::init()
{
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    // Must come before the window is made: setPath() has no effect on QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config->path());
    janela = std::make_unique<TForm1>();
    janela->lembrar();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TesteOpcoes::cleanup()
{
    // The window goes first, while the directory still exists; resetting config deletes it from
    // the disk.
    janela.reset();
    config.reset();
}

const Opcao &TesteOpcoes::linha() const
{
    for (const Opcao &o : opcoes()) {
        if (QLatin1String(o.nome) == QLatin1String(QTest::currentDataTag()))
            return o;
    }
    // Something must be returned when no name matches. In linhas() the tag comes from this same
    // table, so the loop finds its row.
    return opcoes().front();
}

QHash<QString, QString> TesteOpcoes::listaDoF1() const
{
    janela->findChild<QAction *>(QStringLiteral("acaoAtalhos"))->trigger();
    const auto *f1 = janela->findChild<QDialog *>(QStringLiteral("JanelaDeAtalhos"));
    QHash<QString, QString> ao;
    // An empty list makes the caller's contains() check fail with the missing text instead of
    // using a null dialog.
    if (!f1)
        return ao;
    for (const QGridLayout *grade : f1->findChildren<QGridLayout *>()) {
        for (int fila = 0; fila < grade->rowCount(); ++fila) {
            const QLayoutItem *como = grade->itemAtPosition(fila, 0);
            const QLayoutItem *oQue = grade->itemAtPosition(fila, 1);
            // An item spanning both columns is returned for each of them, so equal pointers mean a
            // row that is not a pair.
            if (!como || !oQue || como == oQue)
                continue;
            // Keyed by the description in column 1, with the shortcut in column 0 as the value; a
            // repeated description would replace the earlier one.
            ao.insert(qobject_cast<QLabel *>(oQue->widget())->text(),
                      qobject_cast<QLabel *>(como->widget())->text());
        }
    }
    return ao;
}

void TesteOpcoes::linhas_data()
{
    // Qt Test needs a column before it accepts rows; the value is not read, since the tag says it
    // all.
    QTest::addColumn<int>("nada");
    for (const Opcao &o : opcoes())
        QTest::newRow(o.nome) << 0;
}

void TesteOpcoes::linhas()
{
    const Opcao &o = linha();
    QAction *a = acao(o);
    QVERIFY(a);
    QVERIFY(janela->actions().contains(a));
    QCOMPARE(a->text(), QString::fromUtf8(o.texto));
    QCOMPARE(a->shortcuts(), o.atalhos());
    QVERIFY(a->isShortcutVisibleInContextMenu());
    QCOMPARE(a->isCheckable(), o.opcao);
    // Off at the first start.
    QVERIFY(!a->isChecked());

    // Compared both ways: a row whose menus has just the DaFigura bit must be in the first menu
    // and absent from the second.
    QCOMPARE(noMenu("menuDaFigura", a), (o.menus & Opcao::DaFigura) != 0);
    QCOMPARE(noMenu("MenuDoGrafico", a), (o.menus & Opcao::DosGraficos) != 0);

    const QHash<QString, QString> f1 = listaDoF1();
    // The F1 list shows the text without its ellipsis, the single character U+2026.
    const QString noF1 = QString::fromUtf8(o.texto).remove(QChar(0x2026));
    QVERIFY2(f1.contains(noF1), qPrintable(noF1));
    // An action without a shortcut is listed under the right mouse button; with several, the first
    // one is shown.
    QCOMPARE(f1.value(noF1), a->shortcut().isEmpty()
                                 ? QStringLiteral("Botão direito")
                                 : a->shortcut().toString(QKeySequence::NativeText));

    const LinhaDeComando ajuda = lerLinhaDeComando({QStringLiteral("quelvaro"), "--help"});
    if (o.naLinhaDeComando) {
        const QString chave = QStringLiteral("--") + QLatin1String(o.naLinhaDeComando);
        QVERIFY2(ajuda.texto.contains(chave), qPrintable(chave));
        QVERIFY(ajuda.texto.contains(QString::fromUtf8(o.ajuda)));
        // The parser must answer with the row's nome, not the spelling typed, and with nothing
        // else.
        QCOMPARE(lerLinhaDeComando({QStringLiteral("quelvaro"), chave}).opcoes,
                 QStringList{QLatin1String(o.nome)});
    }

    // An option is kept as soon as it changes; a command is never written.
    const QString chave = QStringLiteral("opcoes/") + QLatin1String(o.nome);
    if (o.opcao)
        a->setChecked(true);
    QSettings guardado;
    // A key that was never written reads as an empty string, which is what a command must give.
    QCOMPARE(guardado.value(chave).toString(), o.opcao ? QStringLiteral("true") : QString());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TesteOpcoes)
#include "tst_options.moc"
