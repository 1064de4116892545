// The circle figure: bar geometry for each angle, and the pixels of a grab of the window.
#include "angulo.h"
#include "aula.h"
#include "barra.h"
#include "circulo.h"
#include "janelaDeTeste.h"
#include "unPrincipal.h"

#include <QAction>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>

#include <QTest>
#include <functional>

// The figure alone, on a plain widget of the design's size: what a hand does on it is told by
// its signals, and what a tick changes lies in what it repaints.
class TesteCirculo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrastoDizADirecao_data();
    void arrastoDizADirecao();
    void menuPedidoNoCirculo();
    void arcoNaVoltaInteira_data();
    void arcoNaVoltaInteira();
    void tiqueRepintaCadaTraco_data();
    void tiqueRepintaCadaTraco();
    void retoqueComoOQt_data();
    void retoqueComoOQt();

private:
    std::unique_ptr<QWidget> pai;
    Circulo *circulo = nullptr;
};

class TesteFigura : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void barras_data();
    void barras();
    void pixelsDoTique_data();
    void pixelsDoTique();
    void barraDaTangenteSaiDaJanela();
    void linhasFinasAntesDoPrimeiroTique();
    void semSuavizacao();
    void figuraSobreviveAUmaNovaPintura();
    void janelaPintaComoAImagem_data();
    void janelaPintaComoAImagem();
    void figuraSegueAJanelaNaMesmaEscala();
    void canetaEmPixels_data();
    void canetaEmPixels();

private:
    void mostrar(int angulo)
    {
        janela->angulo = angulo;
        janela->Timer1Timer();
    }
    QRect barra(const char *nome) const { return controle<Barra>(nome)->geometry(); }
    QImage imagem() const { return janela->grab().toImage(); }
    // What the window painted on its own, as it would be shown.
    QImage naTela() const
    {
        return janela->screen()
            ->grabWindow(janela->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QColor fundo() const { return janela->palette().color(QPalette::Window); }
    // The window's repaint shows what a grab shows, and above the buttons what Qt draws onto an
    // image that takes no pixels written directly.
    void comoOQtDesenha() const
    {
        const QImage grab = imagem().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(naTela(), grab);
        QImage doQt(grab.size(), QImage::Format_RGBX8888);
        janela->render(&doQt);
        const QRect acimaDosBotoes(0, 0, grab.width(), controle<QWidget>("Button1")->y());
        QImage qt = doQt.convertToFormat(QImage::Format_RGB32).copy(acimaDosBotoes);
        QImage nossa = grab.copy(acimaDosBotoes);
        // The exact values' coloured text is smoothed otherwise on that format.
        const auto semOsExatos = [this](QImage &img) {
            QPainter p(&img);
            for (const char *nome :
                 {"LabelAnguloExato", "LabelCossenoExato", "LabelSenoExato", "LabelTangenteExata"})
                p.fillRect(controle<QWidget>(nome)->geometry(), Qt::magenta);
        };
        semOsExatos(qt);
        semOsExatos(nossa);
        QCOMPARE(qt, nossa);
    }
    // The ink of `n` pixels from `de` on, a step at a time: a pixel of black counts 1, one of the
    // background 0, and a smoothed edge by how dark it is, so that the sum is a line's width.
    double tinta(const QImage &img, QPoint de, QPoint passo, int n) const
    {
        const double claro = qGray(fundo().rgb());
        double soma = 0;
        for (int i = 0; i < n; ++i)
            soma += (claro - qGray(img.pixel(de + i * passo))) / claro;
        return soma;
    }
    // Dark pixels in column x from row y0 to y1.
    int escurosNaColuna(const QImage &img, int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += img.pixelColor(x, y) == Qt::black;
        return n;
    }
};

void TesteFigura::barras_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QPoint>("cosseno");  // left, width
    QTest::addColumn<QPoint>("seno");     // top, height
    QTest::addColumn<QPoint>("tangente"); // top, height

    QTest::newRow("0") << 0 << QPoint(220, 200) << QPoint(220, 0) << QPoint(220, 0);
    QTest::newRow("30") << 30 << QPoint(220, 173) << QPoint(120, 100) << QPoint(105, 115);
    QTest::newRow("45") << 45 << QPoint(220, 141) << QPoint(79, 141) << QPoint(21, 199);
    QTest::newRow("60") << 60 << QPoint(220, 99) << QPoint(47, 173) << QPoint(-126, 346);
    QTest::newRow("89") << 89 << QPoint(220, 3) << QPoint(21, 199) << QPoint(-11237, 11457);
    QTest::newRow("90") << 90 << QPoint(220, 0) << QPoint(20, 200) << QPoint(220, 0);
    QTest::newRow("135") << 135 << QPoint(79, 141) << QPoint(79, 141) << QPoint(220, 200);
    QTest::newRow("180") << 180 << QPoint(20, 200) << QPoint(220, 0) << QPoint(220, 0);
    QTest::newRow("-90") << -90 << QPoint(220, 0) << QPoint(220, 200) << QPoint(220, 0);
}

