// By hand: dragging the point, turning it from the keyboard, the notable angles with their exact
// values, full screen, and the step and interval boxes' paging keys and wheel.
#include "angulo.h"
#include "janelaDeTeste.h"
#include "notaveis.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <functional>

class TesteMaos : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void arrastoPassaPorCadaGrau_data();
    void arrastoPassaPorCadaGrau();
    void arrastoPelasPontasDoInteiro_data();
    void arrastoPelasPontasDoInteiro();
    void arrastoComODesenhoCentralizado_data();
    void arrastoComODesenhoCentralizado();
    void arrastoSeguraOsTiques();
    void cliqueForaDoCirculoNadaMuda();
    void cantosForaDoCirculo_data();
    void cantosForaDoCirculo();
    void maoSobreOCirculo();
    void teclas_data();
    void teclas();
    void teclasForaDaPrimeiraVolta_data();
    void teclasForaDaPrimeiraVolta();
    void telaCheia();
    void caixasComPaginaERoda_data();
    void caixasComPaginaERoda();
    void setasTemNome();
    void valoresExatos();
    void valoresExatosNaoCobremNada();
    void arcoEProlongamento_data();
    void arcoEProlongamento();
    void prolongamentoAteATangente_data();
    void prolongamentoAteATangente();
    void desligarTrazADesignDeVolta();
    void notaveisNaTelaAoLigarEDesligar_data();
    void notaveisNaTelaAoLigarEDesligar();
    void arrastoAosNotaveis();
    void arrastoAosNotaveisForaDaPrimeiraVolta_data();
    void arrastoAosNotaveisForaDaPrimeiraVolta();
    void grauAGrauEntreOsNotaveis_data();
    void grauAGrauEntreOsNotaveis();
    void menuDaFigura();
    void menuDaFiguraSoSobreAFigura();
    void menuDaFiguraPeloTeclado();

private:
    // The window point in direction `graus` from the centre, `distancia` design pixels out. The
    // design is scaled by the smaller of the window's ratios to it, and centred in whole pixels.
    QPoint naDirecao(double graus, double distancia = 150) const
    {
        const double fator = std::min(janela->width() / 792.0, janela->height() / 551.0);
        const QPointF origem(static_cast<int>((janela->width() - std::lround(792 * fator)) / 2),
                             static_cast<int>((janela->height() - std::lround(551 * fator)) / 2));
        const double r = graus * M_PI / 180;
        return (origem + QPointF(fator * (220 + distancia * std::cos(r)),
                                 fator * (220 - distancia * std::sin(r))))
            .toPoint();
    }
    // Whether `gesto` opened a menu, which is then closed at once rather than left to block.
    bool abreMenu(const std::function<void()> &gesto)
    {
        bool abriu = false;
        QTimer olho;
        olho.setInterval(10);
        connect(&olho, &QTimer::timeout, this, [&abriu] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                abriu = true;
                menu->close();
            }
        });
        olho.start();
        gesto();
        QCoreApplication::processEvents();
        return abriu;
    }
    // What the window painted on its own, as it would be shown, and what a new paint shows.
    QImage naTela() const
    {
        return janela->screen()
            ->grabWindow(janela->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage pintada() const
    {
        return janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // `a` + `b` as the step adds them, past the ends of the 32-bit range.
    static std::int32_t somado(std::int32_t a, std::int64_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a + b));
    }
    // The figure is a widget of its own: a real pointer's event goes to the widget under it,
    // or to the one it pressed until it is released.
    QWidget *figura() const { return controle<QWidget>("Circulo"); }
    QWidget *sob(QPoint p) const
    {
        QWidget *w = janela->childAt(p);
        return w ? w : janela.get();
    }
    QPoint em(const QWidget *w, QPoint p) const { return w->mapFrom(janela.get(), p); }
    void pressionar(QPoint p, Qt::KeyboardModifiers teclas = {})
    {
        agarrado = sob(p);
        QTest::mousePress(agarrado, Qt::LeftButton, teclas, em(agarrado, p));
    }
    void soltar(QPoint p)
    {
        QWidget *w = agarrado ? agarrado.data() : sob(p);
        agarrado = nullptr;
        QTest::mouseRelease(w, Qt::LeftButton, {}, em(w, p));
    }
    void clicar(QPoint p)
    {
        pressionar(p);
        soltar(p);
    }
    void mover(QPoint para, Qt::MouseButtons botoes = Qt::LeftButton,
               Qt::KeyboardModifiers teclas = {})
    {
        QWidget *w = agarrado ? agarrado.data() : sob(para);
        QMouseEvent movimento(QEvent::MouseMove, em(w, para), janela->mapToGlobal(para),
                              Qt::NoButton, botoes, teclas);
        QApplication::sendEvent(w, &movimento);
    }
    void pedirMenu(QPoint onde)
    {
        QWidget *w = sob(onde);
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, em(w, onde), janela->mapToGlobal(onde));
        QApplication::sendEvent(w, &pedido);
    }
    QPointer<QWidget> agarrado;
    // Pressed at `de`, moved through each of `por`, released at the last.
    void arrastar(double de, const QList<double> &por, Qt::KeyboardModifiers teclas = {})
    {
        pressionar(naDirecao(de), teclas);
        for (double graus : por)
            mover(naDirecao(graus), Qt::LeftButton, teclas);
        soltar(naDirecao(por.isEmpty() ? de : por.last()));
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

void TesteMaos::arrastoPelasPontasDoInteiro_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<int>("inicio");
    // The pointer's directions, in degrees counter-clockwise: where it is pressed, then moved.
    QTest::addColumn<QList<double>>("direcoes");
    QTest::addColumn<int>("passos");
    // 2147483647 lies at 127 degrees in its turn, -2147483648 at 232.
    QTest::newRow("adiante pelo topo")
        << QSize(792, 551) << 2147483640 << QList<double>{120, 125, 130} << 10;
    QTest::newRow("para trás pelo fundo")
        << QSize(792, 551) << -2147483645 << QList<double>{235, 233, 225} << -10;
    QTest::newRow("até o topo, o tique seguinte dá a volta")
        << QSize(792, 551) << 2147483637 << QList<double>{117, 122, 127} << 10;
    // The pointer past 180 degrees: a direction of -160 against an angle near the top.
    QTest::newRow("o ponteiro passa de 180, adiante pelo topo")
        << QSize(792, 551) << 2147483600 << QList<double>{80, 200} << 120;
    QTest::newRow("o ponteiro volta de 180, para trás pelo fundo")
        << QSize(792, 551) << -2147483640 << QList<double>{240, 170} << -70;
    QTest::newRow("2x, adiante pelo topo")
        << QSize(1584, 1102) << 2147483644 << QList<double>{124, 126, 129} << 5;
}

