// The three charts in the window: one point per tick, the series' pixels, breaks at the tangent's
// poles (those a step lands on and those it passes over), zoom and pan, the follow mode, the right
// click's menu, the drawing from summaries against a plain drawing of every segment, the fixed
// axes' picture against QCustomPlot's drawing, and the bottom axis' labels.
#include "angulo.h"
#include "eixos.h"
#include "gradeDasMarcas.h"
#include "grafico.h"
#include "graficos.h"
#include "janelaDeTeste.h"
#include "serie.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAction>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

class TesteGraficos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void umPontoPorTique();
    void passoZeroDesenhaLinhasHorizontais();
    void coresDasLinhas();
    void tangenteInterrompidaNosPolos_data();
    void tangenteInterrompidaNosPolos();
    void pontoSozinhoEhUmPonto_data();
    void pontoSozinhoEhUmPonto();
    void tangenteNaoCruzaPoloSaltado_data();
    void tangenteNaoCruzaPoloSaltado();
    void acompanharAsUltimasVoltas();
    void acompanharDepoisDeDesfazerAmpliacao();
    void cliqueDireitoPedeMenuArrastoNao();
    void linhaNasPontasDaFaixa_data();
    void linhaNasPontasDaFaixa();
    void ampliarEDesfazer();
    void arrastoCurtoNaoAmplia();
    void deslocarComOBotaoDireito();
    void resumoIgualASegmentos_data();
    void resumoIgualASegmentos();
    void comoODoQCustomPlot_data();
    void comoODoQCustomPlot();
    void janelaPintaComoAImagem_data();
    void janelaPintaComoAImagem();
    void caminhoRapidoComoODoQt_data();
    void caminhoRapidoComoODoQt();
    void tracosEmPixels_data();
    void tracosEmPixels();
    void rotulosSeguemOsSeparadores();
    void deslocarUmaFracaoDeMarca();
    void rotulosDeBaixoInteirosEApartados_data();
    void rotulosDeBaixoInteirosEApartados();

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
    // The window `escala` times the design, against the angle or not, with `historia` points
    // recorded before the angle 0, and the step raised by `passo`.
    void prepararJanela(double escala, int historia, bool contraOAngulo, int passo) const
    {
        janela->resize(janela->size() * escala);
        controle<QAction>("acaoGraficosDoAngulo")->setChecked(contraOAngulo);
        auto *graficos = janela->findChild<Graficos *>();
        for (int angulo = -historia; angulo < 0; ++angulo)
            graficos->acrescentar(angulo, avaliar(angulo));
        controle<Setas>("UpDown1")->passo(passo);
    }
    // What the window painted on its own, as it would be shown.
    QImage naTela() const
    {
        return janela->screen()
            ->grabWindow(janela->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static int coluna(Grafico *g, double x)
    {
        return static_cast<int>(std::lround(g->xAxis->coordToPixel(x)));
    }
    static int linha(Grafico *g, double v)
    {
        return static_cast<int>(std::lround(g->yAxis->coordToPixel(v)));
    }
    // Pixels of the given colour in columns x0..x1 and rows y0..y1.
    static int pixelsDaCor(const QImage &img, QColor cor, QRect onde)
    {
        int n = 0;
        for (int y = onde.top(); y <= onde.bottom(); ++y) {
            for (int x = onde.left(); x <= onde.right(); ++x)
                n += img.pixelColor(x, y) == cor;
        }
        return n;
    }
    // The plotting area with its frame, where the line is drawn.
    static QRect moldura(Grafico *g) { return g->axisRect()->rect().adjusted(0, -1, 1, 0); }
    static QList<QPoint> pixelsDaCor(Grafico *g, QColor cor)
    {
        const QImage img = imagem(g);
        QList<QPoint> achados;
        const QRect area = moldura(g);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (img.pixelColor(x, y) == cor)
                    achados << QPoint(x, y);
            }
        }
        return achados;
    }
    // How many pixels of the colour run from `de` on, a step at a time.
    static int corrida(const QImage &img, QPoint de, QPoint passo, QColor cor)
    {
        int n = 0;
        for (QPoint p = de; img.rect().contains(p) && img.pixelColor(p) == cor; p += passo)
            ++n;
        return n;
    }
    // The run of the colour through `p`, along the direction given.
    static int espessura(const QImage &img, QPoint p, QPoint passo, QColor cor)
    {
        return corrida(img, p, passo, cor) + corrida(img, p, -passo, cor) - 1;
    }
    // Where a text's ink lies in its box, as Qt draws it alone in that font onto a transparent
    // image laid over the background.
    static QRect tinta(const QString &texto, const QFont &fonte, QColor fundo)
    {
        const QRect caixa = QFontMetrics(fonte).boundingRect(0, 0, 0, 0, Qt::TextDontClip, texto);
        QImage letras(caixa.size(), QImage::Format_ARGB32_Premultiplied);
        letras.fill(Qt::transparent);
        QPainter pintor(&letras);
        pintor.setFont(fonte);
        pintor.drawText(letras.rect(), Qt::TextDontClip | Qt::AlignHCenter, texto);
        pintor.end();
        QImage sobreOFundo(caixa.size(), QImage::Format_RGB32);
        sobreOFundo.fill(fundo);
        QPainter(&sobreOFundo).drawImage(0, 0, letras);
        QRect usada;
        for (int y = 0; y < sobreOFundo.height(); ++y) {
            for (int x = 0; x < sobreOFundo.width(); ++x) {
                if (sobreOFundo.pixelColor(x, y) != fundo)
                    usada |= QRect(x, y, 1, 1);
            }
        }
        return usada;
    }
    // Where the ink of each bottom label of a mark in the range should lie, as QCustomPlot
    // places their boxes: centred on the mark's pixel, below the longer marks and the padding.
    static QList<QRect> tintaDosRotulosDeBaixo(Grafico *g)
    {
        const QCPAxis *eixo = g->xAxis;
        const QFontMetrics medidas(eixo->tickLabelFont());
        const int topo = g->axisRect()->rect().bottom() + eixo->offset() +
                         std::max(eixo->tickLengthOut(), eixo->subTickLengthOut()) +
                         eixo->tickLabelPadding();
        QList<QRect> tintas;
        for (qsizetype i = 0; i < eixo->tickVector().size(); ++i) {
            const double marca = eixo->tickVector().at(i);
            if (!eixo->range().contains(marca))
                continue;
            const QString texto = eixo->tickVectorLabels().at(i);
            const double largura =
                medidas.boundingRect(0, 0, 0, 0, Qt::TextDontClip, texto).width();
            const int esquerda =
                static_cast<int>(std::lround(eixo->coordToPixel(marca) - largura / 2));
            tintas.append(tinta(texto, eixo->tickLabelFont(), g->palette().color(QPalette::Window))
                              .translated(esquerda, topo));
        }
        return tintas;
    }
    // The columns inside the chart's bevel where the labels' rows hold anything but the
    // background.
    static QList<int> colunasComTinta(Grafico *g, const QImage &img, const QList<QRect> &rotulos)
    {
        int topo = img.height(), base = -1;
        for (const QRect &r : rotulos) {
            topo = std::min(topo, r.top());
            base = std::max(base, r.bottom());
        }
        const QColor fundo = g->palette().color(QPalette::Window);
        const QColor claro = QColor::fromRgb(g->palette().light().color().rgb());
        const QColor escuro = QColor::fromRgb(g->palette().dark().color().rgb());
        const QPoint bordaEsquerda(0, topo);
        const QPoint bordaDireita(img.width() - 1, topo);
        const int de = corrida(img, bordaEsquerda, QPoint(1, 0), claro);
        const int ate = bordaDireita.x() - corrida(img, bordaDireita, QPoint(-1, 0), escuro);
        QList<int> colunas;
        for (int x = de; x <= ate; ++x) {
            for (int y = topo; y <= base; ++y) {
                if (img.pixelColor(x, y) != fundo) {
                    colunas.append(x);
                    break;
                }
            }
        }
        return colunas;
    }
    // A second window with the same ticks, which has drawn nothing before.
    std::unique_ptr<TForm1> outraJanela(Separadores s, int tiquesDados) const
    {
        auto outra = std::make_unique<TForm1>();
        outra->usarSeparadores(s);
        outra->show();
        for (int i = 0; i < tiquesDados; ++i)
            outra->Timer1Timer();
        return outra;
    }
    // A drag shorter than the start of a drag goes first as far as one, as a hand does: it is
    // then a drag, not a click.
    static void arrastar(Grafico *g, Qt::MouseButton botao, QPoint de, QPoint para)
    {
        QTest::mousePress(g, botao, {}, de);
        const auto mover = [&](QPoint ate) {
            QMouseEvent movimento(QEvent::MouseMove, ate, g->mapToGlobal(ate), Qt::NoButton, botao,
                                  {});
            QApplication::sendEvent(g, &movimento);
        };
        if ((para - de).manhattanLength() < QApplication::startDragDistance())
            mover(de +
                  QPoint(QApplication::startDragDistance(), QApplication::startDragDistance()));
        mover(para);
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
    QVERIFY(grafico("Chart1")->serie()->ehLacuna(5));
    QVERIFY(!grafico("Chart1")->serie()->ehLacuna(4));
    QVERIFY(!grafico("Chart2")->serie()->ehLacuna(5));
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
        Grafico *g = grafico(nome);
        const QRect area = moldura(g);
        for (std::size_t i = 0; i < g->serie()->quantidade(); ++i) {
            const int y = linha(g, g->serie()->valor(i));
            QVERIFY(y >= area.top() && y <= area.bottom());
        }
    }
}

