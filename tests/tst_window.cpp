// The main window as it starts: every control in its place, the keyboard path, the start state.
#include "formatos.h"
#include "grafico.h"
#include "janelaDeTeste.h"
#include "mensagem.h"
#include "serie.h"
#include "unPrincipal.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Finds the window's controls by object name and compares their place, text, colour and accessible
// name with tables, then drives the window by keyboard. In the table tests the row tag is the
// control's name, so the paired test looks up the widget from the tag. The behaviour tests send
// keys to whichever widget has the focus, or call Timer1Timer() directly, and read the labels,
// boxes and timer back. Their expected values count on a window in its start state, with angle 0
// and step 1, unless the test sets them itself. Message titles are tested apart from a path alone,
// and main() runs both classes under one QApplication.
class TesteJanela : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void janela_();
    // Qt Test pairs a slot with its table by the _data suffix: this one fills the rows, then
    // controles() runs once per row. Renaming one means renaming the other.
    void controles_data();
    void controles();
    void ordemDeTabulacao();
    void estadoInicial();
    void caixasDoPassoNaoAceitamDigitacao_data();
    void caixasDoPassoNaoAceitamDigitacao();
    void acessibilidade_data();
    void acessibilidade();
    void leiturasAnunciadas();
    void tecladoBastaParaTudo();
    void separadoresRelidosQuandoOLocalMuda();
};

// The title of every message box, from the program file's name: no window needed.
class TesteTitulo : public QObject
{
    Q_OBJECT

private slots:
    void tituloDasMensagens_data();
    void tituloDasMensagens();
};

void TesteJanela::janela_()
{
    QCOMPARE(janela->objectName(), "Form1");
    QCOMPARE(janela->windowTitle(), "Aula de Quelvaro");
    QCOMPARE(janela->size(), QSize(792, 551));
    // QFontInfo tells which font was really matched, while font().family() would only repeat the
    // name asked for, so this needs the family to be available where the test runs.
    QCOMPARE(QFontInfo(janela->font()).family(), "MS Sans Serif");
    QCOMPARE(janela->font().pixelSize(), 11);
    QCOMPARE(janela->palette().color(QPalette::Window), janela->palette().color(QPalette::Button));

    // Centred on the whole screen, not on the area left by panels, and measured with the frame.
    // The integer division rounds down: a frame 551 high on a screen 1080 high sits 264 below its
    // top.
    const QRect tela = janela->screen()->geometry();
    const QRect moldura = janela->frameGeometry();
    QCOMPARE(moldura.x(), tela.x() + (tela.width() - moldura.width()) / 2);
    QCOMPARE(moldura.y(), tela.y() + (tela.height() - moldura.height()) / 2);
}

