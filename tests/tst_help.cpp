// What the program says it can do: each control's tip, the figure's over the circle only, and
// the window of shortcuts and gestures that F1 opens, at the main window's scale.
#include "janelaDeTeste.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cmath>

// Drives the real main window with pointer moves, help events, key presses and triggered actions,
// then compares what the user would read with the expected Portuguese texts. The slots ending in
// _data fill tables, and Qt Test runs the slot of the same name once for each row. Tip tests clear
// the old tip first, ask for one at a point, and poll, since tips come and go with a delay. Tests
// of the shortcuts window mostly open it through its action and flatten its grids into a map from
// each text to its row neighbours, so they rest on what is shown and not on the layout.
class TesteAjuda : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void dicas_data();
    void dicas();
    void todoControleTemDica();
    void dicaDaFigura_data();
    void dicaDaFigura();
    void dicaDaFiguraSaiComOPonteiro();
    void atalhosDaDicaDaFigura();
    void acaoDeAtalhosNosMenus();
    void f1AbreAJanelaDeAtalhos();
    void janelaListaAsAcoesEOsGestos();
    void opcaoNovaApareceSozinha();
    void listaSegueOsAtalhosDoMomento();
    void janelaNaEscala_data();
    void janelaNaEscala();

private:
    // The window size that the figure's test points are measured in; the scale tests multiply it,
    // so 2 gives 1584 by 1102.
    static constexpr QSize desenho{792, 551};
    // Compared whole with the tip on screen, so any change of wording in the figure's tip has to
    // be made here too.
    const QString dicaEsperadaDaFigura =
        QStringLiteral("Arraste o ponto para girar o raio; setas: um grau, Shift+setas: 15 graus; "
                       "com os ângulos notáveis o ponto para só neles, e Shift ao arrastar ou "
                       "Ctrl+setas o levam grau a grau; botão direito ou Shift+F10: menu");

    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    // Uses the platform's own spelling of the keys, the one a user reads, so the comparisons hold
    // wherever that spelling differs.
    static QString nativo(const QKeySequence &atalho)
    {
        return atalho.toString(QKeySequence::NativeText);
    }
    // No tip left by the test before.
    static void semDica()
    {
        QToolTip::hideText();
        // Hiding takes effect only after a delay, so this polls; going on at once, a later check
        // for a visible tip could be met by the old one.
        QTRY_VERIFY(!QToolTip::isVisible());
    }
    // Sends the help event straight to the widget, with no wait for the hover delay. The point is
    // in the widget's own coordinates and the event carries the global one as well. The event may
    // live on the stack because sendEvent delivers it before returning and takes no ownership.
    void pedirDica(QWidget *alvo, QPoint onde)
    {
        QHelpEvent pedido(QEvent::ToolTip, onde, alvo->mapToGlobal(onde));
        QApplication::sendEvent(alvo, &pedido);
    }
    // Asked where the pointer stands, as Qt asks the widget under it, after the pointer has
    // come there.
    void pedirDica(QPoint onde)
    {
        QTest::mouseMove(janela.get(), onde);
        // childAt gives null where no child lies, and then the window itself is asked.
        QWidget *alvo = janela->childAt(onde) ? janela->childAt(onde) : janela.get();
        // The point came in window coordinates, while the event needs it in those of the widget
        // that receives it.
        pedirDica(alvo, alvo->mapFrom(janela.get(), onde));
    }
    QWidget *figura() const { return controle<QWidget>("Circulo"); }
    // Triggers the action and waits until the dialog is really on screen, so that its sizes and
    // pixels can be measured. Gives null when the action or the dialog is not found or the dialog
    // is not exposed in time; callers verify the result before using it.
    QDialog *abrirAtalhos()
    {
        QAction *abrir = acao("acaoAtalhos");
        if (!abrir)
            return nullptr;
        abrir->trigger();
        auto *atalhos = controle<QDialog>("JanelaDeAtalhos");
        return atalhos && QTest::qWaitForWindowExposed(atalhos) ? atalhos : nullptr;
    }
    // Every text of the window's tables, each with the texts beside it in its row.
    static QHash<QString, QStringList> linhas(const QDialog *atalhos)
    {
        // Each text is a key of its own: a row with "Tela cheia" and "F11" gives "Tela cheia" ->
        // {"F11"} and also "F11" -> {"Tela cheia"}.
        QHash<QString, QStringList> vizinhos;
        // Gives an empty string for a cell with no item, or with one that isn't a label; the
        // caller drops those.
        const auto textoEm = [](const QGridLayout *grade, int fila, int coluna) {
            const QLayoutItem *item = grade->itemAtPosition(fila, coluna);
            const auto *rotulo = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            return rotulo ? rotulo->text() : QString();
        };
        for (const QGridLayout *grade : atalhos->findChildren<QGridLayout *>()) {
            for (int fila = 0; fila < grade->rowCount(); ++fila) {
                QStringList textos;
                for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
                    textos << textoEm(grade, fila, coluna);
                // An item that spans several columns is returned for each cell it covers, so its
                // text would otherwise count as its own neighbour or appear twice.
                textos.removeDuplicates();
                textos.removeAll(QString());
                for (const QString &t : textos) {
                    QStringList outros = textos;
                    outros.removeAll(t);
                    // Inserting replaces: a text found in more than one row keeps only the
                    // neighbours of the row read last.
                    vizinhos.insert(t, outros);
                }
            }
        }
        return vizinhos;
    }
    // Whether all of the image's frame `largura` device pixels wide is the colour `fundo`.
    static bool molduraLimpa(const QImage &img, int largura, QColor fundo)
    {
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // With a width of 3 in an image 100 pixels wide, columns 0 to 2 and 97 to 99
                // belong to the frame, and rows likewise. Pixels inside it are never read, as the
                // test on the colour comes second.
                const bool naMoldura = x < largura || y < largura || x >= img.width() - largura ||
                                       y >= img.height() - largura;
                if (naMoldura && img.pixelColor(x, y) != fundo)
                    return false;
            }
        }
        return true;
    }
};

