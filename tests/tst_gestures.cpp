// The charts under the mouse in the window: a left drag towards the lower right zooms into its
// rectangle and one any other way undoes the zoom; a right drag pans without opening the menu.
// Each is checked against QCustomPlot's own mapping of pixels to coordinates.
#include "janelaDeTeste.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <qcustomplot.h>

class TesteGestos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void desfazerAmpliacaoEmQualquerDirecao_data();
    void desfazerAmpliacaoEmQualquerDirecao();
    void arrastoDireitoDeslocaSemMenu_data();
    void arrastoDireitoDeslocaSemMenu();
    void arrastoCurtoNaoAmpliaEmQualquerEscala_data();
    void arrastoCurtoNaoAmpliaEmQualquerEscala();
    void copiarGraficoDoMenu_data();
    void copiarGraficoDoMenu();

private:
    QCustomPlot *grafico(const char *nome) const { return controle<QCustomPlot>(nome); }
    void tiques(int n)
    {
        for (int i = 0; i < n; ++i)
            janela->Timer1Timer();
    }
    // Pressed at `de`, moved on in a few steps with the button held, released at `para`;
    // whether a menu opened on the way, which is then closed at once rather than left to block.
    bool arrastar(QWidget *g, Qt::MouseButton botao, QPoint de, QPoint para)
    {
        bool abriuMenu = false;
        QTimer olho;
        olho.setInterval(10);
        connect(&olho, &QTimer::timeout, this, [&abriuMenu] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                abriuMenu = true;
                menu->close();
            }
        });
        olho.start();
        QTest::mousePress(g, botao, {}, de);
        for (int i = 1; i <= 4; ++i) {
            const QPoint ate = de + (para - de) * i / 4;
            QMouseEvent movimento(QEvent::MouseMove, ate, g->mapToGlobal(ate), Qt::NoButton, botao,
                                  {});
            QApplication::sendEvent(g, &movimento);
        }
        QTest::mouseRelease(g, botao, {}, para);
        QCoreApplication::processEvents();
        return abriuMenu;
    }
    static QImage imagem(QWidget *g) { return g->grab().toImage(); }
};

void TesteGestos::desfazerAmpliacaoEmQualquerDirecao_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("fator");
    QTest::addColumn<bool>("acompanhando");
    // The undoing drag from the zoomed area's centre, in parts of its width and height.
    QTest::addColumn<QPointF>("arrasto");
    for (const char *nome : {"Chart3", "Chart1"}) {
        QTest::addRow("%s, para cima e à esquerda", nome)
            << nome << 1.0 << false << QPointF(-0.3, -0.3);
        QTest::addRow("%s, para cima e à direita", nome)
            << nome << 1.0 << false << QPointF(0.3, -0.3);
        QTest::addRow("%s, para baixo e à esquerda", nome)
            << nome << 1.0 << false << QPointF(-0.3, 0.3);
    }
    QTest::newRow("1,5x, para cima e à direita") << "Chart2" << 1.5 << false << QPointF(0.3, -0.4);
    QTest::newRow("1,5x, para baixo e à esquerda")
        << "Chart2" << 1.5 << false << QPointF(-0.4, 0.3);
    QTest::newRow("acompanhando, para cima e à direita")
        << "Chart3" << 1.0 << true << QPointF(0.3, -0.3);
    QTest::newRow("acompanhando, para baixo e à esquerda")
        << "Chart3" << 1.0 << true << QPointF(-0.3, 0.3);
}

// A drag towards the lower right shows its rectangle, as QCustomPlot maps its corners; a drag up
// and right, or down and left, as up and left, gives back the whole chart as it was, pixel for
// pixel, and following the last turns it follows them again.
void TesteGestos::desfazerAmpliacaoEmQualquerDirecao()
{
    QFETCH(QString, nome);
    QFETCH(double, fator);
    QFETCH(bool, acompanhando);
    QFETCH(QPointF, arrasto);
    janela->resize(janela->size() * fator);
    controle<QAction>("acaoAcompanhar")->setChecked(acompanhando);
    tiques(acompanhando ? 800 : 100);
    QCustomPlot *g = grafico(qPrintable(nome));
    // Laid out at the new size, as it paints.
    const QImage antes = imagem(g);
    const QCPRange x0 = g->xAxis->range();
    const QCPRange y0 = g->yAxis->range();
    QCOMPARE(x0, acompanhando ? QCPRange(80, 799) : QCPRange(0, 99));
    const QRect area = g->axisRect()->rect();
    const QPoint de = area.topLeft() + QPoint(area.width() / 5, area.height() / 5);
    const QPoint ate = area.center() + QPoint(area.width() / 6, area.height() / 6);
    const QCPRange ampliadaX(g->xAxis->pixelToCoord(de.x()), g->xAxis->pixelToCoord(ate.x()));
    const QCPRange ampliadaY(g->yAxis->pixelToCoord(ate.y()), g->yAxis->pixelToCoord(de.y()));
    QVERIFY(!arrastar(g, Qt::LeftButton, de, ate));
    QCOMPARE(g->xAxis->range(), ampliadaX);
    QCOMPARE(g->yAxis->range(), ampliadaY);
    QVERIFY(imagem(g) != antes);
    // It holds while the points come.
    tiques(5);
    QCOMPARE(g->xAxis->range(), ampliadaX);

    const QPoint meio = area.center();
    const QPoint fim =
        meio + QPointF(arrasto.x() * area.width(), arrasto.y() * area.height()).toPoint();
    QVERIFY(!arrastar(g, Qt::LeftButton, meio, fim));
    QCOMPARE(g->yAxis->range(), y0);
    if (acompanhando) {
        QCOMPARE(g->xAxis->range(), QCPRange(85, 804));
        return;
    }
    QCOMPARE(g->xAxis->range(), QCPRange(0, 104));
    // Back to the five points fewer, the picture is the one before the zoom.
    janela->Button3Click();
    tiques(100);
    QCOMPARE(g->xAxis->range(), x0);
    QCOMPARE(imagem(g), antes);
}

