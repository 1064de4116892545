// The charts against the angle: the bottom axis follows the angle with whole periods about it,
// marked at multiples of 90 degrees or of π/2 without labels overlapping; the function's curve,
// the recorded pieces and the cursor by pixel; and the mode off giving back the design.
#include "contraste.h"
#include "janelaDeTeste.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <cmath>
#include <numbers>

class TesteAngulo : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void eixoSegueOAngulo_data();
    void eixoSegueOAngulo();
    void rotulosNaoSeSobrepoem_data();
    void rotulosNaoSeSobrepoem();
    void marcasParaOTamanhoSemTique_data();
    void marcasParaOTamanhoSemTique();
    void marcasDepoisDeMudarComoDesdeOInicio_data();
    void marcasDepoisDeMudarComoDesdeOInicio();
    void curvaECursorNosPixels_data();
    void curvaECursorNosPixels();
    void curvaGuardadaSegueACor();
    void cursorInteiroNaVista_data();
    void cursorInteiroNaVista();
    void contrasteNoProjetor_data();
    void contrasteNoProjetor();
    void trechosQuebramNoSaltoENoPolo_data();
    void trechosQuebramNoSaltoENoPolo();
    void desligadoVoltaAoDesenho();
    void desfazerAmpliacaoVoltaASeguir();
    void cursorDitoAoLeitorDeTela();
    void caixaEmRadianos_data();
    void caixaEmRadianos();
    void caixaEsvaziaAoMudarDeModo();
    void legendaEmRadianosNaoCobreACaixa_data();
    void legendaEmRadianosNaoCobreACaixa();

private:
    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    // "Mostrar!" at `inicio` degrees, then the timer's ticks at `passo`.
    void percorrer(int inicio, int passo, int tiques)
    {
        // The step goes into Edit1 and the start into Edit3, the boxes a user would fill. Mostrar!
        // records a point of its own, so 4 ticks leave 5 points.
        controle<QLineEdit>("Edit1")->setText(QString::number(passo));
        controle<QLineEdit>("Edit3")->setText(QString::number(inicio));
        janela->Button4Click();
        // The handler is called directly, with no wait for the timer: from 380, ten ticks of 1 end
        // at 390.
        for (int i = 0; i < tiques; ++i)
            janela->Timer1Timer();
    }
    static QImage imagem(QWidget *g) { return g->grab().toImage(); }
    // Whether a pixel of that colour lies within a pixel of (x, y).
    static bool temPerto(const QImage &img, double x, double y, QColor cor)
    {
        // Searches 3 by 3 pixels, since a rounded coordinate can land one pixel beside the drawn
        // one. The colour has to match exactly, so a blended edge pixel does not count.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(static_cast<int>(std::round(x)) + dx,
                               static_cast<int>(std::round(y)) + dy);
                // Near a border some neighbours lie outside the image, and pixelColor needs a
                // point inside it, so contains is asked first.
                if (img.rect().contains(p) && img.pixelColor(p) == cor)
                    return true;
            }
        }
        return false;
    }
};

