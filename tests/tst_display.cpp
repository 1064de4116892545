// The window on a classroom display: the design scaled to any window size, text at any pixel
// ratio, Qt's own texts in Portuguese, the icon and Enter in the angle box.
#include "barra.h"
#include "fonte.h"
#include "grafico.h"
#include "janelaDeTeste.h"
#include "setas.h"
#include "traducao.h"
#include "unPrincipal.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TesteTela : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void abreNoTamanhoDoDesenho();
    void textoEmQualquerRazao();
    void leiturasComoAsDoQt_data();
    void leiturasComoAsDoQt();
    void rotulosComoOsDoQt_data();
    void rotulosComoOsDoQt();
    void figuraEmDobro();
    void cliquesEmDobro();
    void centradaComACorDaJanelaEmVolta();
    void centradaEmQualquerProporcao_data();
    void centradaEmQualquerProporcao();
    void vizinhosSeTocam_data();
    void vizinhosSeTocam();
    void escalaDeIdaEVolta_data();
    void escalaDeIdaEVolta();
    void legendasCabemEmQualquerEscala_data();
    void legendasCabemEmQualquerEscala();
    void textosDoQtEmPortugues();
    void icone();
    void enterNaCaixaDoAngulo();
    void digitosCrescemComOCirculo_data();
    void digitosCrescemComOCirculo();
    void textoNuncaEncolhe_data();
    void textoNuncaEncolhe();
    void legendasNuncaPerdemTinta_data();
    void legendasNuncaPerdemTinta();
    void mensagemCresceComODesenho();
    void linhasNaRazaoDosPixels();
    void setasCrescemComODesenho();

private:
    // Rows of a label's grab, in device pixels, that hold a pixel of its text's colour: nearer
    // it than its background's, at least half covered by the text.
    static int linhasDeTinta(QLabel *rotulo)
    {
        const QImage img = rotulo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor texto = rotulo->palette().color(rotulo->foregroundRole());
        const QColor fundo = rotulo->palette().color(rotulo->backgroundRole());
        const auto distancia = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        int linhas = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (distancia(c, texto) < distancia(c, fundo)) {
                    ++linhas;
                    break;
                }
            }
        }
        return linhas;
    }
    void dobrar() { janela->resize(1584, 1102); }
    // What the window painted on its own, as it would be shown.
    static QImage naTela(QWidget *w)
    {
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage imagem(QWidget *w)
    {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect lugar(const char *nome) const { return controle<QWidget>(nome)->geometry(); }
    // Qt's own opaque label with the text, font, colours and size of `rotulo`.
    static QImage comoODoQt(const QLabel &rotulo)
    {
        // A child, as the window's are: a transparent one shows its parent through.
        QWidget pai;
        QLabel doQt(rotulo.text(), &pai);
        doQt.setAutoFillBackground(rotulo.autoFillBackground());
        doQt.setFont(rotulo.font());
        doQt.setPalette(rotulo.palette());
        doQt.resize(rotulo.size());
        return doQt.grab().toImage();
    }
};

// Every readout looks, and is as wide, as Qt's own label with its text, its width measured once
// per text: the outline font of a larger window kerns "11", "r," and others.
void TesteTela::leiturasComoAsDoQt_data()
{
    QTest::addColumn<double>("escala");
    QTest::addColumn<int>("angulo");
    for (double escala : {1.0, 1.75, 2.0}) {
        // Minus signs, a pole, thousands, a power of ten, the largest angle.
        for (int angulo : {0, 135, 90, -1234567, 270, 2147483647, 111})
            QTest::addRow("%.2f times, %d", escala, angulo) << escala << angulo;
    }
}

void TesteTela::leiturasComoAsDoQt()
{
    QFETCH(double, escala);
    QFETCH(int, angulo);
    janela->resize(QSize(792, 551) * escala);
    janela->angulo = angulo;
    janela->Timer1Timer();
    for (const char *nome : {"Label1", "Label2", "Label3", "Label8"}) {
        auto *leitura = controle<QLabel>(nome);
        QVERIFY2(leitura->grab().toImage() == comoODoQt(*leitura), nome);
        QCOMPARE(leitura->width(),
                 QFontMetrics(leitura->font()).horizontalAdvance(leitura->text()));
    }
}

void TesteTela::rotulosComoOsDoQt_data()
{
    QTest::addColumn<bool>("dobrada");
    QTest::newRow("design") << false;
    QTest::newRow("doubled") << true;
}

// Every label, readouts and captions, looks as Qt's own label with its text, font and colours,
// filled with the window colour around the text where it is opaque.
void TesteTela::rotulosComoOsDoQt()
{
    QFETCH(bool, dobrada);
    if (dobrada)
        dobrar();
    janela->angulo = -1234567;
    janela->Timer1Timer();
    for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
        QVERIFY2(rotulo->grab().toImage() == comoODoQt(*rotulo), qPrintable(rotulo->objectName()));
    }
}