void TesteGraficos::tangenteInterrompidaNosPolos_data()
{
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<int>("vizinhos"); // points either side of the pole whose values are off
    QTest::newRow("step 10, few points a column") << 10 << 36 << 1;
    QTest::newRow("step 1, several points a column") << 1 << 360 << 3;
}

// Nothing joins a pole's point to its neighbours: around 90 and 270 degrees no green crosses
// the middle of the chart, while the rest of the line is drawn.
void TesteGraficos::tangenteInterrompidaNosPolos()
{
    QFETCH(int, passo);
    QFETCH(int, quantos);
    QFETCH(int, vizinhos);
    for (int i = 1; i < passo; ++i)
        controle<Setas>("UpDown1")->passo(+1);
    tiques(quantos);
    Grafico *g = grafico("Chart1");
    const QImage img = imagem(g);
    const QColor verde(0, 128, 0);
    // A point's index, a whole number of steps.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const auto ponto = [passo](int graus) { return static_cast<double>(graus / passo); };
    for (const int polo : {90, 270}) {
        const QRect perto(QPoint(coluna(g, ponto(polo - vizinhos * passo)) + 1, linha(g, 10)),
                          QPoint(coluna(g, ponto(polo + vizinhos * passo)) - 1, linha(g, -10)));
        QCOMPARE(pixelsDaCor(img, verde, perto), 0);
    }
    const QRect longe(QPoint(coluna(g, ponto(0)), linha(g, 10)),
                      QPoint(coluna(g, ponto(45)), linha(g, -10)));
    QVERIFY(pixelsDaCor(img, verde, longe) > 0);
}

void TesteGraficos::pontoSozinhoEhUmPonto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<int>("ponto"); // the lone point's index
    QTest::addColumn<bool>("ponto_visivel");

    QTest::newRow("85 at a step of 10, before the pole") << "Chart1" << 85 << 10 << 20 << 0 << true;
    QTest::newRow("170 between two poles passed over") << "Chart1" << 0 << 170 << 3 << 1 << true;
    QTest::newRow("one point alone") << "Chart3" << 30 << 1 << 0 << 0 << true;
    QTest::newRow("the pole itself: no dot") << "Chart1" << 90 << 10 << 4 << 0 << false;
}

