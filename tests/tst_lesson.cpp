// The lesson's model: turns, quadrants, symmetric angles, reduction, the reciprocal ratios and
// the four-decimal readouts. Expected values are worked out by hand or from the C library's own
// trigonometry on angles the test reduces itself.
#include "aula.h"
#include "notaveis.h"

#include <QRegularExpression>
#include <QTest>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

// Checks the lesson's calculations through Qt Test tables: a slot ending in _data fills rows, and
// the slot of the same name runs once per row and compares the result with the row's columns. Some
// slots compare against literals worked out beforehand; others compute a reference with long
// double trigonometry and compare within a tolerance, and some do both. The helpers in this
// namespace supply that second path: they reduce angles, convert them to radians, read exact texts
// back as numbers and compare. No slot leaves state for another, so rows can be added or run
// alone.
const Separadores brasil{',', '.'};
// Kept in long double because a double near 3.7e7 radians, where the ends of the int range fall,
// steps by about 7.5e-9, coarser than some tolerances used below.
constexpr long double pi = std::numbers::pi_v<long double>;

// The test's own reduction to 0..359, for references independent of the code under test.
int naVolta(std::int64_t graus)
{
    // The remainder takes the dividend's sign, so one % is not enough: -30 % 360 is -30, plus 360
    // is 330. The outer % folds non-negative remainders back: 30 becomes 390, then 30. The sum
    // stays under 720, so it cannot overflow.
    return static_cast<int>((graus % 360 + 360) % 360);
}

// Takes the angle as given, without reducing it. Callers that need the best precision far from
// zero pass it through naVolta first; those that test a reduction pass the raw angle.
long double emRadianos(std::int64_t graus)
{
    // The cast comes first so that the product and the quotient are both long double; an integer
    // division by 180 would drop the fraction.
    return static_cast<long double>(graus) * pi / 180;
}

// The tolerance is absolute while the expected value lies within ±1 and relative beyond that. With
// 1e-9, an expected 57.29 allows about 5.7e-8, while an expected 6e-17 still allows 1e-9 and so
// matches a plain zero. A NaN on either side makes the comparison false.
bool perto(long double obtido, long double esperado, long double tolerancia)
{
    return std::fabs(obtido - esperado) <= tolerancia * std::fmax(1.0L, std::fabs(esperado));
}

