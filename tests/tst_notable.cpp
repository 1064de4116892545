// The notable angles: which they are, the next and nearest one, and their exact values.
#include "giro.h"
#include "notaveis.h"

#include <QTest>

#include <climits>

// Checks functions on whole degrees against tables of expected results, from the first turn out to
// the ends of the int range. Apart from foraDosNotaveisNada(), which loops over its own angles,
// each test slot runs once for each row of the slot that has its name plus _data, and fetches the
// columns by name, so a column's name and type must agree on both sides. The slots share no state.
// Three of them bear the name of the free function they test and hide it inside the class, hence
// the leading :: in the calls.
class TesteNotaveis : public QObject
{
    Q_OBJECT

private slots:
    void valoresExatos_data();
    void valoresExatos();
    void foraDosNotaveisNada();
    void notavelSeguinte_data();
    void notavelSeguinte();
    void notavelMaisProximo_data();
    void notavelMaisProximo();
    void alvosDaMao_data();
    void alvosDaMao();
};

void TesteNotaveis::valoresExatos_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("emPi");
    QTest::addColumn<QString>("cosseno");
    QTest::addColumn<QString>("seno");
    QTest::addColumn<QString>("tangente");
    // Names each row after its angle, so a failure shows as "-630 graus". The texts are compared
    // character by character: the minus in them is the sign −, not the ASCII hyphen, and a new row
    // must use the same one.
    const auto linha = [](int angulo, const char *pi, const char *c, const char *s, const char *t) {
        QTest::addRow("%d graus", angulo) << angulo << QString::fromUtf8(pi) << QString::fromUtf8(c)
                                          << QString::fromUtf8(s) << QString::fromUtf8(t);
    };
    linha(0, "0", "1", "0", "0");
    linha(30, "π/6", "√3/2", "1/2", "√3/3");
    linha(45, "π/4", "√2/2", "√2/2", "1");
    linha(60, "π/3", "1/2", "√3/2", "√3");
    linha(90, "π/2", "0", "1", "não definida");
    linha(120, "2π/3", "−1/2", "√3/2", "−√3");
    linha(135, "3π/4", "−√2/2", "√2/2", "−1");
    linha(150, "5π/6", "−√3/2", "1/2", "−√3/3");
    linha(180, "π", "−1", "0", "0");
    linha(210, "7π/6", "−√3/2", "−1/2", "√3/3");
    linha(225, "5π/4", "−√2/2", "−√2/2", "1");
    linha(240, "4π/3", "−1/2", "−√3/2", "√3");
    linha(270, "3π/2", "0", "−1", "não definida");
    linha(300, "5π/3", "1/2", "−√3/2", "−√3");
    linha(315, "7π/4", "√2/2", "−√2/2", "−1");
    linha(330, "11π/6", "√3/2", "−1/2", "−√3/3");
    // The second turn counts its whole turn apart.
    linha(360, "2π", "1", "0", "0");
    // 390 = 360 + 30: the whole turn is written first, then the rest with its own fraction, while
    // the cosine, sine and tangent are those of 30.
    linha(390, "2π + π/6", "√3/2", "1/2", "√3/3");
    linha(450, "2π + π/2", "0", "1", "não definida");
    linha(540, "2π + π", "−1", "0", "0");
    linha(675, "2π + 7π/4", "√2/2", "−√2/2", "−1");
    linha(720, "4π", "1", "0", "0");
    linha(750, "4π + π/6", "√3/2", "1/2", "√3/3");
    // Below zero, turning clockwise.
    linha(-30, "−π/6", "√3/2", "−1/2", "−√3/3");
    linha(-45, "−π/4", "√2/2", "−√2/2", "−1");
    linha(-90, "−π/2", "0", "−1", "não definida");
    linha(-135, "−3π/4", "−√2/2", "−√2/2", "1");
    linha(-180, "−π", "−1", "0", "0");
    linha(-270, "−3π/2", "0", "1", "não definida");
    linha(-360, "−2π", "1", "0", "0");
    // Below zero both parts carry the minus: -390 = -360 - 30.
    linha(-390, "−2π − π/6", "√3/2", "−1/2", "−√3/3");
    // -630 = -360 - 270, which points the same way as 90: the sine is 1 and the tangent has no
    // value.
    linha(-630, "−2π − 3π/2", "0", "1", "não definida");
}

void TesteNotaveis::valoresExatos()
{
    QFETCH(int, angulo);
    const std::optional<ValoresExatos> exatos = ::valoresExatos(angulo);
    // Ends the row here when the optional is empty, before the lines below dereference it.
    QVERIFY(exatos);
    QTEST(exatos->angulo, "emPi");
    QTEST(exatos->cosseno, "cosseno");
    QTEST(exatos->seno, "seno");
    QTEST(exatos->tangente, "tangente");
}

void TesteNotaveis::foraDosNotaveisNada()
{
    // None of these is a multiple of 30 or of 45. 15 divides both steps and still is not notable,
    // and INT_MAX leaves 7 when divided by 30 and 37 when divided by 45.
    for (int angulo : {1, 15, 29, 31, 44, 46, 100, 359, -1, -15, INT_MAX})
        QVERIFY2(!::valoresExatos(angulo), qPrintable(QString::number(angulo)));
    QVERIFY(::valoresExatos(INT_MIN + 8)); // 2^31 - 8 is a multiple of 30
}