void TesteFigura::barras()
{
    QFETCH(int, angulo);
    QFETCH(QPoint, cosseno);
    QFETCH(QPoint, seno);
    QFETCH(QPoint, tangente);
    mostrar(angulo);
    QCOMPARE(barra("r_cos"), QRect(cosseno.x(), 217, cosseno.y(), 6));
    QCOMPARE(barra("r_sen"), QRect(217, seno.x(), 6, seno.y()));
    QCOMPARE(barra("r_tan"), QRect(417, tangente.x(), 6, tangente.y()));
}

void TesteFigura::pixelsDoTique_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QPoint>("ponto");
    QTest::newRow("30") << 30 << QPoint(393, 120);
    QTest::newRow("135") << 135 << QPoint(79, 79);
    QTest::newRow("-60") << -60 << QPoint(319, 393);
}

void TesteFigura::pixelsDoTique()
{
    QFETCH(int, angulo);
    QFETCH(QPoint, ponto);
    mostrar(angulo);
    const QImage img = imagem();

    QCOMPARE(img.pixelColor(ponto), QColor(Qt::black));
    const QPoint meioDoRaio = (ponto + QPoint(220, 220)) / 2;
    QCOMPARE(img.pixelColor(meioDoRaio), QColor(Qt::black));

    // Each projection: dots of black with gaps of the background, nothing else.
    const auto pontilhada = [&](QPoint de, QPoint passo, int comprimento) {
        int pretos = 0;
        int vazios = 0;
        for (int i = 0; i < comprimento; ++i) {
            const QColor cor = img.pixelColor(de + i * passo);
            pretos += cor == Qt::black;
            vazios += cor == fundo();
        }
        return pretos >= comprimento / 3 && vazios >= comprimento / 3 &&
               pretos + vazios == comprimento;
    };
    const int sentidoY = ponto.y() < 220 ? 1 : -1;
    const int sentidoX = ponto.x() < 220 ? 1 : -1;
    QVERIFY(pontilhada(ponto + QPoint(0, 10 * sentidoY), QPoint(0, sentidoY), 40));
    QVERIFY(pontilhada(ponto + QPoint(10 * sentidoX, 0), QPoint(sentidoX, 0), 40));

    // The bars' fills and outlines.
    const QRect cosseno = barra("r_cos");
    const QRect seno = barra("r_sen");
    QCOMPARE(img.pixelColor(cosseno.center().x(), 219), QColor(0, 0, 255));
    QCOMPARE(img.pixelColor(cosseno.center().x(), 217), QColor(Qt::black));
    QCOMPARE(img.pixelColor(219, seno.center().y()), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(222, seno.center().y()), QColor(Qt::black));
    const QRect tangente = barra("r_tan");
    QCOMPARE(img.pixelColor(419, tangente.center().y()), QColor(0, 128, 0));
    QCOMPARE(img.pixelColor(417, tangente.center().y()), QColor(Qt::black));
}