// Opens at the design's size, in device pixels too; it can be maximised and resized by its
// border, down to half the design.
void TesteTela::abreNoTamanhoDoDesenho()
{
    const double razao = janela->devicePixelRatioF();
    QCOMPARE(janela->size() * razao, QSize(792, 551) * razao);
    QCOMPARE(janela->minimumSize(), QSize(396, 276));
    QCOMPARE(janela->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// "Angulo:" in the design's font is 10 rows of ink; at any scale and pixel ratio, about as
// many times that.
void TesteTela::textoEmQualquerRazao()
{
    const double vezes = janela->devicePixelRatioF();
    const int altura = alturaDoTexto(controle<QLabel>("Label4"));
    QVERIFY2(altura >= 10 * vezes * 0.85 && altura <= 10 * vezes * 1.15,
             qPrintable(QStringLiteral("%1 rows at ratio %2").arg(altura).arg(vezes)));
}

void TesteTela::figuraEmDobro()
{
    dobrar();
    janela->angulo = 30;
    janela->Timer1Timer();
    QCOMPARE(lugar("r_cos"), QRect(440, 434, 346, 12));
    QCOMPARE(lugar("r_sen"), QRect(434, 240, 12, 200));
    QCOMPARE(lugar("r_tan"), QRect(834, 210, 12, 230));
    QCOMPARE(lugar("Chart3"), QRect(896, 0, 672, 360));
    const QImage img = janela->grab().toImage();
    // The end of the radius, its middle, and both bars with their 2-pixel outlines.
    QCOMPARE(img.pixelColor(2 * 392, 2 * 121), QColor(Qt::black));
    QCOMPARE(img.pixelColor((2 * 393 + 440) / 2, (2 * 120 + 440) / 2), QColor(Qt::black));
    const QRect cosseno = lugar("r_cos");
    const int aoLongo = cosseno.center().x();
    QCOMPARE(img.pixelColor(aoLongo, cosseno.top() + 4), QColor(0, 0, 255));
    QCOMPARE(img.pixelColor(aoLongo, cosseno.top() + 1), QColor(Qt::black));
    QCOMPARE(img.pixelColor(aoLongo, cosseno.top()), QColor(Qt::black));
    QCOMPARE(img.pixelColor(lugar("r_sen").center()), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(lugar("r_tan").center()), QColor(0, 128, 0));
    // The vertical projection from (786, 240) down to the axis: dashes of 6 pixels, 2 wide.
    int pretos = 0;
    for (int y = 250; y < 430; ++y)
        pretos += img.pixelColor(785, y) == Qt::black && img.pixelColor(786, y) == Qt::black;
    QVERIFY2(pretos >= 60 && pretos <= 120, qPrintable(QString::number(pretos)));
    // The axes are 4 pixels thick.
    int eixo = 0;
    for (int y = 430; y < 450; ++y)
        eixo += img.pixelColor(200, y) == Qt::black;
    QCOMPARE(eixo, 4);
    // At least the design's height, and clear of the label below, however tall the text grows.
    QVERIFY(lugar("Label4").height() >= 26);
    QVERIFY(lugar("Label4").bottom() < lugar("Label5").top());
    QVERIFY(alturaDoTexto(controle<QLabel>("Label4")) >= 17);
}

void TesteTela::cliquesEmDobro()
{
    dobrar();
    auto *timer = controle<QTimer>("Timer1");
    QTest::mouseClick(janela->childAt(90, 904), Qt::LeftButton);
    QVERIFY(timer->isActive());
    QTest::mouseClick(janela->childAt(90, 968), Qt::LeftButton);
    QVERIFY(!timer->isActive());
    auto *seta = qobject_cast<QToolButton *>(janela->childAt(674, 984));
    QVERIFY(seta);
    QTest::mouseClick(seta, Qt::LeftButton);
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "2");
    for (int i = 0; i < 100; ++i)
        janela->Timer1Timer();
    // A drag of 20 pixels each way zooms at the design size, not at twice it.
    auto *g = controle<Grafico>("Chart2");
    const QPoint meio = g->axisRect()->rect().center();
    const auto arrastar = [g](QPoint de, QPoint para) {
        QTest::mousePress(g, Qt::LeftButton, {}, de);
        QMouseEvent movimento(QEvent::MouseMove, para, g->mapToGlobal(para), Qt::NoButton,
                              Qt::LeftButton, {});
        QApplication::sendEvent(g, &movimento);
        QTest::mouseRelease(g, Qt::LeftButton, {}, para);
    };
    arrastar(meio, meio + QPoint(20, 20));
    QVERIFY(!g->ampliado());
    arrastar(meio, meio + QPoint(80, 60));
    QVERIFY(g->ampliado());
}

void TesteTela::centradaComACorDaJanelaEmVolta()
{
    janela->resize(1584, 900);
    const double fator = 900.0 / 551;
    const int margem = (1584 - static_cast<int>(std::lround(792 * fator))) / 2;
    QCOMPARE(lugar("Button1").left(), margem + static_cast<int>(std::lround(8 * fator)));
    QCOMPARE(lugar("Chart3").top(), 0);
    const QImage img = janela->grab().toImage();
    const QColor fundo = janela->palette().color(QPalette::Window);
    QCOMPARE(img.pixelColor(margem / 2, 450), fundo);
    QCOMPARE(img.pixelColor(1584 - margem / 2, 450), fundo);
}

void TesteTela::centradaEmQualquerProporcao_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("wide, double") << QSize(2000, 1102);
    QTest::newRow("wide, 1,63x") << QSize(1584, 900);
    QTest::newRow("tall") << QSize(792, 1200);
    QTest::newRow("tall, double") << QSize(1584, 1600);
    QTest::newRow("tall, 1,26x") << QSize(1000, 1400);
}

