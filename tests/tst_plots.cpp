// The three charts: one point per tick, the line's pixels, zoom and pan, and the drawing from
// summaries against a plain segment-by-segment drawing of the same points.
#include "angulo.h"
#include "grafico.h"
#include "janelaDeTeste.h"
#include "linha.h"
#include "piramide.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

class TesteGraficos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void init() { abrirJanela(); }
    void cleanup() { janela.reset(); }

    void umPontoPorTique();
    void passoZeroDesenhaLinhasHorizontais();
    void coresDasLinhas();
    void tangentePassandoPeloPolo();
    void ampliarEDesfazer();
    void arrastoCurtoNaoAmplia();
    void deslocarComOBotaoDireito();
    void piramideResumeQualquerFaixa();
    void resumoIgualASegmentos_data();
    void resumoIgualASegmentos();

private:
    Grafico *grafico(const char *nome) const { return controle<Grafico>(nome); }
    void tiques(int n)
    {
        for (int i = 0; i < n; ++i)
            janela->Timer1Timer();
    }
    static QImage imagem(Grafico *g)
    {
        g->replot();
        return g->grab().toImage();
    }
    // Pixels of the given colour inside the plotting area.
    static QList<QPoint> pixelsDaCor(Grafico *g, QColor cor)
    {
        const QImage img = imagem(g);
        QList<QPoint> achados;
        const QRect area = g->axisRect()->rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (img.pixelColor(x, y) == cor)
                    achados << QPoint(x, y);
            }
        }
        return achados;
    }
    static void arrastar(Grafico *g, Qt::MouseButton botao, QPoint de, QPoint para)
    {
        QTest::mousePress(g, botao, {}, de);
        QMouseEvent movimento(QEvent::MouseMove, para, g->mapToGlobal(para), Qt::NoButton, botao,
                              {});
        QApplication::sendEvent(g, &movimento);
        QTest::mouseRelease(g, botao, {}, para);
    }
};

void TesteGraficos::umPontoPorTique()
{
    janela->angulo = 85;
    tiques(10);
    for (const char *nome : {"Chart1", "Chart2", "Chart3"}) {
        const Grafico *g = grafico(nome);
        QCOMPARE(g->serie()->quantidade(), 10u);
        QCOMPARE(g->xAxis->range(), QCPRange(0, 9));
    }
    const Avaliacao noPolo = avaliar(90);
    QCOMPARE(grafico("Chart3")->serie()->valor(5), static_cast<double>(noPolo.cosseno));
    QCOMPARE(grafico("Chart2")->serie()->valor(5), static_cast<double>(noPolo.seno));
    QCOMPARE(grafico("Chart1")->serie()->valor(5), static_cast<double>(noPolo.tangente));
    QVERIFY(grafico("Chart1")->serie()->valor(5) > 1.6e16);
}

void TesteGraficos::passoZeroDesenhaLinhasHorizontais()
{
    controle<Setas>("UpDown1")->passo(-1);
    janela->angulo = 30;
    tiques(50);
    const QList<QPoint> vermelhos = pixelsDaCor(grafico("Chart2"), QColor(255, 0, 0));
    QVERIFY(vermelhos.size() > 200);
    for (const QPoint &p : vermelhos)
        QCOMPARE(p.y(), vermelhos.front().y());
}

// Each line in its point's colour, the tangent in green rather than lime; the cosine and sine
// lines stay inside their plotting areas.
void TesteGraficos::coresDasLinhas()
{
    tiques(360);
    QVERIFY(!pixelsDaCor(grafico("Chart3"), QColor(0, 0, 255)).isEmpty());
    QVERIFY(!pixelsDaCor(grafico("Chart2"), QColor(255, 0, 0)).isEmpty());
    QVERIFY(!pixelsDaCor(grafico("Chart1"), QColor(0, 128, 0)).isEmpty());
    QVERIFY(pixelsDaCor(grafico("Chart1"), QColor(0, 255, 0)).isEmpty());
    for (const char *nome : {"Chart2", "Chart3"}) {
        const Linha *linha = grafico(nome)->serie();
        const QRect area = grafico(nome)->axisRect()->rect();
        for (std::size_t i = 0; i < linha->quantidade(); ++i) {
            const double y = linha->linhaDe(linha->valor(i));
            // The frame runs along the row above the area and along its bottom row.
            QVERIFY(y >= area.top() - 1 && y <= area.bottom());
        }
    }
}

