// The window in the locale it was started in, with the separators it reads from the system: the
// same texts whether or not the C library's own locale writes a decimal comma. Run once in each
// locale a user may have (see CMakeLists.txt); localReal.cpp fails the run where one is missing.
#include "grafico.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>
#include <memory>

// Drives a real TForm1 through its child widgets and compares the texts it shows with those the
// running locale should give. QtTest calls init() and cleanup() around each test function and each
// data row, so every case starts on a fresh window at its opening angle and step. Expected texts
// are written once, in Portuguese form, and pass through noLocal() before the comparison. A case
// acts by typing and clicking through mostrar(), by stepping the Setas controls or by calling the
// timer handler directly, then reads labels, boxes or chart ticks back by object name.
class TesteLocais : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { janela.reset(); }
    void cBibliotecaNoLocalDoTeste();
    void leituras_data();
    void leituras();
    void passoDeDezAvancaDez();
    void caixasDoPassoEDoIntervalo();
    void rotulosDosGraficos();

private:
    // Both the object name and the widget type have to match, since findChild gives null otherwise
    // and the callers use the result at once. Renaming a widget in the window means changing the
    // strings here too.
    template <class T> T *controle(const char *nome) const
    {
        return janela->findChild<T *>(QLatin1String(nome));
    }
    QString rotulo(const char *nome) const { return controle<QLabel>(nome)->text(); }
    // A Portuguese text as this locale writes it: "1.745,33" is "1,745.33" where the decimal
    // separator is a point.
    static QString noLocal(QString portugues)
    {
        if (QLocale::system().decimalPoint() == QStringLiteral(","))
            return portugues;
        // One pass with an else-if swaps the two marks. Two replacements in a row would merge
        // them: "1.745,33" would become "1.745.33" and then "1,745,33".
        for (QChar &c : portugues) {
            if (c == u',')
                c = u'.';
            else if (c == u'.')
                c = u',';
        }
        return portugues;
    }
    // Takes the path of a user: text in the box, then the button. click() runs directly connected
    // slots before it returns, so the labels can be read on the next line.
    void mostrar(const QString &texto)
    {
        controle<QLineEdit>("Edit3")->setText(texto);
        controle<QPushButton>("Button4")->click();
    }

    std::unique_ptr<TForm1> janela;
};

void TesteLocais::init()
{
    janela = std::make_unique<TForm1>();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

// Qt set the C library's locale from the environment, so a decimal comma there is real.
void TesteLocais::cBibliotecaNoLocalDoTeste()
{
    // The other tests mean something only if this holds. With the C library still on a decimal
    // point, a decimal comma could not disturb any number the window formats or reads.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point),
             QLocale::system().decimalPoint());
}

void TesteLocais::leituras_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("angulo");
    QTest::addColumn<QString>("cosseno");
    QTest::addColumn<QString>("seno");
    QTest::addColumn<QString>("tangente");

    QTest::newRow("0 degrees") << "0"
                               << "0 graus ou 0,00 radianos"
                               << "1"
                               << "0"
                               << "0";
    QTest::newRow("1 degree") << "1"
                              << "1 graus ou 0,02 radianos"
                              << "0,999847695156391"
                              << "0,0174524064372835"
                              << "0,0174550649282176";
    QTest::newRow("30 degrees") << "30"
                                << "30 graus ou 0,52 radianos"
                                << "0,866025403784439"
                                << "0,5"
                                << "0,577350269189626";
    // The cosine is not 0, because pi/2 has no exact binary value and the cosine of the nearest
    // one is about 6E-17. The tangent therefore shows a text instead of a huge quotient.
    QTest::newRow("90 degrees") << "90"
                                << "90 graus ou 1,57 radianos"
                                << "6,12323399573677E-17"
                                << "1"
                                << "indeterminação!";
    QTest::newRow("-90 degrees") << "-90"
                                 << "-90 graus ou -1,57 radianos"
                                 << "6,12323399573677E-17"
                                 << "-1"
                                 << "indeterminação!";
    QTest::newRow("180 degrees") << "180"
                                 << "180 graus ou 3,14 radianos"
                                 << "-1"
                                 << "1,22464679914735E-16"
                                 << "-1,22464679914735E-16";
    QTest::newRow("1000 degrees") << "1000"
                                  << "1000 graus ou 17,45 radianos"
                                  << "0,173648177666931"
                                  << "-0,984807753012208"
                                  << "-5,67128181961768";
    // 100000 is 277 turns and 280 degrees, and 1000 is 2 turns and 280 degrees, so both rows show
    // nearly the same values. The last digits differ because a larger argument in radians is
    // rounded more coarsely. Only the radians are grouped, not the degrees.
    QTest::newRow("100000 degrees") << "100000"
                                    << "100000 graus ou 1.745,33 radianos"
                                    << "0,173648177666879"
                                    << "-0,984807753012217"
                                    << "-5,67128181961944";
}