void TesteNotaveis::notavelSeguinte_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("sentido");
    QTest::addColumn<int>("seguinte");
    QTest::newRow("30 adiante") << 30 << 1 << 45;
    QTest::newRow("45 adiante") << 45 << 1 << 60;
    QTest::newRow("60 adiante") << 60 << 1 << 90;
    // The start need not be notable itself.
    QTest::newRow("1 adiante") << 1 << 1 << 30;
    // The result stays on the running count of degrees: 360 follows 330, not 0.
    QTest::newRow("330 adiante") << 330 << 1 << 360;
    QTest::newRow("0 para trás") << 0 << -1 << -30;
    QTest::newRow("-30 para trás") << -30 << -1 << -45;
    QTest::newRow("45 para trás") << 45 << -1 << 30;
    // No notable angle lies above INT_MAX within the range, so the search goes on from INT_MIN;
    // the first multiple of 30 or 45 from there is INT_MIN + 8.
    QTest::newRow("no topo dá a volta") << INT_MAX << 1 << INT_MIN + 8;
}

void TesteNotaveis::notavelSeguinte()
{
    QFETCH(int, angulo);
    QFETCH(int, sentido);
    QTEST(::notavelSeguinte(angulo, sentido), "seguinte");
}

void TesteNotaveis::notavelMaisProximo_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("proximo");
    QTest::newRow("notável") << 45 << 45;
    // 36 is 6 from 30 and 9 from 45; in the next row 39 is 9 from 30 and 6 from 45. The border
    // between the two is 37.5.
    QTest::newRow("perto de 30") << 36 << 30;
    QTest::newRow("perto de 45") << 39 << 45;
    QTest::newRow("perto de 360") << 350 << 360;
    QTest::newRow("negativo") << -40 << -45;
    // 15 is equally far from 0 and from 30, and the higher one is expected.
    QTest::newRow("empate vai para cima") << 15 << 30;
}

void TesteNotaveis::notavelMaisProximo()
{
    QFETCH(int, angulo);
    QTEST(::notavelMaisProximo(angulo), "proximo");
}

void TesteNotaveis::alvosDaMao_data()
{
    QTest::addColumn<QString>("como"); // a drag, a key's turn or the next step on the way
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("para"); // the direction, the degrees turned or the target
    QTest::addColumn<bool>("notaveis");
    QTest::addColumn<int>("alvo");

    QTest::newRow("drag to the opposite direction turns forwards")
        << "drag" << 0 << 180 << false << 180;
    // The pointer's -90 is the direction 270, exactly 180 away either way; the tie goes forwards,
    // so 90 + 180 = 270.
    QTest::newRow("drag from 90 to -90 turns forwards") << "drag" << 90 << -90 << false << 270;
    // 10 lies 20 degrees ahead of 350, so the count runs on to 370 instead of dropping back to 10.
    QTest::newRow("drag on past a turn") << "drag" << 350 << 10 << false << 370;
    QTest::newRow("drag back below 0") << "drag" << 10 << -10 << false << -10;
    // The shorter way leads to 100, which is then moved to the nearest notable angle: 90 is 10
    // away, 120 is 20 away.
    QTest::newRow("drag to the nearest notable") << "drag" << 40 << 100 << true << 90;
    // INT_MAX - 5 lies at 122 degrees in its turn: 68 on to the pointer at 190.
    QTest::newRow("drag past the top wraps")
        << "drag" << INT_MAX - 5 << -170 << false << INT_MIN + 62;
    QTest::newRow("key, next degree") << "key" << 30 << 1 << false << 31;
    QTest::newRow("key, next notable") << "key" << 30 << 1 << true << 45;
    QTest::newRow("key, 15 to the next notable") << "key" << 30 << 15 << true << 45;
    // Direction matters here, not nearness: 45 is closer to 40, but turning back must give 30.
    QTest::newRow("key, back to a notable") << "key" << 40 << -1 << true << 30;
    QTest::newRow("way, a degree on") << "way" << 0 << 10 << false << 1;
    QTest::newRow("way, a degree back") << "way" << 0 << -10 << false << -1;
    // The target is three steps ahead through the wrap, and the first of them goes from INT_MAX to
    // INT_MIN.
    QTest::newRow("way, across the top") << "way" << INT_MAX << INT_MIN + 2 << false << INT_MIN;
    QTest::newRow("way, to the next notable") << "way" << 31 << 90 << true << 45;
}

// Where a hand takes the point: the drag's shorter way, exactly half a turn forwards.
void TesteNotaveis::alvosDaMao()
{
    QFETCH(QString, como);
    QFETCH(int, de);
    QFETCH(int, para);
    QFETCH(bool, notaveis);
    // A text other than "drag" or "key" is taken as "way", so a misspelt one in the table would
    // run the wrong function.
    const std::int32_t alvo = como == "drag"  ? alvoDoArrasto(de, para, notaveis)
                              : como == "key" ? alvoDoGiro(de, para, notaveis)
                                              : seguinteNoCaminho(de, para, notaveis);
    // QTEST reads the column with the type of its first argument, and "alvo" was declared as int.
    QTEST(static_cast<int>(alvo), "alvo");
}

// No GUI application is needed, as the rows hold just numbers, flags and texts.
QTEST_GUILESS_MAIN(TesteNotaveis)
#include "tst_notable.moc"