// A point joined to neither neighbour, as the tangent's beside poles the step passes over, is
// drawn as a dot; a pole, whose value is none, is not.
void TesteGraficos::pontoSozinhoEhUmPonto()
{
    QFETCH(QString, nome);
    QFETCH(int, inicio);
    QFETCH(int, passo);
    QFETCH(int, quantos);
    QFETCH(int, ponto);
    QFETCH(bool, ponto_visivel);
    controle<QLineEdit>("Edit1")->setText(QString::number(passo));
    controle<QLineEdit>("Edit3")->setText(QString::number(inicio));
    janela->Button4Click();
    tiques(quantos);
    Grafico *g = grafico(qPrintable(nome));
    const QImage img = g->grab().toImage();
    const int angulo = inicio + passo * ponto;
    const double r = angulo * M_PI / 180;
    const double valor = nome == "Chart1" ? std::tan(r) : std::cos(r);
    const QPoint onde(
        static_cast<int>(std::round(g->xAxis->coordToPixel(ponto))),
        static_cast<int>(std::round(g->yAxis->coordToPixel(std::abs(valor) > 1e6 ? 0 : valor))));
    const QColor cor = g->serie()->pen().color();
    int tinta = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            tinta += img.pixelColor(onde + QPoint(dx, dy)) == cor;
    }
    QVERIFY2(
        ponto_visivel ? tinta >= 6 : tinta == 0,
        qPrintable(QStringLiteral("%1 pixels at %2, %3").arg(tinta).arg(onde.x()).arg(onde.y())));
}

void TesteGraficos::tangenteNaoCruzaPoloSaltado_data()
{
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QList<int>>("antesDoPolo"); // the points just before a pole passed over

    QTest::newRow("step 10 from 5: 85 to 95, 265 to 275") << 10 << 5 << 36 << QList<int>{8, 26};
    QTest::newRow("step 7: 84 to 91, 266 to 273") << 7 << 0 << 45 << QList<int>{12, 38};
    QTest::newRow("step -10 from -5: -85 to -95") << -10 << -5 << 36 << QList<int>{8, 26};
}

// Between the two points either side of a pole the step passes over, nothing green comes near
// the chart's middle: their neighbours' segments stay beyond +-3. Elsewhere the line crosses it.
// The points themselves stay, none of them a gap.
void TesteGraficos::tangenteNaoCruzaPoloSaltado()
{
    QFETCH(int, passo);
    QFETCH(int, inicio);
    QFETCH(int, quantos);
    QFETCH(QList<int>, antesDoPolo);
    for (int i = 1; i != passo; i += passo > 0 ? 1 : -1)
        controle<Setas>("UpDown1")->passo(passo > 0 ? +1 : -1);
    janela->angulo = inicio;
    tiques(quantos);
    Grafico *g = grafico("Chart1");
    QCOMPARE(g->serie()->quantidade(), static_cast<std::size_t>(quantos));
    const QImage img = imagem(g);
    const QColor verde(0, 128, 0);
    for (const int i : antesDoPolo) {
        const QRect entre(QPoint(coluna(g, i), linha(g, 3)),
                          QPoint(coluna(g, i + 1), linha(g, -3)));
        QCOMPARE(pixelsDaCor(img, verde, entre), 0);
        QVERIFY(!g->serie()->ehLacuna(i) && !g->serie()->ehLacuna(i + 1));
        QVERIFY(!g->serie()->ligadoAoAnterior(i + 1));
    }
    const QRect noZero(QPoint(coluna(g, 0), linha(g, 3)), QPoint(coluna(g, 3), linha(g, -3)));
    QVERIFY(pixelsDaCor(img, verde, noZero) > 0);
}

// Two turns' worth of points at the step, scrolling; before there are that many, the scale they
// will have; off, the whole history again.
void TesteGraficos::acompanharAsUltimasVoltas()
{
    auto *acompanhar = controle<QAction>("acaoAcompanhar");
    QVERIFY(acompanhar->isCheckable());
    QVERIFY(!acompanhar->isChecked());
    controle<Setas>("UpDown1")->passo(+9);
    acompanhar->setChecked(true);
    tiques(30);
    for (const char *nome : {"Chart1", "Chart2", "Chart3"})
        QCOMPARE(grafico(nome)->xAxis->range(), QCPRange(0, 71));
    tiques(470);
    for (const char *nome : {"Chart1", "Chart2", "Chart3"})
        QCOMPARE(grafico(nome)->xAxis->range(), QCPRange(428, 499));
    for (int i = 0; i < 10; ++i)
        controle<Setas>("UpDown1")->passo(-1);
    tiques(1);
    QCOMPARE(grafico("Chart3")->xAxis->range(), QCPRange(0, 719));
    tiques(1000);
    QCOMPARE(grafico("Chart3")->xAxis->range(), QCPRange(781, 1500));
    acompanhar->setChecked(false);
    QCOMPARE(grafico("Chart3")->xAxis->range(), QCPRange(0, 1500));
}

// A zoom stays put while the points come; undone, the axis follows the last points again.
void TesteGraficos::acompanharDepoisDeDesfazerAmpliacao()
{
    controle<QAction>("acaoAcompanhar")->setChecked(true);
    controle<Setas>("UpDown1")->passo(+9);
    tiques(200);
    Grafico *g = grafico("Chart2");
    const QRect area = g->axisRect()->rect();
    arrastar(g, Qt::LeftButton, area.topLeft() + QPoint(20, 20), area.center());
    QVERIFY(g->ampliado());
    const QCPRange ampliada = g->xAxis->range();
    tiques(50);
    QCOMPARE(g->xAxis->range(), ampliada);
    arrastar(g, Qt::LeftButton, area.center(), area.topLeft() + QPoint(10, 10));
    QVERIFY(!g->ampliado());
    QCOMPARE(g->xAxis->range(), QCPRange(178, 249));
    QCOMPARE(grafico("Chart3")->xAxis->range(), QCPRange(178, 249));
}