// The design's margins are equal on both sides of the window, whichever way it has room to
// spare, and only the window colour lies in them. In the design, Button1 is 8 pixels from the
// left edge and the charts 8 from the right; the charts reach the top, and end 3 pixels above
// the bottom.
void TesteTela::centradaEmQualquerProporcao()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    const double fator = std::min(tamanho.width() / 792.0, tamanho.height() / 551.0);
    const auto emPixels = [fator](double x) { return static_cast<int>(std::lround(x * fator)); };
    const int esquerda = lugar("Button1").left() - emPixels(8);
    const int direita = tamanho.width() - lugar("Chart3").right() - 1 - emPixels(8);
    const int topo = lugar("Chart3").top();
    const int base = tamanho.height() - lugar("Chart1").bottom() - 1 - emPixels(3);
    QVERIFY2(std::abs(esquerda - direita) <= 1,
             qPrintable(QStringLiteral("%1 left, %2 right").arg(esquerda).arg(direita)));
    QVERIFY2(std::abs(topo - base) <= 1,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(topo).arg(base)));

    const QImage img = janela->grab().toImage();
    const QColor fundo = janela->palette().color(QPalette::Window);
    const QRect desenho(QPoint(esquerda, topo),
                        QPoint(tamanho.width() - direita - 1, tamanho.height() - base - 1));
    for (int y = 0; y < img.height(); y += 3) {
        for (int x = 0; x < img.width(); x += 3) {
            if (!desenho.contains(x, y) && img.pixelColor(x, y) != fundo)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
    // The figure moves with the rest: the horizontal axis crosses column 100 of the design at
    // its row 220, and nothing lies 15 rows above.
    const QPoint eixo(esquerda + emPixels(100), topo + emPixels(220));
    QVERIFY(qGray(img.pixel(eixo)) < 128 || qGray(img.pixel(eixo - QPoint(0, 1))) < 128);
    QCOMPARE(img.pixelColor(eixo - QPoint(0, emPixels(15))), fundo);
}

void TesteTela::vizinhosSeTocam_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("1x") << QSize(792, 551);
    QTest::newRow("1,3x") << QSize(1030, 717);
    QTest::newRow("1,5x") << QSize(1188, 827);
    QTest::newRow("1,9x") << QSize(1505, 1047);
    QTest::newRow("1,9x, tall") << QSize(1505, 1500);
}