// "2√3/3", "−√2", "1/2", "0" as a number.
std::optional<long double> valorDe(QString texto)
{
    // The text is taken by value, so cutting the sign off below leaves the caller's string whole.
    // The result is empty when the text is not a number in this form.
    long double sinal = 1;
    // This is the typographic minus, U+2212. An ASCII hyphen is not removed here and then fails
    // the pattern, so a text written with the wrong sign is rejected.
    if (texto.startsWith(u'−')) {
        sinal = -1;
        texto.remove(0, 1);
    }
    // Captures the coefficient, the radicand and the divisor, each of which may be missing:
    // "2√3/3" gives 2, 3 and 3, and "√2" gives only a radicand. Static, so the pattern is built
    // once and not once per text.
    static const QRegularExpression forma(QStringLiteral("^(\\d*)(?:√(\\d+))?(?:/(\\d+))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    // With every part optional the pattern also matches an empty string, which is what remains of
    // a lone minus sign, hence the separate test.
    if (!m.hasMatch() || texto.isEmpty())
        return std::nullopt;
    const bool comRaiz = m.capturedLength(2) > 0;
    // Rejects a text such as "/3", which matches the pattern but has neither a coefficient nor a
    // root to divide.
    if (m.capturedLength(1) == 0 && !comRaiz)
        return std::nullopt;
    // A missing coefficient counts as 1, and so do a missing root and divisor below: "√3/3" is 1 ·
    // 1.7320508 / 3, or 0.5773503.
    const long double coeficiente = m.capturedLength(1) ? m.captured(1).toInt() : 1;
    const long double raiz =
        comRaiz ? std::sqrt(static_cast<long double>(m.captured(2).toInt())) : 1;
    const long double divisor = m.capturedLength(3) ? m.captured(3).toInt() : 1;
    // For "−2√3/3": -1 · 2 · 1.7320508 / 3 = -1.1547005.
    return sinal * coeficiente * raiz / divisor;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in this order, pairing
// each with its _data slot by name; renaming one of a pair without the other separates the test
// from its rows. Slots without a _data twin run once. Most slots share their name with the
// function they test, which is why the calls below carry a leading ::.
class TesteAula : public QObject
{
    Q_OBJECT

private slots:
    void primeiraDeterminacao_data();
    void primeiraDeterminacao();
    void textoDasVoltas_data();
    void textoDasVoltas();
    void quadrante_data();
    void quadrante();
    void sinaisDoQuadrante_data();
    void sinaisDoQuadrante();
    void simetricos_data();
    void simetricos();
    void textoDaReducao_data();
    void textoDaReducao();
    void reducaoConfereComOsValores();
    void inversas_data();
    void inversas();
    void leiturasInversas_data();
    void leiturasInversas();
    void textoArredondado_data();
    void textoArredondado();
    void leiturasArredondadas_data();
    void leiturasArredondadas();
    void inversasExatas_data();
    void inversasExatas();
    void fracaoDePi_data();
    void fracaoDePi();
    void outrosSeparadores();
};

// Each row satisfies angle = 360 · turns + determination, with the determination in 0..359. That
// is division rounded down, not towards zero: -30 = 360 · (-1) + 330.
void TesteAula::primeiraDeterminacao_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("determinacao");
    // The values streamed into a row must have the column's exact type, hence qint64{0} below
    // where a plain 0 would be an int.
    QTest::addColumn<qint64>("voltas");
    QTest::newRow("0 degrees") << 0 << 0 << qint64{0};
    QTest::newRow("359 degrees") << 359 << 359 << qint64{0};
    QTest::newRow("360 degrees") << 360 << 0 << qint64{1};
    QTest::newRow("750 degrees") << 750 << 30 << qint64{2};
    QTest::newRow("-1 degree") << -1 << 359 << qint64{-1};
    QTest::newRow("-30 degrees") << -30 << 330 << qint64{-1};
    // An exact negative multiple keeps a determination of 0 and counts no extra turn; one degree
    // further back, -361 already belongs to the second turn back.
    QTest::newRow("-360 degrees") << -360 << 0 << qint64{-1};
    QTest::newRow("-361 degrees") << -361 << 359 << qint64{-2};
    QTest::newRow("-720 degrees") << -720 << 0 << qint64{-2};
    // 360 · 5965232 = 2147483520 and 360 · 5965233 = 2147483880.
    QTest::newRow("top of the range") << INT_MAX << 127 << qint64{5965232};
    // 360 · (-5965233) = -2147483880, and 232 more gives INT_MIN. That whole-turn multiple is
    // itself below the int range, so multiplying the turns back in int would overflow.
    QTest::newRow("bottom of the range") << INT_MIN << 232 << qint64{-5965233};
    // The largest int at which the tangent is undefined: 2147483520 + 90. The next pole, 180
    // further on, no longer fits.
    QTest::newRow("last pole") << 2147483610 << 90 << qint64{5965232};
}

void TesteAula::primeiraDeterminacao()
{
    QFETCH(int, angulo);
    // Without the :: the name would resolve to this slot, which takes no argument. QTEST compares
    // with the named column of the current row.
    QTEST(::primeiraDeterminacao(angulo), "determinacao");
    // The braces give the value the column's type, which QTEST needs, and refuse to compile if
    // that conversion could narrow.
    QTEST(qint64{voltasAte(angulo)}, "voltas");
}

// The rows fix the wording as well as the arithmetic: "volta" for one turn and "voltas" for more,
// the sign of the turns written as the operator, and no sum at all for an angle already in 0..359.
void TesteAula::textoDasVoltas_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("emRadianos");
    QTest::addColumn<QString>("texto");
    // Fills the emRadianos column with false. The name goes through "%s" because addRow takes a
    // printf format, and Qt Test turns the UTF-8 literal into the QString the column holds.
    const auto graus = [](const char *nome, int angulo, const char *texto) {
        QTest::addRow("%s", nome) << angulo << false << texto;
    };
    graus("750 degrees", 750, "750° = 30° + 2 voltas");
    graus("-30 degrees", -30, "−30° = 330° − 1 volta");
    graus("360 degrees", 360, "360° = 0° + 1 volta");
    graus("-360 degrees", -360, "−360° = 0° − 1 volta");
    graus("-361 degrees", -361, "−361° = 359° − 2 voltas");
    graus("30 degrees", 30, "30° (1ª determinação)");
    graus("0 degrees", 0, "0° (1ª determinação)");
    graus("359 degrees", 359, "359° (1ª determinação)");
    graus("1000 degrees", 1000, "1.000° = 280° + 2 voltas");
    // The turns take thousands separators too, not just the angle.
    graus("top of the range", INT_MAX, "2.147.483.647° = 127° + 5.965.232 voltas");
    graus("bottom of the range", INT_MIN, "−2.147.483.648° = 232° − 5.965.233 voltas");
    // The same table with emRadianos set. A whole turn is 2π there, so two turns read 4π.
    const auto radianos = [](const char *nome, int angulo, const char *texto) {
        QTest::addRow("%s in radians", nome) << angulo << true << texto;
    };
    // 750/180 reduces by 30 to 25/6; the remaining 30 degrees are π/6.
    radianos("750 degrees", 750, "25π/6 = π/6 + 4π");
    radianos("-30 degrees", -30, "−π/6 = 11π/6 − 2π");
    radianos("360 degrees", 360, "2π = 0 + 2π");
    radianos("-720 degrees", -720, "−4π = 0 − 4π");
    radianos("405 degrees", 405, "9π/4 = π/4 + 2π");
    radianos("30 degrees", 30, "π/6 (1ª determinação)");
    radianos("0 degrees", 0, "0 (1ª determinação)");
    radianos("180 degrees", 180, "π (1ª determinação)");
    // 2147483640 = 60 · 35791394 and 2147483520 = 180 · 11930464.
    radianos("notable near the top", 2147483640, "35791394π/3 = 2π/3 + 11930464π");
    // Rounding down at the bottom: -2147483640 = 360 · (-5965233) + 240, so the determination is
    // 4π/3 and the turns amount to 2 · 5965233 = 11930466 times π. These coefficients carry no
    // thousands separators, unlike the degrees.
    radianos("notable near the bottom", -2147483640, "−35791394π/3 = 4π/3 − 11930466π");
    // Not notable: in degrees after all.
    radianos("751 degrees", 751, "751° = 31° + 2 voltas");
    radianos("100 degrees", 100, "100° (1ª determinação)");
    radianos("top of the range", INT_MAX, "2.147.483.647° = 127° + 5.965.232 voltas");
}

void TesteAula::textoDasVoltas()
{
    QFETCH(int, angulo);
    QFETCH(bool, emRadianos);
    QTEST(::textoDasVoltas(angulo, emRadianos, brasil), "texto");
}

// Quadrant 0 stands for a point on an axis. The text then says which one: 0 and 180 degrees lie on
// the cosines' axis, 90 and 270 on the sines'.
void TesteAula::quadrante_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("quadrante");
    QTest::addColumn<QString>("texto");
    const char *senos = "sobre o eixo dos senos";
    const char *cossenos = "sobre o eixo dos cossenos";
    const auto linha = [](const char *nome, int angulo, int q, const char *texto) {
        QTest::addRow("%s", nome) << angulo << q << texto;
    };
    // One degree either side of each axis, where a wrong comparison at a boundary would show.
    linha("1 degree", 1, 1, "1º quadrante");
    linha("89 degrees", 89, 1, "1º quadrante");
    linha("91 degrees", 91, 2, "2º quadrante");
    linha("179 degrees", 179, 2, "2º quadrante");
    linha("181 degrees", 181, 3, "3º quadrante");
    linha("269 degrees", 269, 3, "3º quadrante");
    linha("271 degrees", 271, 4, "4º quadrante");
    linha("359 degrees", 359, 4, "4º quadrante");
    linha("361 degrees", 361, 1, "1º quadrante");
    linha("-1 degree", -1, 4, "4º quadrante");
    // Negative angles are placed by their determination: -91 is 269, in the 3rd quadrant.
    linha("-91 degrees", -91, 3, "3º quadrante");
    linha("-181 degrees", -181, 2, "2º quadrante");
    linha("-271 degrees", -271, 1, "1º quadrante");
    linha("0 degrees", 0, 0, cossenos);
    linha("90 degrees", 90, 0, senos);
    linha("180 degrees", 180, 0, cossenos);
    linha("270 degrees", 270, 0, senos);
    linha("360 degrees", 360, 0, cossenos);
    linha("450 degrees", 450, 0, senos);
    linha("-90 degrees", -90, 0, senos);
    linha("-180 degrees", -180, 0, cossenos);
    linha("-270 degrees", -270, 0, senos);
    linha("top of the range", INT_MAX, 2, "2º quadrante");
    linha("bottom of the range", INT_MIN, 3, "3º quadrante");
    linha("last pole", 2147483610, 0, senos);
    // 180 below the last pole, and so at 270 instead of 90: 2147483430 = 360 · 5965231 + 270.
    linha("pole below it", 2147483430, 0, senos);
    linha("last whole turn", 2147483520, 0, cossenos);
    // Its turn starts at -2147483880, which leaves 270 degrees: on the sines' axis again, at the
    // lower end.
    linha("first pole", -2147483610, 0, senos);
    linha("first whole turn", -2147483520, 0, cossenos);
}