void TesteGestos::arrastoDireitoDeslocaSemMenu_data()
{
    QTest::addColumn<double>("fator");
    QTest::addColumn<QPoint>("arrasto");
    QTest::newRow("para a esquerda") << 1.0 << QPoint(-60, 0);
    QTest::newRow("para a direita e para baixo") << 1.0 << QPoint(50, 30);
    QTest::newRow("1,75x, para cima") << 1.75 << QPoint(0, -40);
}

// What lay under the pointer's press lies under its release, as QCustomPlot maps it, and no
// menu opens: a right drag is a pan, not a click.
void TesteGestos::arrastoDireitoDeslocaSemMenu()
{
    QFETCH(double, fator);
    QFETCH(QPoint, arrasto);
    janela->resize(janela->size() * fator);
    tiques(100);
    QCustomPlot *g = grafico("Chart2");
    imagem(g);
    const QPoint de = g->axisRect()->rect().center();
    const QPointF sob(g->xAxis->pixelToCoord(de.x()), g->yAxis->pixelToCoord(de.y()));
    QVERIFY2(!arrastar(g, Qt::RightButton, de, de + arrasto), "a right drag opened a menu");
    QVERIFY(std::abs(g->xAxis->coordToPixel(sob.x()) - (de.x() + arrasto.x())) < 1e-6);
    QVERIFY(std::abs(g->yAxis->coordToPixel(sob.y()) - (de.y() + arrasto.y())) < 1e-6);
    // Held while the points come.
    const QCPRange deslocada = g->xAxis->range();
    tiques(10);
    QCOMPARE(g->xAxis->range(), deslocada);
}

void TesteGestos::arrastoCurtoNaoAmpliaEmQualquerEscala_data()
{
    QTest::addColumn<double>("fator");
    // The drag in design pixels: the window's pixels are so many times the scale.
    QTest::addColumn<QPoint>("arrasto");
    QTest::addColumn<bool>("amplia");
    for (const double fator : {1.0, 1.5, 2.0}) {
        QTest::addRow("%.1fx, 14 de altura", fator) << fator << QPoint(40, 14) << false;
        QTest::addRow("%.1fx, 14 de largura", fator) << fator << QPoint(14, 40) << false;
        QTest::addRow("%.1fx, 20 por 20", fator) << fator << QPoint(20, 20) << true;
    }
}

// A slip of the hand does not zoom: what is short at the design's size is short at any size.
void TesteGestos::arrastoCurtoNaoAmpliaEmQualquerEscala()
{
    QFETCH(double, fator);
    QFETCH(QPoint, arrasto);
    QFETCH(bool, amplia);
    janela->resize(janela->size() * fator);
    tiques(100);
    QCustomPlot *g = grafico("Chart3");
    imagem(g);
    const QPoint de = g->axisRect()->rect().center();
    QVERIFY(!arrastar(g, Qt::LeftButton, de, de + arrasto * fator));
    QCOMPARE(g->xAxis->range() != QCPRange(0, 99), amplia);
}

void TesteGestos::copiarGraficoDoMenu_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("tangente") << "Chart1";
    QTest::newRow("seno") << "Chart2";
    QTest::newRow("cosseno") << "Chart3";
}

// "Copiar gráfico" in a chart's menu copies that chart, as it shows.
void TesteGestos::copiarGraficoDoMenu()
{
    QFETCH(QString, nome);
    tiques(50);
    QCustomPlot *g = grafico(qPrintable(nome));
    QString visto;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *copiar = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text() == QStringLiteral("Copiar gráfico"))
                copiar = a;
        }
        menu->close();
        QVERIFY(copiar);
        visto = copiar->text();
        copiar->trigger();
    });
    QTest::mouseClick(g, Qt::RightButton, {}, g->axisRect()->rect().center());
    QCOMPARE(visto, "Copiar gráfico");
    // The plot, its lines and grid: the labels around it may lie a pixel apart in a copy.
    const QRect area = g->axisRect()->rect();
    const QImage copiada =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32).copy(area);
    for (const char *outro : {"Chart1", "Chart2", "Chart3"}) {
        const QImage dele = imagem(grafico(outro)).convertToFormat(QImage::Format_RGB32).copy(area);
        QCOMPARE(copiada == dele, nome == QLatin1String(outro));
    }
}

QTEST_MAIN(TesteGestos)
#include "tst_gestures.moc"