// Places are relative to the parent, so Button4 at (224, 8) in Panel1, itself at (8, 512), lies at
// (232, 520) in the window.
void TesteJanela::controles_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QColor>("cor");

    const QColor preto(Qt::black);
    // The row's name doubles as the key that finds the control. The text is compared for labels,
    // buttons and edit boxes only, and the colour for labels only; in other rows those two columns
    // are fillers.
    const auto linha = [](const char *nome, const char *classe, const char *pai, QRect lugar,
                          const QString &texto, QColor cor) {
        QTest::newRow(nome) << classe << pai << lugar << texto << cor;
    };
    linha("Label1", "QLabel", "Form1", {176, 440, 3, 13}, "", preto);
    linha("Label2", "QLabel", "Form1", {176, 456, 3, 13}, "", QColor(0, 0, 255));
    linha("Label3", "QLabel", "Form1", {176, 472, 3, 13}, "", QColor(255, 0, 0));
    linha("Label4", "QLabel", "Form1", {128, 440, 36, 13}, "Angulo:", preto);
    linha("Label5", "QLabel", "Form1", {128, 456, 21, 13}, "Cos:", preto);
    linha("Label6", "QLabel", "Form1", {128, 472, 22, 13}, "Sen:", preto);
    linha("Label7", "QLabel", "Form1", {128, 488, 22, 13}, "Tan:", preto);
    linha("Label8", "QLabel", "Form1", {176, 488, 3, 13}, "", QColor(0, 128, 0));
    linha("Label9", "QLabel", "Form1", {304, 472, 31, 13}, "Inc. (°)", preto);
    linha("Label10", "QLabel", "Form1", {352, 472, 40, 13}, "Inc. (ms)", preto);
    linha("Label11", "QLabel", "Panel1", {8, 8, 139, 13}, "Escolha um ângulo em graus:", preto);
    // The bars start with no width or height, as there is no reading to draw yet.
    linha("r_cos", "Barra", "Form1", {1, 1, 0, 0}, "", preto);
    linha("r_sen", "Barra", "Form1", {1, 1, 0, 0}, "", preto);
    linha("r_tan", "Barra", "Form1", {1, 1, 0, 0}, "", preto);
    linha("Button1", "QPushButton", "Form1", {8, 440, 75, 25}, "Iniciar", preto);
    linha("Button2", "QPushButton", "Form1", {8, 472, 75, 25}, "Parar", preto);
    linha("Button3", "QPushButton", "Form1", {328, 440, 75, 25}, "Limpar", preto);
    linha("Button4", "QPushButton", "Panel1", {224, 8, 75, 20}, "Mostrar!", preto);
    linha("Button5", "QPushButton", "Form1", {328, 512, 75, 33}, "Sobre...", preto);
    linha("Chart1", "Grafico", "Form1", {448, 368, 336, 180}, "", preto);
    linha("Chart2", "Grafico", "Form1", {448, 184, 336, 180}, "", preto);
    linha("Chart3", "Grafico", "Form1", {448, 0, 336, 180}, "", preto);
    linha("UpDown1", "Setas", "Form1", {329, 488, 16, 21}, "", preto);
    linha("UpDown2", "Setas", "Form1", {385, 488, 16, 21}, "", preto);
    linha("Edit1", "QLineEdit", "Form1", {304, 488, 25, 21}, "1", preto);
    linha("Edit2", "QLineEdit", "Form1", {352, 488, 33, 21}, "100", preto);
    linha("Edit3", "QLineEdit", "Panel1", {152, 8, 49, 21}, "", preto);
    linha("Panel1", "QFrame", "Form1", {8, 512, 305, 33}, "", preto);
}

void TesteJanela::controles()
{
    const QString nome = QString::fromLatin1(QTest::currentDataTag());
    // findChild searches the whole tree, so controls inside Panel1 are found from the window as
    // well. A missing one ends the row at the QVERIFY, before the pointer is used.
    const auto *c = janela->findChild<QWidget *>(nome);
    QVERIFY(c);
    // The meta-object gives the most derived class that declares Q_OBJECT, so a Barra or Grafico
    // is told apart from its base class.
    QTEST(QString::fromLatin1(c->metaObject()->className()), "classe");
    QTEST(c->parentWidget()->objectName(), "pai");
    QTEST(c->geometry(), "lugar");
    QFETCH(QString, texto);
    if (const auto *rotulo = qobject_cast<const QLabel *>(c)) {
        QCOMPARE(rotulo->text(), texto);
        QTEST(rotulo->palette().color(QPalette::WindowText), "cor");
    }
    if (const auto *botao = qobject_cast<const QPushButton *>(c)) {
        QCOMPARE(botao->text(), texto);
        // Only the focused button answers Enter; none is the window's default.
        QCOMPARE(botao->isDefault(), botao->hasFocus());
    }
    if (const auto *caixa = qobject_cast<const QLineEdit *>(c)) {
        QCOMPARE(caixa->text(), texto);
        // Edit1 and Edit2 show the step and the interval, are read-only and take the button colour
        // as background. Edit3, where the angle is typed, must stay editable.
        const bool doPasso = nome != "Edit3";
        QCOMPARE(caixa->isReadOnly(), doPasso);
        if (doPasso)
            QCOMPARE(caixa->palette().color(QPalette::Base),
                     caixa->palette().color(QPalette::Button));
    }
}

void TesteJanela::ordemDeTabulacao()
{
    QCOMPARE(QApplication::focusWidget()->objectName(), "Button1");
    QStringList visitados;
    // Eight presses for eight stops: the last must come back to Button1, which shows that the
    // chain closes. The focus is read again at each press, because the key has to go to the widget
    // just reached.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visitados << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visitados, QStringList({"Button2", "Button3", "Edit1", "Edit2", "Button4", "Edit3",
                                     "Button5", "Button1"}));
}