// The short way across the ends of the 32-bit range is degree by degree too, each degree with
// its point in the charts, as the step wraps; after it the tick goes on from the last shown.
void TesteMaos::arrastoPelasPontasDoInteiro()
{
    QFETCH(QSize, tamanho);
    QFETCH(int, inicio);
    QFETCH(QList<double>, direcoes);
    QFETCH(int, passos);
    janela->resize(tamanho);
    mostrar(inicio);
    QCOMPARE(anguloMostrado(), inicio);
    arrastar(direcoes.front(), direcoes.mid(1));
    const std::int32_t fim = somado(inicio, passos);
    QCOMPARE(anguloMostrado(), fim);
    QCOMPARE(janela->angulo, somado(fim, 1));
    const QList<double> valores = cossenos();
    QCOMPARE(valores.size(), std::abs(passos) + 1);
    const int sentido = passos > 0 ? 1 : -1;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const std::int32_t grau = somado(inicio, sentido * i);
        QCOMPARE(valores[i], static_cast<double>(avaliar(grau).cosseno));
    }
    QCOMPARE(pontos("Chart1"), static_cast<std::size_t>(valores.size()));
    QCOMPARE(rotulo("Label3"), leiturasDe(fim, avaliar(fim), ptBR).seno);
    // The next tick shows the degree after the last one dragged to.
    janela->Timer1Timer();
    QCOMPARE(anguloMostrado(), somado(fim, 1));
}

void TesteMaos::arrastoComODesenhoCentralizado_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("maximizada, 1280 x 781") << QSize(1280, 781);
    QTest::newRow("mais larga que o desenho") << QSize(1000, 551);
    QTest::newRow("mais alta que o desenho") << QSize(792, 700);
}

// In a window of another shape the design lies centred in it: the point follows the pointer's
// direction from the circle's centre where it is drawn, not from the window's corner.
void TesteMaos::arrastoComODesenhoCentralizado()
{
    QFETCH(QSize, tamanho);
    janela->resize(tamanho);
    mostrar(10);
    mover(naDirecao(45), Qt::NoButton);
    QCOMPARE(figura()->cursor().shape(), Qt::OpenHandCursor);
    arrastar(10, {40, 100});
    QCOMPARE(anguloMostrado(), 100);
    const QList<double> valores = cossenos();
    QCOMPARE(valores.size(), 91);
    for (qsizetype i = 0; i < valores.size(); ++i)
        QCOMPARE(valores[i], static_cast<double>(avaliar(10 + static_cast<int>(i)).cosseno));
}