void TesteGraficos::tangentePassandoPeloPolo()
{
    janela->angulo = 80;
    tiques(21);
    Grafico *g = grafico("Chart1");
    const QImage img = imagem(g);
    const QRect area = g->axisRect()->rect();
    const int meio = static_cast<int>(std::lround(area.bottom() - area.height() / 2.0));
    const int noPolo = static_cast<int>(g->serie()->colunaDe(10));
    const QColor verde(0, 128, 0);
    const auto verdeNaLinha = [&](int y, int de, int ate) {
        for (int x = de; x <= ate; ++x) {
            if (img.pixelColor(x, y) == verde)
                return true;
        }
        return false;
    };
    QVERIFY(verdeNaLinha(meio, noPolo - 1, noPolo + 1));
    // Rising beyond the top edge before the pole, coming from below after it.
    const int antes = static_cast<int>(g->serie()->colunaDe(9));
    const int depois = static_cast<int>(g->serie()->colunaDe(11));
    QVERIFY(verdeNaLinha(area.top() + 1, antes, noPolo));
    QVERIFY(verdeNaLinha(area.bottom() - 1, noPolo, depois));
}

void TesteGraficos::ampliarEDesfazer()
{
    tiques(100);
    Grafico *g = grafico("Chart3");
    const QRect area = g->axisRect()->rect();
    arrastar(g, Qt::LeftButton, area.topLeft() + QPoint(20, 20), area.center());
    QVERIFY(g->ampliado());
    const QCPRange ampliada = g->xAxis->range();
    QVERIFY(ampliada.lower > 0 && ampliada.upper < 99);
    QVERIFY(g->yAxis->range().upper < 1);

    tiques(50);
    QCOMPARE(g->xAxis->range(), ampliada);
    QCOMPARE(g->serie()->quantidade(), 150u);

    arrastar(g, Qt::LeftButton, area.center(), area.topLeft() + QPoint(10, 10));
    QVERIFY(!g->ampliado());
    QCOMPARE(g->xAxis->range(), QCPRange(0, 149));
    QCOMPARE(g->yAxis->range(), QCPRange(-1, 1));
}

void TesteGraficos::arrastoCurtoNaoAmplia()
{
    tiques(100);
    Grafico *g = grafico("Chart2");
    const QPoint centro = g->axisRect()->rect().center();
    arrastar(g, Qt::LeftButton, centro, centro + QPoint(40, 16));
    QVERIFY(!g->ampliado());
    QCOMPARE(g->xAxis->range(), QCPRange(0, 99));
}

void TesteGraficos::deslocarComOBotaoDireito()
{
    tiques(100);
    Grafico *g = grafico("Chart1");
    const QPoint centro = g->axisRect()->rect().center();
    arrastar(g, Qt::RightButton, centro, centro + QPoint(-30, 0));
    QVERIFY(g->ampliado());
    const QCPRange deslocada = g->xAxis->range();
    QVERIFY(deslocada.lower > 0 && deslocada.upper > 99);
    QCOMPARE(g->yAxis->range(), QCPRange(-20, 20));
    tiques(10);
    QCOMPARE(g->xAxis->range(), deslocada);
}

