// The drawing primitives against Qt's own drawing: the line writer's pixels, one pixel wide and
// wider, a recorded drawing written again, and a smoothed drawing kept over a picture.
#include "carimbo.h"
#include "retoque.h"
#include "tracado.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <qdrawutil.h>

#include <functional>

class TesteDesenho : public QObject
{
    Q_OBJECT

private slots:
    void pixelsDoQt_data();
    void pixelsDoQt();
    void linhasLargasComoAsDoQt_data();
    void linhasLargasComoAsDoQt();
    void pontaForaDaImagemFicaParaOQt();
    void carimboComoODesenho_data();
    void carimboComoODesenho();
    void retoqueDevolveODesenho();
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
        const double x2 = std::clamp(x1 + gerador.bounded(-largura, largura + 1), 0.0, 119.0);
        const double y2 =
            vez % 50 == 0 ? y1 : std::clamp(y1 + gerador.bounded(altura) - altura / 2, 0.0, 119.0);
        const QLineF linha(x1, y1, x2, y2);
        nossa.fill(Qt::white);
        doQt.fill(Qt::white);
        QVERIFY(Tracado(nossa, recorte, azul).segmento(linha));
        QPainter p(&doQt);
        p.setClipRect(recorte);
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

void TesteDesenho::pontaForaDaImagemFicaParaOQt()
{
    QImage imagem(40, 40, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const QImage antes = imagem;
    Tracado tracado(imagem, imagem.rect(), Qt::blue);
    QVERIFY(!tracado.segmento(QLineF(10, 10, 11, -5)));
    QVERIFY(!tracado.segmento(QLineF(10, 10, 40, 10)));
    QCOMPARE(imagem, antes);
}

using Desenho = std::function<void(QPainter &)>;
Q_DECLARE_METATYPE(Desenho)

void TesteDesenho::carimboComoODesenho_data()
{
    QTest::addColumn<Desenho>("desenho");
    QTest::addColumn<bool>("opaco");

    const auto pontilhada = [](qreal largura) {
        return [largura](QPainter &p) {
            p.setPen(QPen(Qt::gray, largura, Qt::DotLine));
            p.drawLine(QLine(10, 50, 10, 3));
            p.drawLine(QLine(4, 20, 57, 20));
        };
    };
    const auto relevo = [](int largura) {
        return [largura](QPainter &p) {
            qDrawShadePanel(&p, QRect(2, 3, 50, 40), QPalette(Qt::lightGray), false, largura);
        };
    };
    QTest::newRow("dotted, one pixel") << Desenho(pontilhada(0)) << true;
    QTest::newRow("dotted, three pixels") << Desenho(pontilhada(3)) << true;
    QTest::newRow("bevel of one") << Desenho(relevo(1)) << true;
    QTest::newRow("bevel of three") << Desenho(relevo(3)) << true;
    QTest::newRow("antialiased") << Desenho([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(5, 5, 30, 30);
    }) << false;
}

// Written at an offset over a background, the recording gives what Qt draws there.
void TesteDesenho::carimboComoODesenho()
{
    QFETCH(Desenho, desenho);
    QFETCH(bool, opaco);
    const Carimbo carimbo(QSize(60, 60), desenho);
    QCOMPARE(carimbo.opaco(), opaco);
    if (!opaco)
        return;
    const QPoint deslocamento(17, 9);
    QImage nossa(100, 100, QImage::Format_RGB32);
    nossa.fill(Qt::white);
    QImage doQt = nossa;
    QPainter p(&nossa);
    p.setClipRect(QRect(20, 0, 100, 45));
    carimbo.aplicar(&p, deslocamento);
    p.end();
    p.begin(&doQt);
    p.setClipRect(QRect(20, 0, 100, 45));
    p.translate(deslocamento);
    desenho(p);
    p.end();
    QCOMPARE(nossa, doQt);
}

// A smoothed drawing recorded over a picture and written back over it within a clip: inside the
// clip, the area recorded and the part compared, the drawing's pixels; elsewhere, the picture's.
void TesteDesenho::retoqueDevolveODesenho()
{
    QImage antes(120, 100, QImage::Format_RGB32);
    antes.fill(QColor(240, 240, 240));
    QPainter p(&antes);
    p.fillRect(QRect(30, 0, 20, 100), QColor(0, 128, 0));
    p.end();
    QImage depois = antes;
    p.begin(&depois);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.3, 80.6), QPointF(97.1, 12.2));
    p.end();
    const QRect area(0, 0, 90, 100);
    // The picture compared with may be a part of the one written over, laid where it lies.
    const QRect parteDeAntes(10, 5, 110, 95);
    const Retoque retoque(antes.copy(parteDeAntes), parteDeAntes.topLeft(), depois, area);
    const QRect recorte(5, 20, 200, 50);
    QImage nossa = antes;
    retoque.aplicar(Tracado(nossa, recorte, Qt::black));
    int mudados = 0;
    for (int y = 0; y < nossa.height(); ++y) {
        for (int x = 0; x < nossa.width(); ++x) {
            const QPoint ponto(x, y);
            mudados += area.contains(ponto) && parteDeAntes.contains(ponto) &&
                       antes.pixel(ponto) != depois.pixel(ponto);
            const bool retocado =
                recorte.contains(ponto) && area.contains(ponto) && parteDeAntes.contains(ponto);
            const QImage &esperada = retocado ? depois : antes;
            QVERIFY2(nossa.pixel(ponto) == esperada.pixel(ponto),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    // Only the pixels the drawing changed are kept.
    QVERIFY(mudados > 100);
    QCOMPARE(retoque.pixels(), mudados);
}

QTEST_MAIN(TesteDesenho)
#include "tst_drawing.moc"