// While the point is held the timer turns nothing; released, the animation goes on from it.
void TesteMaos::arrastoSeguraOsTiques()
{
    controle<QTimer>("Timer1")->setInterval(10);
    janela->Button1Click();
    QTRY_VERIFY(pontos("Chart3") >= 3);
    pressionar(naDirecao(90));
    const std::size_t segurando = pontos("Chart3");
    QCOMPARE(anguloMostrado(), 90);
    QTest::qWait(100);
    QCOMPARE(pontos("Chart3"), segurando);
    QCOMPARE(anguloMostrado(), 90);
    soltar(naDirecao(90));
    QTRY_VERIFY(anguloMostrado() > 91);
    QCOMPARE(cossenos()[static_cast<qsizetype>(segurando)],
             static_cast<double>(avaliar(91).cosseno));
}

void TesteMaos::cliqueForaDoCirculoNadaMuda()
{
    for (QPoint fora : {QPoint(10, 10), QPoint(430, 430), QPoint(600, 100), QPoint(200, 500)})
        clicar(fora);
    QCOMPARE(pontos("Chart3"), 0u);
    QCOMPARE(rotulo("Label1"), QString());
    // Over a bar it is the circle's.
    mostrar(0);
    const QRect barra = controle<QWidget>("r_cos")->geometry();
    QCOMPARE(janela->childAt(barra.center()), figura());
    pressionar(barra.center() - QPoint(0, 40));
    const QPoint naBarra(barra.center().x(), 220);
    mover(naBarra);
    soltar(naBarra);
    QCOMPARE(anguloMostrado(), 0);
}

void TesteMaos::cantosForaDoCirculo_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<double>("direcao");
    for (const double direcao : {45.0, 135.0, 225.0, 315.0})
        QTest::addRow("1x, %.0f°", direcao) << QSize(792, 551) << direcao;
    QTest::newRow("1,5x, 45°") << QSize(1188, 827) << 45.0;
}

// Inside the circle's square but off its disc, 240 design pixels from the centre, the pointer
// shows no hand and a press and drag turn nothing.
void TesteMaos::cantosForaDoCirculo()
{
    QFETCH(QSize, tamanho);
    QFETCH(double, direcao);
    janela->resize(tamanho);
    const QPoint canto = naDirecao(direcao, 240);
    QCOMPARE(janela->childAt(canto), figura());
    mover(canto, Qt::NoButton);
    QVERIFY(figura()->cursor().shape() != Qt::OpenHandCursor);
    pressionar(canto);
    mover(naDirecao(direcao + 30, 240));
    soltar(naDirecao(direcao + 30, 240));
    QCOMPARE(pontos("Chart3"), 0u);
    QCOMPARE(rotulo("Label1"), QString());
}

void TesteMaos::maoSobreOCirculo()
{
    mover(naDirecao(45), Qt::NoButton);
    QCOMPARE(figura()->cursor().shape(), Qt::OpenHandCursor);
    pressionar(naDirecao(45));
    QCOMPARE(figura()->cursor().shape(), Qt::ClosedHandCursor);
    soltar(naDirecao(45));
    mover(QPoint(10, 430), Qt::NoButton);
    QCOMPARE(figura()->cursor().shape(), Qt::ArrowCursor);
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
        clicar(naDirecao(30));
        QCOMPARE(anguloMostrado(), 30);
        alvo = QApplication::focusWidget();
        QVERIFY(!qobject_cast<QLineEdit *>(alvo));
    }
    QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(anguloMostrado(), esperado);
    QCOMPARE(pontos("Chart3"), esperado == 30 ? 1u : 2u);
    QCOMPARE(janela->angulo, esperado + 1);
}

void TesteMaos::teclasForaDaPrimeiraVolta_data()
{
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("esperado");
    QTest::newRow("→ além de uma volta") << 400 << int(Qt::Key_Right) << false << 405;
    QTest::newRow("← além de uma volta") << 400 << int(Qt::Key_Left) << false << 390;
    QTest::newRow("→ acima de 180") << 200 << int(Qt::Key_Right) << false << 210;
    QTest::newRow("← negativo além de uma volta") << -400 << int(Qt::Key_Left) << false << -405;
    QTest::newRow("shift → além de dez voltas") << 3590 << int(Qt::Key_Right) << true << 3630;
    QTest::newRow("shift ← negativo além de uma volta")
        << -370 << int(Qt::Key_Left) << true << -390;
}

