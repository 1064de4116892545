// The line writer against Qt's own drawing: its pixels, one pixel wide and wider.
#include "contraste.h"
#include "repasse.h"
#include "tracado.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

class TesteDesenho : public QObject
{
    Q_OBJECT

private slots:
    void pixelsDoQt_data();
    void pixelsDoQt();
    void linhasLargasComoAsDoQt_data();
    void linhasLargasComoAsDoQt();
    void faixaComoADoQt_data();
    void faixaComoADoQt();
    void pontaForaDaImagemFicaParaOQt();
    void contrasteNaMedida_data();
    void contrasteNaMedida();
    void repasseCortaComoOQt_data();
    void repasseCortaComoOQt();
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
    QTest::addColumn<double>("largura");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("altura");
    QTest::addColumn<bool>("pelasBordas");
    QTest::newRow("2 pixels, neighbouring columns") << 2.0 << 1 << 100.0 << false;
    QTest::newRow("2 pixels, upright and level") << 2.0 << 0 << 100.0 << false;
    QTest::newRow("2 pixels, short") << 2.0 << 3 << 3.0 << false;
    QTest::newRow("2 pixels, any way") << 2.0 << 80 << 100.0 << false;
    QTest::newRow("3 pixels, any way") << 3.0 << 60 << 100.0 << false;
    QTest::newRow("4 pixels, neighbouring columns") << 4.0 << 1 << 60.0 << false;
    QTest::newRow("2 pixels, upright across the clip") << 2.0 << 0 << 400.0 << true;
    QTest::newRow("4 pixels, upright across the clip") << 4.0 << 0 << 400.0 << true;
}