// Each up-down sits against the right edge of its box, as tall as the box, at every scale.
void TesteTela::vizinhosSeTocam()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    for (const auto &[caixa, setas] :
         {std::pair{"Edit1", "UpDown1"}, std::pair{"Edit2", "UpDown2"}}) {
        QCOMPARE(lugar(caixa).right() + 1, lugar(setas).left());
        QCOMPARE(lugar(caixa).top(), lugar(setas).top());
        QCOMPARE(lugar(caixa).bottom(), lugar(setas).bottom());
    }
}

void TesteTela::escalaDeIdaEVolta_data()
{
    QTest::addColumn<QSize>("primeiro");
    QTest::addColumn<QSize>("segundo");
    QTest::newRow("1x to 2x and back") << QSize(792, 551) << QSize(1584, 1102);
    // Both in a font of 15 pixels: nothing but the scale changes.
    QTest::newRow("1,5x to 1,52x and back") << QSize(1188, 827) << QSize(1204, 838);
}

// Everything kept for one scale is made again for another: resized, the window looks as one
// opened at that size, and back at the first size as it did before, on the screen as in a grab.
void TesteTela::escalaDeIdaEVolta()
{
    QFETCH(QSize, primeiro);
    QFETCH(QSize, segundo);
    const auto mostrar = [](TForm1 &j) {
        j.angulo = 20;
        for (int i = 0; i < 40; ++i)
            j.Timer1Timer();
    };
    // Only the active window shows its focused button's focus.
    const auto semFoco = [](TForm1 &j, QImage img) {
        QPainter(&img).fillRect(j.findChild<QWidget *>("Button1")->geometry(), Qt::black);
        return img;
    };
    janela->resize(primeiro);
    mostrar(*janela);
    QCoreApplication::processEvents();
    const QImage antes = semFoco(*janela, imagem(janela.get()));
    janela->resize(segundo);
    QCoreApplication::processEvents();
    QCOMPARE(naTela(janela.get()), imagem(janela.get()));
    TForm1 outra;
    outra.usarSeparadores(ptBR);
    outra.resize(segundo);
    outra.show();
    mostrar(outra);
    QCOMPARE(semFoco(*janela, imagem(janela.get())), semFoco(outra, imagem(&outra)));

    janela->resize(primeiro);
    QCoreApplication::processEvents();
    QCOMPARE(semFoco(*janela, imagem(janela.get())), antes);
    QCOMPARE(semFoco(*janela, naTela(janela.get())), antes);
}