void TesteAngulo::eixoSegueOAngulo_data()
{
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("tiques");
    QTest::addColumn<bool>("radianos");
    QTest::addColumn<double>("de");
    QTest::addColumn<double>("ate");
    QTest::addColumn<QStringList>("rotulos");

    const QStringList emGraus{"-360°", "-270°", "-180°", "-90°", "0°",
                              "90°",   "180°",  "270°",  "360°"};
    QTest::newRow("no points yet") << 0 << 1 << -1 << false << -360.0 << 360.0 << emGraus;
    QTest::newRow("at 0") << 0 << 1 << 0 << false << -360.0 << 360.0 << emGraus;
    QTest::newRow("at 360") << 350 << 1 << 10 << false << -360.0 << 360.0 << emGraus;
    // Beyond the first turn, the turn the cursor is in and the one it came from.
    QTest::newRow("at 390 turning up")
        << 380 << 1 << 10 << false << 0.0 << 720.0
        << QStringList{"0°", "90°", "180°", "270°", "360°", "450°", "540°", "630°", "720°"};
    QTest::newRow("at 719 turning up")
        << 700 << 1 << 19 << false << 0.0 << 720.0
        << QStringList{"0°", "90°", "180°", "270°", "360°", "450°", "540°", "630°", "720°"};
    // A lone point is taken to turn up: -380 shows the turn below it and the one it lies in.
    QTest::newRow("at -390 turning down")
        << -380 << -1 << 10 << false << -1080.0 << -360.0
        << QStringList{"-1.080°", "-900°", "-720°", "-540°", "-360°"};
    // Shown at 410, then turned down: the view it had holds while the point stays in it.
    QTest::newRow("at 400 turning down")
        << 410 << -1 << 10 << false << 0.0 << 720.0
        << QStringList{"0°", "90°", "180°", "270°", "360°", "450°", "540°", "630°", "720°"};
    QTest::newRow("at 340 after 400, turning down")
        << 400 << -1 << 60 << false << -360.0 << 360.0
        << QStringList{"-360°", "-270°", "-180°", "-90°", "0°", "90°", "180°", "270°", "360°"};
    QTest::newRow("at -1527 turning down from -1500")
        << -1500 << -1 << 27 << false << -2160.0 << -1440.0
        << QStringList{"-2.160°", "-1.980°", "-1.800°", "-1.620°", "-1.440°"};
    QTest::newRow("at -1080 down to -1090: out of the view, the turn it came from")
        << -1075 << -1 << 15 << false << -1440.0 << -720.0
        << QStringList{"-1.440°", "-1.260°", "-1.080°", "-900°", "-720°"};
    QTest::newRow("radians at 0") << 0 << 1 << 0 << true << -360.0 << 360.0
                                  << QStringList{"−2π", "−π", "0", "π", "2π"};
    QTest::newRow("radians at 390")
        << 380 << 1 << 10 << true << 0.0 << 720.0 << QStringList{"0", "π", "2π", "3π", "4π"};
}

// Each row ends at an angle: one Mostrar! and its ticks (none: "Limpar" only).
void TesteAngulo::eixoSegueOAngulo()
{
    QFETCH(int, inicio);
    QFETCH(int, passo);
    QFETCH(int, tiques);
    QFETCH(bool, radianos);
    QFETCH(double, de);
    QFETCH(double, ate);
    QFETCH(QStringList, rotulos);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    if (tiques < 0)
        janela->Button3Click();
    else
        percorrer(inicio, passo, tiques);
    acao("acaoRadianos")->setChecked(radianos);
    for (const char *nome : {"Chart1", "Chart2", "Chart3"}) {
        Grafico *g = controle<Grafico>(nome);
        imagem(g);
        // With a few degrees more on either side, for the cursor's dot.
        QVERIFY2(g->xAxis->range().lower < de && g->xAxis->range().lower > de - 20,
                 qPrintable(QString::number(g->xAxis->range().lower)));
        QVERIFY2(g->xAxis->range().upper > ate && g->xAxis->range().upper < ate + 20,
                 qPrintable(QString::number(g->xAxis->range().upper)));
        const QList<QString> lidos = g->xAxis->tickVectorLabels();
        QCOMPARE(QStringList(lidos.begin(), lidos.end()), rotulos);
    }
}

void TesteAngulo::rotulosNaoSeSobrepoem_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<bool>("radianos");

    for (const double escala : {1.0, 1.75}) {
        const QByteArray em = QByteArray::number(escala);
        QTest::newRow("near 0, " + em) << escala << 10 << false;
        QTest::newRow("four figures, " + em) << escala << 5000 << false;
        // Five ticks from here end at 2147483005, 642 short of the largest 32-bit value: the
        // labels are long, yet the angle does not overflow.
        QTest::newRow("at the top of the range, " + em) << escala << 2147483000 << false;
        QTest::newRow("at the bottom of the range, " + em) << escala << -2147483000 << false;
        QTest::newRow("radians near 0, " + em) << escala << 10 << true;
        QTest::newRow("radians at the top, " + em) << escala << 2147483000 << true;
    }
}

