// The angle model: readout texts, number formats, the step arithmetic and typed whole numbers.
#include "angulo.h"
#include "conversao.h"
#include "formatos.h"
#include "textosDigitados.h"

#include <QTest>

#include <climits>

namespace {

const Separadores ptBR{QChar(','), QChar('.')};

} // namespace

Q_DECLARE_METATYPE(Separadores)

class TesteModelo : public QObject
{
    Q_OBJECT

private slots:
    void leituras_data();
    void leituras();
    void valorEmTexto_data();
    void valorEmTexto();
    void padraoEmTexto_data();
    void padraoEmTexto();
    void radianosArredondadosUmaVez();
    void polosDecididosPelosGraus_data();
    void polosDecididosPelosGraus();
    void passoDaAVoltaNoLimite();
    void separadoresDoLocal_data();
    void separadoresDoLocal();
    void textoParaInteiro_data();
    void textoParaInteiro();
};

void TesteModelo::leituras_data()
{
    QTest::addColumn<Separadores>("separadores");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("textoDoAngulo");
    QTest::addColumn<QString>("cosseno");
    QTest::addColumn<QString>("seno");
    QTest::addColumn<QString>("tangente");

    QTest::newRow("0 degrees") << ptBR << 0 << "0 graus ou 0,00 radianos"
                               << "1"
                               << "0"
                               << "0";
    QTest::newRow("1 degree") << ptBR << 1 << "1 graus ou 0,02 radianos"
                              << "0,999847695156391"
                              << "0,0174524064372835"
                              << "0,0174550649282176";
    QTest::newRow("30 degrees") << ptBR << 30 << "30 graus ou 0,52 radianos"
                                << "0,866025403784439"
                                << "0,5"
                                << "0,577350269189626";
    QTest::newRow("45 degrees") << ptBR << 45 << "45 graus ou 0,79 radianos"
                                << "0,707106781186548"
                                << "0,707106781186548"
                                << "1";
    QTest::newRow("60 degrees") << ptBR << 60 << "60 graus ou 1,05 radianos"
                                << "0,5"
                                << "0,866025403784439"
                                << "1,73205080756888";
    QTest::newRow("89 degrees") << ptBR << 89 << "89 graus ou 1,55 radianos"
                                << "0,0174524064372836"
                                << "0,999847695156391"
                                << "57,2899616307591";
    QTest::newRow("90 degrees") << ptBR << 90 << "90 graus ou 1,57 radianos"
                                << "6,12323399573677E-17"
                                << "1"
                                << "indeterminação!";
    QTest::newRow("135 degrees") << ptBR << 135 << "135 graus ou 2,36 radianos"
                                 << "-0,707106781186547"
                                 << "0,707106781186548"
                                 << "-1";
    QTest::newRow("180 degrees") << ptBR << 180 << "180 graus ou 3,14 radianos"
                                 << "-1"
                                 << "1,22464679914735E-16"
                                 << "-1,22464679914735E-16";
    QTest::newRow("-90 degrees") << ptBR << -90 << "-90 graus ou -1,57 radianos"
                                 << "6,12323399573677E-17"
                                 << "-1"
                                 << "indeterminação!";
    QTest::newRow("270 degrees") << ptBR << 270 << "270 graus ou 4,71 radianos"
                                 << "-1,83697019872103E-16"
                                 << "-1"
                                 << "indeterminação!";
    QTest::newRow("360 degrees") << ptBR << 360 << "360 graus ou 6,28 radianos"
                                 << "1"
                                 << "-2,44929359829471E-16"
                                 << "-2,44929359829471E-16";
    QTest::newRow("1000 degrees") << ptBR << 1000 << "1000 graus ou 17,45 radianos"
                                  << "0,173648177666931"
                                  << "-0,984807753012208"
                                  << "-5,67128181961768";
    QTest::newRow("100000 degrees") << ptBR << 100000 << "100000 graus ou 1.745,33 radianos"
                                    << "0,173648177666879"
                                    << "-0,984807753012217"
                                    << "-5,67128181961944";
    // Values whose 16th to 18th digits lie near a half, their texts worked out apart from the
    // program from the exact values of the extended results: 751 (cosine ...12499982 reads
    // 500 at 18 digits, so up), -775 (tangent likewise), 342 (cosine exactly 500 at 18), -938
    // (499: down), 830 (501: up, into a trailing zero), 606 (up through two nines), -960 (sine
    // ...439504: the extended value rounds up where its double would not).
    QTest::newRow("751 degrees") << ptBR << 751 << "751 graus ou 13,11 radianos"
                                 << "0,857167300702113"
                                 << "0,515038074910054"
                                 << "0,60086061902756";
    QTest::newRow("-775 degrees") << ptBR << -775 << "-775 graus ou -13,53 radianos"
                                  << "0,573576436351046"
                                  << "-0,819152044288992"
                                  << "-1,42814800674212";
    QTest::newRow("342 degrees") << ptBR << 342 << "342 graus ou 5,97 radianos"
                                 << "0,951056516295154"
                                 << "-0,309016994374948"
                                 << "-0,324919696232907";
    QTest::newRow("-938 degrees") << ptBR << -938 << "-938 graus ou -16,37 radianos"
                                  << "-0,788010753606721"
                                  << "0,615661475325659"
                                  << "-0,781285626506719";
    QTest::newRow("830 degrees") << ptBR << 830 << "830 graus ou 14,49 radianos"
                                 << "-0,34202014332567"
                                 << "0,939692620785908"
                                 << "-2,74747741945462";
    QTest::newRow("606 degrees") << ptBR << 606 << "606 graus ou 10,58 radianos"
                                 << "-0,4067366430758"
                                 << "-0,913545457642601"
                                 << "2,24603677390422";
    QTest::newRow("-960 degrees") << ptBR << -960 << "-960 graus ou -16,76 radianos"
                                  << "-0,499999999999999"
                                  << "0,86602540378444"
                                  << "-1,73205080756888";
    QTest::newRow("1 degree, C separators") << Separadores{} << 1 << "1 graus ou 0.02 radianos"
                                            << "0.999847695156391"
                                            << "0.0174524064372835"
                                            << "0.0174550649282176";
    QTest::newRow("90 degrees, C separators") << Separadores{} << 90 << "90 graus ou 1.57 radianos"
                                              << "6.12323399573677E-17"
                                              << "1"
                                              << "indeterminação!";
    QTest::newRow("100000 degrees, C separators")
        << Separadores{} << 100000 << "100000 graus ou 1,745.33 radianos"
        << "0.173648177666879"
        << "-0.984807753012217"
        << "-5.67128181961944";
}