void TesteTela::legendasCabemEmQualquerEscala_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("half") << QSize(396, 276);
    QTest::newRow("one and a quarter") << QSize(990, 689);
    QTest::newRow("one and a half") << QSize(1188, 826);
    QTest::newRow("double") << QSize(1584, 1102);
    QTest::newRow("full HD") << QSize(1920, 1080);
}

// Each caption within its own design width times the scale, so that none runs under the next
// control; "Escolha um ângulo em graus:" ends before the angle box.
void TesteTela::legendasCabemEmQualquerEscala()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    const double fator = std::min(tamanho.width() / 792.0, tamanho.height() / 551.0);
    const std::pair<const char *, int> legendas[] = {
        {"Label4", 36}, {"Label5", 21},  {"Label6", 22},  {"Label7", 22},
        {"Label9", 31}, {"Label10", 40}, {"Label11", 139}};
    for (const auto &[nome, largura] : legendas)
        QVERIFY2(lugar(nome).width() <= std::lround(largura * fator) + 1, nome);
    QVERIFY(lugar("Label11").right() < lugar("Edit3").left());
    QVERIFY(lugar("Label4").right() < lugar("Label1").left());
    QVERIFY(lugar("Label9").right() < lugar("Label10").left());
}

void TesteTela::textosDoQtEmPortugues()
{
    traduzirOQt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const std::unique_ptr<QMenu> menu(controle<QLineEdit>("Edit3")->createStandardContextMenu());
    QStringList textos;
    for (const QAction *acao : menu->actions())
        textos << acao->text();
    QVERIFY2(textos.first().startsWith("&Desfazer"), qPrintable(textos.join('|')));
    QCOMPARE(QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel).buttons()[0]->text(),
             "Cancelar");
}

void TesteTela::icone()
{
    const QIcon icone = janela->windowIcon();
    QVERIFY(!icone.isNull());
    const QImage img = icone.pixmap(48).toImage();
    QCOMPARE(img.size(), QSize(48, 48));
    int coloridos = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QColor c = img.pixelColor(x, y);
            coloridos += c.saturation() > 100 && c.alpha() == 255;
        }
    }
    QVERIFY(coloridos > 20);
}

void TesteTela::enterNaCaixaDoAngulo()
{
    auto *caixa = controle<QLineEdit>("Edit3");
    caixa->setFocus();
    QTest::keyClicks(caixa, "30");
    QTest::keyClick(caixa, Qt::Key_Return);
    QCOMPARE(rotulo("Label1"), "30 graus ou 0,52 radianos");
    QCOMPARE(janela->angulo, 31);
    for (const char *nome : {"Button1", "Button2", "Button3", "Button4", "Button5"})
        QVERIFY2(!controle<QPushButton>(nome)->isDefault(), nome);
}

void TesteTela::textoNuncaEncolhe_data()
{
    QTest::addColumn<double>("fator");
    for (double fator : {1.0, 1.02, 1.08, 1.15, 1.3, 1.5, 1.75, 1.9, 2.0})
        QTest::addRow("%.2fx", fator) << fator;
}

// As the window grows its captions never get shorter than at the design size, and are about
// twice as tall at twice it: the design's bitmap font has taller capitals for its size than the
// outline font that stands in for it, so "Cos:" comes to 1.7 times.
void TesteTela::textoNuncaEncolhe()
{
    QFETCH(double, fator);
    const char *legendas[] = {"Label4", "Label5", "Label6", "Label7", "Label9", "Label11"};
    QList<int> noDesenho;
    for (const char *legenda : legendas)
        noDesenho << alturaDoTexto(controle<QLabel>(legenda));
    janela->resize(
        QSize(static_cast<int>(std::ceil(792 * fator)), static_cast<int>(std::ceil(551 * fator))));
    for (qsizetype i = 0; i < noDesenho.size(); ++i) {
        const int altura = alturaDoTexto(controle<QLabel>(legendas[i]));
        QVERIFY2(altura >= noDesenho[i] && altura >= noDesenho[i] * fator * 0.8,
                 qPrintable(QStringLiteral("%1: %2 rows, %3 at the design size")
                                .arg(legendas[i])
                                .arg(altura)
                                .arg(noDesenho[i])));
    }
}