void TesteJanela::estadoInicial()
{
    QCOMPARE(janela->angulo, 0);
    const auto *timer = controle<QTimer>("Timer1");
    QVERIFY(!timer->isActive());
    // The same 100 that Edit2 shows at the start, in milliseconds.
    QCOMPARE(timer->interval(), 100);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    for (const char *grafico : {"Chart1", "Chart2", "Chart3"})
        QCOMPARE(controle<Grafico>(grafico)->serie()->quantidade(), 0u);
    // Series and charts are numbered in opposite directions: Series1 is in Chart3, the cosine's,
    // and Series3 in Chart1, the tangent's.
    QCOMPARE(controle<Grafico>("Chart3")->serie()->objectName(), "Series1");
    QCOMPARE(controle<Grafico>("Chart2")->serie()->objectName(), "Series2");
    QCOMPARE(controle<Grafico>("Chart1")->serie()->objectName(), "Series3");
}

void TesteJanela::caixasDoPassoNaoAceitamDigitacao_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::newRow("step") << "Edit1";
    QTest::newRow("interval") << "Edit2";
}

void TesteJanela::caixasDoPassoNaoAceitamDigitacao()
{
    QFETCH(QString, caixa);
    auto *edit = janela->findChild<QLineEdit *>(caixa);
    const QString antes = edit->text();
    edit->setFocus();
    // With everything selected, an accepted key could not go unnoticed: the 7 would replace the
    // whole text, and Backspace would then leave it empty.
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), antes);
}

// The reading labels start empty, so their names are the bare quantity; once there is a value it
// follows the name, as leiturasAnunciadas() checks. Label4 and Label11 are read out by their own
// text, hence "Angulo:" without the accent.
void TesteJanela::acessibilidade_data()
{
    QTest::addColumn<QString>("nome");
    const char *linhas[][2] = {{"Label1", "Ângulo"},
                               {"Label2", "Cosseno"},
                               {"Label3", "Seno"},
                               {"Label8", "Tangente"},
                               {"Label4", "Angulo:"},
                               {"Label11", "Escolha um ângulo em graus:"},
                               {"r_cos", "Barra do cosseno"},
                               {"r_sen", "Barra do seno"},
                               {"r_tan", "Barra da tangente"},
                               {"Button1", "Iniciar"},
                               {"Button2", "Parar"},
                               {"Button3", "Limpar"},
                               {"Button4", "Mostrar!"},
                               {"Button5", "Sobre..."},
                               {"Edit1", "Passo em graus"},
                               {"Edit2", "Intervalo em milissegundos"},
                               {"Edit3", "Ângulo em graus"},
                               {"UpDown1", "Setas do passo"},
                               {"UpDown2", "Setas do intervalo"},
                               {"Panel1", "Escolha de ângulo"},
                               {"Chart1", "Gráfico da tangente"},
                               {"Chart2", "Gráfico do seno"},
                               {"Chart3", "Gráfico do cosseno"}};
    for (const auto &[controle, nome] : linhas)
        QTest::newRow(controle) << QString::fromUtf8(nome);
}

// What a screen reader is told about each control: a Portuguese name and a description.
void TesteJanela::acessibilidade()
{
    auto *c = janela->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(c);
    QVERIFY(interface);
    QTEST(interface->text(QAccessible::Name), "nome");
    QVERIFY(!interface->text(QAccessible::Description).isEmpty());
}

void TesteJanela::leiturasAnunciadas()
{
    // A tick shows the current angle and only then advances it, so setting 60 here gives the
    // readings of 60. Calling the slot directly spares waiting for the timer.
    janela->angulo = 60;
    janela->Timer1Timer();
    const auto nome = [this](const char *rotulo) {
        return QAccessible::queryAccessibleInterface(controle<QLabel>(rotulo))
            ->text(QAccessible::Name);
    };
    QCOMPARE(nome("Label1"), "Ângulo: 60 graus ou 1,05 radianos");
    QCOMPARE(nome("Label2"), "Cosseno: 0,5");
    // Values carry 15 significant digits: the sine of 60 degrees, 0.8660254037844386, ends in 439
    // after rounding. The radians have two decimals, 1.047 becoming 1,05.
    QCOMPARE(nome("Label3"), "Seno: 0,866025403784439");
    QCOMPARE(nome("Label8"), "Tangente: 1,73205080756888");
}