void TesteModelo::leituras()
{
    QFETCH(Separadores, separadores);
    QFETCH(int, angulo);
    const Leituras l = leiturasDe(angulo, avaliar(angulo), separadores);
    QTEST(l.angulo, "textoDoAngulo");
    QTEST(l.cosseno, "cosseno");
    QTEST(l.seno, "seno");
    QTEST(l.tangente, "tangente");
}

void TesteModelo::valorEmTexto_data()
{
    QTest::addColumn<long double>("valor");
    QTest::addColumn<QString>("texto");

    QTest::newRow("smallest fixed") << 0.0001L << "0,0001";
    QTest::newRow("just below fixed") << 0.00009999L << "9,999E-5";
    QTest::newRow("largest fixed") << 999999999999999.0L << "999999999999999";
    QTest::newRow("rounds up to 1E15") << 999999999999999.5L << "1E15";
    QTest::newRow("negative half") << -0.5L << "-0,5";
    QTest::newRow("tiny") << 1e-300L << "1E-300";
    QTest::newRow("18 digits rounded to 15") << 123456789012345678.0L << "1,23456789012346E17";
    QTest::newRow("pole tangent") << static_cast<long double>(avaliar(90).tangente)
                                  << "1,63312393531954E16";
}

void TesteModelo::valorEmTexto()
{
    QFETCH(long double, valor);
    QTEST(textoValor(valor, ptBR), "texto");
}