void TesteTela::digitosCrescemComOCirculo_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("full screen at 1280 x 800") << QSize(1280, 800);
    QTest::newRow("maximised at 1280 x 770") << QSize(1280, 770);
    QTest::newRow("full screen at 1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("twice the design") << QSize(1584, 1102);
    QTest::newRow("a little larger") << QSize(870, 606);
}

// The readouts' digits grow as the circle does: their ink against the circle's radius is the
// design's, to a row.
void TesteTela::digitosCrescemComOCirculo()
{
    QFETCH(QSize, tamanho);
    const auto tintaDosDigitos = [this] {
        controle<QLineEdit>("Edit3")->setText(QStringLiteral("0"));
        janela->Button4Click();
        QCoreApplication::processEvents();
        // "1", the cosine at 0, and "0,017…", the sine of 1 degree: every digit's full height.
        return alturaDoTexto(controle<QLabel>("Label2"));
    };
    const int noDesenho = tintaDosDigitos();
    janela->resize(tamanho);
    const double fator = std::min(tamanho.width() / 792.0, tamanho.height() / 551.0);
    const int tinta = tintaDosDigitos();
    QVERIFY2(std::abs(tinta - noDesenho * fator) <= 1.0,
             qPrintable(QStringLiteral("%1 rows at %2 times, %3 at the design size")
                            .arg(tinta)
                            .arg(fator)
                            .arg(noDesenho)));
}

void TesteTela::legendasNuncaPerdemTinta_data()
{
    QTest::addColumn<double>("escala");
    for (int centesimos = 100; centesimos <= 110; ++centesimos)
        QTest::addRow("%.2fx", centesimos / 100.0) << centesimos / 100.0;
    for (double escala : {1.15, 1.2, 1.25, 1.3, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("%.2fx", escala) << escala;
}

// At any size from the design's up, no caption has fewer rows of ink than at the design's.
// Just above it the outline font's line of 14 rows was cut to the labels' 13, and with it the
// foot of the "g" of "Angulo:": 10 rows at 1.01 and 1.02 times, 11 at the design size.
void TesteTela::legendasNuncaPerdemTinta()
{
    QFETCH(double, escala);
    QList<QLabel *> legendas;
    for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
        if (rotulo->accessibleDescription() == QStringLiteral("Título"))
            legendas << rotulo;
    }
    // "Angulo:", "Cos:", "Sen:", "Tan:", "Inc. (°)", "Inc. (ms)" and the angle box's, and the
    // lesson's "Sec:", "Cossec:" and "Cotg:".
    QCOMPARE(legendas.size(), 10);
    // Two measures: the rows at least half inked, and the dark ink's height from top to foot.
    QList<std::pair<int, int>> noDesenho;
    for (QLabel *legenda : legendas)
        noDesenho << std::pair(linhasDeTinta(legenda), alturaDoTexto(legenda));
    janela->resize(QSize(792, 551) * escala);
    for (qsizetype i = 0; i < legendas.size(); ++i) {
        const std::pair medidas(linhasDeTinta(legendas[i]), alturaDoTexto(legendas[i]));
        const QString texto = QStringLiteral("\"%1\": %2 and %3 rows, %4 and %5 at the design size")
                                  .arg(legendas[i]->text())
                                  .arg(medidas.first)
                                  .arg(medidas.second)
                                  .arg(noDesenho[i].first)
                                  .arg(noDesenho[i].second);
        QVERIFY2(medidas.first >= noDesenho[i].first && medidas.second >= noDesenho[i].second,
                 qPrintable(texto));
    }
}

// The message box's text and button grow with the window.
void TesteTela::mensagemCresceComODesenho()
{
    const auto medir = [this] {
        QSize medidas;
        QTimer::singleShot(0, this, [&medidas] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            medidas =
                QSize(QFontMetrics(caixa->findChild<QLabel *>("qt_msgbox_label")->font()).height(),
                      caixa->buttons().first()->sizeHint().height());
            caixa->close();
        });
        janela->Button5Click();
        return medidas;
    };
    const QSize noDesenho = medir();
    dobrar();
    const QSize emDobro = medir();
    QVERIFY2(emDobro.width() >= 2 * noDesenho.width() - 2 && emDobro.height() > noDesenho.height(),
             qPrintable(QStringLiteral("%1x%2 then %3x%4")
                            .arg(noDesenho.width())
                            .arg(noDesenho.height())
                            .arg(emDobro.width())
                            .arg(emDobro.height())));
}