// On a chart of its own, as the chart knows nothing of the window's menus.
void TesteGraficos::cliqueDireitoPedeMenuArrastoNao()
{
    const Historico angulos;
    Grafico g(QStringLiteral("Series1"), Qt::blue, Funcao::Cosseno, 1, angulos, nullptr);
    g.resize(336, 180);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    for (int i = 0; i < 100; ++i)
        g.acrescentar(std::sin(i * 0.1));
    QSignalSpy menus(&g, &Grafico::menuPedido);
    const QPoint centro = g.axisRect()->rect().center();

    // A click whose hand trembles by a pixel.
    QTest::mousePress(&g, Qt::RightButton, {}, centro);
    QMouseEvent tremor(QEvent::MouseMove, centro + QPoint(1, 0),
                       g.mapToGlobal(centro + QPoint(1, 0)), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(&g, &tremor);
    QTest::mouseRelease(&g, Qt::RightButton, {}, centro + QPoint(1, 0));
    QCOMPARE(menus.count(), 1);
    QCOMPARE(menus.at(0).at(0).toPoint(), g.mapToGlobal(centro + QPoint(1, 0)));
    QVERIFY(!g.ampliado());
    QCOMPARE(g.xAxis->range(), QCPRange(0, 99));

    arrastar(&g, Qt::RightButton, centro, centro + QPoint(-30, 0));
    QCOMPARE(menus.count(), 1);
    QVERIFY(g.ampliado());

    QContextMenuEvent tecla(QContextMenuEvent::Keyboard, centro, g.mapToGlobal(centro));
    QApplication::sendEvent(&g, &tecla);
    QCOMPARE(menus.count(), 2);
    QVERIFY(tecla.isAccepted());
}

void TesteGraficos::linhaNasPontasDaFaixa_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QList<double>>("valores");
    QTest::addColumn<QCPRange>("faixaY");

    QList<double> inicio;
    for (int graus = 0; graus < 10; ++graus)
        inicio << static_cast<double>(avaliar(graus).cosseno);
    QTest::newRow("cosine at start-up") << "Chart3" << inicio << QCPRange();
    QTest::newRow("cosine of -1") << "Chart3" << QList<double>{-1, -1, -1} << QCPRange();
    QTest::newRow("sine of 1 and -1") << "Chart2" << QList<double>{1, 1, -1, -1} << QCPRange();
    QTest::newRow("tangent of 20 and -20")
        << "Chart1" << QList<double>{20, 20, -20, -20} << QCPRange();
    QTest::newRow("zoomed cosine")
        << "Chart3" << QList<double>{0.5, 0.5, -0.25, -0.25} << QCPRange(-0.25, 0.5);
}

// Values on the frame's lines show above them, in the line's colour.
void TesteGraficos::linhaNasPontasDaFaixa()
{
    QFETCH(QString, nome);
    QFETCH(QList<double>, valores);
    QFETCH(QCPRange, faixaY);
    Grafico *g = controle<Grafico>(qPrintable(nome));
    for (const double v : valores)
        g->acrescentar(v);
    if (faixaY.size() > 0)
        g->yAxis->setRange(faixaY);
    const QImage img = imagem(g);
    const QColor cor = g->serie()->pen().color();
    const QRect area = moldura(g);
    const auto [menor, maior] = std::minmax_element(valores.begin(), valores.end());
    int naMoldura = 0;
    for (const double v : {*menor, *maior}) {
        const int y = linha(g, v);
        if (y != area.top() && y != area.bottom())
            continue;
        ++naMoldura;
        QVERIFY2(pixelsDaCor(img, cor, QRect(area.left(), y, area.width(), 1)) > 0,
                 qPrintable(QStringLiteral("row %1 of value %2").arg(y).arg(v)));
    }
    QVERIFY(naMoldura > 0);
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

void TesteGraficos::resumoIgualASegmentos_data()
{
    QTest::addColumn<QList<double>>("valores");
    QTest::addColumn<QList<qsizetype>>("lacunas");
    QTest::addColumn<QList<qsizetype>>("cortes"); // points not joined to the one before
    QTest::addColumn<QCPRange>("faixaX");
    QTest::addColumn<QCPRange>("faixaY");
    QTest::addColumn<double>("escala");

    const auto tangentes = [](int passo, int quantos, QList<double> &valores,
                              QList<qsizetype> &polos, QList<qsizetype> &saltados) {
        for (int i = 0; i < quantos; ++i) {
            const Avaliacao a = avaliar(i * passo);
            valores << static_cast<double>(a.tangente);
            if (!a.tangenteDefinida)
                polos << i;
            if (i > 0 && poloEntre((i - 1) * passo, i * passo))
                saltados << i;
        }
    };
    QList<double> passo1, passo10, passo7;
    QList<qsizetype> polos1, polos10, polos7, saltados7, nenhum;
    tangentes(1, 5000, passo1, polos1, nenhum);
    tangentes(10, 500, passo10, polos10, nenhum);
    tangentes(7, 3000, passo7, polos7, saltados7);
    // Beyond the axis both ways, with two gaps in most columns.
    QList<double> aoAcaso;
    QList<qsizetype> aCadaSete, aCadaCinco;
    QRandomGenerator gerador(7);
    for (int i = 0; i < 4000; ++i) {
        aoAcaso << gerador.bounded(120.0) - 60;
        if (i % 7 == 3)
            aCadaSete << i;
        if (i % 5 == 1)
            aCadaCinco << i;
    }
    aoAcaso[1000] = 1e9;
    aoAcaso[2000] = -3e15;
    // Zoomed this far in, +-5 lie billions of pixels off the plot while 2e-8 stays in view.
    QList<double> alternados;
    for (int i = 0; i < 40000; ++i)
        alternados << (i % 3 == 0 ? 2e-8 : (i % 3 == 1 ? 5.0 : -5.0));

    QTest::newRow("tangent at step 1, poles as gaps")
        << passo1 << polos1 << nenhum << QCPRange() << QCPRange() << 1.0;
    QTest::newRow("tangent at step 10")
        << passo10 << polos10 << nenhum << QCPRange() << QCPRange() << 1.0;
    QTest::newRow("tangent at step 7, poles passed over cut")
        << passo7 << polos7 << saltados7 << QCPRange() << QCPRange() << 1.0;
    QTest::newRow("step 7 zoomed, a cut a few columns")
        << passo7 << polos7 << saltados7 << QCPRange(100, 400) << QCPRange(-30, 30) << 1.0;
    QTest::newRow("values beyond the axis, many gaps")
        << aoAcaso << aCadaSete << nenhum << QCPRange() << QCPRange() << 1.0;
    QTest::newRow("gaps and cuts in every column")
        << aoAcaso << aCadaSete << aCadaCinco << QCPRange() << QCPRange() << 1.0;
    QTest::newRow("fewer points than pixels")
        << passo1.mid(60, 150) << QList<qsizetype>{30} << QList<qsizetype>{31, 90} << QCPRange()
        << QCPRange() << 1.0;
    QTest::newRow("zoomed into the sweep")
        << passo1 << polos1 << nenhum << QCPRange(700, 1300) << QCPRange(-5, 5) << 1.0;
    QTest::newRow("deep zoom into the keys, points far off both sides")
        << passo1 << polos1 << nenhum << QCPRange(100.2, 100.2000001) << QCPRange(-5, 5) << 1.0;
    QTest::newRow("deep zoom, values far off the plot")
        << alternados << nenhum << nenhum << QCPRange(0, 39999) << QCPRange(1e-8, 4e-8) << 1.0;
    // At 1.75 times the pen is two pixels wide; a long sine's band spans the plot's height.
    QList<double> senos;
    for (int i = 0; i < 100000; ++i)
        senos << std::sin(i * 0.0174532925);
    QTest::newRow("a long sine, 1.75 times")
        << senos << nenhum << nenhum << QCPRange() << QCPRange() << 1.75;
    QTest::newRow("tangent at step 7, poles passed over cut, 1.75 times")
        << passo7 << polos7 << saltados7 << QCPRange() << QCPRange() << 1.75;
    QTest::newRow("values beyond the axis, many gaps, 1.75 times")
        << aoAcaso << aCadaSete << nenhum << QCPRange() << QCPRange() << 1.75;
}

// The reference is every segment whose ends are not gaps and whose second end is not cut, placed by
// QCustomPlot's own mapping (each point on its whole pixel column) and clipped by the painter to
// the frame.
void TesteGraficos::resumoIgualASegmentos()
{
    QFETCH(QList<double>, valores);
    QFETCH(QList<qsizetype>, lacunas);
    QFETCH(QList<qsizetype>, cortes);
    QFETCH(QCPRange, faixaX);
    QFETCH(QCPRange, faixaY);
    QFETCH(double, escala);
    Grafico *g = grafico("Chart1");
    g->resize(g->size() * escala);
    g->escalar(escala, g->font());
    for (qsizetype i = 0; i < valores.size(); ++i)
        g->acrescentar(valores[i], lacunas.contains(i)  ? Juncao::Lacuna
                                   : cortes.contains(i) ? Juncao::CortadoDoAnterior
                                                        : Juncao::Ligado);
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

    g->serie()->setVisible(false);
    QImage segmentos = imagem(g);
    g->serie()->setVisible(true);
    QPainter p(&segmentos);
    p.setClipRect(moldura(g));
    p.setPen(g->serie()->pen());
    const auto ponto = [g, &valores](qsizetype i) {
        return QPointF(std::round(g->xAxis->coordToPixel(static_cast<double>(i))),
                       g->yAxis->coordToPixel(valores[i]));
    };
    const auto ligados = [&](qsizetype i) {
        return !lacunas.contains(i - 1) && !lacunas.contains(i) && !cortes.contains(i);
    };
    for (qsizetype i = 1; i < valores.size(); ++i) {
        if (ligados(i))
            p.drawLine(QLineF(ponto(i - 1), ponto(i)));
    }
    // A point of its own value joined to neither neighbour is a dot of three pen widths.
    const double lado = 3 * std::max(1.0, g->serie()->pen().widthF());
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (!lacunas.contains(i) && (i == 0 || !ligados(i)) &&
            (i + 1 == valores.size() || !ligados(i + 1)))
            p.fillRect(
                QRectF(QPointF(ponto(i).x(), std::round(ponto(i).y())) - QPointF(lado, lado) / 2,
                       QSizeF(lado, lado)),
                g->serie()->pen().color());
    }
    p.end();

    QCOMPARE(resumida, segmentos);
}