// Neighbouring labels, centred on their marks, leave a space between them.
void TesteAngulo::rotulosNaoSeSobrepoem()
{
    QFETCH(double, escala);
    QFETCH(int, inicio);
    QFETCH(bool, radianos);
    janela->resize(janela->size() * escala);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(inicio, 1, 5);
    acao("acaoRadianos")->setChecked(radianos);
    Grafico *g = controle<Grafico>("Chart2");
    imagem(g);
    // Measured in the axis's own font, whatever size it has at this scale.
    const QFontMetrics medidas(g->xAxis->tickLabelFont());
    const QList<double> marcas = g->xAxis->tickVector();
    const QList<QString> rotulos = g->xAxis->tickVectorLabels();
    // With fewer than two marks the loop below would compare nothing and the test would pass
    // without a check.
    QVERIFY(marcas.size() >= 2);
    for (qsizetype i = 1; i < marcas.size(); ++i) {
        const double distancia =
            g->xAxis->coordToPixel(marcas[i]) - g->xAxis->coordToPixel(marcas[i - 1]);
        // Half of each label lies between the two marks. Labels 40 and 50 pixels wide with a blank
        // of 4 need marks at least 45 + 4 = 49 pixels apart.
        const double ocupado =
            (medidas.horizontalAdvance(rotulos[i - 1]) + medidas.horizontalAdvance(rotulos[i])) /
                2.0 +
            medidas.horizontalAdvance(QLatin1Char(' '));
        QVERIFY2(distancia >= ocupado,
                 qPrintable(rotulos[i - 1] + " and " + rotulos[i] + " overlap"));
    }
}

void TesteAngulo::marcasParaOTamanhoSemTique_data()
{
    QTest::addColumn<QSize>("antes");
    QTest::addColumn<QSize>("depois");
    QTest::addColumn<bool>("radianos");
    QTest::newRow("maximised") << QSize(792, 551) << QSize(1920, 1061) << false;
    QTest::newRow("maximised, in radians") << QSize(792, 551) << QSize(1920, 1061) << true;
    QTest::newRow("back to the design size") << QSize(1920, 1061) << QSize(792, 551) << false;
    QTest::newRow("back, in radians") << QSize(1920, 1061) << QSize(792, 551) << true;
}

// The marks are chosen for the size at the first paint after a resize or a change of mode, not
// at the next tick: a paint more chooses the same.
void TesteAngulo::marcasParaOTamanhoSemTique()
{
    QFETCH(QSize, antes);
    QFETCH(QSize, depois);
    QFETCH(bool, radianos);
    janela->resize(antes);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(400, 1, 3);
    Grafico *g = controle<Grafico>("Chart2");
    imagem(g);
    for (const bool mudarModo : {false, true}) {
        if (mudarModo)
            acao("acaoRadianos")->setChecked(radianos);
        else
            janela->resize(depois);
        imagem(g);
        const QList<double> primeira = g->xAxis->tickVector();
        imagem(g);
        QCOMPARE(primeira, g->xAxis->tickVector());
    }
}

void TesteAngulo::marcasDepoisDeMudarComoDesdeOInicio_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("opcao");
    for (const double escala : {1.0, 1.75}) {
        const QByteArray em = QByteArray::number(escala);
        for (const int inicio : {10, 5000, 2147483000, -2147483000}) {
            const QByteArray de = QByteArray::number(inicio) + ", " + em;
            QTest::newRow("radians at " + de) << escala << inicio << QStringLiteral("acaoRadianos");
            QTest::newRow("large text at " + de)
                << escala << inicio << QStringLiteral("acaoTextoGrande");
        }
    }
}

// An option that changes the labels, turned on while the view stays, gives the marks that a
// window painted first with it on gives.
void TesteAngulo::marcasDepoisDeMudarComoDesdeOInicio()
{
    QFETCH(double, escala);
    QFETCH(int, inicio);
    QFETCH(QString, opcao);
    QList<double> marcas[2];
    for (const bool desdeOInicio : {false, true}) {
        janela = std::make_unique<TForm1>();
        janela->usarSeparadores(ptBR);
        janela->resize(janela->size() * escala);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        acao("acaoGraficosDoAngulo")->setChecked(true);
        percorrer(inicio, 1, 3);
        Grafico *g = controle<Grafico>("Chart2");
        if (!desdeOInicio)
            imagem(g);
        janela->findChild<QAction *>(opcao)->setChecked(true);
        imagem(g);
        marcas[desdeOInicio] = g->xAxis->tickVector();
    }
    QCOMPARE(marcas[0], marcas[1]);
}

void TesteAngulo::curvaECursorNosPixels_data()
{
    QTest::addColumn<int>("graus");
    QTest::newRow("30 degrees") << 30;
    // The sine is 0.5 as at 30 degrees, but the window is another one, -330 to 390.
    QTest::newRow("390 degrees") << 390;
}