void TesteModelo::padraoEmTexto_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("minimas");
    QTest::addColumn<int>("maximas");
    QTest::addColumn<QString>("texto");

    QTest::newRow("half away from zero") << 0.005 << 2 << 2 << "0,01";
    QTest::newRow("negative rounding to zero") << -0.004 << 2 << 2 << "0,00";
    QTest::newRow("negative zero") << -0.0 << 2 << 2 << "0,00";
    QTest::newRow("negative") << -1.5707963267948966 << 2 << 2 << "-1,57";
    QTest::newRow("grouped") << 1234567.891 << 2 << 2 << "1.234.567,89";
    QTest::newRow("carry into a new group") << 999.999 << 2 << 2 << "1.000,00";
    QTest::newRow("optional decimals") << 1234567.891 << 0 << 3 << "1.234.567,891";
    QTest::newRow("optional decimals trimmed") << 0.5 << 0 << 3 << "0,5";
    QTest::newRow("axis label") << -20.0 << 0 << 3 << "-20";
    QTest::newRow("interval 1000") << 1000.0 << 0 << 0 << "1.000";
    QTest::newRow("interval 990") << 990.0 << 0 << 0 << "990";
}

void TesteModelo::padraoEmTexto()
{
    QFETCH(double, valor);
    QFETCH(int, minimas);
    QFETCH(int, maximas);
    QTEST(textoPadrao(valor, minimas, maximas, ptBR), "texto");
}

// 30 degrees times pi/180 in plain double arithmetic is one ulp away from the nearest double.
void TesteModelo::radianosArredondadosUmaVez()
{
    QCOMPARE(avaliar(30).radianos, 0.52359877559829882);
    QVERIFY(avaliar(30).radianos != 30 * (3.14159265358979323846 / 180));
    QCOMPARE(avaliar(90).radianos, 1.5707963267948966);
}

void TesteModelo::polosDecididosPelosGraus_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("definida");

    QTest::newRow("90") << 90 << false;
    QTest::newRow("450") << 450 << false;
    QTest::newRow("-270") << -270 << false;
    QTest::newRow("89") << 89 << true;
    QTest::newRow("180") << 180 << true;
    QTest::newRow("pole near the top of the range") << 2147483610 << false;
    QTest::newRow("top of the range") << INT_MAX << true;
    QTest::newRow("bottom of the range") << INT_MIN << true;
}

void TesteModelo::polosDecididosPelosGraus()
{
    QFETCH(int, angulo);
    QTEST(avaliar(angulo).tangenteDefinida, "definida");
}

void TesteModelo::passoDaAVoltaNoLimite()
{
    QCOMPARE(somarPasso(INT_MAX, 1), INT_MIN);
    QCOMPARE(somarPasso(INT_MIN, -10), INT_MAX - 9);
    QCOMPARE(somarPasso(359, 1), 360);
}

void TesteModelo::separadoresDoLocal_data()
{
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");

    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QChar(',')
                           << QChar('.');
    QTest::newRow("C") << QLocale::c() << QChar('.') << QChar(',');
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << QChar('.')
                           << QChar(u'’');
}

void TesteModelo::separadoresDoLocal()
{
    QFETCH(QLocale, local);
    const Separadores s = separadoresDe(local);
    QTEST(s.decimal, "decimal");
    QTEST(s.milhar, "milhar");
}

void TesteModelo::textoParaInteiro_data()
{
    tabelaDeTextosDigitados();
}

void TesteModelo::textoParaInteiro()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    const auto valor = ::textoParaInteiro(texto);
    QCOMPARE(valor.has_value(), aceito);
    if (aceito)
        QTEST(*valor, "valor");
}

QTEST_APPLESS_MAIN(TesteModelo)
#include "tst_model.moc"