void TesteAula::quadrante()
{
    QFETCH(int, angulo);
    QTEST(::quadrante(angulo), "quadrante");
    QTEST(textoDoQuadrante(angulo), "texto");
}

// True means positive. The tangent is true exactly where sine and cosine have the same sign.
void TesteAula::sinaisDoQuadrante_data()
{
    QTest::addColumn<int>("quadrante");
    QTest::addColumn<bool>("seno");
    QTest::addColumn<bool>("cosseno");
    QTest::addColumn<bool>("tangente");
    QTest::newRow("1st quadrant") << 1 << true << true << true;
    QTest::newRow("2nd quadrant") << 2 << true << false << false;
    QTest::newRow("3rd quadrant") << 3 << false << false << true;
    QTest::newRow("4th quadrant") << 4 << false << true << false;
}

void TesteAula::sinaisDoQuadrante()
{
    QFETCH(int, quadrante);
    const Sinais sinais = ::sinaisDoQuadrante(quadrante);
    QTEST(sinais.seno, "seno");
    QTEST(sinais.cosseno, "cosseno");
    QTEST(sinais.tangente, "tangente");
    // And the table itself agrees with the functions in the middle of the quadrant.
    const long double meio = emRadianos(90 * quadrante - 45);
    QCOMPARE(sinais.seno, std::sin(meio) > 0);
    QCOMPARE(sinais.cosseno, std::cos(meio) > 0);
    QCOMPARE(sinais.tangente, std::tan(meio) > 0);
}

// There is no column of expected values: the test derives them from each angle. The list has
// angles inside every quadrant, next to the axes, on them, negative, past one turn and at the ends
// of the range.
void TesteAula::simetricos_data()
{
    QTest::addColumn<int>("angulo");
    for (int angulo : {30, 120, 210, 300, 1, 89, 359, 0, 90, 180, 270, 45, -30, -200, 750, INT_MAX,
                       INT_MIN, 2147483610, -2147483610})
        QTest::addRow("%d degrees", angulo) << angulo;
}

