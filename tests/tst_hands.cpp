// By hand: dragging the point, turning it from the keyboard, the notable angles with their exact
// values, full screen, and the step and interval boxes' paging keys and wheel.
#include "angulo.h"
#include "janelaDeTeste.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

class TesteMaos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void arrastoPassaPorCadaGrau_data();
    void arrastoPassaPorCadaGrau();
    void arrastoSeguraOsTiques();
    void cliqueForaDoCirculoNadaMuda();
    void maoSobreOCirculo();
    void teclas_data();
    void teclas();
    void telaCheia();
    void caixasComPaginaERoda_data();
    void caixasComPaginaERoda();
    void setasTemNome();
    void valoresExatos();
    void valoresExatosNaoCobremNada();
    void arcoEProlongamento_data();
    void arcoEProlongamento();
    void desligarTrazADesignDeVolta();
    void arrastoAosNotaveis();
    void menuDaFigura();

private:
    // The window point in direction `graus` from the centre, `distancia` design pixels out.
    QPoint naDirecao(double graus, double distancia = 150) const
    {
        const double fator = janela->width() / 792.0;
        const double r = graus * M_PI / 180;
        return QPointF(fator * (220 + distancia * std::cos(r)),
                       fator * (220 - distancia * std::sin(r)))
            .toPoint();
    }
    void mover(QPoint para, Qt::MouseButtons botoes = Qt::LeftButton)
    {
        QMouseEvent movimento(QEvent::MouseMove, para, janela->mapToGlobal(para), Qt::NoButton,
                              botoes, {});
        QApplication::sendEvent(janela.get(), &movimento);
    }
    // Pressed at `de`, moved through each of `por`, released at the last.
    void arrastar(double de, const QList<double> &por)
    {
        QTest::mousePress(janela.get(), Qt::LeftButton, {}, naDirecao(de));
        for (double graus : por)
            mover(naDirecao(graus));
        QTest::mouseRelease(janela.get(), Qt::LeftButton, {},
                            naDirecao(por.isEmpty() ? de : por.last()));
    }
    void mostrar(int angulo)
    {
        controle<QLineEdit>("Edit3")->setText(QString::number(angulo));
        janela->Button4Click();
    }
    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    // The angle the readout shows.
    int anguloMostrado() const { return rotulo("Label1").section(' ', 0, 0).toInt(); }
    QList<double> cossenos() const
    {
        QList<double> valores;
        const Serie *serie = controle<Grafico>("Chart3")->serie();
        for (std::size_t i = 0; i < serie->quantidade(); ++i)
            valores << serie->valor(i);
        return valores;
    }
    void ativar()
    {
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    }
    static int contarCor(const QImage &img, const QRect &area, QColor cor)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += img.pixelColor(x, y) == cor;
        return n;
    }
};

void TesteMaos::arrastoPassaPorCadaGrau_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<double>("ate");
    QTest::addColumn<int>("fim");
    QTest::newRow("1x, para trás pelo zero") << QSize(792, 551) << 10 << -10.0 << -10;
    QTest::newRow("1x, adiante pelos 360") << QSize(792, 551) << 350 << 370.0 << 370;
    QTest::newRow("2x, para trás pelo zero") << QSize(1584, 1102) << 10 << -10.0 << -10;
    QTest::newRow("2x, adiante pelos 360") << QSize(1584, 1102) << 350 << 370.0 << 370;
}

// The drag counts on from the angle shown as the animation counts, and every degree it passes
// is shown with its point in each chart, even where the pointer jumps; after it the angle is
// the last one shown plus the step.
void TesteMaos::arrastoPassaPorCadaGrau()
{
    QFETCH(QSize, tamanho);
    QFETCH(int, inicio);
    QFETCH(double, ate);
    QFETCH(int, fim);
    janela->resize(tamanho);
    mostrar(inicio);
    arrastar(inicio, {inicio + (ate - inicio) / 4, ate});
    QCOMPARE(anguloMostrado(), fim);
    QCOMPARE(janela->angulo, fim + 1);
    const QList<double> valores = cossenos();
    QCOMPARE(valores.size(), std::abs(fim - inicio) + 1);
    const int sentido = fim > inicio ? 1 : -1;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const int grau = inicio + sentido * static_cast<int>(i);
        QCOMPARE(valores[i], static_cast<double>(avaliar(grau).cosseno));
    }
    QCOMPARE(pontos("Chart1"), static_cast<std::size_t>(valores.size()));
    QCOMPARE(rotulo("Label3"), leiturasDe(fim, avaliar(fim), ptBR).seno);
}