void TesteFigura::barraDaTangenteSaiDaJanela()
{
    mostrar(89);
    const QImage img = imagem();
    // The tangent line's column, from the window's top down to just above the 2-pixel axis.
    const int naTangente = Figura::centro.x() + Figura::raio - 1;
    QCOMPARE(img.pixelColor(naTangente, 0), QColor(0, 128, 0));
    QCOMPARE(img.pixelColor(naTangente, Figura::centro.y() - 2), QColor(0, 128, 0));
    QCOMPARE(img.pixelColor(naTangente, Figura::centro.y() - 1), QColor(Qt::black));
}

void TesteFigura::linhasFinasAntesDoPrimeiroTique()
{
    // Column 100 crosses the horizontal axis left of the centre, where no bar lies at 30 degrees.
    QCOMPARE(escurosNaColuna(imagem(), 100, 210, 230), 1);
    mostrar(30);
    QCOMPARE(escurosNaColuna(imagem(), 100, 210, 230), 2);
}

void TesteFigura::semSuavizacao()
{
    mostrar(30);
    const QImage img = imagem();
    const QList<QColor> permitidas{fundo(), Qt::black, QColor(0, 0, 255), QColor(255, 0, 0),
                                   QColor(0, 128, 0)};
    for (int y = 30; y < 410; ++y) {
        for (int x = 30; x < 410; ++x)
            QVERIFY2(permitidas.contains(img.pixelColor(x, y)),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }
}

void TesteFigura::figuraSobreviveAUmaNovaPintura()
{
    mostrar(30);
    janela->repaint();
    // 100 pixels out along the radius.
    QCOMPARE(imagem().pixelColor(Figura::centro + QPoint(86, -50)), QColor(Qt::black));
}

void TesteFigura::janelaPintaComoAImagem_data()
{
    QTest::addColumn<double>("fator");
    QTest::addColumn<bool>("notaveis");

    QTest::newRow("design size") << 1.0 << false;
    QTest::newRow("twice the size") << 2.0 << false;
    QTest::newRow("one and a half, smoothed") << 1.5 << false;
    QTest::newRow("a classroom's 1.75, notable angles") << 1.75 << true;
}

// The window's own repaints after each tick show what a grab of the window shows. The figure and
// the charts, written where the painter allows, are what Qt draws where nothing can be written:
// on an image of another format (where the buttons' shading differs by a shade). Each angle comes
// twice, over what other angles left, and some a turn on, where the same strokes are drawn.
void TesteFigura::janelaPintaComoAImagem()
{
    QFETCH(double, fator);
    QFETCH(bool, notaveis);
    janela->resize(janela->size() * fator);
    controle<QAction>("acaoAngulosNotaveis")->setChecked(notaveis);
    for (const int angulo : {30, 100, 225, 300, 0, 30, 100, 225, 390, 585, -60}) {
        mostrar(angulo);
        QCoreApplication::processEvents();
        comoOQtDesenha();
    }
}

// A window wider at the same scale moves the design sideways: the static picture kept for the
// scale is laid at the new place.
void TesteFigura::figuraSegueAJanelaNaMesmaEscala()
{
    janela->resize(janela->size() * 1.5);
    mostrar(30);
    QCoreApplication::processEvents();
    janela->resize(janela->size() + QSize(40, 0));
    mostrar(30);
    QCoreApplication::processEvents();
    comoOQtDesenha();
}

void TesteFigura::canetaEmPixels_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("1x") << QSize(792, 551);
    QTest::newRow("1,4x") << QSize(1109, 772);
    QTest::newRow("1,5x") << QSize(1188, 827);
    QTest::newRow("2x") << QSize(1584, 1102);
}