void TesteAjuda::dicas_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dica");
    // The actions whose shortcut the tip names.
    QTest::addColumn<QStringList>("acoes");

    // One text for the three charts; the "Ctrl+G:" in it is what ties their rows to
    // acaoGraficosDoAngulo.
    const QString grafico =
        QStringLiteral("Arraste para baixo e à direita para ampliar, noutra direção para desfazer; "
                       "botão direito: menu, arraste com ele para mover; Ctrl+G: em função do "
                       "ângulo");
    QTest::newRow("start") << "Button1"
                           << "Inicia a animação: o raio gira um passo a cada intervalo"
                           << QStringList{};
    QTest::newRow("stop") << "Button2"
                          << "Para a animação" << QStringList{};
    QTest::newRow("clear") << "Button3"
                           << "Volta a zero grau e apaga os gráficos" << QStringList{};
    QTest::newRow("show") << "Button4"
                          << "Mostra o ângulo digitado; Enter na caixa faz o mesmo"
                          << QStringList{};
    QTest::newRow("about") << "Button5"
                           << "Sobre o programa" << QStringList{};
    QTest::newRow("step box") << "Edit1"
                              << "O passo em graus; setas para cima e para baixo ou a roda "
                                 "mudam, Page Up e Page Down dez vezes mais"
                              << QStringList{};
    QTest::newRow("interval box") << "Edit2"
                                  << "O intervalo em milissegundos; setas para cima e para baixo "
                                     "ou a roda mudam, Page Up e Page Down dez vezes mais"
                                  << QStringList{};
    QTest::newRow("angle box") << "Edit3"
                               << "Digite um ângulo inteiro em graus; Enter o mostra"
                               << QStringList{};
    QTest::newRow("step arrows") << "UpDown1"
                                 << "Aumentam ou diminuem o passo; pressionadas, repetem"
                                 << QStringList{};
    QTest::newRow("interval arrows")
        << "UpDown2"
        << "Aumentam ou diminuem o intervalo; pressionadas, repetem" << QStringList{};
    // Naming the action here makes the test look up its current shortcut, so changing the key
    // without changing the tip fails.
    QTest::newRow("tangent chart") << "Chart1" << grafico << QStringList{"acaoGraficosDoAngulo"};
    QTest::newRow("sine chart") << "Chart2" << grafico << QStringList{"acaoGraficosDoAngulo"};
    QTest::newRow("cosine chart") << "Chart3" << grafico << QStringList{"acaoGraficosDoAngulo"};
}

