// The series' summaries, without a window: the pyramid of extremes, the columns' summaries as the
// series grows, the cuts with the extremes between them, and the axes' mapping as QCustomPlot's.
#include "mapa.h"
#include "piramide.h"
#include "quebras.h"
#include "resumos.h"

#include <QRandomGenerator>
#include <QTest>
#include <qcustomplot.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

class TesteResumos : public QObject
{
    Q_OBJECT

private slots:
    void resumeQualquerFaixa();
    void resumosAcompanhamOCrescimento();
    void quebrasResumemOsTrechos();
    void mapaComoODoQCustomPlot_data();
    void mapaComoODoQCustomPlot();
    void arredondadoComoStdRound();
};

// Any range, summarised, gives the range's own extremes.
void TesteResumos::resumeQualquerFaixa()
{
    Piramide piramide;
    QList<double> valores;
    QRandomGenerator gerador(11);
    for (int i = 0; i < 100000; ++i) {
        const double v = i % 997 == 0 ? 1e16 * (i % 2 ? 1 : -1) : gerador.bounded(2.0) - 1;
        piramide.acrescentar(v);
        valores << v;
    }
    for (int vez = 0; vez < 300; ++vez) {
        std::size_t de = gerador.bounded(valores.size());
        std::size_t ate = gerador.bounded(valores.size());
        if (vez < 4)
            std::tie(de, ate) = std::array<std::pair<std::size_t, std::size_t>, 4>{
                {{0, 99999}, {0, 63}, {64, 127}, {99999, 99999}}}[vez];
        if (de > ate)
            std::swap(de, ate);
        const auto [menor, maior] =
            std::minmax_element(valores.begin() + de, valores.begin() + ate + 1);
        const Piramide::Faixa faixa = piramide.faixa(de, ate);
        QCOMPARE(faixa.menor, *menor);
        QCOMPARE(faixa.maior, *maior);
    }
}

// Columns as a growing line moves them: a point or two in and out at each step, now and then an
// extreme leaving, and a jump of many points as after a zoom.
void TesteResumos::resumosAcompanhamOCrescimento()
{
    Piramide piramide;
    QRandomGenerator gerador(3);
    for (int i = 0; i < 20000; ++i)
        piramide.acrescentar(i % 5 == 0 ? gerador.bounded(2.0) - 1 : std::sin(i * 0.01745));
    Resumos resumos;
    const std::size_t colunas = 50;
    for (std::size_t n = 300; n < 20000; n += n < 3000 ? 1 : 997) {
        std::size_t de = 0;
        for (std::size_t c = 0; c < colunas; ++c) {
            const std::size_t ate = (c + 1) * (n - 1) / colunas;
            const Resumos::Resumo &nossa = resumos.coluna(piramide, c, de, ate);
            const Piramide::Faixa esperada = piramide.faixa(de, ate);
            QCOMPARE(nossa.faixa.menor, esperada.menor);
            QCOMPARE(nossa.faixa.maior, esperada.maior);
            QCOMPARE(nossa.valorDe, piramide.valor(de));
            QCOMPARE(nossa.valorAte, piramide.valor(ate));
            de = ate + 1;
        }
    }
}