// The figure's pen is 1 design pixel wide until the first tick and 2 after it, at every scale:
// the ink across the axis, the circle and the radius is that many device pixels.
void TesteFigura::canetaEmPixels()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    const double fator = std::min(tamanho.width() / 792.0, tamanho.height() / 551.0);
    const auto emPixels = [fator](double x, double y) {
        return QPoint(static_cast<int>(x * fator), static_cast<int>(y * fator));
    };
    const int largura = static_cast<int>(20 * fator);
    // Down across the horizontal axis left of the centre, and across the circle's top left of
    // the vertical axis, where it runs almost level.
    const auto eixo = [&](const QImage &img) {
        return tinta(img, emPixels(100, 210), QPoint(0, 1), largura);
    };
    const auto circulo = [&](const QImage &img) {
        return tinta(img, emPixels(200, 10), QPoint(0, 1), largura);
    };
    const QImage antes = imagem();
    QVERIFY(std::abs(eixo(antes) - fator) < 0.1);
    QVERIFY(std::abs(circulo(antes) - fator) < 0.1);

    // 60 degrees: the radius runs from the centre to (319, 47).
    mostrar(60);
    const QImage depois = imagem();
    QVERIFY(std::abs(circulo(depois) - 2 * fator) < 0.1);
    double atravessada = 0;
    for (int y = 100; y <= 180; ++y) {
        const double x = 220 + 99.0 * (220 - y) / 173;
        atravessada += tinta(depois, emPixels(x - 10, y), QPoint(1, 0), largura);
    }
    // Each row crosses the radius slantwise, over its width divided by the sine of its slope.
    const double raio = atravessada / 81 * 173 / std::hypot(99.0, 173.0);
    QVERIFY2(std::abs(raio - 2 * fator) < 0.1, qPrintable(QString::number(raio)));
    QVERIFY2(std::abs(eixo(depois) - 2 * fator) < 0.1, qPrintable(QString::number(eixo(depois))));
}

void TesteCirculo::init()
{
    pai = std::make_unique<QWidget>();
    pai->resize(792, 551);
    const Circulo::Barras barras{new Barra(Qt::blue, pai.get()), new Barra(Qt::red, pai.get()),
                                 new Barra(Qt::darkGreen, pai.get())};
    circulo = new Circulo(barras, pai.get());
    circulo->lower();
    circulo->usarEscala({}, 13);
    pai->show();
    QVERIFY(QTest::qWaitForWindowExposed(pai.get()));
}

void TesteCirculo::cleanup()
{
    pai.reset();
}

void TesteCirculo::arrastoDizADirecao_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("para");
    QTest::addColumn<QList<int>>("direcoes");

    QTest::newRow("up, then left") << QPoint(220, 120) << QPoint(120, 220) << QList<int>{90, 180};
    QTest::newRow("on the point at 0")
        << QPoint(420, 220) << QPoint(220, 420) << QList<int>{0, -90};
    QTest::newRow("off the disc") << QPoint(10, 10) << QPoint(220, 120) << QList<int>{};
}

// Pressed on the disc, then moved: a direction each time; pressed off it, nothing.
void TesteCirculo::arrastoDizADirecao()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, para);
    QFETCH(QList<int>, direcoes);
    QSignalSpy arrastos(circulo, &Circulo::arrastado);
    QTest::mousePress(circulo, Qt::LeftButton, {}, de);
    QVERIFY(circulo->segurado() == !direcoes.isEmpty());
    QMouseEvent movimento(QEvent::MouseMove, para, circulo->mapToGlobal(para), Qt::NoButton,
                          Qt::LeftButton, {});
    QApplication::sendEvent(circulo, &movimento);
    QTest::mouseRelease(circulo, Qt::LeftButton, {}, para);
    QVERIFY(!circulo->segurado());
    QList<int> vistas;
    for (const QList<QVariant> &sinal : arrastos)
        vistas << sinal.at(0).toInt();
    QCOMPARE(vistas, direcoes);
}