// Each control's tip, shown where the pointer rests on it; a shortcut it names is the one its
// action has.
void TesteAjuda::dicas()
{
    QFETCH(QString, nome);
    QFETCH(QString, dica);
    QFETCH(QStringList, acoes);
    auto *alvo = controle<QWidget>(qPrintable(nome));
    QVERIFY(alvo);
    // Checks the property first, so a wrong text is told apart from a tip that doesn't show.
    QCOMPARE(alvo->toolTip(), dica);
    for (const QString &nomeDaAcao : acoes) {
        const QAction *a = acao(qPrintable(nomeDaAcao));
        QVERIFY(a);
        // Needed before the next check: an empty shortcut would leave only ":" to look for, which
        // the chart's tip contains anyway.
        QVERIFY2(!a->shortcut().isEmpty(), qPrintable(nomeDaAcao));
        // The colon closes the match, so a shortcut that merely begins with the same characters as
        // the one in the tip isn't accepted.
        QVERIFY2(dica.contains(nativo(a->shortcut()) + QLatin1Char(':')), qPrintable(nomeDaAcao));
    }
    semDica();
    pedirDica(alvo, alvo->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dica);
}

// Whatever takes the pointer or the keyboard says what it does.
void TesteAjuda::todoControleTemDica()
{
    // Counts what the loop checked, so a search that finds nothing can't pass. The 13 are five
    // buttons, three boxes, two pairs of arrows and three charts, the same controls that
    // dicas_data has rows for; a new control needs this number raised and a row there.
    int vistos = 0;
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        const bool controleDaJanela = qobject_cast<QPushButton *>(w) ||
                                      qobject_cast<QLineEdit *>(w) || qobject_cast<Setas *>(w) ||
                                      qobject_cast<Grafico *>(w);
        if (!controleDaJanela)
            continue;
        ++vistos;
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(vistos, 13);
}

void TesteAjuda::dicaDaFigura_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QPoint>("onde");
    QTest::addColumn<bool>("comDica");

    // The points are chosen by their distance from the centre at (220, 220). (420, 220) is 200
    // away and (86, 86) about 190, both with the tip; (30, 30) is about 269 away and (425, 300)
    // about 220, both without it. So the corner of the square around the circle and the strip just
    // beside it are told apart from the circle.
    QTest::newRow("centre") << desenho << QPoint(220, 220) << true;
    QTest::newRow("on the point") << desenho << QPoint(420, 220) << true;
    QTest::newRow("near the edge at 135 degrees") << desenho << QPoint(86, 86) << true;
    QTest::newRow("figure's corner") << desenho << QPoint(30, 30) << false;
    QTest::newRow("just right of the circle") << desenho << QPoint(425, 300) << false;
    QTest::newRow("between figure and chart") << desenho << QPoint(444, 100) << false;
    QTest::newRow("below the figure") << desenho << QPoint(100, 452) << false;
    // The same places as the centre and corner rows with both coordinates doubled, so the tip's
    // area must grow with the window.
    QTest::newRow("twice the design, centre") << desenho * 2 << QPoint(440, 440) << true;
    QTest::newRow("twice the design, corner") << desenho * 2 << QPoint(60, 60) << false;
}

// The window's own drawing has a tip over the circle, none beside it; asked beside it, the
// circle's tip goes.
void TesteAjuda::dicaDaFigura()
{
    QFETCH(QSize, tamanho);
    QFETCH(QPoint, onde);
    QFETCH(bool, comDica);
    janela->resize(tamanho);
    // Nothing but the figure there.
    QVERIFY(janela->childAt(onde) == nullptr || janela->childAt(onde) == figura());
    // Taken after the resize and before any tip, as the last check compares the whole window with
    // it.
    const QImage antes = janela->grab().toImage();
    semDica();
    // The centre is scaled with the window: for 1584 by 1102 this gives 1584 * 220 / 792 = 440 and
    // 1102 * 220 / 551 = 440. The tip is raised here first in every row, so that a point beside
    // the circle has a tip to take away.
    pedirDica(QPoint(tamanho.width() * 220 / 792, tamanho.height() * 220 / 551));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dicaEsperadaDaFigura);
    pedirDica(onde);
    if (comDica) {
        // Qt hides a tip 300 ms after it is asked to: it must still be there past that.
        QTest::qWait(400);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), dicaEsperadaDaFigura);
    } else {
        QTRY_VERIFY(!QToolTip::isVisible());
    }
    // The tip is a window of its own: not a pixel of the main window changes.
    QCOMPARE(janela->grab().toImage(), antes);
}