// The point mirrored across the sine's axis, through the centre and across the cosine's axis,
// read back as an angle.
void TesteAula::simetricos()
{
    QFETCH(int, angulo);
    const long double c = std::cos(emRadianos(angulo));
    const long double s = std::sin(emRadianos(angulo));
    // Turns a point back into 0..359 degrees. atan2 answers in -180..180, rounding removes the
    // small trigonometric error, and naVolta brings negative results round: for 30 degrees, the
    // point through the centre comes out as -150 and becomes 210. On the axis, -180 and 180 both
    // end as 180, so the sign of a zero does not matter.
    const auto emGraus = [](long double y, long double x) {
        const long long graus = std::llround(std::atan2(y, x) * 180 / pi);
        return naVolta(graus);
    };
    const Simetricos simetricos = simetricosDe(angulo);
    // Negating the cosine alone mirrors across the sines' axis, negating both goes through the
    // centre, and negating the sine alone mirrors across the cosines' axis. From 30 degrees that
    // gives 150, 210 and 330.
    QCOMPARE(simetricos.peloEixoDosSenos, emGraus(s, -c));
    QCOMPARE(simetricos.peloCentro, emGraus(-s, -c));
    QCOMPARE(simetricos.peloEixoDosCossenos, emGraus(-s, c));
}

// The reference angle is 180 - d in the 2nd quadrant, d - 180 in the 3rd and 360 - d in the 4th, d
// being the determination. The top of the range has d = 127 and so 53; the bottom has d = 232 and
// so 52.
void TesteAula::textoDaReducao_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("emRadianos");
    QTest::addColumn<QString>("texto");
    const auto graus = [](const char *nome, int angulo, const char *texto) {
        QTest::addRow("%s", nome) << angulo << false << texto;
    };
    graus("150 degrees", 150, "sen 150° = sen 30°; cos 150° = −cos 30°; tan 150° = −tan 30°");
    graus("210 degrees", 210, "sen 210° = −sen 30°; cos 210° = −cos 30°; tan 210° = tan 30°");
    graus("330 degrees", 330, "sen 330° = −sen 30°; cos 330° = cos 30°; tan 330° = −tan 30°");
    graus("100 degrees", 100, "sen 100° = sen 80°; cos 100° = −cos 80°; tan 100° = −tan 80°");
    graus("390 degrees", 390, "sen 390° = sen 30°; cos 390° = cos 30°; tan 390° = tan 30°");
    // -330 lies in the 1st quadrant but is still reduced to 30. "Já está" is kept for angles that
    // are themselves between 0 and 90, as the row for 390 also shows.
    graus("-330 degrees", -330, "sen −330° = sen 30°; cos −330° = cos 30°; tan −330° = tan 30°");
    graus("-30 degrees", -30, "sen −30° = −sen 30°; cos −30° = cos 30°; tan −30° = −tan 30°");
    graus("top of the range", INT_MAX,
          "sen 2.147.483.647° = sen 53°; cos 2.147.483.647° = −cos 53°; "
          "tan 2.147.483.647° = −tan 53°");
    graus("bottom of the range", INT_MIN,
          "sen −2.147.483.648° = −sen 52°; cos −2.147.483.648° = −cos 52°; "
          "tan −2.147.483.648° = tan 52°");
    graus("30 degrees", 30, "30° já está no 1º quadrante");
    graus("1 degree", 1, "1° já está no 1º quadrante");
    graus("90 degrees", 90, "90° está sobre o eixo dos senos: não se reduz ao 1º quadrante");
    graus("0 degrees", 0, "0° está sobre o eixo dos cossenos: não se reduz ao 1º quadrante");
    graus("-180 degrees", -180,
          "−180° está sobre o eixo dos cossenos: não se reduz ao 1º quadrante");
    graus("last pole", 2147483610,
          "2.147.483.610° está sobre o eixo dos senos: não se reduz ao 1º quadrante");
    const auto radianos = [](const char *nome, int angulo, const char *texto) {
        QTest::addRow("%s in radians", nome) << angulo << true << texto;
    };
    radianos("150 degrees", 150, "sen 5π/6 = sen π/6; cos 5π/6 = −cos π/6; tan 5π/6 = −tan π/6");
    radianos("225 degrees", 225, "sen 5π/4 = −sen π/4; cos 5π/4 = −cos π/4; tan 5π/4 = tan π/4");
    radianos("300 degrees", 300, "sen 5π/3 = −sen π/3; cos 5π/3 = cos π/3; tan 5π/3 = −tan π/3");
    radianos("-30 degrees", -30, "sen −π/6 = −sen π/6; cos −π/6 = cos π/6; tan −π/6 = −tan π/6");
    radianos("390 degrees", 390, "sen 13π/6 = sen π/6; cos 13π/6 = cos π/6; tan 13π/6 = tan π/6");
    // The angle is 120 degrees past a whole turn, so the reference is 60 degrees, π/3, with the
    // 2nd quadrant's signs.
    radianos("notable near the top", 2147483640,
             "sen 35791394π/3 = sen π/3; cos 35791394π/3 = −cos π/3; "
             "tan 35791394π/3 = −tan π/3");
    radianos("30 degrees", 30, "π/6 já está no 1º quadrante");
    radianos("90 degrees", 90, "π/2 está sobre o eixo dos senos: não se reduz ao 1º quadrante");
    // 100 degrees is not one of the notable angles, so the text stays in degrees even with radians
    // asked for.
    radianos("100 degrees", 100, "sen 100° = sen 80°; cos 100° = −cos 80°; tan 100° = −tan 80°");
}