// A chart's line and its grid are as many device pixels wide as there are per pixel: two on a
// screen of two device pixels per pixel, as in a window of twice the design's size. A wide line
// at a fractional height lights one row more.
void TesteTela::linhasNaRazaoDosPixels()
{
    const int largura = static_cast<int>(std::lround(janela->devicePixelRatioF()));
    // At 90 degrees with a step of 0 the cosine is a flat line through the middle of its plot.
    controle<QLineEdit>("Edit3")->setText("90");
    for (int i = 0; i < 10; ++i)
        controle<Setas>("UpDown1")->passo(-1);
    janela->Button4Click();
    for (int i = 0; i < 20; ++i)
        janela->Timer1Timer();
    auto *g = controle<Grafico>("Chart3");
    const QImage img = g->grab().toImage();
    const double razao = img.width() / static_cast<double>(g->width());
    const QRect area = g->axisRect()->rect();
    const int umTerco = area.width() / 3;
    const int x = static_cast<int>((area.left() + umTerco + 3) * razao);
    int azuis = 0;
    for (int y = 0; y < img.height(); ++y)
        azuis += img.pixelColor(x, y) == QColor(0, 0, 255);
    const auto comoALargura = [largura](int linhas) {
        return linhas == largura || (largura > 1 && linhas == largura + 1);
    };
    QVERIFY2(comoALargura(azuis), qPrintable(QString::number(azuis)));
    // The grid line at 0.5, dotted: the rows of grey near its height, in a band of columns.
    const int y05 = static_cast<int>(g->yAxis->coordToPixel(0.5) * razao);
    int cinzas = 0;
    for (int y = y05 - 4; y <= y05 + 4; ++y) {
        bool alguma = false;
        for (int dx = 0; dx < 8; ++dx)
            alguma |= img.pixelColor(x + dx, y) == QColor(Qt::gray);
        cinzas += alguma;
    }
    QVERIFY2(comoALargura(cinzas), qPrintable(QString::number(cinzas)));
}

// The up-down's arrows grow with their buttons: twice as wide and tall at twice the design.
void TesteTela::setasCrescemComODesenho()
{
    const auto tinta = [this] {
        QToolButton *seta = controle<Setas>("UpDown1")->findChildren<QToolButton *>().first();
        const QImage img = seta->grab().toImage();
        QRect caixa;
        for (int y = 2; y < img.height() - 2; ++y) {
            for (int x = 2; x < img.width() - 2; ++x) {
                if (qGray(img.pixel(x, y)) < 140)
                    caixa |= QRect(x, y, 1, 1);
            }
        }
        return caixa.size();
    };
    const QSize noDesenho = tinta();
    QVERIFY(noDesenho.width() >= 5);
    dobrar();
    const QSize emDobro = tinta();
    QVERIFY2(emDobro.width() >= 2 * noDesenho.width() - 2 &&
                 emDobro.height() >= 2 * noDesenho.height() - 2,
             qPrintable(QStringLiteral("%1x%2 then %3x%4")
                            .arg(noDesenho.width())
                            .arg(noDesenho.height())
                            .arg(emDobro.width())
                            .arg(emDobro.height())));
}

QTEST_MAIN(TesteTela)
#include "tst_display.moc"
