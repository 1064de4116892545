// The tick and the controls that govern it: start, stop, the step and the interval.
#include "janelaDeTeste.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cmath>

// Drives a window's animation and checks the labels, boxes, timer and painting that result. The
// arithmetic tests call the tick handler directly, so they need no waiting; the others start the
// timer and let the event loop run. The expected values count on each test beginning at angle 0,
// step 1 and an interval of 100 ms. The tests of painting count paint events with a filter on the
// figure and then compare the screen with a fresh drawing of the window.
class TesteAnimacao : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void tiqueMostraOAnguloAntesDeAvancar();
    void passoMudadoValeNoProximoAvanco();
    void passoMenosDez();
    void umaVoltaCompleta();
    void voltaNoTopoDaFaixa();
    void intervalo_data();
    void intervalo();
    void setasDoTeclado();
    void cliqueNasSetas();
    void pararEIniciarContinua();
    void iniciarDuasVezesNaoReiniciaAContagem();
    void quadrosNoRitmoDaTela_data();
    void quadrosNoRitmoDaTela();
    void ultimoTiqueNaTelaEmUmPeriodo();

private:
    // Every paint the figure and the charts get, counted.
    struct Pinturas : QObject
    {
        int quantas = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The comparison adds 1 or 0; returning false lets the event go on to the widget,
            // which still paints.
            quantas += e->type() == QEvent::Paint;
            return false;
        }
    };
    // What the screen shows of the window, against a whole drawing of it now.
    bool telaMostraOEstado() const
    {
        // Both pictures are brought to one pixel format, since images of different formats never
        // compare equal. Drawing the window with grab() sends paint events of its own, so paints
        // must be counted before this is called.
        const QImage naTela = janela->screen()->grabWindow(janela->winId()).toImage();
        return naTela.convertToFormat(QImage::Format_RGB32) ==
               janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    Setas *setas(const char *nome) const { return controle<Setas>(nome); }
    QTimer *timer() const { return controle<QTimer>("Timer1"); }
};

void TesteAnimacao::tiqueMostraOAnguloAntesDeAvancar()
{
    janela->Timer1Timer();
    QCOMPARE(rotulo("Label1"), "0 graus ou 0,00 radianos");
    QCOMPARE(rotulo("Label2"), "1");
    QCOMPARE(rotulo("Label3"), "0");
    QCOMPARE(rotulo("Label8"), "0");
    QCOMPARE(janela->angulo, 1);
    janela->Timer1Timer();
    QCOMPARE(rotulo("Label1"), "1 graus ou 0,02 radianos");
    QCOMPARE(janela->angulo, 2);
}

void TesteAnimacao::passoMudadoValeNoProximoAvanco()
{
    janela->Timer1Timer();
    setas("UpDown1")->passo(+1);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "2");
    janela->Timer1Timer();
    // The first tick had already advanced by the old step, from 0 to 1; the new step of 2 shows
    // only in the stored angle, 1 + 2 = 3.
    QCOMPARE(rotulo("Label1"), "1 graus ou 0,02 radianos");
    QCOMPARE(janela->angulo, 3);
}

void TesteAnimacao::passoMenosDez()
{
    // Thirty steps down from 1 would reach -29, but the box stops at -10.
    for (int i = 0; i < 30; ++i)
        setas("UpDown1")->passo(-1);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "-10");
    QStringList mostrados;
    for (int i = 0; i < 3; ++i) {
        janela->Timer1Timer();
        mostrados << rotulo("Label1");
    }
    QCOMPARE(mostrados, QStringList({"0 graus ou 0,00 radianos", "-10 graus ou -0,17 radianos",
                                     "-20 graus ou -0,35 radianos"}));
}

void TesteAnimacao::umaVoltaCompleta()
{
    for (int i = 0; i < 360; ++i)
        janela->Timer1Timer();
    // The tick that shows 359 stores 360: the angle is not brought back to 0 after a turn.
    QCOMPARE(rotulo("Label1"), "359 graus ou 6,27 radianos");
    QCOMPARE(janela->angulo, 360);
}