void TesteAula::textoDaReducao()
{
    QFETCH(int, angulo);
    QFETCH(bool, emRadianos);
    QTEST(::textoDaReducao(angulo, emRadianos, brasil), "texto");
}

// Every reduction a class may see says what the functions themselves say: each value is, up to
// the sign it claims, that of the reference angle.
void TesteAula::reducaoConfereComOsValores()
{
    // The back-references \1 and \3 require the same angle and the same reference in all three
    // equalities. Groups 2, 4 and 5 hold the sine's, cosine's and tangent's minus signs, empty for
    // plus.
    static const QRegularExpression forma(
        QStringLiteral("^sen (.+)° = (−?)sen (\\d+)°; cos \\1° = (−?)cos \\3°; "
                       "tan \\1° = (−?)tan \\3°$"));
    QList<int> angulos;
    // More than two turns each way, so every determination comes up several times from both signs.
    for (int angulo = -800; angulo <= 800; ++angulo)
        angulos << angulo;
    // The last two stand one degree either side of the last pole, where the tangent is largest in
    // size, about 57.29.
    angulos << INT_MAX << INT_MAX - 1 << INT_MAX - 100 << INT_MIN << INT_MIN + 1 << INT_MIN + 100
            << 2147483611 << 2147483609;
    for (int angulo : angulos) {
        const QString texto = ::textoDaReducao(angulo, false, brasil);
        // This slot has no table to name the failing row, so each check carries the angle and its
        // text in its message.
        const QString onde = QString::number(angulo) + QStringLiteral(": ") + texto;
        // Angles on an axis have no reference angle and a different sentence, so they must leave
        // the loop before the pattern is applied.
        if (naVolta(angulo) % 90 == 0) {
            QVERIFY2(texto.endsWith(QStringLiteral(": não se reduz ao 1º quadrante")),
                     qPrintable(onde));
            continue;
        }
        // Tests the raw angle, not its determination: 361 lies in the 1st quadrant too, but must
        // go on to be matched as a reduction.
        if (angulo > 0 && angulo < 90) {
            QVERIFY2(texto.endsWith(QStringLiteral(" já está no 1º quadrante")), qPrintable(onde));
            continue;
        }
        const QRegularExpressionMatch m = forma.match(texto);
        QVERIFY2(m.hasMatch(), qPrintable(onde));
        const int referencia = m.captured(3).toInt();
        QVERIFY2(referencia > 0 && referencia < 90, qPrintable(onde));
        // Deliberately not reduced by naVolta: the left side must come from the angle itself, or
        // the comparison would assume the reduction it is meant to confirm.
        const long double x = emRadianos(angulo);
        const long double r = emRadianos(referencia);
        const long double valores[] = {std::sin(x), std::cos(x), std::tan(x)};
        const long double deReferencia[] = {std::sin(r), std::cos(r), std::tan(r)};
        // The pattern's sign groups, in the order of the two arrays above. Group 3 is skipped
        // because it is the reference angle; changing the pattern's groups means changing these.
        const int sinais[] = {2, 4, 5};
        for (int f = 0; f < 3; ++f) {
            const long double sinal = m.captured(sinais[f]).isEmpty() ? 1 : -1;
            QVERIFY2(perto(valores[f], sinal * deReferencia[f], 1e-9L), qPrintable(onde));
        }
    }
}

// The tolerance is a column of its own so that ordinary angles are held to 1e-9 while those at the
// ends of the range get more room.
void TesteAula::inversas_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<double>("tolerancia");
    for (int angulo :
         {0,   1,   30,  45,  60,  89,  90, 91,  120, 150,  179,  180,  181, 210,  269,
          270, 271, 300, 330, 359, 360, -1, -30, -90, -180, -270, -360, 750, 1000, -1000})
        QTest::addRow("%d degrees", angulo) << angulo << 1e-9;
    // Near the ends of the range the double of the radians is as far as 4e-9 from the angle.
    const auto longe = [](const char *nome, int angulo) {
        // At 127 degrees the secant changes about 2.2 times as fast as the angle, so an error of
        // 4e-9 radians moves it by some 9e-9: too much for 1e-9, well within 1e-7.
        QTest::addRow("%s", nome) << angulo << 1e-7;
    };
    longe("top of the range", INT_MAX);
    longe("bottom of the range", INT_MIN);
    longe("last pole", 2147483610);
    longe("last whole turn", 2147483520);
    longe("half turn near the top", 2147483340);
    longe("first pole", -2147483610);
    longe("first whole turn", -2147483520);
}

