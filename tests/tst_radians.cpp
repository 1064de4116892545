// Angles in radians: what a student types as one, read to the nearest whole degree, and the
// texts of a chart's angle axis. Run in each locale a user may have, with the separators it
// reads from the system; the rows are written as in Brazil.
#include "formatos.h"
#include "radianos.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <climits>
#include <cstdint>

namespace {

// Reads the system locale afresh on each call. The rows and the calls under test both take their
// separators from here, so the text a row holds and the rules it is read by agree in any locale.
Separadores doSistema()
{
    return separadoresDe(QLocale::system());
}

// A Brazilian text as this locale writes it: "3,5π" is "3.5π" where the decimal separator is a
// point, and "1.080°" is "1,080°" where the thousands separator is a comma.
QString noLocal(QString portugues)
{
    // The parameter is a copy, so the characters are replaced in place and the caller's string
    // stays as it was.
    const Separadores s = doSistema();
    // One pass with an either-or choice matters where the two separators trade places. With a
    // decimal point and a thousands comma, "1.080,5" becomes "1,080.5"; replacing all commas and
    // then all points would turn the fresh points into commas as well.
    for (QChar &c : portugues) {
        if (c == u',')
            c = s.decimal;
        else if (c == u'.')
            c = s.milhar;
    }
    return portugues;
}

// The character goes through Latin-1, so this suits digits but cannot repeat π, which the rows
// append as a separate QString.
QString repetido(qsizetype vezes, char c)
{
    return QString(vezes, QLatin1Char(c));
}

} // namespace

// Qt Test finds the private slots by name and runs each "_data" slot before its namesake, which
// then runs once per row. The slots carry the names of the global functions they test, so calls to
// those need the leading "::".
class TesteRadianos : public QObject
{
    Q_OBJECT

private slots:
    void radianosParaGraus_data();
    void radianosParaGraus();
    void textoLongoLidoDeUmaVez();
    void textoDeGraus_data();
    void textoDeGraus();
    void textoDeMeiosPi_data();
    void textoDeMeiosPi();
};

