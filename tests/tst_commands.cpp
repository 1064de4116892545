// The commands outside the animation: clear, show a typed angle, and the about notice.
#include "angulo.h"
#include "barra.h"
#include "formatos.h"
#include "grafico.h"
#include "janelaDeTeste.h"
#include "serie.h"
#include "textosDigitados.h"
#include "unPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Drives the window's command slots by calling them directly and then reads back labels, bars,
// charts and the timer by object name. Most cases first set `angulo` and tick by hand, so the
// expected state is exact; a few let the real timer run and wait on it. `angulo` holds the angle
// the next tick will show, so after something is shown it is already one step further on. The
// message box is modal and holds up the command that opens it, so its answer has to be arranged
// before that command is called.
class TesteComandos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void limparDepoisDeUmTique();
    void limparComOTimerRodando();
    void voltarELimparOuMostrar_data();
    void voltarELimparOuMostrar();
    void mostrar_data();
    void mostrar();
    void textoRecusadoNaoMudaAImagem();
    void mostrarNoventaGraus();
    void caixaDeMensagem();
    void sobreNaoMudaNada();
    void tiquesDuranteAMensagem();
    void comandoRepintaComoAImagem_data();
    void comandoRepintaComoAImagem();

private:
    // A cleared bar has an empty geometry, which is how the tests tell that nothing is drawn.
    QRect barra(const char *nome) const { return controle<Barra>(nome)->geometry(); }
    Serie *serie(const char *grafico) const { return controle<Grafico>(grafico)->serie(); }
    QTimer *timer() const { return controle<QTimer>("Timer1"); }
    // Only fills the box: the text is read when Button4Click runs.
    void digitar(const QString &texto) { controle<QLineEdit>("Edit3")->setText(texto); }
};

void TesteComandos::limparDepoisDeUmTique()
{
    // The tick shows 30 and leaves `angulo` at 31, so the 0 expected below can only come from the
    // clear.
    janela->angulo = 30;
    janela->Timer1Timer();
    janela->Button3Click();
    QCOMPARE(janela->angulo, 0);
    // The readouts go to those of angle 0, cosine 1 included, yet the cosine bar stays empty:
    // clearing writes the values without drawing the angle.
    QCOMPARE(rotulo("Label1"), "0 graus ou 0,00 radianos");
    QCOMPARE(rotulo("Label2"), "1");
    QCOMPARE(rotulo("Label3"), "0");
    QCOMPARE(rotulo("Label8"), "0");
    for (const char *nome : {"r_cos", "r_sen", "r_tan"})
        QVERIFY2(barra(nome).isEmpty(), nome);
    for (const char *grafico : {"Chart1", "Chart2", "Chart3"})
        QCOMPARE(serie(grafico)->quantidade(), 0u);
    // The static figure with the pen the tick left: no radius, 2-pixel axes.
    const QImage img = janela->grab().toImage();
    // 100 pixels out along the 30 degrees the radius showed, and the horizontal axis's two rows.
    const QPoint noRaioDe30 = Figura::centro + QPoint(86, -50);
    // 120 pixels left of the centre, on the side away from the 30 degree radius, so only the axis
    // can make these pixels black.
    const int noEixo = Figura::centro.x() - 120;
    QCOMPARE(img.pixelColor(noRaioDe30), janela->palette().color(QPalette::Window));
    QCOMPARE(img.pixelColor(noEixo, Figura::centro.y() - 1), QColor(Qt::black));
    QCOMPARE(img.pixelColor(noEixo, Figura::centro.y()), QColor(Qt::black));
}

void TesteComandos::limparComOTimerRodando()
{
    timer()->setInterval(10);
    janela->Button1Click();
    // Waits in the event loop until several ticks have run, so that the clear has something to
    // discard.
    QTRY_VERIFY(janela->angulo > 5);
    janela->Button3Click();
    QVERIFY(timer()->isActive());
    QTRY_VERIFY(serie("Chart3")->quantidade() > 0);
    // The first point after the clear is the cosine of 0, so the running animation restarted from
    // 0 and not from the angle it had reached.
    QCOMPARE(serie("Chart3")->valor(0), 1.0);
    janela->Button2Click();
}

void TesteComandos::voltarELimparOuMostrar_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<int>("mostrado");
    QTest::addColumn<int>("seguinte");
    // With a step of -1 the next angle is one below the one shown: 0 gives -1, 30 gives 29, -400
    // gives -401.
    QTest::newRow("turned back, then Limpar") << "Limpar" << 0 << -1;
    QTest::newRow("turned back, then Mostrar! 30") << "30" << 30 << 29;
    QTest::newRow("turned back past 0, then Mostrar! -400") << "-400" << -400 << -401;
}