// Cuts at random, some asked for twice, as a pole's point and the point after it do: each cut is
// found where it lies, and the stretch before it holds the extremes of its values.
void TesteResumos::quebrasResumemOsTrechos()
{
    Quebras quebras;
    QList<double> valores;
    QList<std::size_t> cortes;
    const auto cortar = [&](std::size_t indice) {
        quebras.cortarAntes(indice);
        if (cortes.isEmpty() || cortes.back() != indice)
            cortes << indice;
    };
    QRandomGenerator gerador(17);
    for (std::size_t i = 0; i < 5000; ++i) {
        if (i > 0 && gerador.bounded(10) == 0)
            cortar(i);
        const double v = gerador.bounded(2.0) - 1;
        quebras.incluir(v);
        valores << v;
        if (gerador.bounded(40) == 0)
            cortar(i + 1);
    }
    for (std::size_t i = 0; i <= 5000; ++i)
        QCOMPARE(quebras.antes(i), cortes.contains(i));
    for (qsizetype k = 0; k < cortes.size(); ++k) {
        QCOMPARE(quebras.indice(k), cortes[k]);
        const std::size_t de = k == 0 ? 0 : cortes[k - 1];
        const auto [menor, maior] =
            std::minmax_element(valores.begin() + de, valores.begin() + cortes[k]);
        QCOMPARE(quebras.trechoAntes(k).menor, *menor);
        QCOMPARE(quebras.trechoAntes(k).maior, *maior);
    }
    for (int vez = 0; vez < 300; ++vez) {
        std::size_t primeiro = gerador.bounded(5000);
        std::size_t ultimo = gerador.bounded(5000);
        if (primeiro > ultimo)
            std::swap(primeiro, ultimo);
        const auto [de, ate] = quebras.entre(primeiro, ultimo);
        const auto dentro = [&](std::size_t corte) { return corte >= primeiro && corte <= ultimo; };
        QCOMPARE(ate - de,
                 static_cast<std::size_t>(std::count_if(cortes.begin(), cortes.end(), dentro)));
        QVERIFY(de == ate || (dentro(quebras.indice(de)) && dentro(quebras.indice(ate - 1))));
    }
    // Column after column, each search from where the last ended, as a drawing asks: the same
    // cuts, from narrow columns to wide ones.
    std::size_t desde = 0;
    for (std::size_t primeiro = 0; primeiro <= 5000;) {
        const std::size_t ultimo = std::min<std::size_t>(5000, primeiro + gerador.bounded(300));
        const auto seguidas = quebras.entre(primeiro, ultimo, desde);
        QCOMPARE(seguidas, quebras.entre(primeiro, ultimo));
        desde = seguidas.second;
        primeiro = ultimo + 1;
    }
}

void TesteResumos::mapaComoODoQCustomPlot_data()
{
    QTest::addColumn<QCPRange>("faixa");
    QTest::addColumn<double>("escala");

    QTest::newRow("the range of a lesson") << QCPRange(0, 35999) << 1e5;
    QTest::newRow("zoomed deep") << QCPRange(1e-8, 4e-8) << 1e-7;
    QTest::newRow("values far off the plot") << QCPRange(-20, 20) << 1e17;
}

// Bit for bit, or a pixel could land on another row.
void TesteResumos::mapaComoODoQCustomPlot()
{
    QFETCH(QCPRange, faixa);
    QFETCH(double, escala);
    QCustomPlot plot;
    plot.setViewport(QRect(0, 0, 336, 180));
    plot.replot();
    QRandomGenerator gerador(13);
    for (QCPAxis *eixo : {plot.xAxis, plot.yAxis}) {
        eixo->setRange(faixa);
        const Mapa mapa(*eixo);
        for (int vez = 0; vez < 20000; ++vez) {
            const double v = (gerador.generateDouble() - 0.5) * escala;
            QCOMPARE(std::bit_cast<quint64>(mapa(v)),
                     std::bit_cast<quint64>(eixo->coordToPixel(v)));
            QCOMPARE(std::bit_cast<quint64>(arredondado(mapa(v))),
                     std::bit_cast<quint64>(std::round(mapa(v))));
        }
    }
}

// The halves, the doubles beside them, the sign of zero, and where every double is whole.
void TesteResumos::arredondadoComoStdRound()
{
    const double quase = std::nextafter(0.5, 0.0);
    for (const double v :
         {0.0, -0.0, 0.5, -0.5, quase, -quase, 1.5, 2.5, -2.5, 0.3, -0.3, 0x1p52 - 0.5,
          -(0x1p52 - 0.5), 0x1p52, 0x1p53 + 2, 1e300, -1e300,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        QCOMPARE(std::bit_cast<quint64>(arredondado(v)), std::bit_cast<quint64>(std::round(v)));
}

QTEST_MAIN(TesteResumos)
#include "tst_summaries.moc"
