// The lesson's options as a class sees them: the turns in the figure's corner, each quadrant's
// signs, the symmetric points and the secant's, cosecant's and cotangent's segments where
// geometry puts them, and the strip of readouts under the design, which overlaps nothing.
#include "barra.h"
#include "cores.h"
#include "escala.h"
#include "janelaDeTeste.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace {

constexpr QPoint centro(220, 220);
constexpr double raio = 200;

// Where the angle's point lies on the circle, in the window's design pixels.
QPointF pontoEm(double graus)
{
    const double r = graus * std::numbers::pi / 180;
    return QPointF(centro) + QPointF(raio * std::cos(r), -raio * std::sin(r));
}

bool temCorPerto(const QImage &img, QPoint p, QColor cor, int folga)
{
    for (int dy = -folga; dy <= folga; ++dy) {
        for (int dx = -folga; dx <= folga; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && img.pixelColor(q) == cor)
                return true;
        }
    }
    return false;
}

int contarCor(const QImage &img, const QRect &area, QColor cor)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixelColor(x, y) == cor;
    }
    return n;
}

} // namespace

class TesteAulaNaJanela : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void voltasNoCanto_data();
    void voltasNoCanto();
    void arcoDaPrimeiraDeterminacao();
    void sinaisDoQuadrante_data();
    void sinaisDoQuadrante();
    void simetricosOndeAGeometriaDiz_data();
    void simetricosOndeAGeometriaDiz();
    void angulosSimetricosUmaVez();
    void segmentosOndeAGeometriaDiz_data();
    void segmentosOndeAGeometriaDiz();
    void leiturasDasRazoes_data();
    void leiturasDasRazoes();
    void quadroNaoSobrepoeNada_data();
    void quadroNaoSobrepoeNada();
    void janelaCresceComOQuadro();
    void arredondadosJaNaLeituraMostrada();
    void quadroLigadoMostraOUltimoTique();
    void textoGrandeUmaVezEMeia_data();
    void textoGrandeUmaVezEMeia();
    void textoGrandeNaoSobrepoe_data();
    void textoGrandeNaoSobrepoe();
    void textoGrandeLevaOCantoAoQuadro();