// Turning backwards, at a negative step through 0, then clearing or showing an angle: the
// next ticks go on backwards from where the command left them, and the charts start afresh.
void TesteComandos::voltarELimparOuMostrar()
{
    QFETCH(QString, comando);
    QFETCH(int, mostrado);
    QFETCH(int, seguinte);
    controle<QLineEdit>("Edit1")->setText(QStringLiteral("-1"));
    digitar(QStringLiteral("3"));
    // Shows 3 and leaves 2 as the next angle; the ten ticks then show 2, 1, 0 and so on down to
    // -7.
    janela->Button4Click();
    for (int i = 0; i < 10; ++i)
        janela->Timer1Timer();
    QVERIFY(rotulo("Label1").startsWith("-7 graus"));
    if (comando == "Limpar") {
        janela->Button3Click();
        QCOMPARE(serie("Chart3")->quantidade(), 0u);
        // Clearing plots no point, so one tick is needed to show 0 and bring this branch to the
        // same state as the other, with one angle shown and one point plotted.
        janela->Timer1Timer();
    } else {
        digitar(comando);
        janela->Button4Click();
    }
    QVERIFY2(rotulo("Label1").startsWith(QString::number(mostrado) + " graus"),
             qPrintable(rotulo("Label1")));
    QCOMPARE(janela->angulo, seguinte);
    QCOMPARE(serie("Chart3")->quantidade(), 1u);
    QCOMPARE(serie("Chart3")->valor(0), static_cast<double>(avaliar(mostrado).cosseno));
    // The bars of the angle shown, as a tick from nothing draws them.
    const int cx = static_cast<int>(avaliar(mostrado).cosseno * 200);
    // The length is cut to whole pixels before the sign is dropped: at 30 degrees 0.866 * 200
    // gives 173.
    QCOMPARE(barra("r_cos").width(), std::abs(cx));
}

void TesteComandos::mostrar_data()
{
    // The shared table has to supply the three columns that mostrar() fetches: `texto`, `aceito`
    // and `valor`.
    tabelaDeTextosDigitados();
}

// A whole number is shown as the only point of cleared charts; anything else is refused with
// a message and leaves the angle, the readouts and the charts as they were.
void TesteComandos::mostrar()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    QFETCH(int, valor);
    janela->angulo = 30;
    janela->Timer1Timer();
    janela->Timer1Timer();
    digitar(texto);
    // Arranged only for a refused text, and before the click, which returns once the box is
    // closed. For an accepted text `vista` is null and must not be read.
    const auto vista = aceito ? nullptr : responderProximaMensagem(Qt::Key_Return);
    janela->Button4Click();
    QVERIFY(!QApplication::activeModalWidget());
    if (aceito) {
        QCOMPARE(rotulo("Label1"), textoAngulo(valor, avaliar(valor).radianos, ptBR));
        QCOMPARE(pontos("Chart3"), 1u);
        // somarPasso stands in for `valor + 1`, which would be undefined for the largest int.
        QCOMPARE(janela->angulo, somarPasso(valor, 1));
    } else {
        QCOMPARE(vista->texto, "O valor fornecido é inválido!");
        // The two ticks showed 30 and 31, so a refusal must leave 31 on the label, two points and
        // 32 as the next angle.
        QCOMPARE(rotulo("Label1"), "31 graus ou 0,54 radianos");
        QCOMPARE(pontos("Chart3"), 2u);
        QCOMPARE(janela->angulo, 32);
    }
}

void TesteComandos::textoRecusadoNaoMudaAImagem()
{
    // Forty ticks from 80 show 80 to 119, so the pictures include the tangent's jump at 90.
    janela->angulo = 80;
    for (int i = 0; i < 40; ++i)
        janela->Timer1Timer();
    const auto imagens = [this] {
        QList<QImage> lista{janela->grab(QRect(0, 0, 440, 440)).toImage()};
        for (const char *nome : {"Chart1", "Chart2", "Chart3"}) {
            Grafico *g = controle<Grafico>(nome);
            // Redraws from the data the series holds now; otherwise a changed series could go
            // unnoticed behind an older drawing.
            g->replot();
            lista << g->grab().toImage();
        }
        return lista;
    };
    const QList<QImage> antes = imagens();
    digitar("1.000");
    responderProximaMensagem(Qt::Key_Return);
    janela->Button4Click();
    const QList<QImage> depois = imagens();
    // The index in the failure message tells the picture: 0 is the figure, 1 to 3 are the charts
    // in order.
    for (qsizetype i = 0; i < antes.size(); ++i)
        QVERIFY2(depois[i] == antes[i], qPrintable(QString::number(i)));
}