// Any range, summarised, gives the range's own extremes; refusing every summary visits each
// value of the range exactly once.
void TesteGraficos::piramideResumeQualquerFaixa()
{
    struct Extremos
    {
        Piramide::Faixa faixa;
        bool aceitar;
        std::size_t valores = 0;
        bool usarResumo(const Piramide::Resumo &resumo)
        {
            if (aceitar) {
                for (const Piramide::Faixa &f : resumo)
                    faixa.incluir(f);
            }
            return aceitar;
        }
        void usarValor(double v)
        {
            faixa.incluir(v);
            ++valores;
        }
    };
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
        Extremos resumidos{{}, true};
        piramide.percorrer(de, ate, resumidos);
        QCOMPARE(resumidos.faixa.menor, *menor);
        QCOMPARE(resumidos.faixa.maior, *maior);
        Extremos umAUm{{}, false};
        piramide.percorrer(de, ate, umAUm);
        QCOMPARE(umAUm.valores, ate - de + 1);
        QCOMPARE(umAUm.faixa.maior, *maior);
    }
}

void TesteGraficos::resumoIgualASegmentos_data()
{
    QTest::addColumn<QList<double>>("valores");
    QTest::addColumn<QCPRange>("faixaX");
    QTest::addColumn<QCPRange>("faixaY");

    QList<double> tangentes;
    for (int graus = 0; graus < 5000; ++graus)
        tangentes << static_cast<double>(avaliar(graus).tangente);
    QList<double> aoAcaso;
    QRandomGenerator gerador(7);
    for (int i = 0; i < 4000; ++i)
        aoAcaso << gerador.bounded(120.0) - 60;
    aoAcaso[1000] = 1e9;
    aoAcaso[2000] = -3e15;
    QList<double> poucos = tangentes.mid(60, 150);
    // Zoomed this far in, +-5 lie billions of pixels away and jump to the middle, while 2e-8
    // stays in view: a summary may not stand for both.
    QList<double> alternados;
    for (int i = 0; i < 40000; ++i)
        alternados << (i % 3 == 0 ? 2e-8 : (i % 3 == 1 ? 5.0 : -5.0));

    QTest::newRow("tangent sweep, poles included") << tangentes << QCPRange() << QCPRange();
    QTest::newRow("values beyond the axis") << aoAcaso << QCPRange() << QCPRange();
    QTest::newRow("fewer points than pixels") << poucos << QCPRange() << QCPRange();
    QTest::newRow("zoomed into the sweep") << tangentes << QCPRange(700, 1300) << QCPRange(-5, 5);
    QTest::newRow("values jumping to the middle")
        << alternados << QCPRange(0, 39999) << QCPRange(1e-8, 4e-8);
}

void TesteGraficos::resumoIgualASegmentos()
{
    QFETCH(QList<double>, valores);
    QFETCH(QCPRange, faixaX);
    QFETCH(QCPRange, faixaY);
    Grafico *g = grafico("Chart1");
    for (const double v : valores)
        g->acrescentar(v);
    if (faixaX.size() > 0) {
        g->xAxis->setRange(faixaX);
        g->yAxis->setRange(faixaY);
    }
    // Without axes and grid, so that their ticks and dots lie over neither drawing.
    for (QCPAxis *eixo : g->axisRect()->axes()) {
        eixo->setVisible(false);
        eixo->grid()->setVisible(false);
    }
    const QImage resumida = imagem(g);

    Linha *linha = g->serie();
    linha->setVisible(false);
    QImage segmentos = imagem(g);
    linha->setVisible(true);
    const QRect area = g->axisRect()->rect();
    QPainter p(&segmentos);
    // QCustomPlot clips each layer to its area moved up by one row.
    p.setClipRect(area.translated(0, -1));
    p.setPen(linha->pen());
    for (std::size_t i = 1; i < linha->quantidade(); ++i) {
        const QPointF de(linha->colunaDe(i - 1), linha->linhaDe(linha->valor(i - 1)));
        const QPointF ate(linha->colunaDe(i), linha->linhaDe(linha->valor(i)));
        if (const auto trecho = recortar(de, ate, area))
            p.drawLine(*trecho);
    }
    p.end();

    QCOMPARE(resumida, segmentos);
}

QTEST_MAIN(TesteGraficos)
#include "tst_plots.moc"