private:
    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    void ligar(std::initializer_list<const char *> nomes)
    {
        for (const char *nome : nomes)
            acao(nome)->setChecked(true);
    }
    void mostrar(int angulo)
    {
        janela->angulo = angulo;
        janela->Timer1Timer();
        QCoreApplication::processEvents();
    }
    QRect naJanela(const QWidget *w) const
    {
        return QRect(w->mapTo(janela.get(), QPoint()), w->size());
    }
    QImage figura() const { return janela->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

void TesteAulaNaJanela::voltasNoCanto_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("radianos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("two turns") << 750 << false << "750° = 30° + 2 voltas";
    QTest::newRow("one turn back") << -30 << false << "−30° = 330° − 1 volta";
    QTest::newRow("first turn") << 30 << false << "30° (1ª determinação)";
    QTest::newRow("top of the range")
        << 2147483647 << false << "2.147.483.647° = 127° + 5.965.232 voltas";
    QTest::newRow("bottom of the range")
        << -2147483647 - 1 << false << "−2.147.483.648° = 232° − 5.965.233 voltas";
    QTest::newRow("radians, notable") << 390 << true << "13π/6 = π/6 + 2π";
    QTest::newRow("radians, not notable") << 361 << true << "361° = 1° + 1 volta";
}

// Above the exact values, which move down and stay clear of it and of the circle.
void TesteAulaNaJanela::voltasNoCanto()
{
    QFETCH(int, angulo);
    QFETCH(bool, radianos);
    QFETCH(QString, texto);
    ligar({"acaoVoltas", "acaoAngulosNotaveis"});
    acao("acaoRadianos")->setChecked(radianos);
    mostrar(angulo);
    auto *voltas = controle<QLabel>("LabelVoltas");
    QVERIFY(voltas->isVisible());
    QCOMPARE(voltas->text(), texto);
    QVERIFY(voltas->accessibleName().contains(texto));
    const QRect lugar = naJanela(voltas);
    for (const char *nome :
         {"LabelAnguloExato", "LabelCossenoExato", "LabelSenoExato", "LabelTangenteExata"}) {
        QVERIFY2(!lugar.intersects(naJanela(controle<QLabel>(nome))), nome);
    }
    // Above the circle's top, and left of the vertical axis's label, which starts at 217.
    QVERIFY2(lugar.bottom() < 20 && lugar.right() < 217,
             qPrintable(QString::number(lugar.right())));
}

// With the turns counted, the arc is the first determination's, counter-clockwise: at -30 the
// arc runs through 180 degrees, not the clockwise 30.
void TesteAulaNaJanela::arcoDaPrimeiraDeterminacao()
{
    ligar({"acaoAngulosNotaveis"});
    mostrar(-30);
    const QColor arco = Figura::corDoArco;
    // On the arc's circle, 30 pixels out, halfway from the vertical axis to the horizontal one.
    const QPoint aEsquerda = (QPointF(centro) + (pontoEm(135) - QPointF(centro)) * 0.15).toPoint();
    QVERIFY(!temCorPerto(figura(), aEsquerda, arco, 2));
    ligar({"acaoVoltas"});
    QVERIFY(temCorPerto(figura(), aEsquerda, arco, 2));
}

void TesteAulaNaJanela::sinaisDoQuadrante_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("quadrante");
    QTest::addColumn<QString>("texto");
    QTest::newRow("150 degrees") << 150 << 2 << "2º quadrante";
    QTest::newRow("-100 degrees") << -100 << 3 << "3º quadrante";
    QTest::newRow("90 degrees") << 90 << 0 << "sobre o eixo dos senos";
    QTest::newRow("540 degrees") << 540 << 0 << "sobre o eixo dos cossenos";
}

// Each quadrant's signs inside it, faint; the point's quadrant's marked, and named in the strip.
void TesteAulaNaJanela::sinaisDoQuadrante()
{
    QFETCH(int, angulo);
    QFETCH(int, quadrante);
    QFETCH(QString, texto);
    ligar({"acaoQuadrante"});
    mostrar(angulo);
    const QRect disco(centro - QPoint(200, 200), QSize(400, 400));
    for (int q = 1; q <= 4; ++q) {
        auto *sinais = controle<QLabel>(qPrintable(QStringLiteral("SinaisDoQuadrante%1").arg(q)));
        QVERIFY(sinais->isVisible());
        const QPoint meio = naJanela(sinais).center() - centro;
        // In its own quadrant: right of the centre in the 1st and 4th, above it in the 1st and 2nd.
        QCOMPARE(meio.x() > 0, q == 1 || q == 4);
        QCOMPARE(meio.y() < 0, q == 1 || q == 2);
        QVERIFY(disco.contains(naJanela(sinais)));
        const QColor tinta = sinais->palette().color(QPalette::WindowText);
        QCOMPARE(tinta == QColor(Qt::black), q == quadrante);
    }
    auto *quadro = controle<QLabel>("LabelQuadrante");
    QVERIFY(quadro->isVisible());
    QCOMPARE(quadro->text(), texto);
    QVERIFY(quadro->accessibleName().contains(texto));
}

void TesteAulaNaJanela::simetricosOndeAGeometriaDiz_data()
{
    QTest::addColumn<int>("angulo");
    for (int angulo : {30, 150, 225, 300, -30, 750})
        QTest::addRow("%d degrees", angulo) << angulo;
}