void TesteAjuda::dicaDaFiguraSaiComOPonteiro()
{
    semDica();
    QTest::mouseMove(janela.get(), QPoint(220, 220));
    pedirDica(QPoint(220, 220));
    QTRY_VERIFY(QToolTip::isVisible());
    // Only a move, with no help event: the tip must go because the pointer left the circle,
    // whereas dicaDaFigura asks again beside it.
    QTest::mouseMove(janela.get(), QPoint(30, 30));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// "setas: um grau, Shift+setas: 15 graus", as the figure's tip says, are the turning actions'
// keys.
void TesteAjuda::atalhosDaDicaDaFigura()
{
    semDica();
    pedirDica(QPoint(220, 220));
    QTRY_VERIFY(QToolTip::isVisible());
    const QString dica = QToolTip::text();
    // Ties each phrase of the tip to an action and to the signed turn it must make; two actions
    // share each phrase, one for each direction.
    const struct
    {
        const char *nome;
        const char *naDica;
        int graus;
    } giros[] = {
        {"acaoGrauSeguinte", "setas: um grau", 1},
        {"acaoGrauAnterior", "setas: um grau", -1},
        {"acaoGiroAdiante", "Shift+setas: 15 graus", 15},
        {"acaoGiroAtras", "Shift+setas: 15 graus", -15},
    };
    for (const auto &giro : giros) {
        QVERIFY2(dica.contains(QString::fromUtf8(giro.naDica)), qPrintable(dica));
        QAction *a = acao(giro.nome);
        const QKeySequence atalho = a->shortcut();
        // The shortcut must be a single key press and not a chord of several, since only its first
        // combination is looked at below.
        QCOMPARE(atalho.count(), 1);
        const QKeyCombination tecla = atalho[0];
        QVERIFY(tecla.key() == Qt::Key_Left || tecla.key() == Qt::Key_Right);
        // The phrase itself decides which modifier is expected: Shift for the 15-degree turns,
        // none for the single degree.
        const bool largo = QString::fromUtf8(giro.naDica).startsWith(QLatin1String("Shift"));
        QCOMPARE(tecla.keyboardModifiers(), largo ? Qt::ShiftModifier : Qt::NoModifier);
        // From 0 the key shows the degrees it says, and the step of 1 goes on from there.
        janela->Button3Click();
        a->trigger();
        // The angle has already moved on by one step after the turn is shown: 15 leaves 16, and
        // -15 leaves -14. Going back to zero in each pass keeps the turns from adding up.
        QCOMPARE(janela->angulo, giro.graus + 1);
    }
}

// F1 (the desktop's help key) is an action of the window, the last entry of both menus.
void TesteAjuda::acaoDeAtalhosNosMenus()
{
    QAction *atalhos = acao("acaoAtalhos");
    QVERIFY(atalhos);
    QCOMPARE(atalhos->text(), "Atalhos e gestos");
    // Both comparisons must hold: the platform's standard help key, and that key being F1.
    QCOMPARE(atalhos->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(atalhos->shortcut(), QKeySequence(Qt::Key_F1));
    // The shortcuts list is checked against the window's own actions, so being in the menus alone
    // wouldn't be enough.
    QVERIFY(janela->actions().contains(atalhos));
    // Qt can leave shortcuts out of context menus depending on the platform, so the action has to
    // ask for its own to be shown.
    QVERIFY(atalhos->isShortcutVisibleInContextMenu());
    for (const char *nome : {"MenuDoGrafico", "menuDaFigura"}) {
        const QMenu *menu = controle<QMenu>(nome);
        QVERIFY2(menu, nome);
        const QList<QAction *> entradas = menu->actions();
        // Guards the index below, which reads the entry before the last.
        QVERIFY(entradas.size() >= 2);
        QCOMPARE(entradas.last(), atalhos);
        QVERIFY2(entradas[entradas.size() - 2]->isSeparator(), nome);
    }
}

void TesteAjuda::f1AbreAJanelaDeAtalhos()
{
    janela->activateWindow();
    // Shortcuts act only in the active window, so the key must not be sent before activation is
    // complete.
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    QTest::keyClick(controle<QWidget>("Button1"), Qt::Key_F1);
    QTRY_VERIFY(controle<QDialog>("JanelaDeAtalhos"));
    // A QPointer turns null when the dialog is destroyed, which is how the end of the test sees
    // that closing deletes it and doesn't just hide it.
    QPointer<QDialog> atalhos = controle<QDialog>("JanelaDeAtalhos");
    QTRY_VERIFY(atalhos->isVisible());
    QCOMPARE(atalhos->windowTitle(), "Atalhos e gestos");
    // The main window must stay usable while the list is open, so neither this dialog nor any
    // other may be modal.
    QVERIFY(!atalhos->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Open again, it is one window still.
    QTest::keyClick(controle<QWidget>("Button1"), Qt::Key_F1);
    QTRY_COMPARE(janela->findChildren<QDialog *>("JanelaDeAtalhos").size(), 1);
    // Looked up again, so the test doesn't depend on whether the second F1 kept the dialog or put
    // a new one in its place.
    atalhos = controle<QDialog>("JanelaDeAtalhos");
    auto *botoes = atalhos->findChild<QDialogButtonBox *>();
    QVERIFY(botoes);
    QPushButton *fechar = botoes->button(QDialogButtonBox::Close);
    QVERIFY(fechar);
    QTest::mouseClick(fechar, Qt::LeftButton);
    QTRY_VERIFY(!atalhos);
}

// Each action with a shortcut by its menu's text and its keys on one line, and the gestures.
void TesteAjuda::janelaListaAsAcoesEOsGestos()
{
    const QDialog *atalhos = abrirAtalhos();
    QVERIFY(atalhos);
    const QHash<QString, QStringList> texto = linhas(atalhos);
    int comAtalho = 0;
    for (const QAction *a : janela->actions()) {
        if (a->shortcut().isEmpty())
            continue;
        ++comAtalho;
        // The list shows names without the ellipsis that a menu text may end in, so it is removed
        // before the lookup.
        const QString nome = a->text().remove(QChar(0x2026));
        QVERIFY2(texto.contains(nome), qPrintable(nome));
        // The map is const, so looking up a missing name gives an empty list and adds nothing.
        QVERIFY2(texto[nome].contains(nativo(a->shortcut())),
                 qPrintable(nome + ": " + texto[nome].join('|')));
    }
    // Keeps the loop from passing with few or no shortcuts to compare.
    QVERIFY(comAtalho >= 11);
    QVERIFY(texto.contains("Salvar imagem"));
    QVERIFY(texto["Atalhos e gestos"].contains("F1"));
    QVERIFY(texto["Gráficos em função do ângulo"].contains("Ctrl+G"));
    // Every option has its shortcut.
    QVERIFY(texto["Ângulos em radianos"].contains("Ctrl+R"));
    QVERIFY(texto["Acompanhar as últimas voltas"].contains("Ctrl+L"));
    QVERIFY(texto["Próximo grau, também fora dos notáveis"].contains("Ctrl+Right"));
    QVERIFY(texto["Abrir o menu da figura"].contains("Shift+F10"));
    QCOMPARE(texto["Shift ao arrastar o ponto"],
             QStringList{"Grau a grau, também com os ângulos notáveis"});
    const QStringList gestos = {"Arrastar o ponto do círculo",
                                "Botão direito na figura",
                                "Arrastar num gráfico para baixo e à direita",
                                "Arrastar num gráfico noutra direção",
                                "Arrastar com o botão direito num gráfico",
                                "Botão direito num gráfico",
                                "Enter na caixa do ângulo",
                                "Tab, Shift+Tab"};
    for (const QString &gesto : gestos) {
        QVERIFY2(texto.contains(gesto), qPrintable(gesto));
        // Exactly one text beside each gesture: none would mean a gesture without its explanation,
        // and two would mean a row with something extra.
        QCOMPARE(texto[gesto].size(), 1);
    }
    QCOMPARE(texto["Enter na caixa do ângulo"], QStringList{"Mostrar!"});
    QCOMPARE(texto["Arrastar num gráfico noutra direção"], QStringList{"Desfaz a ampliação"});
}

// An action the window gains later is listed without a word more.
void TesteAjuda::opcaoNovaApareceSozinha()
{
    auto *nova = new QAction(QStringLiteral("Nova &opção…"), janela.get());
    nova->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    // Being the window's child doesn't put an action in its list of actions; this call does.
    janela->addAction(nova);
    const QDialog *atalhos = abrirAtalhos();
    QVERIFY(atalhos);
    // The & and the ellipsis of the menu text must both be gone from the list. A missing row gives
    // an empty list and fails the comparison.
    QCOMPARE(linhas(atalhos).value("Nova opção"), QStringList{"Ctrl+J"});
}

// Full screen adds Esc to its shortcuts: the F1 list says so while it is on, and not after.
void TesteAjuda::listaSegueOsAtalhosDoMomento()
{
    // On first and then off, so the second pass shows that Esc leaves the list again.
    for (const bool cheia : {true, false}) {
        acao("acaoTelaCheia")->setChecked(cheia);
        // The window system may change the state later than the call, so this waits before the
        // list is opened.
        QTRY_COMPARE(janela->isFullScreen(), cheia);
        const QDialog *atalhos = abrirAtalhos();
        QVERIFY(atalhos);
        QCOMPARE(linhas(atalhos).value("Tela cheia"),
                 QStringList{cheia ? QStringLiteral("F11, Esc") : QStringLiteral("F11")});
    }
}

void TesteAjuda::janelaNaEscala_data()
{
    QTest::addColumn<int>("vezes");

    QTest::newRow("design size") << 1;
    QTest::newRow("twice the design") << 2;
}

// In the main window's font of the moment: at twice its size, text twice as tall, and all of
// it shown.
void TesteAjuda::janelaNaEscala()
{
    QFETCH(int, vezes);
    const QDialog *noDesenho = abrirAtalhos();
    QVERIFY(noDesenho);
    // Measured before the resize, while the dialog still has the font of the first size; it is the
    // yardstick for the height below.
    const int tintaNoDesenho = alturaDoTexto(noDesenho->findChild<QLabel *>());
    janela->resize(desenho * vezes);
    // Asked for again after the resize, so that what is measured follows the main window's new
    // font.
    QDialog *atalhos = abrirAtalhos();
    QVERIFY(atalhos);
    QCOMPARE(atalhos->font().pixelSize(), janela->font().pixelSize());
    QCOMPARE(atalhos->font().family(), janela->font().family());
    // At least 11 pixels at the design size and 22 at twice that. A font set in points reports -1
    // here and would fail as well.
    QVERIFY2(atalhos->font().pixelSize() >= 11 * vezes,
             qPrintable(QString::number(atalhos->font().pixelSize())));
    const QList<QLabel *> rotulos = atalhos->findChildren<QLabel *>();
    // Makes sure the loop below has the full tables to go through and not just a few labels.
    QVERIFY(rotulos.size() > 40);
    const int tinta = alturaDoTexto(rotulos.first());
    // Twice the size must give at least 1.7 times the rows, which leaves room for the rounding of
    // glyphs to whole pixels: 10 rows at the design size ask for 17. At the design size the height
    // just may not shrink.
    QVERIFY2(tinta >= (vezes == 1 ? tintaNoDesenho : std::lround(1.7 * tintaNoDesenho)),
             qPrintable(
                 QStringLiteral("%1 rows, %2 at the design size").arg(tinta).arg(tintaNoDesenho)));
    for (const QLabel *rotulo : rotulos) {
        QCOMPARE(rotulo->font().pixelSize(), janela->font().pixelSize());
        // A label smaller than its size hint would cut its text.
        QVERIFY2(rotulo->width() >= rotulo->sizeHint().width() &&
                     rotulo->height() >= rotulo->sizeHint().height(),
                 qPrintable(rotulo->text()));
        // Mapping the label's origin to the dialog works however deeply the label is nested, so
        // the rectangle can be compared with the dialog's own.
        const QRect noDialogo(rotulo->mapTo(atalhos, QPoint()), rotulo->size());
        QVERIFY2(atalhos->rect().contains(noDialogo), qPrintable(rotulo->text()));
    }
    for (const QPushButton *botao : atalhos->findChildren<QPushButton *>()) {
        QVERIFY(botao->width() >= botao->sizeHint().width());
        QVERIFY(atalhos->rect().contains(QRect(botao->mapTo(atalhos, QPoint()), botao->size())));
    }
    // No text runs into the window's edge.
    const QImage img = atalhos->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed image is in device pixels, so the margin of 3 is multiplied by the scale and by
    // the screen's ratio: twice the design at a ratio of 1.5 gives 9. Rounding down keeps a
    // fractional ratio from asking for a pixel more than there is.
    const int margem = static_cast<int>(std::floor(3 * vezes * atalhos->devicePixelRatioF()));
    QVERIFY(molduraLimpa(img, margem, atalhos->palette().color(QPalette::Window)));
}

// Supplies main with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(TesteAjuda)
#include "tst_help.moc"