// Against the geometry worked out here: the sine's curve at its peaks and troughs in view, the
// cursor's line at the angle, and its mark on the curve at the sine shown.
void TesteAngulo::curvaECursorNosPixels()
{
    QFETCH(int, graus);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(graus, 1, 0);
    Grafico *g = controle<Grafico>("Chart2");
    const QImage img = imagem(g);
    // The recorded points in the series' colour; the whole curve lighter, as far as it still
    // shows (contrasteNoProjetor measures both).
    const QColor vermelho = g->serie()->pen().color();
    const QColor vermelhoClaro =
        clareadaAte(QColor(255, 0, 0), janela->palette().color(QPalette::Window), 3);
    const QColor cursor(64, 64, 64);
    const auto px = [g](double a) { return g->xAxis->coordToPixel(a); };
    const auto py = [g](double v) { return g->yAxis->coordToPixel(v); };
    int picos = 0;
    for (double a = -720; a <= 1080; a += 90) {
        if (a <= g->xAxis->range().lower || a >= g->xAxis->range().upper || std::fmod(a, 180) == 0)
            continue;
        const double seno = std::sin(a * std::numbers::pi / 180);
        QVERIFY2(temPerto(img, px(a), py(seno), vermelhoClaro), qPrintable(QString::number(a)));
        ++picos;
    }
    QCOMPARE(picos, 4);
    const QRect area = g->axisRect()->rect();
    const int x = static_cast<int>(std::round(px(graus)));
    for (const int y : {area.top() + 2, area.center().y() + 20, area.bottom() - 2})
        QCOMPARE(img.pixelColor(x, y), cursor);
    const double seno = std::sin(graus * std::numbers::pi / 180);
    QCOMPARE(img.pixelColor(x, static_cast<int>(std::round(py(seno)))), vermelho);
    QCOMPARE(img.pixelColor(x, static_cast<int>(std::round(py(seno))) - 2), vermelho);
}

// The curve kept from paint to paint follows its colour: with the colour-blind's, the screen
// shows the tangent's chart as a whole drawing of it does.
void TesteAngulo::curvaGuardadaSegueACor()
{
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(30, 1, 0);
    Grafico *g = controle<Grafico>("Chart1");
    // The second paint of the same view is the one from the kept picture.
    g->repaint();
    g->repaint();
    acao("acaoDaltonicos")->setChecked(true);
    g->repaint();
    const QRect onde(g->mapTo(janela.get(), QPoint()), g->size());
    const QImage naTela = janela->screen()
                              ->grabWindow(janela->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(naTela.copy(onde),
             janela->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(onde));
}

void TesteAngulo::cursorInteiroNaVista_data()
{
    QTest::addColumn<QString>("grafico");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("passo"); // the way it came
    QTest::addColumn<double>("escala");

    for (const double escala : {1.0, 1.75}) {
        const auto linha = [escala](const char *nome, const char *g, int angulo, int passo) {
            QTest::addRow("%s, %.2fx", nome, escala) << g << angulo << passo << escala;
        };
        linha("370 turning up", "Chart2", 370, 1);
        linha("-1527 turning down", "Chart2", -1527, -1);
        linha("90: sine at 1", "Chart2", 90, 1);
        linha("-90: sine at -1", "Chart2", -90, -1);
        linha("360: the first turn's end", "Chart2", 360, 1);
        linha("719: a turn's end", "Chart3", 719, 1);
        linha("-360 turning down", "Chart3", -360, -1);
        linha("89: the tangent above its range", "Chart1", 89, 1);
        linha("-89: the tangent below its range", "Chart1", -89, -1);
    }
}

// Wherever the point is, the cursor's line and the whole of its dot lie inside the plot, clear
// of its frame.
void TesteAngulo::cursorInteiroNaVista()
{
    QFETCH(QString, grafico);
    QFETCH(int, angulo);
    QFETCH(int, passo);
    QFETCH(double, escala);
    janela->resize(janela->size() * escala);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(angulo - 5 * passo, passo, 5);
    Grafico *g = controle<Grafico>(qPrintable(grafico));
    const QImage img = imagem(g);
    const QRect area = g->axisRect()->rect();
    const int x = static_cast<int>(std::round(g->xAxis->coordToPixel(angulo)));
    QVERIFY2(x > area.left() && x < area.right(), qPrintable(QString::number(x)));
    // The dot's fill, in the recorded points' colour, about the cursor's line.
    const QColor cor = g->serie()->pen().color();
    // Rows where it is three pixels wide or more: the recorded line, however steep, is narrower.
    QRect ponto;
    const int raio = static_cast<int>(std::ceil(4 * escala)) + 3;
    for (int y = 0; y < img.height(); ++y) {
        QRect linha;
        for (int dx = -raio; dx <= raio; ++dx) {
            if (img.rect().contains(x + dx, y) && img.pixelColor(x + dx, y) == cor)
                linha |= QRect(x + dx, y, 1, 1);
        }
        if (linha.width() >= 3)
            ponto |= linha;
    }
    QVERIFY2(ponto.isValid(), "no dot");
    // Round, not cut: about as tall as it is wide, and inside the frame.
    QVERIFY2(std::abs(ponto.width() - ponto.height()) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(ponto.width()).arg(ponto.height())));
    QVERIFY(area.adjusted(1, 1, -1, -1).contains(ponto));
}