// Rows up to the 5000-digit denominator are texts to accept with their degrees; those from "empty"
// on are mostly rejections, whose 0 is filler that is never compared. The two trailing blank rows
// among them are accepted.
void TesteRadianos::radianosParaGraus_data()
{
    // Each row must stream its values in this order and with these types, since Qt Test checks
    // them against the columns at run time.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<int>("graus");

    QTest::newRow("pi over 6") << QString("π/6") << true << 30;
    QTest::newRow("pi spelled") << "pi/6" << true << 30;
    QTest::newRow("Pi spelled") << "Pi/6" << true << 30;
    QTest::newRow("PI spelled") << "PI/6" << true << 30;
    QTest::newRow("two pi") << QString("2π") << true << 360;
    QTest::newRow("minus three pi over 4") << QString("-3π/4") << true << -135;
    QTest::newRow("decimal coefficient") << noLocal("3,5π") << true << 630;
    QTest::newRow("pi alone") << QString("π") << true << 180;
    QTest::newRow("plain decimal radians") << noLocal("0,5236") << true << 30;
    QTest::newRow("two pi over 3") << QString("2π/3") << true << 120;
    QTest::newRow("blanks around the bar") << QString("π / 6") << true << 30;
    QTest::newRow("blank before the bar") << QString("π /6") << true << 30;
    QTest::newRow("blank after the bar") << QString("π/ 6") << true << 30;
    QTest::newRow("plus sign") << QString("+π/2") << true << 90;
    QTest::newRow("typographic minus") << QString("\u2212π/2") << true << -90;
    QTest::newRow("leading blanks") << QString("  π/4") << true << 45;
    QTest::newRow("blank between coefficient and pi") << QString("2 π") << true << 360;
    QTest::newRow("blanks between coefficient and pi spelled") << "2  pi" << true << 360;
    QTest::newRow("decimal denominator") << noLocal("π/1,5") << true << 120;
    QTest::newRow("decimal over whole") << noLocal("2,5π/3") << true << 150;
    // Without π the number is in radians: 0.5 × 180 / π is about 28.65, which rounds to 29.
    QTest::newRow("half a radian") << "1/2" << true << 29;
    QTest::newRow("one radian") << "1" << true << 57;
    QTest::newRow("whole radians") << "3" << true << 172;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("zero pi") << QString("0π") << true << 0;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("leading zeros") << noLocal("000,5π") << true << 90;
    QTest::newRow("digits after the separator only") << noLocal(",5π") << true << 90;
    // Digits on one side of the separator are enough, whichever side it is; the separator by
    // itself is rejected further down.
    QTest::newRow("digits before the separator only") << noLocal("2,π") << true << 360;
    // 180 / 8 is exactly 22.5, so this row and the next pin ties as going away from zero, to 23
    // and -23.
    QTest::newRow("half a degree rounds up") << QString("π/8") << true << 23;
    QTest::newRow("minus half a degree rounds down") << QString("-π/8") << true << -23;
    QTest::newRow("below half a degree") << QString("π/400") << true << 0;
    // 11930464.7 × 180 is exactly 2147483646, one below the largest int.
    QTest::newRow("near the top") << noLocal("11930464,7π") << true << INT_MAX - 1;
    // 11930464.71 × 180 is 2147483647.8, which rounds to 2147483648. Negated, that is exactly
    // INT_MIN and fits; the positive twin, "rounds past the top", has no int to hold it and is
    // rejected.
    QTest::newRow("rounds to the bottom") << noLocal("-11930464,71π") << true << INT_MIN;
    QTest::newRow("5000 zeros after the separator")
        << noLocal("0," + repetido(5000, '0') + QString("1π")) << true << 0;
    // Both numbers are 10 to the 5000th, far beyond a double, yet their ratio is 1 and the answer
    // must be 180. Converting each side to a double first would give infinity over infinity.
    QTest::newRow("5000-digit numerator over a 5000-digit denominator")
        << "1" + repetido(5000, '0') + QString("π/1") + repetido(5000, '0') << true << 180;
    // A huge denominator is no error: the quotient is merely tiny and rounds to 0.
    QTest::newRow("a denominator of 5000 digits")
        << QString("π/") + repetido(5000, '9') << true << 0;

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("two signs") << QString("+-π") << false << 0;
    // Blanks may come before the sign but not between it and what follows.
    QTest::newRow("blank after sign") << QString("- π") << false << 0;
    QTest::newRow("leading tab") << QString("\tπ") << false << 0;
    QTest::newRow("pi over zero") << QString("π/0") << false << 0;
    QTest::newRow("pi over decimal zero") << noLocal("π/0,0") << false << 0;
    QTest::newRow("zero over zero") << "0/0" << false << 0;
    QTest::newRow("second bar") << QString("π/2/3") << false << 0;
    QTest::newRow("times after") << QString("π/2*3") << false << 0;
    QTest::newRow("times before") << QString("2*π") << false << 0;
    QTest::newRow("plus between") << QString("π+1") << false << 0;
    QTest::newRow("pi twice") << QString("ππ") << false << 0;
    QTest::newRow("pi spelled twice") << "pipi" << false << 0;
    QTest::newRow("digits after pi spelled") << "2pi3" << false << 0;
    QTest::newRow("digits after pi") << QString("2π3") << false << 0;
    QTest::newRow("pi over pi") << QString("π/π") << false << 0;
    QTest::newRow("number over pi") << QString("1/π") << false << 0;
    QTest::newRow("negative denominator") << QString("π/-2") << false << 0;
    QTest::newRow("lone bar") << "/" << false << 0;
    QTest::newRow("nothing before the bar") << "/6" << false << 0;
    QTest::newRow("nothing after the bar") << QString("π/") << false << 0;
    QTest::newRow("blank after the bar only") << QString("π/ ") << false << 0;
    // The point becomes this locale's thousands separator, so this row and the next require
    // grouping to be refused rather than skipped or taken for a decimal separator.
    QTest::newRow("decimal point of another locale") << noLocal("0.5") << false << 0;
    QTest::newRow("grouped thousands") << noLocal("1.000π") << false << 0;
    QTest::newRow("two decimal separators") << noLocal("1,2,3") << false << 0;
    QTest::newRow("decimal separator alone") << noLocal(",") << false << 0;
    QTest::newRow("decimal separator before pi") << noLocal(",π") << false << 0;
    QTest::newRow("decimal separator as denominator") << noLocal("π/,") << false << 0;
    QTest::newRow("trailing blank") << QString("π/6 ") << true << 30;
    QTest::newRow("trailing blank after pi") << QString("π ") << true << 180;
    QTest::newRow("trailing garbage") << QString("π/6x") << false << 0;
    QTest::newRow("degree sign") << QString("30°") << false << 0;
    QTest::newRow("p alone") << "p" << false << 0;
    QTest::newRow("p and i apart") << "p i" << false << 0;
    QTest::newRow("capital pi letter") << QString("Π") << false << 0;
    QTest::newRow("exponent") << "1e400" << false << 0;
    // U+FF15 counts as a digit in Unicode, so a reader built on a general digit test would wrongly
    // take it for 5.
    QTest::newRow("fullwidth digit") << QString("\uFF15π") << false << 0;
    QTest::newRow("rounds past the top") << noLocal("11930464,71π") << false << 0;
    QTest::newRow("too many pis") << QString("99999999999999π") << false << 0;
    QTest::newRow("too many negative pis") << QString("-99999999999999π") << false << 0;
    QTest::newRow("too many radians") << "99999999999999" << false << 0;
    QTest::newRow("5000 digits") << repetido(5000, '9') << false << 0;
    QTest::newRow("5000 digits of pi") << repetido(5000, '9') + QString("π") << false << 0;
    // The denominator is above zero but too small for a double, and the quotient is far beyond an
    // int, so the text is refused for its size and not as a division by zero.
    QTest::newRow("tiny denominator")
        << noLocal(QString("π/0,") + repetido(5000, '0') + "1") << false << 0;
}