// Each of π − θ, π + θ and 2π − θ marked on the circle where its own angle puts a point, with its
// angle beside it towards the centre, and a dotted line from the point to it.
void TesteAulaNaJanela::simetricosOndeAGeometriaDiz()
{
    QFETCH(int, angulo);
    ligar({"acaoSimetricos"});
    mostrar(angulo);
    const QImage img = figura();
    const QColor cinza(128, 128, 128);
    const struct
    {
        const char *nome;
        double graus;
    } simetricos[] = {{"SimetricoPeloEixoDosSenos", 180.0 - angulo},
                      {"SimetricoPeloCentro", 180.0 + angulo},
                      {"SimetricoPeloEixoDosCossenos", 360.0 - angulo}};
    const QPointF ponto = pontoEm(angulo);
    for (const auto &s : simetricos) {
        const QPointF alvo = pontoEm(s.graus);
        QVERIFY2(temCorPerto(img, alvo.toPoint(), cinza, 1), s.nome);
        // A dot on the way from the point to it, a third of the way along.
        const QPointF caminho = ponto + (alvo - ponto) / 3;
        QVERIFY2(temCorPerto(img, caminho.toPoint(), cinza, 3), s.nome);
        auto *rotulo = controle<QLabel>(s.nome);
        QVERIFY(rotulo->isVisible());
        const int naVolta = ((static_cast<int>(s.graus) % 360) + 360) % 360;
        QCOMPARE(rotulo->text(), QStringLiteral("%1°").arg(naVolta));
        const QPointF meio = QRectF(naJanela(rotulo)).center();
        QVERIFY2(QLineF(meio, alvo).length() < 60, s.nome);
        QVERIFY(QLineF(meio, QPointF(centro)).length() < raio);
    }
    QVERIFY(controle<QLabel>("LabelReducao")->isVisible());
}

// On the axes two of the three, or one and the point, are the same point: its angle once.
void TesteAulaNaJanela::angulosSimetricosUmaVez()
{
    ligar({"acaoSimetricos"});
    mostrar(90);
    QVERIFY(!controle<QLabel>("SimetricoPeloEixoDosSenos")->isVisible());
    QVERIFY(controle<QLabel>("SimetricoPeloCentro")->isVisible());
    QCOMPARE(controle<QLabel>("SimetricoPeloCentro")->text(), QStringLiteral("270°"));
    QVERIFY(!controle<QLabel>("SimetricoPeloEixoDosCossenos")->isVisible());
    QCOMPARE(rotulo("LabelReducao"),
             QStringLiteral("90° está sobre o eixo dos senos: não se reduz ao 1º quadrante"));
    acao("acaoRadianos")->setChecked(true);
    mostrar(150);
    QCOMPARE(controle<QLabel>("SimetricoPeloEixoDosSenos")->text(), QStringLiteral("π/6"));
    QCOMPARE(rotulo("LabelReducao"),
             QStringLiteral("sen 5π/6 = sen π/6; cos 5π/6 = −cos π/6; tan 5π/6 = −tan π/6"));
}

void TesteAulaNaJanela::segmentosOndeAGeometriaDiz_data()
{
    QTest::addColumn<int>("angulo");
    for (int angulo : {30, 60, 135, 150, 225, 300, 330, 0, 90, 180, 270, -45})
        QTest::addRow("%d degrees", angulo) << angulo;
}