void TesteAngulo::contrasteNoProjetor_data()
{
    QTest::addColumn<QString>("grafico");
    QTest::newRow("cosine") << "Chart3";
    QTest::newRow("sine") << "Chart2";
    QTest::newRow("tangent") << "Chart1";
}

// On a projector every line shows: the whole curve, the asymptotes and the cursor at least 3 to
// 1 against the plot's background, as drawn; the recorded points clearly darker than the curve.
void TesteAngulo::contrasteNoProjetor()
{
    QFETCH(QString, grafico);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(0, 1, 50);
    Grafico *g = controle<Grafico>(qPrintable(grafico));
    const QImage img = imagem(g);
    const QColor fundo = img.pixelColor(g->axisRect()->rect().topLeft() + QPoint(3, 3));
    const bool tangente = grafico == "Chart1";
    const auto valor = [tangente, grafico](double graus) {
        const double r = graus * std::numbers::pi / 180;
        return tangente ? std::tan(r) : grafico == "Chart3" ? std::cos(r) : std::sin(r);
    };
    // The whole curve, in the columns far from the recorded points, the cursor and the poles.
    QMap<QRgb, int> daCurva;
    const QRect area = g->axisRect()->rect();
    for (int x = area.left() + 4; x < area.right() - 4; x += 3) {
        const double graus = g->xAxis->pixelToCoord(x);
        const double v = valor(graus);
        if ((graus > -10 && graus < 60) || std::abs(v) > 15 ||
            std::abs(std::remainder(graus - 90, 180)) < 10)
            continue;
        const int y = static_cast<int>(std::round(g->yAxis->coordToPixel(v)));
        ++daCurva[img.pixel(x, y)];
    }
    QVERIFY(!daCurva.isEmpty());
    const QColor curva = QColor::fromRgb(std::max_element(daCurva.cbegin(), daCurva.cend()).key());
    QVERIFY2(contraste(curva, fundo) >= 3, qPrintable(QStringLiteral("the curve %1: %2 to 1")
                                                          .arg(curva.name())
                                                          .arg(contraste(curva, fundo))));
    // The cursor's line at the last angle shown, 50 degrees, and a recorded point well before it.
    const int cursor = static_cast<int>(std::round(g->xAxis->coordToPixel(50)));
    const QColor doCursor = img.pixelColor(cursor, area.top() + 2);
    QVERIFY2(contraste(doCursor, fundo) >= 3, qPrintable(doCursor.name()));
    const QPoint noPonto(static_cast<int>(std::round(g->xAxis->coordToPixel(15))),
                         static_cast<int>(std::round(g->yAxis->coordToPixel(valor(15)))));
    // The recorded line's darkest pixel beside the point.
    QColor ponto = fundo;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = img.pixelColor(noPonto + QPoint(dx, dy));
            if (luminancia(c) < luminancia(ponto))
                ponto = c;
        }
    }
    QVERIFY2(luminancia(ponto) < luminancia(curva) && contraste(ponto, curva) >= 1.5,
             qPrintable(ponto.name() + " over " + curva.name()));
    if (!tangente)
        return;
    // The asymptotes' dashes, at 90 and -90 degrees.
    for (const double polo : {-90.0, 90.0}) {
        const int x = static_cast<int>(std::round(g->xAxis->coordToPixel(polo)));
        QColor escura = fundo;
        for (int y = area.top() + 2; y < area.bottom() - 2; ++y) {
            if (luminancia(img.pixelColor(x, y)) < luminancia(escura))
                escura = img.pixelColor(x, y);
        }
        QVERIFY2(contraste(escura, fundo) >= 3, qPrintable(escura.name()));
    }
    // The whole curve close to its poles, where it climbs towards the plot's edges: on both
    // sides of each pole, in its colour, at the column's value.
    for (const double graus : {-95.0, -85.0, 85.0, 95.0, 265.0, 275.0}) {
        const double x = std::round(g->xAxis->coordToPixel(graus));
        const double grau = g->xAxis->pixelToCoord(x);
        const QPoint onde(static_cast<int>(x),
                          static_cast<int>(std::round(g->yAxis->coordToPixel(valor(grau)))));
        QVERIFY2(area.contains(onde), qPrintable(QString::number(graus)));
        QVERIFY2(temPerto(img, onde.x(), onde.y(), curva), qPrintable(QString::number(graus)));
    }
}