void TesteAnimacao::voltaNoTopoDaFaixa()
{
    janela->angulo = INT_MAX;
    janela->Timer1Timer();
    QCOMPARE(rotulo("Label1"), "2147483647 graus ou 37.480.660,27 radianos");
    // One step past the greatest int continues from the least one, and the next tick must show it
    // with its sign.
    QCOMPARE(janela->angulo, INT_MIN);
    janela->Timer1Timer();
    QCOMPARE(rotulo("Label1"), "-2147483648 graus ou -37.480.660,29 radianos");
}

void TesteAnimacao::intervalo_data()
{
    QTest::addColumn<int>("passos");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<int>("milissegundos");

    QTest::newRow("three steps up") << 3 << "130" << 130;
    QTest::newRow("one step down") << -1 << "90" << 90;
    // Twenty steps of 10 down from 100 would pass zero; the interval stops at 10.
    QTest::newRow("bottom end") << -20 << "10" << 10;
    // The box groups the digits with a dot, while the timer gets the plain number.
    QTest::newRow("top end, grouped") << 100 << "1.000" << 1000;
}

// The timer's interval always equals what the box shows.
void TesteAnimacao::intervalo()
{
    QFETCH(int, passos);
    for (int i = 0; i < std::abs(passos); ++i)
        setas("UpDown2")->passo(passos > 0 ? +1 : -1);
    QTEST(controle<QLineEdit>("Edit2")->text(), "mostrado");
    QTEST(timer()->interval(), "milissegundos");
}

void TesteAnimacao::setasDoTeclado()
{
    auto *caixa = controle<QLineEdit>("Edit1");
    QTest::keyClick(caixa, Qt::Key_Up);
    QTest::keyClick(caixa, Qt::Key_Up);
    QCOMPARE(caixa->text(), "3");
    QTest::keyClick(caixa, Qt::Key_Down);
    QCOMPARE(caixa->text(), "2");
    // From 2, thirty presses would give 32; the step stops at 10.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(caixa, Qt::Key_Up);
    QCOMPARE(caixa->text(), "10");
}

void TesteAnimacao::cliqueNasSetas()
{
    // The clicks below rely on the order found: the first button raises the value, the second
    // lowers it.
    const auto botoes = setas("UpDown2")->findChildren<QToolButton *>();
    QCOMPARE(botoes.size(), 2);
    QTest::mouseClick(botoes[0], Qt::LeftButton);
    QCOMPARE(controle<QLineEdit>("Edit2")->text(), "110");
    QTest::mouseClick(botoes[1], Qt::LeftButton);
    QTest::mouseClick(botoes[1], Qt::LeftButton);
    QCOMPARE(controle<QLineEdit>("Edit2")->text(), "90");
    QCOMPARE(timer()->interval(), 90);
}

void TesteAnimacao::pararEIniciarContinua()
{
    setas("UpDown2")->passo(-1);
    janela->Button1Click();
    QVERIFY(timer()->isActive());
    QTRY_VERIFY(janela->angulo >= 3);
    janela->Button2Click();
    QVERIFY(!timer()->isActive());
    const int parado = janela->angulo;
    // Three intervals are time enough for further ticks if the timer were still running.
    QTest::qWait(3 * timer()->interval());
    QCOMPARE(janela->angulo, parado);
    janela->Button1Click();
    QTRY_VERIFY(janela->angulo > parado);
    // The first tick after the restart shows the angle kept from the stop. This must be read
    // before the second tick, one interval of 90 ms later, which would show the next angle.
    QVERIFY(rotulo("Label1").startsWith(QString::number(parado) + " graus"));
}

void TesteAnimacao::iniciarDuasVezesNaoReiniciaAContagem()
{
    janela->Button1Click();
    QTest::qWait(40);
    // About 60 of the 100 ms are left here; a second start that began the count again would raise
    // this.
    const int restante = timer()->remainingTime();
    janela->Button1Click();
    QVERIFY(timer()->remainingTime() <= restante);
}

void TesteAnimacao::quadrosNoRitmoDaTela_data()
{
    QTest::addColumn<int>("intervalo");
    QTest::newRow("10 ms") << 10;
    QTest::newRow("100 ms") << 100;
}