void TesteCirculo::menuPedidoNoCirculo()
{
    QSignalSpy pedidos(circulo, &Circulo::menuPedido);
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(30, 30),
                             circulo->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(circulo, &pedido);
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos.at(0).at(0).toPoint(), circulo->mapToGlobal(QPoint(30, 30)));
}

void TesteCirculo::arcoNaVoltaInteira_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<double>("parteDaVolta");

    QTest::newRow("0: no arc") << 0 << 0.0;
    QTest::newRow("180: half") << 180 << 0.5;
    QTest::newRow("319: most") << 319 << 319 / 360.0;
    QTest::newRow("360: the whole turn") << 360 << 1.0;
    QTest::newRow("720: the whole turn") << 720 << 1.0;
    QTest::newRow("-360: the whole turn") << -360 << 1.0;
    QTest::newRow("-90: a quarter") << -90 << 0.25;
}

// With the notable angles the arc shows the angle's place in its turn, and the whole turn at a
// whole number of them: its ink is that part of a whole circle's.
void TesteCirculo::arcoNaVoltaInteira()
{
    QFETCH(int, angulo);
    QFETCH(double, parteDaVolta);
    circulo->usarNotaveis(true);
    const auto tintaDoArco = [this](int a) {
        circulo->mostrar(avaliar(a), a);
        const QImage imagem = circulo->grab().toImage();
        int tinta = 0;
        for (int y = 180; y < 260; ++y) {
            for (int x = 180; x < 260; ++x)
                tinta += QColor(imagem.pixel(x, y)) == Figura::corDoArco;
        }
        return tinta;
    };
    const double volta = 4.0 * tintaDoArco(90);
    const int tinta = tintaDoArco(angulo);
    QVERIFY2(std::abs(tinta - parteDaVolta * volta) <= 0.05 * volta,
             qPrintable(QStringLiteral("%1 pixels, %2 for a whole turn").arg(tinta).arg(volta)));
}

void TesteCirculo::tiqueRepintaCadaTraco_data()
{
    QTest::addColumn<bool>("notaveis");
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("para");

    QTest::newRow("plain, 30 to 150") << false << 30 << 150;
    QTest::newRow("plain, 170 to 10") << false << 170 << 10;
    QTest::newRow("notable, 30 to 120") << true << 30 << 120;
    QTest::newRow("notable, 135 to 45, the way on to the tangent moves") << true << 135 << 45;
    QTest::newRow("notable, 225 to 300") << true << 225 << 300;
    QTest::newRow("notable, 90 to 0, the arc goes") << true << 90 << 0;
    QTest::newRow("notable, 0 to 90, the arc comes") << true << 0 << 90;
    QTest::newRow("notable, 10 to 350, the arc past both radii") << true << 10 << 350;
    // The lesson's: the symmetric points and their lines, the three ratios' segments and the
    // tangent at the point, which run off the figure and come from a pole.
    QTest::newRow("lesson, 30 to 150") << true << 30 << 150;
    QTest::newRow("lesson, 150 to 250") << true << 150 << 250;
    QTest::newRow("lesson, 89 to 90, the secant's pole") << true << 89 << 90;
    QTest::newRow("lesson, 180 to 181, out of the cosecant's pole") << true << 180 << 181;
    QTest::newRow("lesson, 1 to 359, the longest segments") << true << 1 << 359;
}