void TesteAngulo::trechosQuebramNoSaltoENoPolo_data()
{
    QTest::addColumn<QString>("grafico");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("passo");
    // The angle halfway along the segment examined: a step of 5 records 0, 5, 10, 15 and 20, and
    // 12.5 lies between 10 and 15.
    QTest::addColumn<double>("meio");
    QTest::addColumn<bool>("ligado");

    QTest::newRow("sine at a step of 5: joined") << "Chart2" << 0 << 5 << 12.5 << true;
    QTest::newRow("sine at a step of 10: joined") << "Chart2" << 0 << 10 << 15.0 << true;
    QTest::newRow("sine at a step of 15: a jump") << "Chart2" << 0 << 15 << 22.5 << false;
    QTest::newRow("tangent by a step of 1 below a pole") << "Chart1" << 80 << 1 << 82.5 << true;
    // The points are 86, 88, 90, 92 and 94, so one tick lands on the pole itself. In the next row
    // the pole falls between 88 and 92.
    QTest::newRow("tangent across a pole: a break") << "Chart1" << 86 << 2 << 90.0 << false;
    QTest::newRow("tangent across a pole by 4: a break") << "Chart1" << 80 << 4 << 90.0 << false;
}

// Zoomed close, the middle of a segment between two points is lit where they are joined only.
void TesteAngulo::trechosQuebramNoSaltoENoPolo()
{
    QFETCH(QString, grafico);
    QFETCH(int, inicio);
    QFETCH(int, passo);
    QFETCH(double, meio);
    QFETCH(bool, ligado);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(inicio, passo, 4);
    Grafico *g = controle<Grafico>(qPrintable(grafico));
    // Set after the ticks, because an axis that follows the angle would replace this range. It
    // shows five steps, with the examined segment in the middle.
    g->xAxis->setRange(meio - 2.5 * passo, meio + 2.5 * passo);
    g->yAxis->setRange(-2, 2);
    // The tangent is 28.6 at 88 degrees and -28.6 at 92, so both ends are in view and a line
    // joining them across the pole would cross the middle column.
    if (grafico == "Chart1")
        g->yAxis->setRange(-60, 60);
    const QImage img = imagem(g);
    // The sine's own curve passes here too, but in a paler red, so an exact match with the pen's
    // colour finds the recorded piece only.
    const QColor cor = g->serie()->pen().color();
    const double antes = meio - passo / 2.0;
    const double depois = meio + passo / 2.0;
    const double radianos = std::numbers::pi / 180;
    const auto valor = [&](double a) {
        return grafico == "Chart1" ? std::tan(a * radianos) : std::sin(a * radianos);
    };
    const double x = g->xAxis->coordToPixel(meio);
    // A join is a straight line, so its middle lies at the mean height of its two ends. The
    // tangent rows do not use this height.
    const double y =
        (g->yAxis->coordToPixel(valor(antes)) + g->yAxis->coordToPixel(valor(depois))) / 2;
    bool aceso = false;
    // For the tangent the whole column is searched, since a line across a pole could cut it at any
    // height. For the sine only rows within two pixels of the expected height count.
    for (int linha = 0; linha < img.height() && !aceso; ++linha) {
        if (grafico == "Chart1" || std::abs(linha - y) <= 2)
            aceso = temPerto(img, x, linha, cor);
    }
    QCOMPARE(aceso, ligado);
}

