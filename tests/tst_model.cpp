// The angle model: readout texts, number formats, the step arithmetic and typed whole numbers,
// the poles between two angles, the points' angles as runs and their CSV rows.
#include "angulo.h"
#include "conversao.h"
#include "formatos.h"
#include "historico.h"
#include "planilha.h"
#include "textosDigitados.h"

#include <QTest>

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Decimal mark first, grouping mark second: the rows below expect "1.745,33" from this pair, while
// a default-built Separadores gives "1,745.33". Swapping the two characters would break every row
// that takes its separators from here.
const Separadores ptBR{QChar(','), QChar('.')};

} // namespace

// QTest stores table cells by meta-type, so addColumn and QFETCH need this type declared to travel
// through a row. The macro specializes a Qt template, which is why it stands at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Separadores)

class TesteModelo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: a slot ending in _data fills the table, then the slot
    // without the suffix runs once per row. Renaming one of a pair without the other leaves the
    // test without its rows, and QFETCH fails.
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
    void variosPassosDeUmaVez_data();
    void variosPassosDeUmaVez();
    void separadoresDoLocal_data();
    void separadoresDoLocal();
    void textoParaInteiro_data();
    void textoParaInteiro();
    void poloEntre_data();
    void poloEntre();
    void angulosEmCorridas_data();
    void angulosEmCorridas();
    void corridasESentido_data();
    void corridasESentido();
    void linhaDaPlanilha_data();
    void linhaDaPlanilha();
    void textoExatoReleOMesmoDouble();
    void pontosEmDuasVoltas_data();
    void pontosEmDuasVoltas();
};

// A row must stream its cells in the order and with the types of these columns. The three values
// are expected at 15 significant digits with trailing zeros dropped, so the sine of 30 degrees
// reads "0,5"; the radians keep two decimals even when they are zeros.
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
    // The cosine here ends in 6 where the sine of 1 degree ends in 5, though the two are equal in
    // mathematics. The angle in radians is rounded to a double first, and that small error reaches
    // the fifteenth digit.
    QTest::newRow("89 degrees") << ptBR << 89 << "89 graus ou 1,55 radianos"
                                << "0,0174524064372836"
                                << "0,999847695156391"
                                << "57,2899616307591";
    // The cosine is not 0, because no double equals pi/2 exactly; the tiny remainder is shown in
    // scientific notation instead of being cleaned up. The tangent, though, must give the word and
    // not the huge quotient that this remainder would produce.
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
    // A full turn is not folded back to 0 before the functions are taken, or the sine would read
    // "0". What is left is four times the remainder at 90 degrees: 4 x 6,123E-17 = 2,449E-16.
    QTest::newRow("360 degrees") << ptBR << 360 << "360 graus ou 6,28 radianos"
                                 << "1"
                                 << "-2,44929359829471E-16"
                                 << "-2,44929359829471E-16";
    QTest::newRow("1000 degrees") << ptBR << 1000 << "1000 graus ou 17,45 radianos"
                                  << "0,173648177666931"
                                  << "-0,984807753012208"
                                  << "-5,67128181961768";
    // Both 1000 and 100000 lie 280 degrees past a whole number of turns, yet their cosines part at
    // the thirteenth decimal (...666931 against ...666879), since doubles are spaced wider at
    // larger radians. The row also fixes that the radians are grouped, "1.745,33", while the
    // degrees are not.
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
    // Rounding up through the nines leaves ...0758 followed by two zeros, which are then dropped,
    // so the cosine shows 13 digits instead of 15.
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
    // With the marks exchanged, the grouping one changes as well: "1,745.33" here against
    // "1.745,33" above. The word for an undefined tangent and the rest of the sentence do not
    // depend on the separators.
    QTest::newRow("100000 degrees, C separators")
        << Separadores{} << 100000 << "100000 graus ou 1,745.33 radianos"
        << "0.173648177666879"
        << "-0.984807753012217"
        << "-5.67128181961944";
}

// The path is the whole readout: the angle is evaluated to numbers, then angle, numbers and
// separators become four texts. QTEST looks the expected text up by column name, so these strings
// must match the names given to addColumn.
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

