// For the colour-blind student: with "Cores para daltônicos" on, the three functions' colours as
// drawn stay apart under simulated colour deficiencies, and names that need no colour say which
// chart and which bar is which; off, the window is the design's.
#include "grafico.h"
#include "janelaDeTeste.h"
#include "unPrincipal.h"

#include <QAction>
#include <QLineEdit>

#include <array>
#include <cmath>

namespace {

using Matriz = std::array<std::array<double, 3>, 3>;

double linear(int canal)
{
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int emSrgb(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    return static_cast<int>(
        std::lround(255 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055)));
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
QColor simulada(QColor cor, const Matriz &m)
{
    const double rgb[] = {linear(cor.red()), linear(cor.green()), linear(cor.blue())};
    int canais[3];
    for (int i = 0; i < 3; ++i)
        canais[i] = emSrgb(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2]);
    return {canais[0], canais[1], canais[2]};
}

// CIE L*a*b* under D65.
std::array<double, 3> lab(QColor cor)
{
    const double r = linear(cor.red()), g = linear(cor.green()), b = linear(cor.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE(QColor a, QColor b)
{
    const auto la = lab(a);
    const auto lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

double saturacao(QColor c)
{
    return c.hsvSaturationF() * c.valueF();
}

} // namespace

Q_DECLARE_METATYPE(Matriz)

class TesteCores : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void simulacaoSeparaAsFuncoes_data();
    void simulacaoSeparaAsFuncoes();
    void seisRazoesSeparadas_data();
    void seisRazoesSeparadas();
    void nomesSemCor_data();
    void nomesSemCor();
    void descricoesDizemACor();
    void desligadaVoltaAoDesenho();

private:
    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    // Ending at `angulo`, with 40 points before it in the charts.
    void mostrar(int angulo)
    {
        controle<QLineEdit>("Edit1")->setText(QStringLiteral("1"));
        controle<QLineEdit>("Edit3")->setText(QString::number(angulo - 40));
        janela->Button4Click();
        for (int i = 0; i < 40; ++i)
            janela->Timer1Timer();
        QCoreApplication::processEvents();
    }
    // The most coloured pixel's colour within `area` of the window's image: a bar's fill, a
    // readout's ink, a chart's line.
    static QColor maisColorida(const QImage &img, const QRect &area)
    {
        QColor melhor(Qt::gray);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (saturacao(c) > saturacao(melhor))
                    melhor = c;
            }
        }
        return melhor;
    }
    // Rows of a widget's grab where a pixel's grey stands 48 levels off the background's.
    static int tintaEmCinza(QWidget *w)
    {
        const QImage img = w->grab().toImage();
        const int fundo = qGray(w->palette().color(QPalette::Window).rgb());
        int primeira = -1;
        int ultima = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (std::abs(qGray(img.pixel(x, y)) - fundo) >= 48) {
                    primeira = primeira < 0 ? y : primeira;
                    ultima = y;
                    break;
                }
            }
        }
        return primeira < 0 ? 0 : ultima - primeira + 1;
    }
    QRect naJanela(const char *nome) const
    {
        const QWidget *w = controle<QWidget>(nome);
        return QRect(w->mapTo(janela.get(), QPoint()), w->size());
    }
};

void TesteCores::simulacaoSeparaAsFuncoes_data()
{
    QTest::addColumn<Matriz>("matriz");
    QTest::newRow("protanopia") << Matriz{{{0.152286, 1.052583, -0.204868},
                                           {0.114503, 0.786281, 0.099216},
                                           {-0.003882, -0.048116, 1.051998}}};
    QTest::newRow("deuteranopia") << Matriz{{{0.367322, 0.860646, -0.227968},
                                             {0.280085, 0.672501, 0.047413},
                                             {-0.011820, 0.042940, 0.968881}}};
    QTest::newRow("tritanopia") << Matriz{{{1.255528, -0.076749, -0.178779},
                                           {-0.078411, 0.930809, 0.147602},
                                           {0.004733, 0.691367, 0.303900}}};
}

