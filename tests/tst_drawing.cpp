// The line writer against Qt's own drawing: its pixels, one pixel wide and wider.
#include "tracado.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

// Draws each segment twice on white images of equal size and format, once with Tracado and once
// with QPainter, and requires the two images to be identical. The data slots set how far a segment
// may reach and where it is clipped; the test slots of the same name fetch those columns and draw
// 3000 segments per row. Generators with fixed seeds repeat the same segments on each run, so a
// reported pair of ends can be reproduced. The last slot checks that a refused segment leaves the
// image untouched.
class TesteDesenho : public QObject
{
    Q_OBJECT

private slots:
    void pixelsDoQt_data();
    void pixelsDoQt();
    void linhasLargasComoAsDoQt_data();
    void linhasLargasComoAsDoQt();
    void pontaForaDaImagemFicaParaOQt();
};

void TesteDesenho::pixelsDoQt_data()
{
    QTest::addColumn<int>("largura");
    QTest::addColumn<double>("altura");
    QTest::addColumn<QRect>("recorte");

    const QRect tudo(0, 0, 120, 120);
    QTest::newRow("between neighbouring columns") << 1 << 100.0 << tudo;
    QTest::newRow("within one column") << 0 << 100.0 << tudo;
    QTest::newRow("within a pixel or two") << 1 << 2.0 << tudo;
    QTest::newRow("long lines any way") << 80 << 100.0 << tudo;
    // Starts span 10 to 109.75 across and the clip covers 30 to 89, so segments may cross its
    // edges or miss it.
    QTest::newRow("clipped") << 40 << 100.0 << QRect(30, 30, 60, 60);
}

// Random segments on whole columns and on quarter pixels, as a chart's are, each drawn alone.
void TesteDesenho::pixelsDoQt()
{
    QFETCH(int, largura);
    QFETCH(double, altura);
    QFETCH(QRect, recorte);
    const QColor azul(0, 0, 255);
    QImage nossa(120, 120, QImage::Format_RGB32);
    QImage doQt(nossa.size(), nossa.format());
    QRandomGenerator gerador(5);
    for (int vez = 0; vez < 3000; ++vez) {
        const double x1 = 10 + gerador.bounded(100) + gerador.bounded(4) / 4.0;
        const double y1 = 10 + gerador.bounded(100.0);
        // The upper bound is exclusive, hence the + 1: a largura of 1 gives -1, 0 or 1, and 0
        // keeps the segment upright. Clamping to 119 keeps the end on the image.
        const double x2 = std::clamp(x1 + gerador.bounded(-largura, largura + 1), 0.0, 119.0);
        // Every fiftieth segment is exactly level, which random heights would hardly ever give;
        // the others move up or down by at most half of altura.
        const double y2 =
            vez % 50 == 0 ? y1 : std::clamp(y1 + gerador.bounded(altura) - altura / 2, 0.0, 119.0);
        const QLineF linha(x1, y1, x2, y2);
        nossa.fill(Qt::white);
        doQt.fill(Qt::white);
        QVERIFY(Tracado(nossa, recorte, azul).segmento(linha));
        QPainter p(&doQt);
        p.setClipRect(recorte);
        // Width 0 makes a cosmetic pen, one pixel wide under any transform.
        p.setPen(QPen(azul, 0));
        p.drawLine(linha);
        p.end();
        if (nossa != doQt)
            QFAIL(
                qPrintable(QStringLiteral("(%1, %2) to (%3, %4)").arg(x1).arg(y1).arg(x2).arg(y2)));
    }
}

void TesteDesenho::linhasLargasComoAsDoQt_data()
{
    // Here largura is the pen's width; the horizontal reach is dx.
    QTest::addColumn<double>("largura");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("altura");
    QTest::newRow("2 pixels, neighbouring columns") << 2.0 << 1 << 100.0;
    QTest::newRow("2 pixels, upright and level") << 2.0 << 0 << 100.0;
    QTest::newRow("2 pixels, short") << 2.0 << 3 << 3.0;
    QTest::newRow("2 pixels, any way") << 2.0 << 80 << 100.0;
    QTest::newRow("3 pixels, any way") << 3.0 << 60 << 100.0;
    QTest::newRow("4 pixels, neighbouring columns") << 4.0 << 1 << 60.0;
}

// Random wide segments on whole columns and on quarter pixels, each drawn alone; those the
// writer leaves to the engine, whose ends lie beyond the clip, must have written nothing.
void TesteDesenho::linhasLargasComoAsDoQt()
{
    QFETCH(double, largura);
    QFETCH(int, dx);
    QFETCH(double, altura);
    const QColor azul(0, 0, 255);
    const QRect recorte(5, 5, 110, 110);
    QImage nossa(120, 120, QImage::Format_RGB32);
    QImage doQt(nossa.size(), nossa.format());
    QRandomGenerator gerador(7);
    int escritas = 0;
    for (int vez = 0; vez < 3000; ++vez) {
        const double x1 = 10 + gerador.bounded(100) + gerador.bounded(4) / 4.0;
        const double y1 = 10 + gerador.bounded(100.0);
        const double x2 = std::clamp(x1 + gerador.bounded(-dx, dx + 1), 0.0, 119.0);
        const double y2 =
            vez % 50 == 0 ? y1 : std::clamp(y1 + gerador.bounded(altura) - altura / 2, 0.0, 119.0);
        const QLineF linha(x1, y1, x2, y2);
        const QPen caneta(azul, largura);
        QVERIFY(Tracado::escreveLargoCom(caneta));
        nossa.fill(Qt::white);
        doQt.fill(Qt::white);
        if (Tracado(nossa, recorte, azul).segmentoLargo(linha, largura)) {
            ++escritas;
        } else {
            // Nothing has been painted on doQt yet, so it serves as the blank reference.
            QVERIFY(nossa == doQt);
            continue;
        }
        QPainter p(&doQt);
        p.setClipRect(recorte);
        p.setPen(caneta);
        p.drawLines(&linha, 1);
        p.end();
        if (nossa != doQt)
            QFAIL(
                qPrintable(QStringLiteral("(%1, %2) to (%3, %4)").arg(x1).arg(y1).arg(x2).arg(y2)));
    }
    // Without this count, a writer that refused every segment would pass.
    QVERIFY2(escritas > 1000, qPrintable(QString::number(escritas)));
}

void TesteDesenho::pontaForaDaImagemFicaParaOQt()
{
    QImage imagem(40, 40, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const QImage antes = imagem;
    Tracado tracado(imagem, imagem.rect(), Qt::blue);
    // Both segments start inside, so a partial drawing would show; column 40 is one past the last,
    // 39.
    QVERIFY(!tracado.segmento(QLineF(10, 10, 11, -5)));
    QVERIFY(!tracado.segmento(QLineF(10, 10, 40, 10)));
    QCOMPARE(imagem, antes);
}

QTEST_MAIN(TesteDesenho)
#include "tst_drawing.moc"