// On and off again, with ticks while it was on, the window is the one that never had it on.
void TesteAngulo::desligadoVoltaAoDesenho()
{
    percorrer(20, 1, 30);
    acao("acaoGraficosDoAngulo")->setChecked(true);
    acao("acaoRadianos")->setChecked(true);
    for (int i = 0; i < 30; ++i)
        janela->Timer1Timer();
    imagem(janela.get());
    acao("acaoGraficosDoAngulo")->setChecked(false);
    acao("acaoRadianos")->setChecked(false);
    const QImage depois = imagem(janela.get());

    TForm1 nunca;
    nunca.usarSeparadores(ptBR);
    nunca.move(janela->pos());
    nunca.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nunca));
    nunca.findChild<QLineEdit *>("Edit1")->setText("1");
    nunca.findChild<QLineEdit *>("Edit3")->setText("20");
    nunca.Button4Click();
    for (int i = 0; i < 60; ++i)
        nunca.Timer1Timer();
    // Changing the mode empties the angle's box.
    nunca.findChild<QLineEdit *>("Edit3")->clear();
    QCOMPARE(depois, imagem(&nunca));
}

// A drag up and left undoes a zoom: the axis follows the angle again.
void TesteAngulo::desfazerAmpliacaoVoltaASeguir()
{
    acao("acaoGraficosDoAngulo")->setChecked(true);
    percorrer(500, 1, 0);
    Grafico *g = controle<Grafico>("Chart3");
    const QRect area = g->axisRect()->rect();
    QTest::mousePress(g, Qt::LeftButton, {}, area.topLeft() + QPoint(10, 10));
    QTest::mouseRelease(g, Qt::LeftButton, {}, area.center());
    QVERIFY(g->ampliado());
    const QCPRange ampliada = g->xAxis->range();
    QVERIFY(ampliada.upper < 360);
    janela->Timer1Timer();
    QCOMPARE(g->xAxis->range(), ampliada);
    QTest::mousePress(g, Qt::LeftButton, {}, area.center());
    QTest::mouseRelease(g, Qt::LeftButton, {}, area.topLeft() + QPoint(10, 10));
    QVERIFY(!g->ampliado());
    // 501 is in the second turn: that and the first, with room for the cursor's dot.
    QVERIFY(g->xAxis->range().lower < 0 && g->xAxis->range().lower > -20);
    QVERIFY(g->xAxis->range().upper > 720 && g->xAxis->range().upper < 740);
}

// Where the cursor stands, in the readout's words; nothing of it after Limpar or with the mode off.
void TesteAngulo::cursorDitoAoLeitorDeTela()
{
    Grafico *g = controle<Grafico>("Chart2");
    // Read while the mode is off, so the later texts can be checked as additions to it.
    const QString desenho = g->accessibleDescription();
    acao("acaoGraficosDoAngulo")->setChecked(true);
    QCOMPARE(g->accessibleDescription(), desenho + ", em função do ângulo");
    percorrer(30, 1, 0);
    // 30 degrees are 0.5236 radians, given with two decimals and the comma of ptBR.
    QCOMPARE(g->accessibleDescription(),
             desenho + ", em função do ângulo; cursor em 30 graus ou 0,52 radianos");
    janela->Button3Click();
    QCOMPARE(g->accessibleDescription(), desenho + ", em função do ângulo");
    // Puts a cursor back, so that switching the mode off has its words to remove as well.
    percorrer(45, 1, 0);
    acao("acaoGraficosDoAngulo")->setChecked(false);
    QCOMPARE(g->accessibleDescription(), desenho);
}