// The rows mark the edges between the two notations: fixed from 0.0001 up to 15 whole digits,
// scientific outside that. Fixed numbers are not grouped here, and exponents carry neither padding
// nor a plus sign.
void TesteModelo::valorEmTexto_data()
{
    QTest::addColumn<long double>("valor");
    QTest::addColumn<QString>("texto");

    QTest::newRow("smallest fixed") << 0.0001L << "0,0001";
    QTest::newRow("just below fixed") << 0.00009999L << "9,999E-5";
    QTest::newRow("largest fixed") << 999999999999999.0L << "999999999999999";
    // The notation has to be chosen after rounding. The value is still below 1E15, but at 15
    // digits it rounds up to 1000000000000000, which has 16 digits and therefore goes to the
    // scientific form.
    QTest::newRow("rounds up to 1E15") << 999999999999999.5L << "1E15";
    QTest::newRow("negative half") << -0.5L << "-0,5";
    QTest::newRow("tiny") << 1e-300L << "1E-300";
    // The first 15 digits are 123456789012345 and the next is a 6, so the last kept digit goes up
    // to 6.
    QTest::newRow("18 digits rounded to 15") << 123456789012345678.0L << "1,23456789012346E17";
    // The evaluation keeps a finite number for the tangent even at a pole, and this formatter
    // prints it as it is. The word shown to the reader is therefore not this function's business.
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
    // The sign goes by the rounded digits, not by the value: -0.004 at two decimals has nothing
    // but zeros left, so no minus may remain. Negative zero in the next row follows the same rule.
    QTest::newRow("negative rounding to zero") << -0.004 << 2 << 2 << "0,00";
    QTest::newRow("negative zero") << -0.0 << 2 << 2 << "0,00";
    QTest::newRow("negative") << -1.5707963267948966 << 2 << 2 << "-1,57";
    QTest::newRow("grouped") << 1234567.891 << 2 << 2 << "1.234.567,89";
    // Grouping has to come after rounding: 999.999 has three whole digits, and the carry makes it
    // 1000.00, which needs a separator that the unrounded number would not get.
    QTest::newRow("carry into a new group") << 999.999 << 2 << 2 << "1.000,00";
    // With a minimum of 0 and a maximum of 3, decimals appear as far as they are needed: .891
    // stays whole, 0.5 does not become "0,500", and -20 drops the decimal mark too.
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

// A pole is 90 plus a multiple of 180, and the flag must follow from the whole degrees: the cosine
// at 90 is a tiny nonzero number, so a test against zero would miss it. Negative angles count as
// well: -270 = 90 - 2 x 180.
void TesteModelo::polosDecididosPelosGraus_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("definida");

    QTest::newRow("90") << 90 << false;
    QTest::newRow("450") << 450 << false;
    QTest::newRow("-270") << -270 << false;
    QTest::newRow("89") << 89 << true;
    QTest::newRow("180") << 180 << true;
    // 2147483610 = 90 + 11930464 x 180. INT_MAX lies 37 degrees beyond it and INT_MIN 38 degrees
    // below the lowest pole, so both ends of the range have a tangent.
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
    // Signed overflow is undefined in C++, so the wrap has to be built into somarPasso and cannot
    // be left to a plain addition.
    QCOMPARE(somarPasso(INT_MAX, 1), INT_MIN);
    // The first of the ten steps down from INT_MIN lands on INT_MAX, and the other nine lead to
    // INT_MAX - 9.
    QCOMPARE(somarPasso(INT_MIN, -10), INT_MAX - 9);
    // The wrap belongs to the integer range, not to the circle: 359 goes on to 360 and not back to
    // 0.
    QCOMPARE(somarPasso(359, 1), 360);
}

void TesteModelo::variosPassosDeUmaVez_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("vezes");

    QTest::newRow("none") << 7 << 3 << 0;
    QTest::newRow("within the range") << -100 << 7 << 40;
    // The third step passes INT_MAX and lands on INT_MIN; after nine steps, 18 degrees in all, the
    // angle is INT_MIN + 12.
    QTest::newRow("up through the top") << INT_MAX - 5 << 2 << 9;
    QTest::newRow("down through the bottom") << INT_MIN + 5 << -3 << 11;
    // Two steps of INT_MIN cancel out modulo 2^32, so the angle goes INT_MIN, 0, INT_MIN. The full
    // product does not fit in 32 bits, which makes this the hardest row for a multiplication.
    QTest::newRow("steps as large as they come") << 0 << INT_MIN << 3;
}