void TesteAula::inversas()
{
    QFETCH(int, angulo);
    QFETCH(double, tolerancia);
    // The reference starts from the reduced angle, so its sine and cosine keep full precision even
    // for INT_MIN.
    const int d = naVolta(angulo);
    const long double c = std::cos(emRadianos(d));
    const long double s = std::sin(emRadianos(d));
    const Inversas inversas = inversasDe(angulo, avaliar(angulo));

    // Since d is never negative, one comparison covers both poles, 90 and 270. On the raw angle
    // -90 the remainder would be -90 and the test would miss it.
    QCOMPARE(inversas.secante.has_value(), d % 180 != 90);
    if (inversas.secante)
        QVERIFY2(perto(*inversas.secante, 1 / c, tolerancia),
                 qPrintable(QString::number(static_cast<double>(*inversas.secante))));
    // Cosecant and cotangent both divide by the sine, so both are missing at 0 and 180 and present
    // everywhere else.
    QCOMPARE(inversas.cossecante.has_value(), d % 180 != 0);
    QCOMPARE(inversas.cotangente.has_value(), d % 180 != 0);
    if (inversas.cossecante)
        QVERIFY2(perto(*inversas.cossecante, 1 / s, tolerancia),
                 qPrintable(QString::number(static_cast<double>(*inversas.cossecante))));
    // Written as c / s and not 1 / tan, so that at 90 degrees the reference is simply a value near
    // zero, which the absolute part of the tolerance accepts.
    if (inversas.cotangente)
        QVERIFY2(perto(*inversas.cotangente, c / s, tolerancia),
                 qPrintable(QString::number(static_cast<double>(*inversas.cotangente))));
}

// Each row gives both the angle and the form: up to 15 significant digits without trailing zeros,
// or exactly four decimals. A ratio that does not exist reads "indeterminação!" in either form.
void TesteAula::leiturasInversas_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("arredondadas");
    QTest::addColumn<QString>("secante");
    QTest::addColumn<QString>("cossecante");
    QTest::addColumn<QString>("cotangente");
    const char *indeterminacao = "indeterminação!";
    const auto linha = [](const char *nome, int angulo, bool arredondadas, const char *sec,
                          const char *cossec, const char *cotg) {
        QTest::addRow("%s", nome) << angulo << arredondadas << sec << cossec << cotg;
    };
    // 2/√3 = 1,154700538379251529..., √3 = 1,732050807568877293..., √2 = 1,414213562373095048...
    linha("30 degrees", 30, false, "1,15470053837925", "2", "1,73205080756888");
    // Fifteen digits of √2 are 1,41421356237310; dropping the final zero leaves the text expected
    // here.
    linha("45 degrees", 45, false, "1,4142135623731", "1,4142135623731", "1");
    linha("60 degrees", 60, false, "2", "1,15470053837925", "0,577350269189626");
    // The decimal readouts write an ASCII hyphen for the minus, unlike the sentences and exact
    // values, which use U+2212. The two are not interchangeable in these tables.
    linha("150 degrees", 150, false, "-1,15470053837925", "2", "-1,73205080756888");
    // As tiny as the cosine's own readout there.
    linha("90 degrees", 90, false, indeterminacao, "1", "6,12323399573677E-17");
    linha("180 degrees", 180, false, "-1", indeterminacao, indeterminacao);
    linha("0 degrees", 0, false, "1", indeterminacao, indeterminacao);
    linha("30 degrees rounded", 30, true, "1,1547", "2,0000", "1,7321");
    linha("45 degrees rounded", 45, true, "1,4142", "1,4142", "1,0000");
    linha("150 degrees rounded", 150, true, "-1,1547", "2,0000", "-1,7321");
    linha("0 degrees rounded", 0, true, "1,0000", indeterminacao, indeterminacao);
    // The tiny cotangent that is 6,12323399573677E-17 in the full form must come out as a plain
    // zero here, and without a sign in the rows below.
    linha("90 degrees rounded", 90, true, indeterminacao, "1,0000", "0,0000");
    linha("270 degrees rounded", 270, true, indeterminacao, "-1,0000", "0,0000");
    linha("-90 degrees rounded", -90, true, indeterminacao, "-1,0000", "0,0000");
    linha("top of the range rounded", INT_MAX, true, "-1,6616", "1,2521", "-0,7536");
    linha("bottom of the range rounded", INT_MIN, true, "-1,6243", "-1,2690", "0,7813");
    linha("last pole rounded", 2147483610, true, indeterminacao, "1,0000", "0,0000");
    linha("first pole rounded", -2147483610, true, indeterminacao, "-1,0000", "0,0000");
}

void TesteAula::leiturasInversas()
{
    QFETCH(int, angulo);
    QFETCH(bool, arredondadas);
    // Runs the whole chain: avaliar's values go into inversasDe together with the angle, and its
    // optional ratios become the three texts.
    const LeiturasInversas leituras =
        ::leiturasInversas(inversasDe(angulo, avaliar(angulo)), arredondadas, brasil);
    QTEST(leituras.secante, "secante");
    QTEST(leituras.cossecante, "cossecante");
    QTEST(leituras.cotangente, "cotangente");
}