// At 10 ms every tick runs, but the figure is painted at most at the screen's refresh; at
// 100 ms, slower than the screen, every tick is painted. No tick's points are lost to a frame
// held back: the screen then shows what a whole drawing does.
void TesteAnimacao::quadrosNoRitmoDaTela()
{
    QFETCH(int, intervalo);
    const double hertz = janela->screen()->refreshRate();
    Pinturas pinturas;
    controle<QWidget>("Circulo")->installEventFilter(&pinturas);
    // Going to the bottom end first gives a known base of 10 ms; for 100 ms, 100 / 10 - 1 = 9
    // steps up then add 90.
    setas("UpDown2")->passo(-100);
    setas("UpDown2")->passo(intervalo / 10 - 1);
    QCOMPARE(timer()->interval(), intervalo);
    QElapsedTimer relogio;
    relogio.start();
    janela->Button1Click();
    QTest::qWait(1000);
    janela->Button2Click();
    const double segundos = relogio.elapsed() / 1000.0;
    // With a step of 1 from angle 0, the angle is also the number of ticks.
    const int tiques = janela->angulo;
    QVERIFY2(tiques >= 0.6 * segundos * 1000 / intervalo, qPrintable(QString::number(tiques)));
    // The screen's own period picks the rule, not the row: at 60 Hz it is about 16.7 ms, so 10 ms
    // is held to the refresh, but at 144 Hz it is about 6.9 ms and nearly every tick must be
    // painted.
    if (intervalo < 1000 / hertz)
        QVERIFY2(
            pinturas.quantas <= segundos * hertz + 3,
            qPrintable(QStringLiteral("%1 paints, %2 ticks").arg(pinturas.quantas).arg(tiques)));
    else
        QVERIFY2(
            pinturas.quantas >= tiques - 2,
            qPrintable(QStringLiteral("%1 paints, %2 ticks").arg(pinturas.quantas).arg(tiques)));
    QTRY_VERIFY_WITH_TIMEOUT(telaMostraOEstado(), 1000);
}

// Stopped just after a tick whose frame was held back, the screen shows that tick within one
// refresh period of it.
void TesteAnimacao::ultimoTiqueNaTelaEmUmPeriodo()
{
    const double periodo = 1000 / janela->screen()->refreshRate();
    setas("UpDown2")->passo(-100);
    Pinturas pinturas;
    controle<QWidget>("Circulo")->installEventFilter(&pinturas);
    // The event loop as the program runs it, not a test's polling one.
    QEventLoop laco;
    QElapsedTimer relogio;
    int depoisDoUltimo = -1;
    connect(timer(), &QTimer::timeout, &laco, [&] {
        // The clock is invalid until started, so it also marks that the stop has been made and
        // keeps it to a single time.
        if (janela->angulo < 30 || relogio.isValid())
            return;
        janela->Button2Click();
        relogio.start();
        // Taken after the stop, so that a higher count later means a frame painted since then.
        depoisDoUltimo = pinturas.quantas;
    });
    // Ends the loop if no such paint comes, so the test fails below instead of hanging.
    QTimer::singleShot(5000, &laco, &QEventLoop::quit);
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, &laco, [&] {
        if (depoisDoUltimo >= 0 && pinturas.quantas > depoisDoUltimo)
            laco.quit();
    });
    // An interval of 0 fires on every pass of the event loop, so the loop ends soon after the
    // awaited paint.
    vigia.start(0);
    janela->Button1Click();
    laco.exec();
    QVERIFY(relogio.isValid());
    // A few milliseconds for the event loop to run the held frame.
    QVERIFY2(
        relogio.elapsed() <= periodo + 5,
        qPrintable(QStringLiteral("%1 ms, a period of %2").arg(relogio.elapsed()).arg(periodo)));
    QCoreApplication::processEvents();
    QVERIFY(telaMostraOEstado());
}

// The include after it is needed because a class with Q_OBJECT is declared in this source and not
// in a header.
QTEST_MAIN(TesteAnimacao)
#include "tst_animation.moc"