// As many single steps, wrapping where they do; the step between two angles leads from one to
// the other.
void TesteModelo::variosPassosDeUmaVez()
{
    QFETCH(int, angulo);
    QFETCH(int, passo);
    QFETCH(int, vezes);
    std::int32_t umAUm = angulo;
    for (int i = 0; i < vezes; ++i)
        umAUm = somarPasso(umAUm, passo);
    // The single steps above serve as the reference, so the one-call result must wrap exactly as
    // they do, however often the range is crossed on the way.
    QCOMPARE(somarPassos(angulo, passo, static_cast<std::uint32_t>(vezes)), umAUm);
    QCOMPARE(passoEntre(angulo, somarPasso(angulo, passo)), passo);
    // The difference is taken modulo 2^32 as well. In the row that goes up through the top it is
    // 18, although the end angle is a far smaller number than the start.
    QCOMPARE(somarPasso(angulo, passoEntre(angulo, umAUm)), umAUm);
}

void TesteModelo::separadoresDoLocal_data()
{
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("milhar");

    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QChar(',')
                           << QChar('.');
    QTest::newRow("C") << QLocale::c() << QChar('.') << QChar(',');
    // German alone would suggest a decimal comma, but the Swiss locale has a point and groups with
    // a typographic apostrophe. That character lies outside ASCII, hence the u literal. The row
    // shows that the country counts, not just the language.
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
    // The shared helper declares the columns as well as the rows; the test below relies on it for
    // "texto", "aceito" and "valor".
    tabelaDeTextosDigitados();
}

void TesteModelo::textoParaInteiro()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it. The other tests named after their function do the same.
    const auto valor = ::textoParaInteiro(texto);
    // QCOMPARE returns from the test on a mismatch, so the dereference below is reached only when
    // a value is present. Rejected texts have no number to compare.
    QCOMPARE(valor.has_value(), aceito);
    if (aceito)
        QTEST(*valor, "valor");
}

void TesteModelo::poloEntre_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("polo");

    QTest::newRow("step 10 over 90") << 85 << 95 << true;
    QTest::newRow("step 7 over 90") << 89 << 96 << true;
    QTest::newRow("backwards over 90") << 95 << 85 << true;
    QTest::newRow("step -10 over -90") << -85 << -95 << true;
    QTest::newRow("over 270") << 265 << 275 << true;
    // An end that sits on the pole does not count: from 80 to 90 nothing is crossed, and the next
    // row says the same for leaving it. A rule that included the ends would turn both rows true.
    QTest::newRow("onto the pole") << 80 << 90 << false;
    QTest::newRow("from the pole") << 90 << 100 << false;
    QTest::newRow("step 1 beside it") << 89 << 90 << false;
    QTest::newRow("no pole between") << 0 << 89 << false;
    QTest::newRow("step 0") << 85 << 85 << false;
    QTest::newRow("two poles") << 0 << 300 << true;
    QTest::newRow("over the pole near the top") << 2147483605 << 2147483615 << true;
    // INT_MAX - 5 is 2147483642, already past the last pole, so looking for the next one must not
    // run over the top of the range and wrap to a false hit.
    QTest::newRow("up to the top of the range") << INT_MAX - 5 << INT_MAX << false;
    // The distance between these two is 2^32 - 1, which a 32-bit int cannot hold; subtracting them
    // as ints would overflow.
    QTest::newRow("whole range") << INT_MIN << INT_MAX << true;
    QTest::newRow("bottom of the range") << INT_MIN << INT_MIN + 3 << false;
}

// Poles at 90 + k * 180 strictly between, in either order; 2147483610 is the range's last.
void TesteModelo::poloEntre()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QTEST(::poloEntre(a, b), "polo");
    QTEST(::poloEntre(b, a), "polo");
}

void TesteModelo::angulosEmCorridas_data()
{
    QTest::addColumn<QList<int>>("angulos");
    QTest::addColumn<int>("corridas");

    QList<int> umaVolta;
    for (int a = 0; a < 360; ++a)
        umaVolta << a;
    QTest::newRow("one step") << umaVolta << 1;
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("one point") << QList<int>{7} << 1;
    // Three runs suffice, for instance 0 to 3 by 1, 5 to 9 by 2, and the last two nines by 0.
    // Standing still is a step like any other.
    QTest::newRow("step changed") << QList<int>{0, 1, 2, 3, 5, 7, 9, 9, 9} << 3;
    QTest::newRow("cleared and shown again") << QList<int>{0, 10, 20, 500, 501} << 2;
    // INT_MAX to INT_MIN is an ordinary step of 1 under the wrapping arithmetic, so the run must
    // not break there.
    QTest::newRow("through the wrap")
        << QList<int>{INT_MAX - 1, INT_MAX, INT_MIN, INT_MIN + 1} << 1;
}