// The sign has to follow the rounded digits and not the input: -0.00004 rounds to zero and loses
// its minus, while -0.00005 becomes -0,0001 and keeps it.
void TesteAula::textoArredondado_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("cos 30 degrees") << 0.8660254037844386 << "0,8660";
    QTest::newRow("tan 91 degrees") << -57.28996163075943 << "-57,2900";
    QTest::newRow("one") << 1.0 << "1,0000";
    QTest::newRow("zero") << 0.0 << "0,0000";
    QTest::newRow("negative zero") << -0.0 << "0,0000";
    QTest::newRow("tiny negative") << -6e-17 << "0,0000";
    QTest::newRow("below half a unit, negative") << -0.00004 << "0,0000";
    QTest::newRow("half a unit, negative") << -0.00005 << "-0,0001";
    // Rounding the fourth decimal carries through all the nines into the units; the next row does
    // so into a new digit, from 9 to 10.
    QTest::newRow("carry into the units") << 0.99995 << "1,0000";
    QTest::newRow("carry, negative") << -9.99996 << "-10,0000";
    QTest::newRow("thousands") << 1234.56789 << "1.234,5679";
    QTest::newRow("a million below zero") << -1e6 << "-1.000.000,0000";
}

void TesteAula::textoArredondado()
{
    QFETCH(double, valor);
    QTEST(::textoArredondado(valor, brasil), "texto");
}

// The columns run cosine, sine, tangent. The tangent reads "indeterminação!" at the poles and not
// a huge number.
void TesteAula::leiturasArredondadas_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("cosseno");
    QTest::addColumn<QString>("seno");
    QTest::addColumn<QString>("tangente");
    const char *indeterminacao = "indeterminação!";
    const auto linha = [](const char *nome, int angulo, const char *c, const char *s,
                          const char *t) { QTest::addRow("%s", nome) << angulo << c << s << t; };
    linha("30 degrees", 30, "0,8660", "0,5000", "0,5774");
    linha("91 degrees", 91, "-0,0175", "0,9998", "-57,2900");
    linha("135 degrees", 135, "-0,7071", "0,7071", "-1,0000");
    linha("-30 degrees", -30, "0,8660", "-0,5000", "-0,5774");
    // Where the double's value is a tiny one either side of zero.
    linha("90 degrees", 90, "0,0000", "1,0000", indeterminacao);
    linha("180 degrees", 180, "-1,0000", "0,0000", "0,0000");
    linha("270 degrees", 270, "0,0000", "-1,0000", indeterminacao);
    linha("360 degrees", 360, "1,0000", "0,0000", "0,0000");
    linha("-180 degrees", -180, "-1,0000", "0,0000", "0,0000");
    linha("top of the range", INT_MAX, "-0,6018", "0,7986", "-1,3270");
    linha("bottom of the range", INT_MIN, "-0,6157", "-0,7880", "1,2799");
    linha("last pole", 2147483610, "0,0000", "1,0000", indeterminacao);
}

void TesteAula::leiturasArredondadas()
{
    QFETCH(int, angulo);
    const Avaliacao valores = avaliar(angulo);
    // The overload without the flag must give the same four texts as the one with false, so that
    // both calls stand for the unrounded form.
    const Leituras projeto = leiturasDe(angulo, valores, brasil);
    const Leituras naoArredondadas = leiturasDe(angulo, valores, false, brasil);
    QCOMPARE(naoArredondadas.angulo, projeto.angulo);
    QCOMPARE(naoArredondadas.cosseno, projeto.cosseno);
    QCOMPARE(naoArredondadas.seno, projeto.seno);
    QCOMPARE(naoArredondadas.tangente, projeto.tangente);

    const Leituras arredondadas = leiturasDe(angulo, valores, true, brasil);
    // Rounding applies to the three ratios; the angle's own text stays as it was.
    QCOMPARE(arredondadas.angulo, projeto.angulo);
    QTEST(arredondadas.cosseno, "cosseno");
    QTEST(arredondadas.seno, "seno");
    QTEST(arredondadas.tangente, "tangente");
}

// Roots are kept out of the denominators: the secant of 30 degrees is 2/√3, written 2√3/3. The
// minus is U+2212, as valorDe expects when it reads these texts back.
void TesteAula::inversasExatas_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("secante");
    QTest::addColumn<QString>("cossecante");
    QTest::addColumn<QString>("cotangente");
    // The exact values have their own wording for a pole, different from the "indeterminação!" of
    // the decimal readouts.
    const char *nd = "não definida";
    const auto linha = [](const char *nome, int angulo, const char *sec, const char *cossec,
                          const char *cotg) {
        QTest::addRow("%s", nome) << angulo << sec << cossec << cotg;
    };
    linha("0 degrees", 0, "1", nd, nd);
    linha("30 degrees", 30, "2√3/3", "2", "√3");
    linha("45 degrees", 45, "√2", "√2", "1");
    linha("60 degrees", 60, "2", "2√3/3", "√3/3");
    linha("90 degrees", 90, nd, "1", "0");
    linha("120 degrees", 120, "−2", "2√3/3", "−√3/3");
    linha("135 degrees", 135, "−√2", "√2", "−1");
    linha("150 degrees", 150, "−2√3/3", "2", "−√3");
    linha("180 degrees", 180, "−1", nd, nd);
    linha("210 degrees", 210, "−2√3/3", "−2", "√3");
    linha("225 degrees", 225, "−√2", "−√2", "1");
    linha("240 degrees", 240, "−2", "−2√3/3", "√3/3");
    linha("270 degrees", 270, nd, "−1", "0");
    linha("300 degrees", 300, "2", "−2√3/3", "−√3/3");
    linha("315 degrees", 315, "√2", "−√2", "−1");
    linha("330 degrees", 330, "2√3/3", "−2", "−√3");
    linha("360 degrees", 360, "1", nd, nd);
    linha("390 degrees", 390, "2√3/3", "2", "√3");
    linha("-30 degrees", -30, "2√3/3", "−2", "−√3");
    linha("-45 degrees", -45, "√2", "−√2", "−1");
    linha("-90 degrees", -90, nd, "−1", "0");
    linha("-180 degrees", -180, "−1", nd, nd);
    linha("-270 degrees", -270, nd, "1", "0");
    // Equivalent to 120 degrees, so it repeats that row's texts; the one near the bottom repeats
    // those of 240.
    linha("notable near the top", 2147483640, "−2", "2√3/3", "−√3/3");
    linha("last pole", 2147483610, nd, "1", "0");
    linha("notable near the bottom", -2147483640, "−2", "−2√3/3", "√3/3");
    linha("first pole", -2147483610, nd, "−1", "0");
}