void TesteGraficos::comoODoQCustomPlot_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<QCPRange>("faixaX");
    QTest::addColumn<QCPRange>("faixaY");
    QTest::addColumn<bool>("virgula");

    const QCPRange propria;
    QTest::newRow("design size") << 1.0 << propria << propria << false;
    QTest::newRow("zoomed, ticks off the pixel grid")
        << 1.0 << QCPRange(3.3, 71.9) << QCPRange(-0.37, 0.81) << false;
    QTest::newRow("decimal comma") << 1.0 << propria << propria << true;
    QTest::newRow("twice the size, wide dots") << 2.0 << propria << propria << false;
    QTest::newRow("three times, dots of an odd width") << 3.0 << propria << propria << false;
    QTest::newRow("one and a half, zoomed")
        << 1.5 << QCPRange(1.7, 500.2) << QCPRange(0.1, 0.3) << false;
}

// The axes and grid lines, against QCustomPlot drawing them itself.
// The chart is drawn once before the change, so that what was recorded for the old state must
// not be reused.
void TesteGraficos::comoODoQCustomPlot()
{
    QFETCH(double, escala);
    QFETCH(QCPRange, faixaX);
    QFETCH(QCPRange, faixaY);
    QFETCH(bool, virgula);
    Grafico *g = grafico("Chart3");
    tiques(25);
    imagem(g);
    g->resize(g->size() * escala);
    g->escalar(escala, g->font());
    if (faixaX.size() > 0) {
        g->xAxis->setRange(faixaX);
        g->yAxis->setRange(faixaY);
    }
    if (virgula)
        g->usarSeparadores({.decimal = ',', .milhar = '.'});
    const QImage nossa = imagem(g);

    for (const char *nome : {"grid", "axes"}) {
        for (QCPLayerable *camada : g->layer(QLatin1String(nome))->children()) {
            if (dynamic_cast<EixosFixos *>(camada) || dynamic_cast<GradeDasMarcas *>(camada))
                camada->setVisible(false);
        }
    }
    for (QCPAxis *eixo : g->axisRect()->axes())
        eixo->setLayer(QStringLiteral("axes"));
    g->xAxis->grid()->setLayer(QStringLiteral("grid"));
    g->yAxis->grid()->setLayer(QStringLiteral("grid"));
    QCOMPARE(nossa, imagem(g));
}