void TesteRadianos::radianosParaGraus()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    const auto graus = ::radianosParaGraus(texto, doSistema());
    // QCOMPARE leaves the function when it fails, so past this line an accepted row is sure to
    // hold a value and can be dereferenced.
    QCOMPARE(graus.has_value(), aceito);
    if (aceito)
        QTEST(*graus, "graus");
}

// Each character is read once: ten million digits take about as long as copying them, where
// reading them again for each one would never end.
void TesteRadianos::textoLongoLidoDeUmaVez()
{
    const QString digitos = repetido(10'000'000, '7');
    const QString texto = QString("π/") + digitos;
    QElapsedTimer relogio;
    relogio.start();
    // The fallback of -1 keeps a rejection from passing as the expected 0.
    QCOMPARE(::radianosParaGraus(texto, doSistema()).value_or(-1), 0);
    // The same digits standing alone are radians far beyond an int, so this long text must be
    // refused, and within the same time limit.
    QVERIFY(!::radianosParaGraus(digitos, doSistema()));
    // The limit is in milliseconds and covers both calls but not the building of the strings, and
    // a failure prints the time taken.
    QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
}

void TesteRadianos::textoDeGraus_data()
{
    QTest::addColumn<double>("graus");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero") << 0.0 << QString("0°");
    QTest::newRow("right angle") << 90.0 << QString("90°");
    QTest::newRow("negative") << -90.0 << QString("-90°");
    QTest::newRow("thousands") << 1080.0 << noLocal("1.080°");
    QTest::newRow("negative thousands") << -1080.0 << noLocal("-1.080°");
    QTest::newRow("half rounds away from zero") << 22.5 << QString("23°");
    // The sign must go by the rounded value: -0.4 rounds to zero and shows no minus.
    QTest::newRow("small negative is zero") << -0.4 << QString("0°");
}

void TesteRadianos::textoDeGraus()
{
    QFETCH(double, graus);
    QTEST(::textoDeGraus(graus, doSistema()), "texto");
}

// The input counts halves of π. An even count is halved and written whole, 4000 as "2.000π", while
// an odd one stays over 2, 4001 as "4.001π/2". A coefficient of 1 is left out, and the minus is
// U+2212, unlike the plain hyphen in the degree texts.
void TesteRadianos::textoDeMeiosPi_data()
{
    QTest::addColumn<qint64>("meios");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero") << qint64{0} << "0";
    QTest::newRow("half pi") << qint64{1} << QString("π/2");
    QTest::newRow("pi") << qint64{2} << QString("π");
    QTest::newRow("three halves") << qint64{3} << QString("3π/2");
    QTest::newRow("two pi") << qint64{4} << QString("2π");
    QTest::newRow("five halves") << qint64{5} << QString("5π/2");
    QTest::newRow("minus half pi") << qint64{-1} << QString("\u2212π/2");
    QTest::newRow("minus pi") << qint64{-2} << QString("\u2212π");
    QTest::newRow("minus three halves") << qint64{-3}
                                        << QString("\u2212"
                                                   "3π/2");
    QTest::newRow("minus two pi") << qint64{-4}
                                  << QString("\u2212"
                                             "2π");
    QTest::newRow("thousands") << qint64{4000} << noLocal("2.000π");
    QTest::newRow("thousands of halves") << qint64{4001} << noLocal("4.001π/2");
    QTest::newRow("minus thousands") << qint64{-4000}
                                     << noLocal("\u2212"
                                                "2.000π");
    // INT64_MAX is odd, so all its digits stay above the 2.
    QTest::newRow("largest") << qint64{INT64_MAX} << noLocal("9.223.372.036.854.775.807π/2");
    // INT64_MIN has no positive counterpart in 64 bits, so negating it before halving would
    // overflow. It is even, and half of it is -4611686018427387904.
    QTest::newRow("smallest") << qint64{INT64_MIN}
                              << noLocal("\u2212"
                                         "4.611.686.018.427.387.904π");
}

void TesteRadianos::textoDeMeiosPi()
{
    QFETCH(qint64, meios);
    QTEST(::textoDeMeiosPi(meios, doSistema()), "texto");
}

// The tests need no window, so this main creates an application object without a GUI. The moc
// include follows the class because Q_OBJECT is used in a source file and the generated code needs
// the full definition.
QTEST_GUILESS_MAIN(TesteRadianos)
#include "tst_radians.moc"