// Worked out from the angle alone: the secant on the horizontal axis out to 1/cos, the cosecant
// on the vertical one out to 1/sen, the cotangent along the line tangent at the top out to
// cos/sen; past the figure, up to its edge. Where the bars lie over them, beyond the bars. At a
// pole nothing of its colour is drawn.
void TesteAulaNaJanela::segmentosOndeAGeometriaDiz()
{
    QFETCH(int, angulo);
    ligar({"acaoSeisRazoes"});
    mostrar(angulo);
    const QImage img = figura();
    const double r = angulo * std::numbers::pi / 180;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const bool temSecante = angulo % 180 != 90 && angulo % 180 != -90;
    const bool temCossecante = angulo % 180 != 0;
    const QRect naFigura(0, 0, 440, 440);
    const auto limitado = [](double v) { return std::clamp(v, 0.0, 439.0); };
    const auto confere = [&](bool tem, QRgb cor, QPointF de, QPointF ate, const char *qual) {
        if (!tem) {
            QCOMPARE(contarCor(img, naFigura, QColor(cor)), 0);
            return;
        }
        const QPointF fim(limitado(ate.x()), limitado(ate.y()));
        if (QLineF(de, fim).length() < 8)
            return;
        QVERIFY2(temCorPerto(img, ((de + fim) / 2).toPoint(), QColor(cor), 1), qual);
        // Nothing of it beyond its end, where the end lies in the figure.
        const QPointF alem = ate + (ate - de) / QLineF(de, ate).length() * 6;
        if (naFigura.adjusted(8, 8, -8, -8).contains(alem.toPoint()))
            QVERIFY2(!temCorPerto(img, alem.toPoint(), QColor(cor), 1), qual);
    };
    const Cores &cores = coresDoDesenho;
    const QPointF o(centro);
    confere(temSecante, cores.secante, o + QPointF(raio * c, 0),
            o + QPointF(temSecante ? raio / c : 0, 0), "secant");
    confere(temCossecante, cores.cossecante, o - QPointF(0, raio * s),
            o - QPointF(0, temCossecante ? raio / s : 0), "cosecant");
    const QPointF topo = o - QPointF(0, raio);
    confere(temCossecante, cores.cotangente, topo,
            topo + QPointF(temCossecante ? raio * c / s : 0, 0), "cotangent");
    // Each named within the figure, and not under the tangent's bar.
    const QRect figuraNaJanela = naJanela(controle<QWidget>("Circulo"));
    for (const char *nome : {"NomeDaSecante", "NomeDaCossecante", "NomeDaCotangente"}) {
        const QLabel *rotulo = controle<QLabel>(nome);
        if (!rotulo->isVisible())
            continue;
        QVERIFY2(figuraNaJanela.contains(naJanela(rotulo)), nome);
        QVERIFY2(!naJanela(rotulo).intersects(naJanela(controle<QWidget>("r_tan"))), nome);
    }
}

void TesteAulaNaJanela::leiturasDasRazoes_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("arredondados");
    QTest::addColumn<QStringList>("leituras");
    QTest::addColumn<QStringList>("exatas");
    QTest::newRow("60 degrees") << 60 << false
                                << QStringList{"2", "1,15470053837925", "0,577350269189626"}
                                << QStringList{"sec θ = 2", "cossec θ = 2√3/3", "cotg θ = √3/3"};
    QTest::newRow("90 degrees, the secant's pole")
        << 90 << false << QStringList{"indeterminação!", "1", "6,12323399573677E-17"}
        << QStringList{"sec θ não definida", "cossec θ = 1", "cotg θ = 0"};
    QTest::newRow("180 degrees, rounded")
        << 180 << true << QStringList{"-1,0000", "indeterminação!", "indeterminação!"}
        << QStringList{"sec θ = −1", "cossec θ não definida", "cotg θ não definida"};
    QTest::newRow("100 degrees, none exact")
        << 100 << true << QStringList{"-5,7588", "1,0154", "-0,1763"} << QStringList{};
}