void TesteGraficos::janelaPintaComoAImagem_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("ampliado");
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("historia"); // points recorded before the ticks
    QTest::addColumn<bool>("contraOAngulo");
    QTest::addColumn<int>("passo");

    QTest::newRow("cosine") << QStringLiteral("Chart3") << false << 1.0 << 0 << false << 4;
    QTest::newRow("tangent with its poles")
        << QStringLiteral("Chart1") << false << 1.0 << 0 << false << 4;
    QTest::newRow("sine, zoomed") << QStringLiteral("Chart2") << true << 1.0 << 0 << false << 4;
    QTest::newRow("cosine, larger window")
        << QStringLiteral("Chart3") << false << 1.7 << 0 << false << 4;
    QTest::newRow("sine, larger window, zoomed")
        << QStringLiteral("Chart2") << true << 1.7 << 0 << false << 4;
    // Two-pixel pens over a band that spans the plot's height.
    QTest::newRow("cosine, 1.75 times, a long history")
        << QStringLiteral("Chart3") << false << 1.75 << 20000 << false << 4;
    QTest::newRow("tangent, 1.75 times, a long history")
        << QStringLiteral("Chart1") << false << 1.75 << 100000 << false << 4;
    // Each tick repaints the cursor's columns alone.
    QTest::newRow("cosine against the angle")
        << QStringLiteral("Chart3") << false << 1.0 << 0 << true << 4;
    // Past a turn, where the view moves.
    QTest::newRow("tangent against the angle, 1.75 times, a history, past a turn")
        << QStringLiteral("Chart1") << false << 1.75 << 300 << true << 9;
    QTest::newRow("sine against the angle, zoomed")
        << QStringLiteral("Chart2") << true << 1.7 << 0 << true << 4;
}

// A chart painted in the window writes its pixels through its place there and within the part
// repainted: the window shows what a grab of the chart shows, after a repaint at every tick, and
// a repaint of part of the chart changes that part alone.
void TesteGraficos::janelaPintaComoAImagem()
{
    QFETCH(QString, nome);
    QFETCH(bool, ampliado);
    QFETCH(double, escala);
    QFETCH(int, historia);
    QFETCH(bool, contraOAngulo);
    QFETCH(int, passo);
    prepararJanela(escala, historia, contraOAngulo, passo);
    Grafico *g = controle<Grafico>(qPrintable(nome));
    tiques(30);
    if (ampliado) {
        const QRect area = g->axisRect()->rect();
        arrastar(g, Qt::LeftButton, area.topLeft() + QPoint(30, 10), area.center());
    }
    for (int i = 0; i < 30; ++i) {
        janela->Timer1Timer();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const QRect lugar(g->mapTo(janela.get(), QPoint()), g->size());
    const QImage antes = naTela().copy(lugar);
    QCOMPARE(antes, g->grab().toImage());

    // Moved without asking for a repaint, then repainted in part.
    g->xAxis->setRange(g->xAxis->range() + g->xAxis->range().size() / 7);
    const QRect parte(g->width() / 4, g->height() / 5, g->width() / 2, g->height() / 2);
    g->repaint(parte);
    const QImage depois = naTela().copy(lugar);
    const QImage novo = g->grab().toImage();
    QVERIFY(novo != antes);
    for (int y = 0; y < novo.height(); ++y) {
        for (int x = 0; x < novo.width(); ++x) {
            const QRgb esperado = parte.contains(x, y) ? novo.pixel(x, y) : antes.pixel(x, y);
            if (depois.pixel(x, y) != esperado)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TesteGraficos::caminhoRapidoComoODoQt_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("historia"); // points recorded before the ticks
    QTest::addColumn<bool>("contraOAngulo");
    QTest::addColumn<int>("passo");

    QTest::newRow("cosine") << QStringLiteral("Chart3") << 1.0 << 0 << false << 4;
    QTest::newRow("tangent with its poles") << QStringLiteral("Chart1") << 1.0 << 0 << false << 4;
    QTest::newRow("sine, two-pixel pens") << QStringLiteral("Chart2") << 1.5 << 0 << false << 4;
    QTest::newRow("cosine, 1.75 times, a long history")
        << QStringLiteral("Chart3") << 1.75 << 20000 << false << 4;
    QTest::newRow("tangent, 1.75 times, a long history")
        << QStringLiteral("Chart1") << 1.75 << 100000 << false << 4;
    QTest::newRow("cosine against the angle") << QStringLiteral("Chart3") << 1.0 << 0 << true << 4;
    QTest::newRow("tangent against the angle, 1.75 times, past a turn")
        << QStringLiteral("Chart1") << 1.75 << 300 << true << 9;
}

// What the screen's fast path draws of a chart is what Qt and QCustomPlot draw of it
// themselves: a grab takes the fast path, and an image the fast path does not write into (its
// colours not premultiplied) takes theirs.
void TesteGraficos::caminhoRapidoComoODoQt()
{
    QFETCH(QString, nome);
    QFETCH(double, escala);
    QFETCH(int, historia);
    QFETCH(bool, contraOAngulo);
    QFETCH(int, passo);
    prepararJanela(escala, historia, contraOAngulo, passo);
    tiques(60);
    Grafico *g = controle<Grafico>(qPrintable(nome));
    const QImage rapida = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage doQt(rapida.size(), QImage::Format_ARGB32);
    doQt.setDevicePixelRatio(rapida.devicePixelRatio());
    doQt.fill(Qt::white);
    g->render(&doQt);
    // Qt blends smoothed text into such an image a unit off here and there; a line's pixel is
    // its pen's colour or not.
    const QImage peloQt = doQt.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rapida.height(); ++y) {
        for (int x = 0; x < rapida.width(); ++x) {
            const QRgb a = rapida.pixel(x, y), b = peloQt.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                std::abs(qBlue(a) - qBlue(b)) > 1)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 against %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a, 0, 16)
                                     .arg(b, 0, 16)));
        }
    }
}

void TesteGraficos::tracosEmPixels_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<int>("marca");    // 5 design pixels
    QTest::addColumn<int>("submarca"); // 2 design pixels
    QTest::addColumn<int>("traco");    // 1 design pixel

    // Halves round up: 1.5 times 5 is 8, times 1 is 2.
    QTest::newRow("1x") << QSize(792, 551) << 5 << 2 << 1;
    QTest::newRow("1,4x") << QSize(1109, 772) << 7 << 3 << 1;
    QTest::newRow("1,5x") << QSize(1188, 827) << 8 << 3 << 2;
    QTest::newRow("2x") << QSize(1584, 1102) << 10 << 4 << 2;
}