// Every command from the keyboard alone, starting from the focus the window opens with.
void TesteJanela::tecladoBastaParaTudo()
{
    // Keys go to the widget focused at that moment, so each step below depends on the Tab count
    // before it. A change in the tab order breaks this test along with ordemDeTabulacao().
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    auto *timer = controle<QTimer>("Timer1");
    tecla(Qt::Key_Space);
    QVERIFY(timer->isActive());
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Return);
    QVERIFY(!timer->isActive());
    // Two tabs pass over Button3 to reach Edit1, where Up raises the step from 1 to 2. In Edit2,
    // Up adds 10 and the timer takes the new interval at once.
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Up);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "2");
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Up);
    QCOMPARE(timer->interval(), 110);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    // Typed in Edit3, which comes after Button4 in the tab order; Shift+Tab therefore goes back to
    // the button that shows the angle.
    QTest::keyClicks(QApplication::focusWidget(), "45");
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    tecla(Qt::Key_Return);
    QVERIFY(controle<QLabel>("Label1")->text().startsWith("45 graus"));
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Button5");
    // The answer has to be arranged before the key that opens the box, since a modal box holds up
    // the test until it is closed.
    const auto sobre = responderProximaMensagem(Qt::Key_Escape);
    tecla(Qt::Key_Space);
    QVERIFY(sobre->modal);
    // The window manager gives the window back its activation; here the test does.
    janela->activateWindow();
    // Activation arrives asynchronously, and without an active window focusWidget() can be null,
    // which would leave the next key with no target.
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), "Button5");
    // From Button5 the chain wraps round: Button1, Button2, then Button3, whose Return clears the
    // angle.
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Return);
    QCOMPARE(janela->angulo, 0);
}

// The rows fix the rule: the folders go, everything from the first dot of the file name goes, the
// first letter keeps its case and the rest become lower case. So QUELVARO.EXE gives Quelvaro,
// while quelvaro stays as it is.
void TesteTitulo::tituloDasMensagens_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("installed") << "/usr/bin/quelvaro"
                               << "quelvaro";
    QTest::newRow("windows style") << "C:/Aulas/QUELVARO.EXE"
                                   << "Quelvaro";
    QTest::newRow("several dots") << "/opt/Aula.de.Quelvaro"
                                  << "Aula";
    QTest::newRow("mixed case") << "./QuelVaro"
                                << "Quelvaro";
}

void TesteTitulo::tituloDasMensagens()
{
    QFETCH(QString, caminho);
    QTEST(tituloDoPrograma(caminho), "titulo");
}

// A locale change replaces the separators the window was given with the system's.
void TesteJanela::separadoresRelidosQuandoOLocalMuda()
{
    // Separators no locale would give, so the x in 0x00 can only come from this call.
    janela->usarSeparadores({QChar('x'), QChar('y')});
    janela->Timer1Timer();
    QCOMPARE(rotulo("Label1"), "0 graus ou 0x00 radianos");
    QEvent mudanca(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the separators are already replaced when the next
    // tick writes the label.
    QApplication::sendEvent(janela.get(), &mudanca);
    janela->Timer1Timer();
    // Taken from the system rather than written out, so the test holds under any locale. The
    // second tick shows 1 degree, 0.01745 radians, rounded to 02 after the separator.
    const QChar decimal = separadoresDe(QLocale::system()).decimal;
    QCOMPARE(rotulo("Label1"),
             QStringLiteral("1 graus ou 0") + decimal + QStringLiteral("02 radianos"));
}

// The application object comes first because widgets cannot exist without it. The single |
// evaluates both sides, so a failure in one class does not keep the other from running, and the
// exit code is zero only if both pass; || would skip the second run.
int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    TesteTitulo titulo;
    TesteJanela janela;
    return QTest::qExec(&titulo, argc, argv) | QTest::qExec(&janela, argc, argv);
}

#include "tst_window.moc"