// Every angle reads back, a run holds each steady step, and a day of one step is one run.
void TesteModelo::angulosEmCorridas()
{
    QFETCH(QList<int>, angulos);
    Historico historico;
    for (const int a : angulos)
        historico.acrescentar(a);
    QCOMPARE(historico.quantidade(), static_cast<std::size_t>(angulos.size()));
    for (qsizetype i = 0; i < angulos.size(); ++i)
        QCOMPARE(historico.angulo(static_cast<std::size_t>(i)), angulos[i]);
    QTEST(static_cast<int>(historico.trechos()), "corridas");
    // These millions of points go on from the last angle with one step, so they may add at most
    // one run to those already there: storage grows with changes of step, not with points. vazio()
    // is asked before ultimo() because the "none" row has no last angle; its first point becomes
    // 10.
    for (int i = 0; i < 8640000; ++i)
        historico.acrescentar(somarPasso(historico.vazio() ? 0 : historico.ultimo(), 10));
    QVERIFY(historico.trechos() <= static_cast<std::size_t>(angulos.size()) + 1);
    historico.limpar();
    QVERIFY(historico.vazio());
}

void TesteModelo::corridasESentido_data()
{
    QTest::addColumn<QList<int>>("angulos");
    QTest::addColumn<int>("sentido");

    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("one point") << QList<int>{-40} << 1;
    QTest::newRow("standing still") << QList<int>{5, 5, 5} << 1;
    QTest::newRow("up") << QList<int>{0, 1, 2} << 1;
    // Points that repeat the angle do not reset the direction: the last pair that differs is 5 to
    // 4, so the answer stays -1. With no such pair, as in the rows above, it is 1.
    QTest::newRow("down, then still") << QList<int>{5, 4, 4, 4} << -1;
    QTest::newRow("down and up again") << QList<int>{9, 3, 1, 2, 2} << 1;
    // The step here is +1, but the direction compares the angles as numbers, and INT_MIN is less
    // than INT_MAX. The sign of a run's step would therefore give the wrong answer at the wrap.
    QTest::newRow("up through the wrap: down, as numbers")
        << QList<int>{INT_MAX - 1, INT_MAX, INT_MIN} << -1;
    QTest::newRow("down through the wrap: up, as numbers")
        << QList<int>{INT_MIN + 2, INT_MIN, INT_MAX - 1} << 1;
}

// The runs, read one by one, give every angle back, each up to the next run's first; the way the
// last two points of different angles turned; and, cleared, nothing again.
void TesteModelo::corridasESentido()
{
    QFETCH(QList<int>, angulos);
    Historico historico;
    for (const int a : angulos)
        historico.acrescentar(a);
    QList<int> lidos;
    const std::vector<Historico::Corrida> &corridas = historico.corridas();
    for (std::size_t k = 0; k < corridas.size(); ++k) {
        const Historico::Corrida &c = corridas[k];
        // A run's first index must equal the count of points read so far, which proves that the
        // runs start at 0 and follow one another without gap or overlap.
        QCOMPARE(c.primeiro, static_cast<std::size_t>(lidos.size()));
        // A run does not store its length: it ends where the next begins, and the last one ends at
        // the total count. For 0, 1, 2 there is one run, from 0 up to quantidade(), which is 3.
        const std::size_t fim =
            k + 1 < corridas.size() ? corridas[k + 1].primeiro : historico.quantidade();
        for (std::size_t j = 0; j < fim - c.primeiro; ++j)
            lidos << somarPassos(c.inicio, c.passo, static_cast<std::uint32_t>(j));
    }
    QCOMPARE(lidos, angulos);
    QTEST(historico.sentido(), "sentido");
    historico.limpar();
    QVERIFY(historico.corridas().empty());
    QCOMPARE(historico.sentido(), 1);
}