// While the point is held the timer turns nothing; released, the animation goes on from it.
void TesteMaos::arrastoSeguraOsTiques()
{
    controle<QTimer>("Timer1")->setInterval(10);
    janela->Button1Click();
    QTRY_VERIFY(pontos("Chart3") >= 3);
    QTest::mousePress(janela.get(), Qt::LeftButton, {}, naDirecao(90));
    const std::size_t segurando = pontos("Chart3");
    QCOMPARE(anguloMostrado(), 90);
    QTest::qWait(100);
    QCOMPARE(pontos("Chart3"), segurando);
    QCOMPARE(anguloMostrado(), 90);
    QTest::mouseRelease(janela.get(), Qt::LeftButton, {}, naDirecao(90));
    QTRY_VERIFY(anguloMostrado() > 91);
    QCOMPARE(cossenos()[static_cast<qsizetype>(segurando)],
             static_cast<double>(avaliar(91).cosseno));
}

void TesteMaos::cliqueForaDoCirculoNadaMuda()
{
    for (QPoint fora : {QPoint(10, 10), QPoint(430, 430), QPoint(600, 100), QPoint(200, 500)})
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, fora);
    QCOMPARE(pontos("Chart3"), 0u);
    QCOMPARE(rotulo("Label1"), QString());
    // Over a bar it is the circle's.
    mostrar(0);
    const QRect barra = controle<QWidget>("r_cos")->geometry();
    QCOMPARE(janela->childAt(barra.center()), nullptr);
    QTest::mousePress(janela.get(), Qt::LeftButton, {}, barra.center() - QPoint(0, 40));
    const QPoint naBarra(barra.center().x(), 220);
    mover(naBarra);
    QTest::mouseRelease(janela.get(), Qt::LeftButton, {}, naBarra);
    QCOMPARE(anguloMostrado(), 0);
}