void TesteComandos::mostrarNoventaGraus()
{
    digitar("90");
    janela->Button4Click();
    QCOMPARE(rotulo("Label8"), "indeterminação!");
    QVERIFY(barra("r_tan").isEmpty());
    QCOMPARE(serie("Chart1")->quantidade(), 1u);
    // The label calls the tangent undefined, but the chart still receives the computed number. It
    // is huge and finite because floating point cannot hold a quarter turn in radians exactly.
    QVERIFY(std::abs(serie("Chart1")->valor(0) - 1.633e16) < 0.001e16);
    QCOMPARE(janela->angulo, 91);
}

void TesteComandos::caixaDeMensagem()
{
    digitar("x");
    // Esc presses the one button too.
    const auto vista = responderProximaMensagem(Qt::Key_Escape);
    janela->Button4Click();
    // The box is already closed here, so these checks rely on what was recorded in `vista` while
    // it was open.
    QCOMPARE(vista->icone, QMessageBox::NoIcon);
    QCOMPARE(vista->botoes, QStringList{"OK"});
    // Qt uses the executable's name as the application name when none is set, so renaming this
    // test changes the expected title.
    QCOMPARE(vista->titulo, "tst_commands");
    QVERIFY(vista->modal);
    QVERIFY(!QApplication::activeModalWidget());
}

void TesteComandos::sobreNaoMudaNada()
{
    janela->angulo = 30;
    janela->Timer1Timer();
    const QString antes = rotulo("Label1");
    const auto vista = responderProximaMensagem(Qt::Key_Return);
    janela->Button5Click();
    QVERIFY(vista->texto.contains("Aula de Quelvaro"));
    QVERIFY(!vista->texto.contains('\n'));
    // Still the value left by the tick at 30: opening the notice neither advances nor resets the
    // angle.
    QCOMPARE(janela->angulo, 31);
    QCOMPARE(rotulo("Label1"), antes);
    QCOMPARE(serie("Chart3")->quantidade(), 1u);
    QVERIFY(!timer()->isActive());
}

void TesteComandos::tiquesDuranteAMensagem()
{
    timer()->setInterval(10);
    janela->Button1Click();
    digitar("?");
    QTRY_VERIFY(pontos("Chart3") >= 5);
    // The box stays open for at least 3 ticks before it is answered; its own event loop keeps
    // delivering the timer's events meanwhile.
    const auto vista = responderProximaMensagem(Qt::Key_Return, 3);
    janela->Button4Click();
    QVERIFY(vista->tiquesEnquantoAberta >= 3);
    QVERIFY(timer()->isActive());
    janela->Button2Click();
    // The animation went on where it was: nothing was cleared and it did not restart at 0.
    QCOMPARE(pontos("Chart3"), static_cast<std::size_t>(janela->angulo));
    // At least 5 points before the box and 3 ticks during it. Starting from 0 with a step of 1,
    // the count of points and the next angle stay equal.
    QVERIFY(janela->angulo >= 8);
}

void TesteComandos::comandoRepintaComoAImagem_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<double>("fator");
    // Each command runs at both scales, since the area to repaint has to be worked out again for a
    // resized figure.
    for (const double fator : {1.0, 1.5}) {
        const char *escala = fator == 1 ? "1x" : "1,5x";
        for (const char *comando :
             {"first tick", "tick", "Limpar", "Mostrar!", "Mostrar! refused", "Iniciar and Parar"})
            QTest::addRow("%s, %s", comando, escala) << QString::fromLatin1(comando) << fator;
    }
}

// Each command repaints what it changes, and no less: the window shows what painting it whole
// shows.
void TesteComandos::comandoRepintaComoAImagem()
{
    QFETCH(QString, comando);
    QFETCH(double, fator);
    janela->resize(janela->size() * fator);
    janela->angulo = 100;
    // "first tick" skips these, so its tick draws on a figure that has shown no angle yet.
    if (comando != "first tick") {
        janela->Timer1Timer();
        janela->Timer1Timer();
    }
    // Delivers the repaints left over from the resize and the ticks, so that what is painted
    // afterwards comes from the command alone.
    QCoreApplication::processEvents();
    if (comando == "first tick" || comando == "tick") {
        janela->Timer1Timer();
    } else if (comando == "Limpar") {
        janela->Button3Click();
    } else if (comando.startsWith("Mostrar!")) {
        const bool recusado = comando.endsWith("refused");
        digitar(recusado ? "trinta" : "30");
        if (recusado)
            responderProximaMensagem(Qt::Key_Return);
        janela->Button4Click();
    } else {
        timer()->setInterval(10);
        const int antes = janela->angulo;
        janela->Button1Click();
        QTRY_VERIFY(janela->angulo >= antes + 3);
        janela->Button2Click();
    }
    QCoreApplication::processEvents();
    // Reads the pixels the window has already painted, whereas grab() below renders it all anew.
    // An area the command changed but did not repaint would differ. Both go to the same format, so
    // only colours are compared.
    const QImage naTela = janela->screen()
                              ->grabWindow(janela->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(naTela, janela->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TesteComandos)
#include "tst_commands.moc"