// What the user sees of a chart's settings, counted in device pixels: the marks reach 5 design
// pixels into the plot from their axis, and the axes, marks, grid, line and bevel are 1 design
// pixel wide, each rounded to whole pixels at the window's scale.
void TesteGraficos::tracosEmPixels()
{
    QFETCH(QSize, tamanho);
    QFETCH(int, marca);
    QFETCH(int, submarca);
    QFETCH(int, traco);
    janela->resize(tamanho);
    controle<Setas>("UpDown1")->passo(-1);
    janela->angulo = 20;
    tiques(50);
    Grafico *g = grafico("Chart2");
    const QImage img = imagem(g);
    const QRect area = g->axisRect()->rect();
    const QColor preto(Qt::black);

    // The left axis, between the mark of 0 and its first sub-mark, and through that mark.
    const QPoint noEixo(area.left(), linha(g, 0.05));
    QCOMPARE(espessura(img, noEixo, QPoint(1, 0), preto), traco);
    const QPoint marcaDoZero(noEixo.x() + corrida(img, noEixo, QPoint(1, 0), preto), linha(g, 0));
    QCOMPARE(corrida(img, marcaDoZero, QPoint(1, 0), preto), marca);
    QCOMPARE(espessura(img, marcaDoZero, QPoint(0, 1), preto), traco);
    // Its grid line, dotted grey beyond the mark.
    QPoint ponto = marcaDoZero + QPoint(marca, 0);
    while (img.pixelColor(ponto) != Qt::gray && ponto.x() < area.right())
        ponto += QPoint(1, 0);
    QCOMPARE(espessura(img, ponto, QPoint(0, 1), Qt::gray), traco);

    // The bottom axis, between a mark and the sub-mark after it, through both: five sub-marks
    // to a mark.
    const double meio = g->xAxis->tickVector().at(2);
    const double passo = g->xAxis->tickVector().at(3) - meio;
    const QPoint entre(coluna(g, meio + passo / 10), area.bottom());
    QCOMPARE(espessura(img, entre, QPoint(0, 1), preto), traco);
    const int topoDoEixo = area.bottom() - corrida(img, entre, QPoint(0, -1), preto) + 1;
    const QPoint marcaDoMeio(coluna(g, meio), topoDoEixo - 1);
    QCOMPARE(corrida(img, marcaDoMeio, QPoint(0, -1), preto), marca);
    QCOMPARE(espessura(img, marcaDoMeio, QPoint(1, 0), preto), traco);
    const QPoint subMarca(coluna(g, meio + passo / 5), topoDoEixo - 1);
    QCOMPARE(corrida(img, subMarca, QPoint(0, -1), preto), submarca);
    QCOMPARE(espessura(img, subMarca, QPoint(1, 0), preto), traco);

    // The line of a steady sine, across its rows.
    const QColor vermelho(255, 0, 0);
    int linhaDaSerie = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        linhaDaSerie += img.pixelColor(area.center().x(), y) == vermelho;
    QCOMPARE(linhaDaSerie, traco);

    // The raised bevel: light above and left, dark below and right, the window colour inside.
    const QColor claro = QColor::fromRgb(g->palette().light().color().rgb());
    const QColor escuro = QColor::fromRgb(g->palette().dark().color().rgb());
    const QColor fundo = g->palette().color(QPalette::Window);
    const QPoint meioDoTopo(area.center().x(), 0);
    const QPoint meioDaBase(area.center().x(), img.height() - 1);
    const QPoint meioDaEsquerda(0, area.center().y());
    const QPoint meioDaDireita(img.width() - 1, area.center().y());
    QCOMPARE(corrida(img, meioDoTopo, QPoint(0, 1), claro), traco);
    QCOMPARE(img.pixelColor(meioDoTopo + QPoint(0, traco)), fundo);
    QCOMPARE(corrida(img, meioDaEsquerda, QPoint(1, 0), claro), traco);
    QCOMPARE(img.pixelColor(meioDaEsquerda + QPoint(traco, 0)), fundo);
    QCOMPARE(corrida(img, meioDaBase, QPoint(0, -1), escuro), traco);
    QCOMPARE(img.pixelColor(meioDaBase - QPoint(0, traco)), fundo);
    QCOMPARE(corrida(img, meioDaDireita, QPoint(-1, 0), escuro), traco);
    QCOMPARE(img.pixelColor(meioDaDireita - QPoint(traco, 0)), fundo);
}

// A change of separators reaches the charts' labels, left and bottom, and the readouts: the
// chart then looks as in a window that had those separators from the start, and back again.
void TesteGraficos::rotulosSeguemOsSeparadores()
{
    // Past 1000 points, so that the bottom labels carry a thousands separator.
    const int quantos = 1200;
    const Separadores c;
    tiques(quantos);
    Grafico *g = grafico("Chart3");
    const QImage brasileira = imagem(g);
    janela->usarSeparadores(c);
    QCoreApplication::processEvents();
    QCOMPARE(naTela().copy(QRect(g->mapTo(janela.get(), QPoint()), g->size())),
             g->grab().toImage());
    const QImage trocada = imagem(g);
    const auto outra = outraJanela(c, quantos);
    const QRect area = g->axisRect()->rect();
    const QRect esquerda(0, 0, area.left(), g->height());
    const QRect base(0, area.bottom() + 1, g->width(), g->height() - area.bottom() - 1);
    QVERIFY(trocada.copy(esquerda) != brasileira.copy(esquerda));
    QVERIFY(trocada.copy(base) != brasileira.copy(base));
    QCOMPARE(trocada, imagem(outra->findChild<Grafico *>("Chart3")));
    janela->usarSeparadores(ptBR);
    QCOMPARE(imagem(g), brasileira);

    janela->usarSeparadores(c);
    janela->Timer1Timer();
    outra->Timer1Timer();
    for (const char *nome : {"Label1", "Label2", "Label3", "Label8"}) {
        auto *vista = controle<QLabel>(nome);
        auto *daOutra = outra->findChild<QLabel *>(QLatin1String(nome));
        QVERIFY2(vista->text().contains('.'), nome);
        QCOMPARE(vista->grab().toImage(), daOutra->grab().toImage());
    }
}