void TesteMaos::maoSobreOCirculo()
{
    mover(naDirecao(45), Qt::NoButton);
    QCOMPARE(janela->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(janela.get(), Qt::LeftButton, {}, naDirecao(45));
    QCOMPARE(janela->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(janela.get(), Qt::LeftButton, {}, naDirecao(45));
    mover(QPoint(10, 430), Qt::NoButton);
    QCOMPARE(janela->cursor().shape(), Qt::ArrowCursor);
    // A control never shows the circle's hand, nor a bar's place its own cursor.
    for (const char *nome : {"Button1", "Chart3", "Label4", "UpDown1", "Panel1"})
        QCOMPARE(controle<QWidget>(nome)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(controle<QWidget>("Edit3")->cursor().shape(), Qt::IBeamCursor);
}

void TesteMaos::teclas_data()
{
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("notaveis");
    QTest::addColumn<int>("esperado");
    QTest::newRow("→ num botão") << "Button1" << int(Qt::Key_Right) << false << false << 31;
    QTest::newRow("← num botão") << "Button3" << int(Qt::Key_Left) << false << false << 29;
    QTest::newRow("shift → num botão") << "Button1" << int(Qt::Key_Right) << true << false << 45;
    QTest::newRow("shift ← num botão") << "Button4" << int(Qt::Key_Left) << true << false << 15;
    QTest::newRow("→ aos notáveis") << "Button1" << int(Qt::Key_Right) << false << true << 45;
    QTest::newRow("← aos notáveis") << "Button1" << int(Qt::Key_Left) << false << true << 0;
    QTest::newRow("shift → aos notáveis") << "Button2" << int(Qt::Key_Right) << true << true << 45;
    QTest::newRow("→ na caixa do ângulo") << "Edit3" << int(Qt::Key_Right) << false << false << 30;
    QTest::newRow("← na caixa do passo") << "Edit1" << int(Qt::Key_Left) << false << false << 30;
    QTest::newRow("→ depois de pegar o ponto")
        << "circulo" << int(Qt::Key_Right) << false << false << 31;
}

// From 30 degrees, with the focus on a button the arrows show the next or previous degree (15
// with Shift) as a tick does; in a text box they are the box's.
void TesteMaos::teclas()
{
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(bool, shift);
    QFETCH(bool, notaveis);
    QFETCH(int, esperado);
    ativar();
    mostrar(30);
    acao("acaoAngulosNotaveis")->setChecked(notaveis);
    QWidget *alvo = controle<QWidget>(foco == "circulo" ? "Edit3" : qPrintable(foco));
    alvo->setFocus();
    // A press on the point takes the focus out of the text box.
    if (foco == "circulo") {
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, naDirecao(30));
        QCOMPARE(anguloMostrado(), 30);
        alvo = QApplication::focusWidget();
        QVERIFY(!qobject_cast<QLineEdit *>(alvo));
    }
    QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(anguloMostrado(), esperado);
    QCOMPARE(pontos("Chart3"), esperado == 30 ? 1u : 2u);
    QCOMPARE(janela->angulo, esperado + 1);
}

void TesteMaos::telaCheia()
{
    ativar();
    QVERIFY(!acao("acaoTelaCheia")->isChecked());
    QTest::keyClick(controle<QWidget>("Button1"), Qt::Key_F11);
    QTRY_VERIFY(janela->isFullScreen());
    QVERIFY(acao("acaoTelaCheia")->isChecked());
    QTRY_COMPARE(janela->size(), janela->screen()->geometry().size());
    const double fator = std::min(janela->width() / 792.0, janela->height() / 551.0);
    QTRY_COMPARE(controle<QWidget>("Chart3")->height(), static_cast<int>(std::lround(180 * fator)));
    QTest::keyClick(controle<QWidget>("Button1"), Qt::Key_Escape);
    QTRY_VERIFY(!janela->isFullScreen());
    QVERIFY(!acao("acaoTelaCheia")->isChecked());
    // Esc is the full screen's only: otherwise it does nothing.
    QTest::keyClick(controle<QWidget>("Button1"), Qt::Key_Escape);
    QVERIFY(!janela->isFullScreen());
}

void TesteMaos::caixasComPaginaERoda_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<int>("vezes");
    QTest::addColumn<QString>("texto");
    QTest::newRow("passo, page up") << "Edit1"
                                    << "PageUp" << 1 << "10";
    QTest::newRow("passo, page down para no fim") << "Edit1"
                                                  << "PageDown" << 2 << "-10";
    QTest::newRow("intervalo, page up") << "Edit2"
                                        << "PageUp" << 1 << "200";
    QTest::newRow("intervalo, page up até o fim") << "Edit2"
                                                  << "PageUp" << 12 << "1.000";
    QTest::newRow("intervalo, page down para no fim") << "Edit2"
                                                      << "PageDown" << 1 << "10";
    QTest::newRow("intervalo, roda na caixa") << "Edit2"
                                              << "roda" << 3 << "130";
    QTest::newRow("intervalo, roda nas setas") << "UpDown2"
                                               << "roda" << 2 << "120";
    QTest::newRow("passo, meia volta da roda duas vezes") << "Edit1"
                                                          << "meia roda" << 2 << "2";
    QTest::newRow("passo, roda para trás") << "UpDown1"
                                           << "roda para trás" << 4 << "-3";
}

void TesteMaos::caixasComPaginaERoda()
{
    QFETCH(QString, caixa);
    QFETCH(QString, gesto);
    QFETCH(int, vezes);
    QWidget *alvo = controle<QWidget>(qPrintable(caixa));
    if (auto *setas = qobject_cast<Setas *>(alvo))
        alvo = setas->findChildren<QToolButton *>().first();
    const int delta = gesto == "roda" ? 120 : gesto == "meia roda" ? 60 : -120;
    for (int i = 0; i < vezes; ++i) {
        if (gesto.startsWith("Page")) {
            QTest::keyClick(alvo, gesto == "PageUp" ? Qt::Key_PageUp : Qt::Key_PageDown);
            continue;
        }
        const QPointF meio = QRectF(alvo->rect()).center();
        QWheelEvent roda(meio, alvo->mapToGlobal(meio), {}, {0, delta}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(alvo, &roda);
    }
    const char *caixaDoTexto = caixa.endsWith('1') ? "Edit1" : "Edit2";
    QTEST(controle<QLineEdit>(caixaDoTexto)->text(), "texto");
    if (caixa.endsWith('2'))
        QCOMPARE(controle<QTimer>("Timer1")->interval(), controle<Setas>("UpDown2")->posicao());
}

// A screen reader finds four push buttons that say what they do.
void TesteMaos::setasTemNome()
{
    QStringList nomes;
    for (const char *setas : {"UpDown1", "UpDown2"}) {
        for (QToolButton *seta : controle<Setas>(setas)->findChildren<QToolButton *>()) {
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(seta);
            QCOMPARE(acessivel->role(), QAccessible::Button);
            nomes << acessivel->text(QAccessible::Name);
        }
    }
    QCOMPARE(nomes, QStringList({"Aumentar o passo", "Diminuir o passo", "Aumentar o intervalo",
                                 "Diminuir o intervalo"}));
}

void TesteMaos::valoresExatos()
{
    const char *nomes[] = {"LabelAnguloExato", "LabelCossenoExato", "LabelSenoExato",
                           "LabelTangenteExata"};
    const auto visiveis = [&] {
        int n = 0;
        for (const char *nome : nomes)
            n += controle<QLabel>(nome)->isVisible();
        return n;
    };
    mostrar(30);
    QCOMPARE(visiveis(), 0);
    acao("acaoAngulosNotaveis")->setChecked(true);
    QCOMPARE(visiveis(), 4);
    QCOMPARE(rotulo("LabelAnguloExato"), "θ = π/6");
    QCOMPARE(rotulo("LabelCossenoExato"), "cos θ = √3/2");
    QCOMPARE(rotulo("LabelSenoExato"), "sen θ = 1/2");
    QCOMPARE(rotulo("LabelTangenteExata"), "tan θ = √3/3");
    QCOMPARE(controle<QLabel>("LabelCossenoExato")->accessibleName(), "Cosseno exato: √3/2");
    QCOMPARE(controle<QLabel>("LabelCossenoExato")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    // The design's readouts stay beside them.
    QCOMPARE(rotulo("Label2"), "0,866025403784439");
    janela->Timer1Timer();
    QCOMPARE(anguloMostrado(), 31);
    QCOMPARE(visiveis(), 0);
    mostrar(90);
    QCOMPARE(rotulo("LabelTangenteExata"), "tan θ não definida");
    QCOMPARE(controle<QLabel>("LabelTangenteExata")->accessibleName(),
             "Tangente exata: não definida");
    janela->Button3Click();
    QCOMPARE(visiveis(), 0);
    mostrar(-390);
    QCOMPARE(rotulo("LabelAnguloExato"), "θ = −2π − π/6");
    acao("acaoAngulosNotaveis")->setChecked(false);
    QCOMPARE(visiveis(), 0);
}

// In the figure's corner outside the circle: no readout, control, axis label or bar under them,
// at the design size and doubled, with their longest texts.
void TesteMaos::valoresExatosNaoCobremNada()
{
    acao("acaoAngulosNotaveis")->setChecked(true);
    for (QSize tamanho : {QSize(792, 551), QSize(1584, 1102)}) {
        janela->resize(tamanho);
        const double fator = tamanho.width() / 792.0;
        for (int angulo : {-630, 135, 90}) {
            mostrar(angulo);
            QList<QRect> exatos;
            for (QLabel *r : janela->findChildren<QLabel *>()) {
                if (r->objectName().contains("Exat") && r->isVisible())
                    exatos << r->geometry();
            }
            QCOMPARE(exatos.size(), 4);
            for (const QRect &exato : exatos) {
                for (QWidget *outro : janela->findChildren<QWidget *>()) {
                    if (outro->parentWidget() != janela.get() || !outro->isVisible() ||
                        outro->objectName().contains("Exat"))
                        continue;
                    QVERIFY2(!exato.intersects(outro->geometry()), qPrintable(outro->objectName()));
                }
                // Every corner outside the circle, and clear of the axis labels' corner at
                // (5, 214) and (217, 6).
                for (QPointF canto : {QPointF(exato.topLeft()), QPointF(exato.topRight()),
                                      QPointF(exato.bottomLeft()), QPointF(exato.bottomRight())}) {
                    const QPointF d = canto / fator - QPointF(220, 220);
                    QVERIFY(std::hypot(d.x(), d.y()) > 202);
                }
                QVERIFY(exato.bottom() < 200 * fator && exato.right() < 200 * fator);
            }
        }
    }
}

void TesteMaos::arcoEProlongamento_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("1x") << QSize(792, 551);
    QTest::newRow("2x") << QSize(1584, 1102);
}

// At 45 degrees the arc runs round the centre from the horizontal axis up to the radius, and the
// radius goes on, dotted, from the point (361, 79) to the tangent bar's end (420, 21).
void TesteMaos::arcoEProlongamento()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    const double f = tamanho.width() / 792.0;
    mostrar(45);
    const auto arcoEm = [&](const QImage &img, double graus) {
        const QPoint p = naDirecao(graus, 30);
        return contarCor(img, QRect(p - QPoint(2, 2) * f, QSize(5, 5) * f), Figura::corDoArco);
    };
    const auto escurosNoProlongamento = [&](const QImage &img) {
        int n = 0;
        for (int i = 1; i < 18; ++i) {
            const QPointF p = QPointF(361 + (420 - 361) * i / 20.0, 79 + (21 - 79) * i / 20.0) * f;
            n += contarCor(img, QRect(p.toPoint() - QPoint(1, 1), QSize(3, 3)), Qt::black) > 0;
        }
        return n;
    };
    QImage img = janela->grab().toImage();
    QCOMPARE(arcoEm(img, 20), 0);
    QCOMPARE(escurosNoProlongamento(img), 0);
    acao("acaoAngulosNotaveis")->setChecked(true);
    img = janela->grab().toImage();
    for (double graus : {5.0, 20.0, 40.0})
        QVERIFY2(arcoEm(img, graus) >= 2 * f, qPrintable(QString::number(graus)));
    // The arc ends at the angle: none of it beyond.
    QCOMPARE(arcoEm(img, 60), 0);
    QCOMPARE(arcoEm(img, -15), 0);
    const int escuros = escurosNoProlongamento(img);
    QVERIFY2(escuros >= 8 && escuros <= 17, qPrintable(QString::number(escuros)));
    // Below zero, clockwise: at -45 degrees, under the axis.
    mostrar(-45);
    img = janela->grab().toImage();
    QVERIFY(arcoEm(img, -20) >= 2 * f);
    QCOMPARE(arcoEm(img, 20), 0);
}

// Turned off, the picture is the design's again, pixel for pixel.
void TesteMaos::desligarTrazADesignDeVolta()
{
    mostrar(135);
    const QImage antes = janela->grab().toImage();
    acao("acaoAngulosNotaveis")->setChecked(true);
    QVERIFY(janela->grab().toImage() != antes);
    acao("acaoAngulosNotaveis")->setChecked(false);
    QCOMPARE(janela->grab().toImage(), antes);
}

// A drag snaps to the notable angles, and passes each on its way.
void TesteMaos::arrastoAosNotaveis()
{
    acao("acaoAngulosNotaveis")->setChecked(true);
    mostrar(30);
    arrastar(31, {58, 100});
    QCOMPARE(anguloMostrado(), 90);
    QList<double> esperados;
    for (int grau : {30, 45, 60, 90})
        esperados << static_cast<double>(avaliar(grau).cosseno);
    QCOMPARE(cossenos(), esperados);
}

// A right click on the figure offers the options, each with its shortcut.
void TesteMaos::menuDaFigura()
{
    QStringList textos;
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *a : menu->actions()) {
            if (!a->isSeparator())
                textos << a->text() + QLatin1Char('|') + a->shortcut().toString();
        }
        menu->close();
    });
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, naDirecao(45),
                             janela->mapToGlobal(naDirecao(45)));
    QApplication::sendEvent(janela.get(), &pedido);
    QVERIFY2(textos.contains("Ângulos notáveis|Ctrl+N"), qPrintable(textos.join(", ")));
    QVERIFY(textos.contains("Tela cheia|F11"));
    QVERIFY(textos.contains("Próximo grau|Right"));
    QVERIFY(textos.contains("Salvar imagem…|Ctrl+S"));
    QVERIFY(textos.contains("Acompanhar as últimas voltas|"));
    QVERIFY(acao("acaoAngulosNotaveis")->isShortcutVisibleInContextMenu());
}

QTEST_MAIN(TesteMaos)
#include "tst_hands.moc"
