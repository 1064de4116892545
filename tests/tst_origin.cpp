// The figure in a window whose shape changes while its scale does not: the design keeps its
// size and moves, and the radius is drawn at the new place, never where it was drawn before.
#include "janelaDeTeste.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>

class TesteOrigem : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void mesmaEscalaNovaOrigem_data();
    void mesmaEscalaNovaOrigem();

private:
    // The design's scale in a window of this size, worked out here: the smaller of the ratios.
    static double fatorPara(QSize s) { return std::min(s.width() / 792.0, s.height() / 551.0); }
    void mostrar(int angulo)
    {
        janela->angulo = angulo;
        janela->Timer1Timer();
        QCoreApplication::processEvents();
    }
    // The darkest or the lightest grey around `p`.
    static int mais(const QImage &img, QPoint p, bool escuro)
    {
        int valor = escuro ? 255 : 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int g = qGray(img.pixel(p + QPoint(dx, dy)));
                valor = escuro ? std::min(valor, g) : std::max(valor, g);
            }
        return valor;
    }
    // What the window painted on its own, as it would be shown.
    QImage naTela() const
    {
        return janela->screen()
            ->grabWindow(janela->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // What Qt draws of the window onto an image whose pixels the figure does not write itself.
    QImage doQt() const
    {
        QImage img(janela->size(), QImage::Format_RGBX8888);
        janela->render(&img);
        return img.convertToFormat(QImage::Format_RGB32);
    }
};

void TesteOrigem::mesmaEscalaNovaOrigem_data()
{
    QTest::addColumn<QSize>("antes");
    QTest::addColumn<QSize>("depois");
    // The height sets the scale, 827 / 551, and the window widens.
    QTest::newRow("1,5x, mais larga") << QSize(1240, 827) << QSize(1280, 827);
    // The width sets it, 1.5 exactly, and the window grows taller.
    QTest::newRow("1,5x, mais alta") << QSize(1188, 860) << QSize(1188, 900);
    QTest::newRow("1,75x, mais estreita") << QSize(1460, 964) << QSize(1420, 964);
    QTest::newRow("1,25x, mais baixa") << QSize(990, 760) << QSize(990, 720);
}

// Each angle is shown at the first size, then again at the second: the charts keep their size
// and move with the design, the radius lies from the new centre to the new point and not where it
// lay, and what the window shows is what Qt draws.
void TesteOrigem::mesmaEscalaNovaOrigem()
{
    QFETCH(QSize, antes);
    QFETCH(QSize, depois);
    const double f = fatorPara(antes);
    QCOMPARE(fatorPara(depois), f);
    QVERIFY(f != std::round(f));
    const QList<int> angulos{30, 100, 225, 300};
    janela->resize(antes);
    const QRect graficoAntes = controle<QWidget>("Chart3")->geometry();
    for (int angulo : angulos)
        mostrar(angulo);
    janela->resize(depois);
    QCoreApplication::processEvents();
    const QRect graficoDepois = controle<QWidget>("Chart3")->geometry();
    QCOMPARE(graficoDepois.size(), graficoAntes.size());
    const QPoint desvio = graficoDepois.topLeft() - graficoAntes.topLeft();
    QVERIFY(!desvio.isNull());
    // The design is centred: the figure's origin moves as the charts do.
    // In whole pixels, an odd one left over on the right and below.
    const QPoint origem(static_cast<int>((depois.width() - std::lround(792 * f)) / 2),
                        static_cast<int>((depois.height() - std::lround(551 * f)) / 2));
    for (int angulo : angulos) {
        mostrar(angulo);
        const QImage tela = naTela();
        QCOMPARE(tela, janela->grab().toImage().convertToFormat(QImage::Format_RGB32));
        const QRect figura(origem, QSize(440, 440) * f);
        QCOMPARE(tela.copy(figura), doQt().copy(figura));
        const double r = angulo * M_PI / 180;
        const QPointF direcao(std::cos(r), -std::sin(r));
        const auto naJanela = [&](double t) {
            return QPointF(origem) + f * (QPointF(220, 220) + t * direcao);
        };
        const QPointF ponto = naJanela(200);
        const QPointF centro = naJanela(0);
        // Clear of the axes and of the point's projections on to them.
        const auto foraDasLinhas = [&](QPoint p) {
            for (double x : {centro.x(), ponto.x()})
                if (std::abs(p.x() - x) < 5 * f)
                    return false;
            for (double y : {centro.y(), ponto.y()})
                if (std::abs(p.y() - y) < 5 * f)
                    return false;
            return true;
        };
        for (double t = 40; t <= 160; t += 10) {
            const QPoint novo = naJanela(t).toPoint();
            QVERIFY2(mais(tela, novo, true) < 96,
                     qPrintable(QStringLiteral("%1° at %2: not dark").arg(angulo).arg(t)));
            // Where the radius lay in the window before: the circle's empty inside now.
            const QPoint velho = novo - desvio;
            if (foraDasLinhas(velho))
                QVERIFY2(
                    mais(tela, velho, false) > 160,
                    qPrintable(QStringLiteral("%1° at %2: dark where it was").arg(angulo).arg(t)));
        }
    }
}

QTEST_MAIN(TesteOrigem)
#include "tst_origin.moc"