// The bars, the readouts and the charts' lines, each function's colour taken from the drawn
// pixels: under each deficiency every two functions stay CIE76 ΔE 40 apart, and each colour
// keeps 3 to 1 against the window.
void TesteCores::simulacaoSeparaAsFuncoes()
{
    QFETCH(Matriz, matriz);
    acao("acaoDaltonicos")->setChecked(true);
    mostrar(30);
    const QImage img = janela->grab().toImage();
    const QColor fundo = janela->palette().color(QPalette::Window);
    const struct
    {
        const char *coisa;
        const char *nomes[3];
    } coisas[] = {{"bars", {"r_cos", "r_sen", "r_tan"}},
                  {"readouts", {"Label2", "Label3", "Label8"}},
                  {"lines", {"Chart3", "Chart2", "Chart1"}}};
    for (const auto &coisa : coisas) {
        QColor cores[3];
        for (int i = 0; i < 3; ++i) {
            // A bar's fill at its middle, where no other bar crosses it at 30 degrees.
            const QRect area = naJanela(coisa.nomes[i]) & img.rect();
            cores[i] = coisa.coisa == QLatin1String("bars") ? img.pixelColor(area.center())
                                                            : maisColorida(img, area);
            const double l = 0.2126 * linear(cores[i].red()) + 0.7152 * linear(cores[i].green()) +
                             0.0722 * linear(cores[i].blue());
            const double lf = 0.2126 * linear(fundo.red()) + 0.7152 * linear(fundo.green()) +
                              0.0722 * linear(fundo.blue());
            QVERIFY2(
                (lf + 0.05) / (l + 0.05) >= 3,
                qPrintable(
                    QStringLiteral("%1 %2: %3").arg(coisa.coisa, coisa.nomes[i], cores[i].name())));
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                const double d = deltaE(simulada(cores[i], matriz), simulada(cores[j], matriz));
                QVERIFY2(d >= 40, qPrintable(QStringLiteral("%1: %2 and %3, ΔE %4")
                                                 .arg(coisa.coisa, cores[i].name(), cores[j].name())
                                                 .arg(d)));
            }
        }
    }
}

void TesteCores::seisRazoesSeparadas_data()
{
    simulacaoSeparaAsFuncoes_data();
}

// With the six ratios, their six readouts' ink, as drawn: under each deficiency every two stay
// CIE76 ΔE 28 apart, and each keeps 3 to 1 against the window. Their segments are also named.
void TesteCores::seisRazoesSeparadas()
{
    QFETCH(Matriz, matriz);
    acao("acaoDaltonicos")->setChecked(true);
    acao("acaoSeisRazoes")->setChecked(true);
    mostrar(30);
    const QImage img = janela->grab().toImage();
    const QColor fundo = janela->palette().color(QPalette::Window);
    const char *nomes[] = {"Label2",
                           "Label3",
                           "Label8",
                           "LeituraDaSecante",
                           "LeituraDaCossecante",
                           "LeituraDaCotangente"};
    QColor cores[6];
    for (int i = 0; i < 6; ++i) {
        cores[i] = maisColorida(img, naJanela(nomes[i]) & img.rect());
        const auto luminancia = [](QColor c) {
            return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) +
                   0.0722 * linear(c.blue());
        };
        QVERIFY2((luminancia(fundo) + 0.05) / (luminancia(cores[i]) + 0.05) >= 3,
                 qPrintable(QStringLiteral("%1: %2").arg(nomes[i], cores[i].name())));
    }
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            const double d = deltaE(simulada(cores[i], matriz), simulada(cores[j], matriz));
            QVERIFY2(d >= 28, qPrintable(QStringLiteral("%1 and %2, ΔE %3")
                                             .arg(cores[i].name(), cores[j].name())
                                             .arg(d)));
        }
    }
}

void TesteCores::nomesSemCor_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("angulo");
    for (const double escala : {1.0, 1.75, 2.0}) {
        for (const int angulo : {30, 150, 225, 300, 80, 5})
            QTest::addRow("%.2fx, %d°", escala, angulo) << escala << angulo;
    }
}

