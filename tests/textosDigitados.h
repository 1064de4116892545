// What students type into the angle box, and what the whole-number conversion makes of it.
#pragma once

#include <QTest>

#include <climits>

// Fills the data table of the running test: each row pairs a typed text with whether the
// conversion accepts it and the number it gives. It has to run inside a test's _data function,
// because Qt Test has a table for addColumn and newRow only there. A test that uses it must fetch
// the columns by these names and with these types.
inline void tabelaDeTextosDigitados()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<int>("valor");

    QTest::newRow("plain") << "30" << true << 30;
    QTest::newRow("1000") << "1000" << true << 1000;
    QTest::newRow("leading blank") << " -45" << true << -45;
    QTest::newRow("plus") << "+45" << true << 45;
    QTest::newRow("leading zeros") << "0045" << true << 45;
    QTest::newRow("hex with dollar") << "$2D" << true << 45;
    QTest::newRow("hex with 0x") << "0x2D" << true << 45;
    QTest::newRow("hex with X, lower case digits") << "X2d" << true << 45;
    QTest::newRow("negative hex") << "-$2D" << true << -45;
    // All 32 bits set are read as two's complement, so the result is -1 and not 4294967295.
    QTest::newRow("hex all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex with leading zeros") << "$000000002D" << true << 45;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("zero") << "0" << true << 0;

    // From here on the texts are refused, and the 0 only fills the column.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("letter o for zero") << "4o" << false << 0;
    QTest::newRow("degree sign") << QString::fromUtf8("30°") << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("leading tab") << "\t5" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("grouped thousands") << "1.000" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("very long") << QString(400, QLatin1Char('9')) << false << 0;
    // Nine significant digits need 33 bits, while the ten digits of $000000002D pass because their
    // leading zeros add nothing to the value.
    QTest::newRow("nine hex digits") << "$1FFFFFFFF" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("bad hex digit") << "$2G" << false << 0;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0665") << false << 0;
    QTest::newRow("fullwidth digit") << QString::fromUtf8("\uFF15") << false << 0;
}