void TesteModelo::linhaDaPlanilha_data()
{
    QTest::addColumn<Separadores>("separadores");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("linha");

    // The cell separator depends on the decimal mark: a decimal comma calls for semicolons between
    // cells, while a decimal point leaves the comma free for that.
    const Separadores ponto{QChar('.'), QChar(',')};
    QTest::newRow("comma, 0 degrees") << ptBR << 0 << "ponto;angulo;cosseno;seno;tangente\n"
                                      << "3;0;1;0;0\n";
    QTest::newRow("comma, 30 degrees") << ptBR << 30 << "ponto;angulo;cosseno;seno;tangente\n"
                                       << "3;30;0,8660254037844386;0,5;0,5773502691896258\n";
    // The row still has its five cells: the line ends in a separator with nothing after it, so the
    // columns stay aligned with the header. Unlike the readouts, numbers here carry up to 17
    // digits and a lowercase e.
    QTest::newRow("comma, a pole") << ptBR << 90 << "ponto;angulo;cosseno;seno;tangente\n"
                                   << "3;90;6,123233995736766e-17;1;\n";
    QTest::newRow("point, a pole below zero")
        << ponto << -270 << "ponto,angulo,cosseno,seno,tangente\n"
        << "3,-270,-1.8369701987210297e-16,1,\n";
    QTest::newRow("point, beside the pole")
        << ponto << 89 << "ponto,angulo,cosseno,seno,tangente\n"
        << "3,89,0.0174524064372836,0.9998476951563913,57.289961630759144\n";
}

// The values the charts hold for the angle, the tangent's cell empty at a pole.
void TesteModelo::linhaDaPlanilha()
{
    QFETCH(Separadores, separadores);
    QFETCH(int, angulo);
    const Avaliacao a = avaliar(angulo);
    QTEST(cabecalhoDaPlanilha(separadores), "cabecalho");
    // The tangent passed in is a finite number even at a pole, and nothing else in the argument
    // flags it, so the function itself must leave the cell empty.
    QTEST(::linhaDaPlanilha({.ponto = 3,
                             .angulo = angulo,
                             .cosseno = static_cast<double>(a.cosseno),
                             .seno = static_cast<double>(a.seno),
                             .tangente = static_cast<double>(a.tangente)},
                            separadores),
          "linha");
}

// Thousands of angles' values, and values beyond them, give back the very double.
void TesteModelo::textoExatoReleOMesmoDouble()
{
    // These add the ends of the double range to the angles' values: 5e-324 is the smallest
    // positive subnormal and 1.7976931348623157e308 the largest finite double. 123456789.0 would
    // show any grouping.
    QList<double> valores{0.1, 1e16, -1e-300, 5e-324, 1.7976931348623157e308, 123456789.0};
    for (int graus = -720; graus <= 720; ++graus) {
        const Avaliacao a = avaliar(graus);
        valores << static_cast<double>(a.cosseno) << static_cast<double>(a.tangente);
    }
    for (const double v : valores) {
        const QString texto = textoExato(v, ptBR);
        // With these separators a point could only be a grouping mark, and grouped digits would
        // stop the parse below early.
        QVERIFY(!texto.contains('.'));
        // from_chars ignores the locale and accepts only a point as decimal mark, so the comma is
        // exchanged first. The named array keeps the bytes alive while the pointers into it are in
        // use.
        const QByteArray comPonto = texto.toLatin1().replace(',', '.');
        double lido = 0;
        std::from_chars(comPonto.data(), comPonto.data() + comPonto.size(), lido);
        QCOMPARE(lido, v);
    }
}

void TesteModelo::pontosEmDuasVoltas_data()
{
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("pontos");

    QTest::newRow("step 1") << 1 << 720;
    QTest::newRow("step 10") << 10 << 72;
    QTest::newRow("step -10") << -10 << 72;
    // Two turns are 720 degrees, and 720 / 7 = 102.86 is cut to 102. The sign of the step does not
    // matter, and step 0, which cannot divide, counts as a step of 1.
    QTest::newRow("step 7") << 7 << 102;
    QTest::newRow("step 0") << 0 << 720;
}

void TesteModelo::pontosEmDuasVoltas()
{
    QFETCH(int, passo);
    QTEST(static_cast<int>(::pontosEmDuasVoltas(passo)), "pontos");
}

// The guiless main sets up a core application without windows, so the tests run without a display.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TesteModelo)
#include "tst_model.moc"