// Every pixel a tick changes lies in the area the figure says it must repaint: no stroke of the
// angle before is left on the screen, none of the new one missing. Qt may repaint more.
void TesteCirculo::tiqueRepintaCadaTraco()
{
    QFETCH(bool, notaveis);
    QFETCH(int, de);
    QFETCH(int, para);
    const Escala escala;
    const Figura::Aparencia aparencia{
        .fundo = QColor(240, 240, 240), .fonte = QFont(), .razaoDePixels = 1};
    Figura figura;
    figura.usarNotaveis(notaveis, escala);
    const bool aula = QByteArray(QTest::currentDataTag()).startsWith("lesson");
    figura.usarAula({.voltas = aula, .simetricos = aula, .seisRazoes = aula}, escala);
    const auto mostrar = [&](int angulo) {
        const Avaliacao valores = avaliar(angulo);
        return figura.mostrar(Figura::desviosDe(valores),
                              Figura::razoesDe(inversasDe(angulo, valores)), angulo, escala);
    };
    const auto pintada = [&] {
        QImage imagem(792, 551, QImage::Format_RGB32);
        imagem.fill(aparencia.fundo);
        QPainter p(&imagem);
        figura.pintar(p, QRegion(imagem.rect()), escala, aparencia);
        return imagem;
    };
    // Past the first tick, which repaints the whole figure with the wider pen.
    mostrar(0);
    mostrar(de);
    const QImage antes = pintada();
    const QRect area = mostrar(para);
    const QImage depois = pintada();
    for (int y = 0; y < antes.height(); ++y) {
        for (int x = 0; x < antes.width(); ++x) {
            if (antes.pixel(x, y) != depois.pixel(x, y))
                QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TesteCirculo::retoqueComoOQt_data()
{
    QTest::addColumn<double>("fator");
    QTest::addColumn<bool>("notaveis");
    QTest::addColumn<bool>("aula");

    QTest::newRow("1.5, plain") << 1.5 << false << false;
    QTest::newRow("1.75, notable angles") << 1.75 << true << false;
    QTest::newRow("1.75, the lesson's strokes") << 1.75 << true << true;
    QTest::newRow("2.42, maximised on 1920 x 1080, the lesson's") << 1920.0 / 792 << true << true;
}

// Smoothed, the strokes a point adds are written from what they left the first time: each
// angle, painted as a tick repaints it and whole, again over what other angles left and a turn
// on, shows what Qt strokes through a smoothing painter, which nothing is written through.
void TesteCirculo::retoqueComoOQt()
{
    QFETCH(double, fator);
    QFETCH(bool, notaveis);
    QFETCH(bool, aula);
    const QSize tamanho(static_cast<int>(792 * fator), static_cast<int>(551 * fator));
    const Escala escala = Escala::para(tamanho, QSize(792, 551));
    const Figura::Aparencia aparencia{
        .fundo = QColor(240, 240, 240), .fonte = QFont(), .razaoDePixels = 1};
    // As the window paints it, within the figure's region.
    const QRect regiao = Figura::regiao(escala);
    Figura figura;
    figura.usarNotaveis(notaveis, escala);
    figura.usarAula({.voltas = aula, .simetricos = aula, .seisRazoes = aula}, escala);
    QImage escrita(tamanho, QImage::Format_RGB32);
    escrita.fill(aparencia.fundo);
    for (const int angulo : {30, 100, 225, 300, 0, 30, 100, 225, 390, 585, -60, 89, 90, 181}) {
        const Avaliacao valores = avaliar(angulo);
        const QRect area =
            figura.mostrar(Figura::desviosDe(valores),
                           Figura::razoesDe(inversasDe(angulo, valores)), angulo, escala);
        {
            QPainter p(&escrita);
            figura.pintar(p, QRegion(area & regiao), escala, aparencia);
        }
        QImage doQt(tamanho, QImage::Format_RGB32);
        doQt.fill(aparencia.fundo);
        {
            QPainter p(&doQt);
            p.setRenderHint(QPainter::Antialiasing);
            figura.pintar(p, QRegion(regiao), escala, aparencia);
        }
        QCOMPARE(escrita, doQt);
        QImage inteira(tamanho, QImage::Format_RGB32);
        inteira.fill(aparencia.fundo);
        QPainter p(&inteira);
        figura.pintar(p, QRegion(regiao), escala, aparencia);
        p.end();
        QCOMPARE(inteira, escrita);
    }
}

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    TesteCirculo circulo;
    TesteFigura figura;
    return QTest::qExec(&circulo, argc, argv) | QTest::qExec(&figura, argc, argv);
}
#include "tst_figure.moc"