// In the design's number form, "indeterminação!" at the poles, as a screen reader hears them; with
// the notable angles, the exact values under them.
void TesteAulaNaJanela::leiturasDasRazoes()
{
    QFETCH(int, angulo);
    QFETCH(bool, arredondados);
    QFETCH(QStringList, leituras);
    QFETCH(QStringList, exatas);
    ligar({"acaoSeisRazoes", "acaoAngulosNotaveis"});
    acao("acaoArredondados")->setChecked(arredondados);
    mostrar(angulo);
    const struct
    {
        const char *leitura;
        const char *exata;
        const char *nome;
    } razoes[] = {{"LeituraDaSecante", "SecanteExata", "Secante: "},
                  {"LeituraDaCossecante", "CossecanteExata", "Cossecante: "},
                  {"LeituraDaCotangente", "CotangenteExata", "Cotangente: "}};
    for (int i = 0; i < 3; ++i) {
        auto *leitura = controle<QLabel>(razoes[i].leitura);
        QVERIFY(leitura->isVisible());
        QCOMPARE(leitura->text(), leituras[i]);
        QCOMPARE(leitura->accessibleName(), razoes[i].nome + leituras[i]);
        auto *exata = controle<QLabel>(razoes[i].exata);
        QCOMPARE(exata->isVisible(), !exatas.isEmpty());
        if (!exatas.isEmpty())
            QCOMPARE(exata->text(), exatas[i]);
    }
}

void TesteAulaNaJanela::quadroNaoSobrepoeNada_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("radianos");
    for (double escala : {1.0, 1.3, 1.75, 2.0}) {
        QTest::addRow("%.2fx, 150", escala) << escala << 150 << false;
        QTest::addRow("%.2fx, bottom of the range", escala) << escala << -2147483647 - 1 << false;
        QTest::addRow("%.2fx, radians", escala) << escala << 150 << true;
    }
}

// Every option on: the strip lies under the whole design, within the window, and no two of
// its texts, nor any of them and another control, overlap.
void TesteAulaNaJanela::quadroNaoSobrepoeNada()
{
    QFETCH(double, escala);
    QFETCH(int, angulo);
    QFETCH(bool, radianos);
    ligar(
        {"acaoVoltas", "acaoQuadrante", "acaoSimetricos", "acaoSeisRazoes", "acaoAngulosNotaveis"});
    acao("acaoRadianos")->setChecked(radianos);
    janela->resize(QSize(792, 551 + 52) * escala);
    mostrar(angulo);
    auto *quadro = controle<QWidget>("QuadroDaAula");
    QVERIFY(quadro->isVisible());
    QVERIFY(janela->rect().contains(naJanela(quadro)));
    QList<QLabel *> textos;
    for (QLabel *r : quadro->findChildren<QLabel *>()) {
        if (r->isVisible())
            textos << r;
    }
    // The bottom of the range is no notable angle: no exact values.
    QCOMPARE(textos.size(), angulo == 150 ? 11 : 8);
    for (QLabel *t : textos) {
        QVERIFY2(naJanela(quadro).contains(naJanela(t)), qPrintable(t->objectName()));
        for (QLabel *outro : textos) {
            if (outro != t)
                QVERIFY2(!naJanela(t).intersects(naJanela(outro)),
                         qPrintable(t->objectName() + " " + outro->objectName()));
        }
    }
    for (QWidget *w : janela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != quadro && w->isVisible() && !qobject_cast<QMenu *>(w))
            QVERIFY2(!naJanela(w).intersects(naJanela(quadro)), qPrintable(w->objectName()));
    }
}

// At the design's size the window grows by the strip's rows, so that the design keeps its
// pixels, and gives them back.
void TesteAulaNaJanela::janelaCresceComOQuadro()
{
    QCOMPARE(janela->size(), QSize(792, 551));
    const QRect leitura = naJanela(controle<QLabel>("Label1"));
    ligar({"acaoSeisRazoes"});
    QCOMPARE(janela->size(), QSize(792, 551 + 20));
    ligar({"acaoAngulosNotaveis", "acaoQuadrante"});
    QCOMPARE(janela->size(), QSize(792, 551 + 52));
    QCOMPARE(naJanela(controle<QLabel>("Label1")), leitura);
    for (const char *nome : {"acaoSeisRazoes", "acaoQuadrante"})
        acao(nome)->setChecked(false);
    QCOMPARE(janela->size(), QSize(792, 551));
    QVERIFY(!controle<QWidget>("QuadroDaAula")->isVisible());
}