// A pan by a few pixels, a fraction of the space between marks, moves the marks, their grid
// lines and their labels by as many pixels; the chart looks as one set to that range at once.
// Zoomed first to where the marks lie well inside the range, so that the pan brings the same
// marks with the same labels, only elsewhere; at 100 pixels to the unit, every mark and sub-mark
// lies on a whole pixel, so that none is rounded otherwise once moved.
void TesteGraficos::deslocarUmaFracaoDeMarca()
{
    tiques(100);
    Grafico *g = grafico("Chart3");
    g->yAxis->setRange(-0.65, 0.65);
    const QImage antes = imagem(g);
    const QRect area = g->axisRect()->rect();
    QCOMPARE(area.height(), 130);

    arrastar(g, Qt::RightButton, area.center(), area.center() + QPoint(0, 3));
    const QImage descida = imagem(g);
    // The left labels, the axis with its marks, and the grid's start; rows away from the ends,
    // where a mark comes into the range or leaves it.
    const int dentroDaMoldura = 1;
    const QRect esquerda(dentroDaMoldura, area.top() + 20, area.left() + 8, area.height() - 40);
    QCOMPARE(descida.copy(esquerda.translated(0, 3)), antes.copy(esquerda));
    QVERIFY(descida.copy(esquerda) != antes.copy(esquerda));

    arrastar(g, Qt::RightButton, area.center(), area.center() + QPoint(4, 0));
    const QImage aoLado = imagem(g);
    // The bottom axis with its marks and labels.
    const QRect base(area.left() + 20, area.bottom() - 8, area.width() - 40,
                     g->height() - area.bottom() + 6);
    QCOMPARE(aoLado.copy(base.translated(4, 0)), descida.copy(base));
    QVERIFY(aoLado.copy(base) != descida.copy(base));

    const auto outra = outraJanela(ptBR, 100);
    Grafico *direto = outra->findChild<Grafico *>("Chart3");
    direto->xAxis->setRange(g->xAxis->range());
    direto->yAxis->setRange(g->yAxis->range());
    QCOMPARE(aoLado, imagem(direto));
}

void TesteGraficos::rotulosDeBaixoInteirosEApartados_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("antes");   // ticks before the axis is watched
    QTest::addColumn<int>("quantos"); // ticks watched, one repaint each

    // A 1280 x 800 screen, maximised under a title bar and full screen.
    QTest::newRow("maximised, step 10") << QSize(1280, 781) << 10 << 100 << 40;
    QTest::newRow("full screen, step 10") << QSize(1280, 800) << 10 << 100 << 40;
    QTest::newRow("full screen, step 1, five figures") << QSize(1280, 800) << 1 << 16700 << 220;
}

// Following the last turns, the bottom axis scrolls by a fraction of a pixel or a few pixels at
// each tick. What the window shows below it after each tick's repaint is every label of a mark
// in the range, whole, where Qt draws its text centred under the mark, inside the chart and
// apart from the others, and no other ink.
void TesteGraficos::rotulosDeBaixoInteirosEApartados()
{
    QFETCH(QSize, tamanho);
    QFETCH(int, passo);
    QFETCH(int, antes);
    QFETCH(int, quantos);
    janela->resize(tamanho);
    controle<Setas>("UpDown1")->passo(passo - 1);
    controle<QAction>("acaoAcompanhar")->setChecked(true);
    tiques(antes);
    QCoreApplication::processEvents();
    for (int vez = 0; vez < quantos; ++vez) {
        janela->Timer1Timer();
        QCoreApplication::processEvents();
        const QImage tela = naTela();
        for (const char *nome : {"Chart1", "Chart2", "Chart3"}) {
            Grafico *g = grafico(nome);
            const QImage img = tela.copy(QRect(g->mapTo(janela.get(), QPoint()), g->size()));
            const QString onde = QStringLiteral("%1, tick %2: ").arg(nome).arg(vez);
            const QList<QRect> esperadas = tintaDosRotulosDeBaixo(g);
            QVERIFY2(esperadas.size() > 2, qPrintable(onde));
            for (qsizetype i = 0; i < esperadas.size(); ++i) {
                QVERIFY2(g->rect().contains(esperadas[i]),
                         qPrintable(onde + QStringLiteral("label %1 leaves the chart").arg(i)));
                QVERIFY2(
                    i == 0 || esperadas[i - 1].right() + 1 < esperadas[i].left(),
                    qPrintable(onde + QStringLiteral("labels %1 and %2 meet").arg(i - 1).arg(i)));
            }
            const QList<int> colunas = colunasComTinta(g, img, esperadas);
            // The box lies at a fractional pixel: the ink may come a pixel off.
            const auto perto = [](const QRect &r, int x) {
                return x >= r.left() - 2 && x <= r.right() + 2;
            };
            for (qsizetype i = 0; i < esperadas.size(); ++i) {
                QList<int> dela;
                std::copy_if(colunas.begin(), colunas.end(), std::back_inserter(dela),
                             [&](int x) { return perto(esperadas[i], x); });
                QVERIFY2(!dela.isEmpty() && std::abs(dela.front() - esperadas[i].left()) <= 1 &&
                             std::abs(dela.back() - esperadas[i].right()) <= 1,
                         qPrintable(onde + QStringLiteral("label %1 drawn at %2..%3, not %4..%5")
                                               .arg(i)
                                               .arg(dela.isEmpty() ? -1 : dela.front())
                                               .arg(dela.isEmpty() ? -1 : dela.back())
                                               .arg(esperadas[i].left())
                                               .arg(esperadas[i].right())));
            }
            for (int x : colunas) {
                const bool deUmRotulo = std::any_of(esperadas.begin(), esperadas.end(),
                                                    [&](const QRect &r) { return perto(r, x); });
                QVERIFY2(deUmRotulo, qPrintable(onde + QStringLiteral("ink at column %1").arg(x)));
            }
        }
    }
}

QTEST_MAIN(TesteGraficos)
#include "tst_plots.moc"