// In greyscale the colours are alike: each chart names its function above its plot, each bar
// beside it, legibly, and no name covers a bar, an axis or another name.
void TesteCores::nomesSemCor()
{
    QFETCH(double, escala);
    QFETCH(int, angulo);
    janela->resize(janela->size() * escala);
    acao("acaoDaltonicos")->setChecked(true);
    mostrar(angulo);
    for (const char *nome : {"Chart1", "Chart2", "Chart3"}) {
        auto *g = controle<Grafico>(nome);
        const auto *titulo = qobject_cast<QCPTextElement *>(g->plotLayout()->element(0, 0));
        QVERIFY2(titulo, nome);
        const QStringList esperados{"tan θ", "sen θ", "cos θ"};
        QCOMPARE(titulo->text(), esperados[QByteArray(nome).back() - '1']);
        // Above the plot, so that it covers none of its points.
        QVERIFY(titulo->outerRect().bottom() < g->axisRect()->rect().top());
        QVERIFY(titulo->font().pixelSize() >= 11 * escala * 0.9 ||
                QFontInfo(titulo->font()).pixelSize() >= 11 * escala * 0.9);
    }
    const QRect centro(naJanela("Circulo").topLeft() +
                           QPoint(static_cast<int>(217 * escala), static_cast<int>(217 * escala)),
                       QSize(static_cast<int>(6 * escala), static_cast<int>(6 * escala)));
    QList<QRect> ocupados;
    for (const char *nome : {"NomeDoCosseno", "NomeDoSeno", "NomeDaTangente"}) {
        auto *rotulo = controle<QLabel>(nome);
        if (!rotulo->isVisible())
            continue;
        // Its lower-case letters whole, as a photocopy shows them.
        QVERIFY2(tintaEmCinza(rotulo) >= rotulo->fontMetrics().xHeight() - 1, nome);
        const QRect lugar = naJanela(nome);
        for (const char *barra : {"r_cos", "r_sen", "r_tan"})
            QVERIFY2(!lugar.intersects(naJanela(barra)),
                     qPrintable(QStringLiteral("%1 over %2").arg(nome, barra)));
        QVERIFY2(!lugar.intersects(centro), nome);
        for (const QRect &outro : ocupados)
            QVERIFY2(!lugar.intersects(outro), nome);
        ocupados << lugar;
    }
    QVERIFY(ocupados.size() >= 2);
}

// What a screen reader hears of the tangent's bar and chart names the colour they have; the
// cursor's words against the angle stay.
void TesteCores::descricoesDizemACor()
{
    acao("acaoGraficosDoAngulo")->setChecked(true);
    mostrar(30);
    for (const bool ligada : {true, false}) {
        acao("acaoDaltonicos")->setChecked(ligada);
        QCOMPARE(controle<QWidget>("r_tan")->accessibleDescription(),
                 ligada ? "Roxa, sobre a reta tangente ao círculo no lado direito"
                        : "Verde, sobre a reta tangente ao círculo no lado direito");
        QCOMPARE(controle<QWidget>("Chart1")->accessibleDescription(),
                 QStringLiteral("A tangente de cada ângulo mostrado, em ") +
                     (ligada ? "roxo" : "verde") +
                     ", em função do ângulo; cursor em 30 graus ou 0,52 radianos");
        QCOMPARE(controle<QWidget>("Label8")->accessibleName(), "Tangente: " + rotulo("Label8"));
    }
}

// Off again, the window is the one that never had it on.
void TesteCores::desligadaVoltaAoDesenho()
{
    mostrar(30);
    const QImage nunca = janela->grab().toImage();
    acao("acaoDaltonicos")->setChecked(true);
    QCoreApplication::processEvents();
    QVERIFY(janela->grab().toImage() != nunca);
    acao("acaoDaltonicos")->setChecked(false);
    QCoreApplication::processEvents();
    QCOMPARE(janela->grab().toImage(), nunca);
}

QTEST_MAIN(TesteCores)
#include "tst_colours.moc"
