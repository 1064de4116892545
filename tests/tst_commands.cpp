// The commands outside the animation: clear, show a typed angle, and the about notice.
#include "barra.h"
#include "formatos.h"
#include "grafico.h"
#include "janelaDeTeste.h"
#include "linha.h"
#include "unPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TesteComandos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void init()
    {
        abrirJanela();
        definirSeparadores({QChar(','), QChar('.')});
    }
    void cleanup() { janela.reset(); }

    void limparDepoisDeUmTique();
    void limparComOTimerRodando();
    void mostrar_data();
    void mostrar();
    void mostrarNoventaGraus();
    void caixaDeMensagem();
    void sobreNaoMudaNada();
    void tiquesDuranteAMensagem();

private:
    QRect barra(const char *nome) const { return controle<Barra>(nome)->geometry(); }
    Linha *serie(const char *grafico) const { return controle<Grafico>(grafico)->serie(); }
    QTimer *timer() const { return controle<QTimer>("Timer1"); }
    void digitar(const QString &texto) { controle<QLineEdit>("Edit3")->setText(texto); }
    // What the next message box showed; it is answered with the given key.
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
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            vista->texto = caixa->text();
            vista->titulo = caixa->windowTitle();
            vista->icone = caixa->icon();
            for (const QAbstractButton *botao : caixa->buttons())
                vista->botoes << botao->text().remove('&');
            vista->modal = caixa->isModal();
            const auto antes = serie("Chart3")->quantidade();
            // The count of ticks seen is what the test asserts, not whether the wait timed out.
            [[maybe_unused]] const bool esperou = QTest::qWaitFor(
                [&] { return serie("Chart3")->quantidade() >= antes + esperarTiques; });
            vista->tiquesEnquantoAberta = static_cast<int>(serie("Chart3")->quantidade() - antes);
            QTest::keyClick(caixa, tecla);
        });
        return vista;
    }
};

void TesteComandos::limparDepoisDeUmTique()
{
    janela->angulo = 30;
    janela->Timer1Timer();
    janela->Button3Click();
    QCOMPARE(janela->angulo, 0);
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
    QCOMPARE(img.pixelColor(306, 170), janela->palette().color(QPalette::Window));
    QCOMPARE(img.pixelColor(100, 219), QColor(Qt::black));
    QCOMPARE(img.pixelColor(100, 220), QColor(Qt::black));
}

void TesteComandos::limparComOTimerRodando()
{
    timer()->setInterval(10);
    janela->Button1Click();
    QTRY_VERIFY(janela->angulo > 5);
    janela->Button3Click();
    QVERIFY(timer()->isActive());
    QTRY_VERIFY(serie("Chart3")->quantidade() > 0);
    QCOMPARE(serie("Chart3")->valor(0), 1.0);
    janela->Button2Click();
}

void TesteComandos::mostrar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<bool>("mensagem");

    QTest::newRow("30") << "30"
                        << "30 graus ou 0,52 radianos" << false;
    QTest::newRow("1000") << "1000"
                          << "1000 graus ou 17,45 radianos" << false;
    QTest::newRow("leading blank, negative") << " -45"
                                             << "-45 graus ou -0,79 radianos" << false;
    QTest::newRow("plus") << "+45"
                          << "45 graus ou 0,79 radianos" << false;
    QTest::newRow("hex with dollar") << "$2D"
                                     << "45 graus ou 0,79 radianos" << false;
    QTest::newRow("hex with 0x") << "0x2D"
                                 << "45 graus ou 0,79 radianos" << false;
    QTest::newRow("empty") << ""
                           << "0 graus ou 0,00 radianos" << true;
    QTest::newRow("letters") << "abc"
                             << "0 graus ou 0,00 radianos" << true;
    QTest::newRow("trailing blank") << "12 "
                                    << "0 graus ou 0,00 radianos" << true;
    QTest::newRow("too large") << "99999999999"
                               << "0 graus ou 0,00 radianos" << true;
}

void TesteComandos::mostrar()
{
    QFETCH(QString, texto);
    QFETCH(bool, mensagem);
    digitar(texto);
    const auto vista = mensagem ? responderProximaMensagem(Qt::Key_Return) : nullptr;
    janela->Button4Click();
    if (vista)
        QCOMPARE(vista->texto, "O valor fornecido é inválido!");
    QVERIFY(!QApplication::activeModalWidget());
    QTEST(rotulo("Label1"), "mostrado");
    QCOMPARE(serie("Chart3")->quantidade(), 1u);
    if (mensagem)
        QCOMPARE(janela->angulo, 1);
}

void TesteComandos::mostrarNoventaGraus()
{
    digitar("90");
    janela->Button4Click();
    QCOMPARE(rotulo("Label8"), "indeterminação!");
    QVERIFY(barra("r_tan").isEmpty());
    QCOMPARE(serie("Chart1")->quantidade(), 1u);
    QVERIFY(std::abs(serie("Chart1")->valor(0) - 1.633e16) < 0.001e16);
    QCOMPARE(janela->angulo, 91);
}

void TesteComandos::caixaDeMensagem()
{
    digitar("x");
    // Esc presses the one button too.
    const auto vista = responderProximaMensagem(Qt::Key_Escape);
    janela->Button4Click();
    QCOMPARE(vista->icone, QMessageBox::NoIcon);
    QCOMPARE(vista->botoes, QStringList{"OK"});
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
    const auto vista = responderProximaMensagem(Qt::Key_Return, 3);
    janela->Button4Click();
    QVERIFY(vista->tiquesEnquantoAberta >= 3);
    QVERIFY(rotulo("Label1").startsWith("0 graus"));
    QVERIFY(timer()->isActive());
    janela->Button2Click();
}

QTEST_MAIN(TesteComandos)
#include "tst_commands.moc"