// Random wide segments on whole columns and on quarter pixels, each drawn alone; those the
// writer leaves to the engine, whose ends lie beyond the clip, must have written nothing. Across
// the clip, the lines start anywhere in the image and may end far beyond it.
void TesteDesenho::linhasLargasComoAsDoQt()
{
    QFETCH(double, largura);
    QFETCH(int, dx);
    QFETCH(double, altura);
    QFETCH(bool, pelasBordas);
    const QColor azul(0, 0, 255);
    const QRect recorte(5, 5, 110, 110);
    QImage nossa(120, 120, QImage::Format_RGB32);
    QImage doQt(nossa.size(), nossa.format());
    QRandomGenerator gerador(7);
    int escritas = 0;
    for (int vez = 0; vez < 3000; ++vez) {
        const double x1 = pelasBordas ? gerador.bounded(120) + (vez % 10 == 0 ? 0.25 : 0.0)
                                      : 10 + gerador.bounded(100) + gerador.bounded(4) / 4.0;
        const double y1 = pelasBordas ? gerador.bounded(120.0) : 10 + gerador.bounded(100.0);
        const double x2 = std::clamp(x1 + gerador.bounded(-dx, dx + 1), 0.0, 119.0);
        double y2 =
            vez % 50 == 0 ? y1 : std::clamp(y1 + gerador.bounded(altura) - altura / 2, 0.0, 119.0);
        if (pelasBordas && vez % 50 != 0)
            y2 = vez % 7 == 0 ? (vez % 2 ? 1e6 : -1e6) : y1 + gerador.bounded(altura) - altura / 2;
        const QLineF linha(x1, y1, x2, y2);
        const QPen caneta(azul, largura);
        QVERIFY(Tracado::escreveLargoCom(caneta));
        nossa.fill(Qt::white);
        doQt.fill(Qt::white);
        if (Tracado(nossa, recorte, azul).segmentoLargo(linha, largura)) {
            ++escritas;
        } else {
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
    QVERIFY2(escritas > 1000, qPrintable(QString::number(escritas)));
}

void TesteDesenho::faixaComoADoQt_data()
{
    QTest::addColumn<double>("largura");
    QTest::addColumn<double>("altura");
    QTest::newRow("2 pixels, short runs") << 2.0 << 10.0;
    QTest::newRow("2 pixels, a band across the clip") << 2.0 << 300.0;
    QTest::newRow("4 pixels, a band across the clip") << 4.0 << 300.0;
}

// A chart's band: runs up and down in every column, one or a few a column, joined from one
// column to the next, drawn together. What the writer leaves is then drawn by the engine on its
// image, as a chart does.
void TesteDesenho::faixaComoADoQt()
{
    QFETCH(double, largura);
    QFETCH(double, altura);
    const QColor azul(0, 0, 255);
    const QRect recorte(5, 5, 110, 110);
    QRandomGenerator gerador(11);
    for (int vez = 0; vez < 40; ++vez) {
        QVector<QLineF> linhas;
        QPointF anterior;
        for (int x = 0; x < 120; ++x) {
            for (int corrida = gerador.bounded(1, 4); corrida > 0; --corrida) {
                const double de = 60 + gerador.bounded(altura) - altura / 2;
                const double ate = vez % 4 == 0 ? de : 60 + gerador.bounded(altura) - altura / 2;
                linhas.append(QLineF(x, de, x, ate));
            }
            const QPointF primeiro(x, linhas.back().y1());
            if (x > 0)
                linhas.append(QLineF(anterior, primeiro));
            anterior = QPointF(x, linhas.back().y2());
        }
        const QVector<QLineF> todas = linhas;
        QImage nossa(120, 120, QImage::Format_RGB32);
        nossa.fill(Qt::white);
        QImage doQt = nossa;
        Tracado(nossa, recorte, azul).segmentosLargos(linhas, largura);
        const QPen caneta(azul, largura);
        QPainter p(&nossa);
        p.setClipRect(recorte);
        p.setPen(caneta);
        p.drawLines(linhas);
        p.end();
        p.begin(&doQt);
        p.setClipRect(recorte);
        p.setPen(caneta);
        p.drawLines(todas);
        p.end();
        QCOMPARE(nossa, doQt);
    }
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

void TesteDesenho::contrasteNaMedida_data()
{
    QTest::addColumn<QColor>("cor");
    QTest::addColumn<QColor>("outra");
    QTest::newRow("blue on the window") << QColor(0, 0, 255) << QColor(239, 239, 239);
    QTest::newRow("red on the window") << QColor(255, 0, 0) << QColor(239, 239, 239);
    QTest::newRow("green on white") << QColor(0, 128, 0) << QColor(Qt::white);
    QTest::newRow("purple on the window") << QColor(170, 51, 119) << QColor(239, 239, 239);
}

// WCAG's figures, and a colour moved only as far as the contrast asks: lightened to just 3 to
// 1, darkened to just 1.5 to 1 against a lighter one, and left alone where it has that already.
void TesteDesenho::contrasteNaMedida()
{
    QFETCH(QColor, cor);
    QFETCH(QColor, outra);
    QCOMPARE(contraste(Qt::black, Qt::white), 21.0);
    QVERIFY(std::abs(contraste(QColor(0, 0, 255), QColor(239, 239, 239)) - 7.47) < 0.01);
    const QColor clara = clareadaAte(cor, outra, 3);
    QVERIFY2(contraste(clara, outra) >= 3 && contraste(clara, outra) < 3.1,
             qPrintable(clara.name()));
    const QColor escura = escurecidaAte(clara, cor.lighter(140), 1.5);
    QVERIFY2(contraste(escura, cor.lighter(140)) >= 1.5, qPrintable(escura.name()));
    const QColor aindaMais = escurecidaAte(clara, clara, 1.5);
    QVERIFY2(contraste(aindaMais, clara) >= 1.5 && contraste(aindaMais, clara) < 1.6,
             qPrintable(aindaMais.name()));
    QCOMPARE(escurecidaAte(Qt::black, Qt::white, 1.5), QColor(Qt::black));
    QCOMPARE(clareadaAte(QColor(200, 200, 200), Qt::white, 3), QColor(200, 200, 200));
}

void TesteDesenho::repasseCortaComoOQt_data()
{
    QTest::addColumn<QRect>("corte");
    QTest::newRow("the left and top edges") << QRect(25, 18, 80, 80);
    QTest::newRow("the right and bottom edges") << QRect(0, 0, 47, 39);
    QTest::newRow("all round") << QRect(23, 21, 17, 11);
    QTest::newRow("the second picture's left and top") << QRect(70, 15, 60, 50);
}

// Through a Repasse, whose device may keep no clip, what a clip rectangle cuts of lines, a
// polyline, rectangles and pictures is cut as Qt's own clip cuts it.
void TesteDesenho::repasseCortaComoOQt()
{
    QFETCH(QRect, corte);
    QImage figura(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < figura.height(); ++y) {
        for (int x = 0; x < figura.width(); ++x)
            figura.setPixel(x, y, qRgb(x * 6, y * 8, 128));
    }
    const auto desenhar = [&](QPaintDevice *onde) {
        QPainter p(onde);
        p.setClipRect(corte);
        p.drawImage(QRectF(10, 10, 40, 30), figura);
        p.drawPixmap(QRectF(60, 10, 40, 30), QPixmap::fromImage(figura), QRectF(0, 0, 40, 30));
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(QLineF(0, 5, 120, 70));
        p.drawPolyline(QPolygonF{{5, 90}, {50, 20}, {90, 95}, {115, 2}});
        p.fillRect(QRectF(30, 30, 60, 8), Qt::blue);
    };
    QImage doQt(120, 100, QImage::Format_RGB32);
    doQt.fill(Qt::white);
    desenhar(&doQt);
    QImage repassada(120, 100, QImage::Format_RGB32);
    repassada.fill(Qt::white);
    Repasse repasse(&repassada);
    desenhar(&repasse);
    // A line cut where it meets the clip is drawn from there: its pixels may step a pixel
    // apart from the whole line's. Pictures and fills are cut to the pixel.
    const auto perto = [](const QImage &img, int x, int y, QRgb cor) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) == cor)
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < doQt.height(); ++y) {
        for (int x = 0; x < doQt.width(); ++x) {
            const QRgb a = repassada.pixel(x, y);
            const QRgb b = doQt.pixel(x, y);
            const bool deLinha = a == qRgb(255, 0, 0) || b == qRgb(255, 0, 0);
            QVERIFY2(a == b || (deLinha && perto(doQt, x, y, a) && perto(repassada, x, y, b)),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TesteDesenho)
#include "tst_drawing.moc"