// The readouts shown take the form at once, and give it back.
void TesteAulaNaJanela::arredondadosJaNaLeituraMostrada()
{
    mostrar(30);
    QCOMPARE(rotulo("Label2"), QStringLiteral("0,866025403784439"));
    ligar({"acaoArredondados"});
    QCOMPARE(rotulo("Label2"), QStringLiteral("0,8660"));
    QCOMPARE(rotulo("Label3"), QStringLiteral("0,5000"));
    QCOMPARE(rotulo("Label8"), QStringLiteral("0,5774"));
    QCOMPARE(controle<QLabel>("Label2")->accessibleName(), QStringLiteral("Cosseno: 0,8660"));
    acao("acaoArredondados")->setChecked(false);
    QCOMPARE(rotulo("Label2"), QStringLiteral("0,866025403784439"));
    QCOMPARE(rotulo("Label8"), QStringLiteral("0,577350269189626"));
}

// Its rows are written only while shown: turned on after ticks with them off, they show the
// last tick's angle at once, to the eye and to a screen reader.
void TesteAulaNaJanela::quadroLigadoMostraOUltimoTique()
{
    mostrar(30);
    mostrar(60);
    ligar({"acaoSeisRazoes", "acaoAngulosNotaveis", "acaoQuadrante", "acaoSimetricos"});
    QCOMPARE(rotulo("LeituraDaSecante"), QStringLiteral("2"));
    QCOMPARE(controle<QLabel>("LeituraDaSecante")->accessibleName(), QStringLiteral("Secante: 2"));
    QCOMPARE(rotulo("SecanteExata"), QStringLiteral("sec θ = 2"));
    QCOMPARE(rotulo("LabelQuadrante"), QStringLiteral("1º quadrante"));
    QCOMPARE(rotulo("LabelReducao"), QStringLiteral("60° já está no 1º quadrante"));
    QCOMPARE(controle<QLabel>("LabelReducao")->accessibleName(),
             QStringLiteral("Redução ao 1º quadrante: 60° já está no 1º quadrante"));
}

void TesteAulaNaJanela::textoGrandeUmaVezEMeia_data()
{
    QTest::addColumn<double>("escala");
    for (double escala : {1.0, 1.3, 1.75, 2.0})
        QTest::addRow("%.2fx", escala) << escala;
}

// The captions' and readouts' ink, the buttons' and the charts' marks' fonts, 1.5 times as tall
// as in the same window without it, which grows to keep the design's scale.
void TesteAulaNaJanela::textoGrandeUmaVezEMeia()
{
    QFETCH(double, escala);
    janela->resize(QSize(792, 551) * escala);
    mostrar(-150);
    QCoreApplication::processEvents();
    const auto medidas = [this] {
        return std::array<double, 4>{
            double(alturaDoTexto(controle<QLabel>("Label4"))),
            double(alturaDoTexto(controle<QLabel>("Label2"))),
            double(QFontMetrics(controle<QWidget>("Button1")->font()).height()),
            double(QFontMetrics(controle<Grafico>("Chart2")->xAxis->tickLabelFont()).height())};
    };
    const auto antes = medidas();
    const double fator = Escala::para(janela->size(), QSize(792, 551)).fator;
    acao("acaoTextoGrande")->setChecked(true);
    QCoreApplication::processEvents();
    // Grown by whole pixels.
    QVERIFY(std::abs(Escala::para(janela->size(), QSize(792, 651)).fator - fator) < 0.002);
    const auto depois = medidas();
    for (std::size_t i = 0; i < antes.size(); ++i) {
        const double razao = depois[i] / antes[i];
        // The design's own bitmap font at the design's size draws a little smaller.
        QVERIFY2(razao >= 1.3 && razao <= 1.8,
                 qPrintable(QStringLiteral("%1: %2 to %3").arg(i).arg(antes[i]).arg(depois[i])));
    }
}