// Each exact text is also the value it writes, and "não definida" only where it divides by zero.
void TesteAula::inversasExatas()
{
    QFETCH(int, angulo);
    const std::optional<ValoresExatos> exatos = valoresExatos(angulo);
    // A failed QVERIFY returns from the slot, so the dereferences below are reached only when
    // there are values.
    QVERIFY(exatos);
    QTEST(exatos->secante, "secante");
    QTEST(exatos->cossecante, "cossecante");
    QTEST(exatos->cotangente, "cotangente");

    const long double c = std::cos(emRadianos(naVolta(angulo)));
    const long double s = std::sin(emRadianos(naVolta(angulo)));
    // Each text beside the quotient it stands for. Keeping numerator and denominator apart lets
    // the loop look at the denominator alone when the text claims a pole.
    const struct
    {
        QString texto;
        long double numerador;
        long double denominador;
    } razoes[] = {{exatos->secante, 1, c}, {exatos->cossecante, 1, s}, {exatos->cotangente, c, s}};
    for (const auto &razao : razoes) {
        if (razao.texto == QStringLiteral("não definida")) {
            // The denominator is not exactly zero, because π is rounded: in double precision the
            // cosine of 90 degrees is about 6e-17. Hence a small bound and not an equality.
            QVERIFY2(std::fabs(razao.denominador) < 1e-15L, qPrintable(razao.texto));
            continue;
        }
        const std::optional<long double> valor = valorDe(razao.texto);
        QVERIFY2(valor, qPrintable(razao.texto));
        // Tighter than the 1e-9 used elsewhere, because the reference comes from a reduced angle
        // and the text is parsed into an exact expression.
        QVERIFY2(perto(*valor, razao.numerador / razao.denominador, 1e-12L),
                 qPrintable(razao.texto));
    }
}

// The fraction is in lowest terms, with a coefficient or denominator of 1 left out. It is not
// limited to the notable angles: 1 degree gives π/180.
void TesteAula::fracaoDePi_data()
{
    QTest::addColumn<qint64>("graus");
    QTest::addColumn<QString>("texto");
    QTest::newRow("750 degrees") << qint64{750} << "25π/6";
    QTest::newRow("-30 degrees") << qint64{-30} << "−π/6";
    QTest::newRow("360 degrees") << qint64{360} << "2π";
    QTest::newRow("180 degrees") << qint64{180} << "π";
    QTest::newRow("-180 degrees") << qint64{-180} << "−π";
    QTest::newRow("90 degrees") << qint64{90} << "π/2";
    QTest::newRow("0 degrees") << qint64{0} << "0";
    QTest::newRow("1 degree") << qint64{1} << "π/180";
    QTest::newRow("-7 degrees") << qint64{-7} << "−7π/180";
    // 2147483647 shares no factor with 180, so nothing cancels and the coefficient stays at its
    // largest.
    QTest::newRow("top of the range") << qint64{INT_MAX} << "2147483647π/180";
    // 2^31 = 4 · 536870912 and 180 = 4 · 45.
    QTest::newRow("bottom of the range") << qint64{INT_MIN} << "−536870912π/45";
    // 360 · 5965233, the size of the turns at the bottom of the range. It does not fit in an int,
    // which is why this column is qint64; divided by 180 it leaves no denominator.
    QTest::newRow("turns past the range") << qint64{2147483880} << "11930466π";
}

void TesteAula::fracaoDePi()
{
    QFETCH(qint64, graus);
    QTEST(::fracaoDePi(graus), "texto");
}

// The separators come from the caller, not from Brazil.
void TesteAula::outrosSeparadores()
{
    // The decimal separator comes first and the thousands separator second, the reverse of the
    // characters in brasil. The three calls below cover thousands alone, both together, and the
    // decimal alone.
    const Separadores eua{'.', ','};
    QCOMPARE(::textoDasVoltas(INT_MIN, false, eua),
             QStringLiteral("−2,147,483,648° = 232° − 5,965,233 voltas"));
    QCOMPARE(::textoArredondado(1234.56789L, eua), QStringLiteral("1,234.5679"));
    QCOMPARE(::leiturasInversas(inversasDe(30, avaliar(30)), false, eua).secante,
             QStringLiteral("1.15470053837925"));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included here because a
// class with Q_OBJECT defined in a .cpp needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(TesteAula)
#include "tst_lesson.moc"