void TesteAngulo::caixaEmRadianos_data()
{
    QTest::addColumn<bool>("radianos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<int>>("graus"); // none: refused

    QTest::newRow("pi/6") << true << "π/6" << std::optional<int>(30);
    QTest::newRow("pi/6 in letters") << true << "pi/6" << std::optional<int>(30);
    QTest::newRow("pi/6 and a trailing blank") << true << "π/6 " << std::optional<int>(30);
    QTest::newRow("off: a trailing blank refused") << false << "30 " << std::optional<int>();
    QTest::newRow("-3pi/4 with blanks") << true << "-3π / 4" << std::optional<int>(-135);
    QTest::newRow("3,5pi") << true << "3,5π" << std::optional<int>(630);
    QTest::newRow("decimal radians") << true << "0,5236" << std::optional<int>(30);
    QTest::newRow("a whole number is radians") << true << "1" << std::optional<int>(57);
    QTest::newRow("pi/0 refused") << true << "π/0" << std::optional<int>();
    QTest::newRow("degrees sign refused") << true << "30°" << std::optional<int>();
    QTest::newRow("off: degrees") << false << "30" << std::optional<int>(30);
    QTest::newRow("off: pi refused") << false << "π/6" << std::optional<int>();
    QTest::newRow("off: decimal refused") << false << "0,5" << std::optional<int>();
}

// What "Mostrar!" shows of a typed text; a refused one gets the message and changes nothing.
void TesteAngulo::caixaEmRadianos()
{
    QFETCH(bool, radianos);
    QFETCH(QString, texto);
    QFETCH(std::optional<int>, graus);
    percorrer(7, 1, 0);
    acao("acaoRadianos")->setChecked(radianos);
    QCOMPARE(rotulo("Label11"),
             radianos ? "Escolha um ângulo em radianos:" : "Escolha um ângulo em graus:");
    QCOMPARE(controle<QLineEdit>("Edit3")->toolTip(),
             radianos ? "Digite um ângulo em radianos, como π/6, pi/6, 2π ou 0,5236; Enter o mostra"
                      : "Digite um ângulo inteiro em graus; Enter o mostra");
    // What the program says of the readouts and the charts stays.
    QCOMPARE(controle<QWidget>("Label2")->accessibleName(), "Cosseno: " + rotulo("Label2"));
    // Every accessible text follows the mode.
    QCOMPARE(controle<QWidget>("Panel1")->accessibleDescription(),
             radianos ? "Digite um ângulo em radianos e mostre-o"
                      : "Digite um ângulo em graus e mostre-o");
    QCOMPARE(controle<QWidget>("Edit3")->accessibleName(),
             radianos ? "Ângulo em radianos" : "Ângulo em graus");
    controle<QLineEdit>("Edit3")->setText(texto);
    if (!graus) {
        const auto vista = responderProximaMensagem(Qt::Key_Return);
        janela->Button4Click();
        QCOMPARE(vista->texto, radianos ? "O valor fornecido é inválido!\nEm radianos: π/6, pi/6, "
                                          "2π, -3π/4 ou 0,5236."
                                        : "O valor fornecido é inválido!");
        QVERIFY(rotulo("Label1").startsWith("7 graus"));
        QCOMPARE(pontos("Chart3"), 1u);
        return;
    }
    janela->Button4Click();
    QVERIFY2(rotulo("Label1").startsWith(QString::number(*graus) + " graus"),
             qPrintable(rotulo("Label1")));
}

// "75" typed in degrees is not 75 radians: the box empties as the mode changes, both ways.
void TesteAngulo::caixaEsvaziaAoMudarDeModo()
{
    auto *caixa = controle<QLineEdit>("Edit3");
    for (const bool radianos : {true, false}) {
        caixa->setText(QStringLiteral("75"));
        acao("acaoRadianos")->setChecked(radianos);
        QCOMPARE(caixa->text(), QString());
    }
}

void TesteAngulo::legendaEmRadianosNaoCobreACaixa_data()
{
    QTest::addColumn<double>("escala");
    for (const double escala : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(QByteArray::number(escala)) << escala;
}

// The longer caption ends before the box, which moves right; off, the box is where it was.
void TesteAngulo::legendaEmRadianosNaoCobreACaixa()
{
    QFETCH(double, escala);
    janela->resize(janela->size() * escala);
    auto *caixa = controle<QLineEdit>("Edit3");
    // Taken after the resize, so it is the box's place at this scale.
    const QRect antes = caixa->geometry();
    acao("acaoRadianos")->setChecked(true);
    auto *legenda = controle<QLabel>("Label11");
    QVERIFY(legenda->geometry().right() < caixa->x());
    // The label is exactly as wide as its text, so the words are not cut and its right edge is
    // where they end.
    QCOMPARE(legenda->width(), legenda->fontMetrics().horizontalAdvance(legenda->text()));
    // Moving right to make room, the box must still end before the button beside it.
    QVERIFY(caixa->geometry().right() < controle<QWidget>("Button4")->x());
    acao("acaoRadianos")->setChecked(false);
    QCOMPARE(caixa->geometry(), antes);
}

QTEST_MAIN(TesteAngulo)
#include "tst_angle.moc"