void TesteLocais::leituras()
{
    QFETCH(QString, digitado);
    QFETCH(QString, angulo);
    QFETCH(QString, cosseno);
    QFETCH(QString, seno);
    QFETCH(QString, tangente);
    mostrar(digitado);
    QCOMPARE(rotulo("Label1"), noLocal(angulo));
    QCOMPARE(rotulo("Label2"), noLocal(cosseno));
    QCOMPARE(rotulo("Label3"), noLocal(seno));
    QCOMPARE(rotulo("Label8"), noLocal(tangente));
}

// A step of 10 writes "10" in its box, which the advance reads back at every tick.
void TesteLocais::passoDeDezAvancaDez()
{
    // The box opens at 1, so nine steps of +1 bring it to 10.
    for (int i = 0; i < 9; ++i)
        controle<Setas>("UpDown1")->passo(+1);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "10");
    QList<int> angulos;
    for (int i = 0; i < 3; ++i) {
        janela->Timer1Timer();
        angulos << janela->angulo;
    }
    QCOMPARE(angulos, QList<int>({10, 20, 30}));
    // The label is one step behind the angle: a tick shows the current angle and then advances it.
    // The three ticks show 0, 10 and 20 and leave angulo at 30.
    QCOMPARE(rotulo("Label1"), noLocal("20 graus ou 0,35 radianos"));
}

void TesteLocais::caixasDoPassoEDoIntervalo()
{
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "1");
    QCOMPARE(controle<QLineEdit>("Edit2")->text(), "100");
    // One step of this control is worth 10 in its box: 100 + 90 * 10 = 1000, the first value with
    // a thousands separator.
    controle<Setas>("UpDown2")->passo(+90);
    QCOMPARE(controle<QLineEdit>("Edit2")->text(), noLocal("1.000"));
    // 1 - 20 would be -19, so the expected -10 shows the lower limit of the step.
    controle<Setas>("UpDown1")->passo(-20);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "-10");
}

// Past 1000 points, so that the bottom labels carry a thousands separator.
void TesteLocais::rotulosDosGraficos()
{
    for (int i = 0; i < 1200; ++i)
        janela->Timer1Timer();
    auto *cosseno = controle<Grafico>("Chart3");
    // The tick labels are built while the chart is drawn, so they are read only after a replot.
    cosseno->replot();
    QStringList esperados;
    for (const char *texto : {"-1", "-0,5", "0", "0,5", "1"})
        esperados << noLocal(texto);
    QCOMPARE(cosseno->yAxis->tickVectorLabels(), esperados);
    esperados.clear();
    for (const char *texto : {"0", "250", "500", "750", "1.000"})
        esperados << noLocal(texto);
    QCOMPARE(cosseno->xAxis->tickVectorLabels(), esperados);
}

QTEST_MAIN(TesteLocais)
#include "tst_locale.moc"