// With the notable angles on, an arrow goes to the next notable angle from the one shown,
// whatever turn it lies in.
void TesteMaos::teclasForaDaPrimeiraVolta()
{
    QFETCH(int, inicio);
    QFETCH(int, tecla);
    QFETCH(bool, shift);
    QFETCH(int, esperado);
    ativar();
    mostrar(inicio);
    acao("acaoAngulosNotaveis")->setChecked(true);
    QWidget *botao = controle<QWidget>("Button1");
    botao->setFocus();
    QTest::keyClick(botao, static_cast<Qt::Key>(tecla), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(anguloMostrado(), esperado);
    QCOMPARE(pontos("Chart3"), 2u);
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
                    exatos << QRect(r->mapTo(janela.get(), QPoint()), r->size());
            }
            QCOMPARE(exatos.size(), 4);
            for (const QRect &exato : exatos) {
                for (QWidget *outro : janela->findChildren<QWidget *>()) {
                    if (outro->parentWidget() != janela.get() || !outro->isVisible() ||
                        outro == figura())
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

void TesteMaos::prolongamentoAteATangente_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<bool>("doCentro");
    QTest::newRow("120°, do centro para baixo") << 120 << true;
    QTest::newRow("240°, do centro para cima") << 240 << true;
    QTest::newRow("300°, do ponto") << 300 << false;
    QTest::newRow("-120°, do centro para cima") << -120 << true;
    QTest::newRow("60° além de uma volta, do ponto") << 420 << false;
}

// At the design size, the radius's line meets the tangent line x = 420 at (420, 220 - 200 tan);
// where the point lies left of the centre, that meeting is behind the centre and the dotted way
// runs from the centre, else from the point on. Up to the figure's edge, it is dotted: dark and
// light by turns. Off, it is not there.
void TesteMaos::prolongamentoAteATangente()
{
    QFETCH(int, angulo);
    QFETCH(bool, doCentro);
    const double r = angulo * M_PI / 180;
    const QPointF centro(220, 220);
    const QPointF ponto = centro + 200 * QPointF(std::cos(r), -std::sin(r));
    const QPointF tangente(420, 220 - 200 * std::tan(r));
    const QPointF de = doCentro ? centro : ponto;
    QCOMPARE(doCentro, std::cos(r) < 0);
    // Up to where it leaves the figure's square, 0 to 440.
    double ate = 1;
    if (tangente.y() > 440)
        ate = (440 - de.y()) / (tangente.y() - de.y());
    if (tangente.y() < 0)
        ate = (0 - de.y()) / (tangente.y() - de.y());
    const auto naLinha = [&](double t) { return de + t * (tangente - de); };
    const auto escuro = [](const QImage &img, QPointF p) {
        // The line's own pixel or a neighbour across it, as the raster engine rounds.
        for (const QPoint d :
             {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (qGray(img.pixel(p.toPoint() + d)) < 96)
                return true;
        return false;
    };
    // Away from its ends, the circle, the axes and the tangent bar's column.
    const auto longeDoResto = [&](QPointF p) {
        const QPointF d = p - centro;
        return std::abs(std::hypot(d.x(), d.y()) - 200) > 5 && std::abs(d.x()) > 5 &&
               std::abs(d.y()) > 5 && std::abs(p.x() - 420) > 6 && QLineF(p, de).length() > 5 &&
               QLineF(p, naLinha(ate)).length() > 5;
    };
    const double comprimento = QLineF(de, naLinha(ate)).length();
    QVERIFY(comprimento > 40);
    const auto contar = [&](const QImage &img, int &escuros, int &claros, int &trocas) {
        escuros = claros = trocas = 0;
        bool anterior = false;
        bool primeiro = true;
        for (double s = 0; s <= comprimento; s += 1) {
            const QPointF p = naLinha(s / comprimento * ate);
            if (!longeDoResto(p))
                continue;
            const bool e = escuro(img, p);
            (e ? escuros : claros) += 1;
            if (!primeiro && e != anterior)
                ++trocas;
            anterior = e;
            primeiro = false;
        }
    };
    mostrar(angulo);
    int escuros = 0;
    int claros = 0;
    int trocas = 0;
    contar(janela->grab().toImage(), escuros, claros, trocas);
    QCOMPARE(escuros, 0);
    acao("acaoAngulosNotaveis")->setChecked(true);
    const QImage img = janela->grab().toImage();
    contar(img, escuros, claros, trocas);
    const QString medido =
        QStringLiteral("%1 dark, %2 light, %3 changes").arg(escuros).arg(claros).arg(trocas);
    // 3 pixels of dash, 3 of gap, along the line: changes every few pixels.
    QVERIFY2(escuros > claros / 3 && claros > escuros / 3, qPrintable(medido));
    QVERIFY2(trocas >= (escuros + claros) / 8, qPrintable(medido));
    // The radius itself stays whole from the centre to the point.
    for (double t = 0.1; t < 0.95; t += 0.05) {
        const QPointF p = centro + t * (ponto - centro);
        if (std::abs(p.x() - 220) > 5 && std::abs(p.y() - 220) > 5)
            QVERIFY2(escuro(img, p), qPrintable(QStringLiteral("radius at %1").arg(t)));
    }
    // Where it runs from the centre, nothing beyond the point outward, off the circle.
    for (double t = 1.05; doCentro && t < 1.09; t += 0.01) {
        const QPointF p = centro + t * (ponto - centro);
        if (p.x() > 1 && p.y() > 1 && std::abs(p.x() - 420) > 6)
            QVERIFY2(!escuro(img, p), qPrintable(QStringLiteral("beyond the point at %1").arg(t)));
    }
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

void TesteMaos::notaveisNaTelaAoLigarEDesligar_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<int>("angulo");
    QTest::newRow("1x, 120°") << QSize(792, 551) << 120;
    QTest::newRow("1x, 45°") << QSize(792, 551) << 45;
    QTest::newRow("1x, 300°") << QSize(792, 551) << 300;
    QTest::newRow("1,5x, 120°") << QSize(1188, 827) << 120;
}

// Turned on and off with a point shown, what the window shows is what a whole new paint shows:
// no dotted way or arc missing, none left behind.
void TesteMaos::notaveisNaTelaAoLigarEDesligar()
{
    QFETCH(QSize, tamanho);
    QFETCH(int, angulo);
    janela->resize(tamanho);
    mostrar(angulo);
    QCoreApplication::processEvents();
    const QImage desligados = naTela();
    QCOMPARE(desligados, pintada());
    for (const bool ligados : {true, false}) {
        acao("acaoAngulosNotaveis")->setChecked(ligados);
        QCoreApplication::processEvents();
        QCOMPARE(naTela(), pintada());
    }
    QCOMPARE(naTela(), desligados);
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

void TesteMaos::arrastoAosNotaveisForaDaPrimeiraVolta_data()
{
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QList<double>>("direcoes");
    QTest::addColumn<QList<int>>("caminho");
    QTest::addColumn<QString>("exato");
    QTest::newRow("além de uma volta, adiante")
        << 400 << QList<double>{40, 58, 100} << QList<int>{400, 405, 420, 450} << "θ = 2π + π/2";
    QTest::newRow("acima de 180, adiante")
        << 200 << QList<double>{200, 240, 280} << QList<int>{200, 210, 225, 240, 270} << "θ = 3π/2";
    QTest::newRow("acima de 180, para trás")
        << 190 << QList<double>{190, 130} << QList<int>{190, 180, 150, 135} << "θ = 3π/4";
    QTest::newRow("negativo além de uma volta")
        << -400 << QList<double>{320, 300} << QList<int>{-400, -405, -420} << "θ = −2π − π/3";
    QTest::newRow("dez voltas, pela volta inteira")
        << 3590 << QList<double>{350, 20} << QList<int>{3590, 3600, 3630} << "θ = 20π + π/6";
}

// Beyond the first turn and past half of it, the drag counts on from the angle shown, not from
// its place in the turn: it stops at the notable angle nearest the pointer, passing each one on
// the way.
void TesteMaos::arrastoAosNotaveisForaDaPrimeiraVolta()
{
    QFETCH(int, inicio);
    QFETCH(QList<double>, direcoes);
    QFETCH(QList<int>, caminho);
    mostrar(inicio);
    acao("acaoAngulosNotaveis")->setChecked(true);
    arrastar(direcoes.front(), direcoes.mid(1));
    QCOMPARE(anguloMostrado(), caminho.back());
    QCOMPARE(janela->angulo, caminho.back() + 1);
    QList<double> esperados;
    for (int grau : caminho)
        esperados << static_cast<double>(avaliar(grau).cosseno);
    QCOMPARE(cossenos(), esperados);
    QTEST(rotulo("LabelAnguloExato"), "exato");
}

void TesteMaos::grauAGrauEntreOsNotaveis_data()
{
    QTest::addColumn<bool>("notaveis");
    QTest::addColumn<bool>("livre");
    QTest::addColumn<int>("fim");
    QTest::newRow("notable, plain drag") << true << false << 45;
    QTest::newRow("notable, drag with Shift") << true << true << 40;
    QTest::newRow("off, drag with Shift") << false << true << 40;
}

// With the notable angles a drag stops only at them, and with Shift held it goes degree by
// degree, as Ctrl and the arrows do; without them Shift changes nothing.
void TesteMaos::grauAGrauEntreOsNotaveis()
{
    QFETCH(bool, notaveis);
    QFETCH(bool, livre);
    QFETCH(int, fim);
    acao("acaoAngulosNotaveis")->setChecked(notaveis);
    mostrar(30);
    arrastar(31, {35, 40}, livre ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(anguloMostrado(), fim);
    QCOMPARE(cossenos().size(), livre ? 11 : 2);
    auto *botao = controle<QWidget>("Button1");
    botao->setFocus();
    QTest::keyClick(botao, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(anguloMostrado(), fim + 1);
    QTest::keyClick(botao, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(anguloMostrado(), fim);
    QTest::keyClick(botao, Qt::Key_Right);
    QCOMPARE(anguloMostrado(), notaveis ? notavelSeguinte(fim, 1) : fim + 1);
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
    pedirMenu(naDirecao(45));
    QVERIFY2(textos.contains("Ângulos notáveis|Ctrl+N"), qPrintable(textos.join(", ")));
    QVERIFY(textos.contains("Tela cheia|F11"));
    QVERIFY(textos.contains("Próximo grau|Right"));
    QVERIFY(textos.contains("Salvar imagem…|Ctrl+S"));
    QVERIFY(textos.contains("Acompanhar as últimas voltas|Ctrl+L"));
    QVERIFY(acao("acaoAngulosNotaveis")->isShortcutVisibleInContextMenu());
}

// A right click off the figure, on the window's own background, opens no menu.
void TesteMaos::menuDaFiguraSoSobreAFigura()
{
    const auto pedir = [this](QPoint onde) { return abreMenu([&] { pedirMenu(onde); }); };
    for (const QPoint fora : {QPoint(444, 100), QPoint(100, 452), QPoint(420, 520)}) {
        QCOMPARE(janela->childAt(fora), nullptr);
        QVERIFY2(!pedir(fora), qPrintable(QStringLiteral("%1, %2").arg(fora.x()).arg(fora.y())));
    }
    QVERIFY(pedir(naDirecao(45)));
}

// Where no right click reaches, the Menu key (which the system hands to the focused control as
// a context menu) and Shift+F10 open the figure's menu from wherever the focus is; in a text box
// the Menu key keeps the box's own menu.
void TesteMaos::menuDaFiguraPeloTeclado()
{
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    for (const char *nome : {"Button1", "Edit3", "Button5"}) {
        auto *foco = controle<QWidget>(nome);
        foco->setFocus();
        const auto qualAbriu = [this](const std::function<void()> &gesto) {
            QString nome;
            QTimer::singleShot(0, this, [&nome] {
                if (QWidget *menu = QApplication::activePopupWidget()) {
                    nome = menu->objectName();
                    menu->close();
                }
            });
            gesto();
            QCoreApplication::processEvents();
            return nome;
        };
        QCOMPARE(qualAbriu([foco] {
                     QContextMenuEvent pedido(QContextMenuEvent::Keyboard, foco->rect().center(),
                                              foco->mapToGlobal(foco->rect().center()));
                     QApplication::sendEvent(foco, &pedido);
                 }),
                 nome == QLatin1String("Edit3") ? QStringLiteral("qt_edit_menu")
                                                : QStringLiteral("menuDaFigura"));
        // The menu closed hands the focus back as the window manager lets it.
        janela->activateWindow();
        foco->setFocus();
        QTRY_VERIFY(foco->hasFocus());
        QCOMPARE(qualAbriu([foco] { QTest::keyClick(foco, Qt::Key_F10, Qt::ShiftModifier); }),
                 "menuDaFigura");
    }
}

QTEST_MAIN(TesteMaos)
#include "tst_hands.moc"