void TesteAulaNaJanela::textoGrandeNaoSobrepoe_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<bool>("radianos");
    QTest::addColumn<bool>("aula");
    for (double escala : {1.0, 1.3, 1.75, 2.0}) {
        QTest::addRow("%.2fx", escala) << escala << false << false;
        QTest::addRow("%.2fx, radians", escala) << escala << true << false;
        QTest::addRow("%.2fx, every lesson option", escala) << escala << false << true;
    }
}

// Every control within the window, none over another but the bars over the figure, each
// caption and readout as wide as its text, each button's text within it; the angle's panel's
// caption, box and button side by side.
void TesteAulaNaJanela::textoGrandeNaoSobrepoe()
{
    QFETCH(double, escala);
    QFETCH(bool, radianos);
    QFETCH(bool, aula);
    janela->resize(QSize(792, 551) * escala);
    acao("acaoRadianos")->setChecked(radianos);
    if (aula)
        ligar({"acaoVoltas", "acaoQuadrante", "acaoSimetricos", "acaoSeisRazoes",
               "acaoAngulosNotaveis"});
    ligar({"acaoTextoGrande"});
    mostrar(-1234567);
    QList<QWidget *> todos;
    for (QWidget *w : janela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && !qobject_cast<Barra *>(w))
            todos << w;
    }
    for (QWidget *w : todos) {
        QVERIFY2(janela->rect().contains(w->geometry()), qPrintable(w->objectName()));
        for (QWidget *outro : todos) {
            if (outro != w)
                QVERIFY2(!w->geometry().intersects(outro->geometry()),
                         qPrintable(w->objectName() + " " + outro->objectName()));
        }
        if (auto *botao = qobject_cast<QPushButton *>(w))
            QVERIFY2(QFontMetrics(botao->font()).horizontalAdvance(botao->text()) <
                         botao->width() - 4,
                     qPrintable(botao->objectName()));
    }
    for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
        if (rotulo->isVisible() && !rotulo->text().isEmpty())
            QVERIFY2(QFontMetrics(rotulo->font()).horizontalAdvance(rotulo->text()) <=
                         rotulo->width(),
                     qPrintable(rotulo->objectName()));
    }
    const QRect legenda = controle<QLabel>("Label11")->geometry();
    const QRect caixa = controle<QLineEdit>("Edit3")->geometry();
    const QRect botao = controle<QPushButton>("Button4")->geometry();
    QVERIFY(legenda.right() < caixa.left() && caixa.right() < botao.left());
    QVERIFY(controle<QWidget>("Panel1")->rect().contains(botao));
}

// The corner has no room for text that large: its exact values and turns are written in the
// rows under the design, as they would be there.
void TesteAulaNaJanela::textoGrandeLevaOCantoAoQuadro()
{
    ligar({"acaoAngulosNotaveis", "acaoVoltas"});
    mostrar(390);
    const QString angulo = rotulo("LabelAnguloExato");
    const QString cosseno = rotulo("LabelCossenoExato");
    const QString voltas = rotulo("LabelVoltas");
    ligar({"acaoTextoGrande"});
    for (const char *nome : {"LabelAnguloExato", "LabelCossenoExato", "LabelVoltas"})
        QVERIFY2(!controle<QLabel>(nome)->isVisible(), nome);
    QCOMPARE(rotulo("AnguloExatoNoQuadro"), angulo);
    QCOMPARE(rotulo("CossenoExatoNoQuadro"), cosseno);
    QCOMPARE(rotulo("VoltasNoQuadro"), voltas);
    QVERIFY(controle<QLabel>("VoltasNoQuadro")->isVisible());
    acao("acaoTextoGrande")->setChecked(false);
    QVERIFY(controle<QLabel>("LabelAnguloExato")->isVisible());
    QVERIFY(controle<QLabel>("LabelVoltas")->isVisible());
    QVERIFY(!controle<QWidget>("QuadroDaAula")->isVisible());
}

QTEST_MAIN(TesteAulaNaJanela)
#include "tst_lessonwindow.moc"
