// What a class can keep: the menus and their shortcuts, the window and a chart as PNG, SVG and
// PDF or on the clipboard, the points as CSV, the save dialogs, and a file that cannot be written.
#include "angulo.h"
#include "contraste.h"
#include "cores.h"
#include "escala.h"
#include "figura.h"
#include "grafico.h"
#include "gravacao.h"
#include "janelaDeTeste.h"
#include "serie.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Situacao)

class TesteExportacao : public JanelaDeTeste
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nomeDatado_();
    void menuDoGrafico();
    void acoesComAtalhos_data();
    void acoesComAtalhos();
    void copiarNaCaixaDeTextoCopiaOTexto();
    void copiarJanelaEGrafico();
    void imagemEmCadaFormato_data();
    void imagemEmCadaFormato();
    void aulaEmCadaFormato_data();
    void aulaEmCadaFormato();
    void textosDoSvgComoNoPng_data();
    void textosDoSvgComoNoPng();
    void gradeDoSvgComoNoPng();
    void svgFicaNosGraficos_data();
    void svgFicaNosGraficos();
    void pdfSemEmendas_data();
    void pdfSemEmendas();
    void dadosPeloPolo_data();
    void dadosPeloPolo();
    void dadosNoLocalDoSistema();
    void pngNaImpressaoEmQualquerEscala_data();
    void pngNaImpressaoEmQualquerEscala();
    void dialogoDoQtComNomeDatado();
    void falhaAvisaEDeixaNada_data();
    void falhaAvisaEDeixaNada();
    void motivoDaFalha_data();
    void motivoDaFalha();
    void arquivoCortadoNaoEhSalvo_data();
    void arquivoCortadoNaoEhSalvo();
    void dialogoVoltaAUltimaPasta();
    void nomeLongoSobrescrito_data();
    void nomeLongoSobrescrito();
    void salvarMortoDeixaSoOculto();

private:
    // What the next save dialog showed and how many ticks ran behind it; it is answered with
    // the name given, typed as a user would, once that many ticks have run.
    struct Dialogo
    {
        QString pasta;
        QString arquivo;
        bool doQt = false;
        int tiquesEnquantoAberto = 0;
        // The Type column's word for a folder, as the dialog's list shows it.
        QString tipoDaPasta;
    };
    // What follows the dialog (a message box) is answered once it is closed.
    std::shared_ptr<Dialogo> responderProximoDialogo(const QString &nome, int esperarTiques = 0,
                                                     const std::function<void()> &depois = {})
    {
        auto visto = std::make_shared<Dialogo>();
        QTimer::singleShot(0, this, [this, visto, nome, esperarTiques, depois] {
            const auto fechar = qScopeGuard([] {
                if (QWidget *aberto = QApplication::activeModalWidget())
                    aberto->close();
            });
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            visto->pasta = dialogo->directory().absolutePath();
            visto->arquivo = dialogo->selectedFiles().value(0);
            visto->doQt = dialogo->testOption(QFileDialog::DontUseNativeDialog);
            visto->tipoDaPasta = dialogo->iconProvider()->type(QFileInfo(visto->pasta));
            const auto antes = pontos("Chart3");
            [[maybe_unused]] const bool esperou =
                QTest::qWaitFor([&] { return pontos("Chart3") >= antes + esperarTiques; });
            visto->tiquesEnquantoAberto = static_cast<int>(pontos("Chart3") - antes);
            // Into the name's box, which selectFile leaves alone once it has the focus.
            dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(nome);
            if (depois)
                depois();
            static_cast<QDialog *>(dialogo)->accept();
        });
        return visto;
    }
    QAction *acao(const char *nome) const { return controle<QAction>(nome); }
    void tiques(int n)
    {
        for (int i = 0; i < n; ++i)
            janela->Timer1Timer();
    }
    // 30 degrees typed and shown, with the notable angles on.
    void mostrarTrintaGrausNotaveis()
    {
        acao("acaoAngulosNotaveis")->trigger();
        controle<QLineEdit>("Edit3")->setText("30");
        janela->Button4Click();
        QCoreApplication::processEvents();
    }
    // The window saved from its menu as a user saves it, the file's whole path typed.
    QString salvarJanela(const QString &nome)
    {
        QString caminho = pasta.filePath(nome);
        QFile::remove(caminho);
        responderProximoDialogo(caminho);
        acao("acaoSalvarImagem")->trigger();
        return caminho;
    }
    // Drawn by Qt SVG over white, at `tamanho` pixels.
    static QImage desenharSvg(const QString &caminho, QSize tamanho)
    {
        QSvgRenderer svg(caminho);
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        svg.render(&p);
        return imagem;
    }
    // The page as a user's viewer shows it: poppler's, at `dpi` pixels per inch.
    QImage rasterizar(const QString &pdftoppm, const QString &pdf, int dpi) const
    {
        const QString saida = pasta.filePath(QStringLiteral("pagina"));
        QProcess processo;
        processo.start(pdftoppm,
                       {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, saida});
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
            return {};
        return QImage(saida + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    // The most any channel differs by.
    static int diferenca(QColor a, QColor b)
    {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    }
    // How far apart the farthest pair of edges lie.
    static int desvio(const QRect &a, const QRect &b)
    {
        return std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                         std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom())});
    }
    static QString texto(const QRect &r)
    {
        return QStringLiteral("%1,%2 to %3,%4")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom());
    }
    // The grid of a plot: its commonest colour, and how much of its most lit column it lights.
    struct Grade
    {
        QColor cor;
        double acesa = 0;
    };
    // Grey pixels clearly darker than the window, in `onde`.
    static Grade gradeEm(const QImage &imagem, const QRect &onde, QColor fundo)
    {
        QHash<QRgb, int> cores;
        int maisAcesa = 0;
        for (int x = onde.left(); x <= onde.right(); ++x) {
            int acesos = 0;
            for (int y = onde.top(); y <= onde.bottom(); ++y) {
                const QColor c = imagem.pixelColor(x, y);
                const bool cinza = std::max({c.red(), c.green(), c.blue()}) -
                                       std::min({c.red(), c.green(), c.blue()}) <=
                                   8;
                if (!cinza || qGray(c.rgb()) > qGray(fundo.rgb()) - 24)
                    continue;
                ++cores[c.rgb()];
                ++acesos;
            }
            maisAcesa = std::max(maisAcesa, acesos);
        }
        Grade grade;
        int vezes = 0;
        for (auto c = cores.cbegin(); c != cores.cend(); ++c) {
            if (c.value() > vezes) {
                vezes = c.value();
                grade.cor = QColor(c.key());
            }
        }
        grade.acesa = static_cast<double>(maisAcesa) / onde.height();
        return grade;
    }
    // The smallest rectangle around the pixels of `onde` that differ clearly from `fundo`.
    static QRect caixaDeTinta(const QImage &imagem, const QRect &onde, QColor fundo)
    {
        QRect caixa;
        for (int y = onde.top(); y <= onde.bottom(); ++y) {
            for (int x = onde.left(); x <= onde.right(); ++x) {
                if (diferenca(imagem.pixelColor(x, y), fundo) > 96)
                    caixa |= QRect(x, y, 1, 1);
            }
        }
        return caixa;
    }
    QTemporaryDir pasta;
    // The user's folders, as the desktop names them in user-dirs.dirs.
    QTemporaryDir casa;
};

void TesteExportacao::initTestCase()
{
    QVERIFY(QDir(casa.path()).mkpath("Imagens") && QDir(casa.path()).mkpath("Documentos"));
    QFile pastas(casa.filePath("user-dirs.dirs"));
    QVERIFY(pastas.open(QIODevice::WriteOnly));
    pastas.write(
        QStringLiteral("XDG_PICTURES_DIR=\"%1/Imagens\"\nXDG_DOCUMENTS_DIR=\"%1/Documentos\"\n")
            .arg(casa.path())
            .toUtf8());
    pastas.close();
    qputenv("XDG_CONFIG_HOME", casa.path().toUtf8());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
             casa.filePath("Imagens"));
}

void TesteExportacao::nomeDatado_()
{
    QCOMPARE(nomeDatado(QDateTime(QDate(2026, 12, 24), QTime(10, 15, 59)), "png"),
             "quelvaro-2026-12-24-1015.png");
    QCOMPARE(nomeDatado(QDateTime(QDate(2027, 1, 2), QTime(9, 5)), "csv"),
             "quelvaro-2027-01-02-0905.csv");
}

// A right click on a chart opens its menu: its own entries, then the window's, shortcuts shown.
void TesteExportacao::menuDoGrafico()
{
    tiques(20);
    Grafico *g = controle<Grafico>("Chart1");
    QStringList textos;
    QStringList atalhos;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (const QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            textos << a->text();
            atalhos << (a->isShortcutVisibleInContextMenu() ? a->shortcut().toString() : "-");
        }
        menu->close();
    });
    QTest::mouseClick(g, Qt::RightButton, {}, g->axisRect()->rect().center());
    QCOMPARE(
        textos,
        (QStringList{"Copiar gráfico", "Salvar gráfico…", "Acompanhar as últimas voltas",
                     "Gráficos em função do ângulo", "Ângulos em radianos", "Cores para daltônicos",
                     "Voltas e primeira determinação", "Quadrante e sinais", "Arcos simétricos",
                     "As seis razões", "Valores arredondados", "Texto grande", "Copiar janela",
                     "Salvar imagem…", "Salvar dados…", "Atalhos e gestos"}));
    QCOMPARE(atalhos.mid(2),
             (QStringList{"Ctrl+L", "Ctrl+G", "Ctrl+R", "Ctrl+Shift+D", "Ctrl+D", "Ctrl+Shift+Q",
                          "Ctrl+M", "Ctrl+6", "Ctrl+Shift+R", "Ctrl+Shift+T", "Ctrl+C", "Ctrl+S",
                          "Ctrl+Shift+S", "F1"}));
    QVERIFY(!g->ampliado());
}

void TesteExportacao::acoesComAtalhos_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QKeySequence>("atalho");

    QTest::newRow("follow") << "acaoAcompanhar" << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("radians") << "acaoRadianos" << QKeySequence(Qt::CTRL | Qt::Key_R);
    QTest::newRow("copy the window") << "acaoCopiarJanela" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("save the image") << "acaoSalvarImagem" << QKeySequence(QKeySequence::Save);
    QTest::newRow("save the data") << "acaoSalvarDados" << QKeySequence("Ctrl+Shift+S");
}

// Actions of the window, so that their shortcuts work from any of its controls.
void TesteExportacao::acoesComAtalhos()
{
    QFETCH(QString, nome);
    QAction *a = acao(qPrintable(nome));
    QVERIFY(a);
    QVERIFY(janela->actions().contains(a));
    QTEST(a->shortcut(), "atalho");
    QVERIFY(!a->isChecked());
}

// Ctrl+C while the angle's box has a selection copies the text, not the window; elsewhere it
// copies the window.
void TesteExportacao::copiarNaCaixaDeTextoCopiaOTexto()
{
    QSignalSpy copias(acao("acaoCopiarJanela"), &QAction::triggered);
    auto *caixa = controle<QLineEdit>("Edit3");
    caixa->setFocus();
    QTest::keyClicks(caixa, "123");
    caixa->selectAll();
    QTest::keySequence(caixa, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), "123");
    QCOMPARE(copias.count(), 0);
    auto *iniciar = controle<QPushButton>("Button1");
    iniciar->setFocus();
    QTest::keySequence(iniciar, QKeySequence::Copy);
    QCOMPARE(copias.count(), 1);
}

// The window at its device pixels, a chart as it shows; each as grab() gives it.
void TesteExportacao::copiarJanelaEGrafico()
{
    tiques(40);
    QCoreApplication::processEvents();
    acao("acaoCopiarJanela")->trigger();
    const QImage janelaCopiada = QGuiApplication::clipboard()->image();
    QCOMPARE(janelaCopiada.convertToFormat(QImage::Format_RGB32),
             janela->grab().toImage().convertToFormat(QImage::Format_RGB32));
    Grafico *g = controle<Grafico>("Chart2");
    const QImage grafico = imagemDoGrafico(g, 1);
    QCOMPARE(grafico.size(), g->size());
    QVERIFY(grafico.pixelColor(grafico.rect().center()).isValid());
}

void TesteExportacao::imagemEmCadaFormato_data()
{
    QTest::addColumn<QString>("extensao");
    QTest::addColumn<bool>("doGrafico");

    for (const char *extensao : {"png", "svg", "pdf"}) {
        QTest::addRow("window, %s", extensao) << extensao << false;
        QTest::addRow("chart, %s", extensao) << extensao << true;
    }
}

// Read back: PNG at twice the design's pixels, with the horizontal axis of the figure
// and the sine's red where they lie; SVG drawn by Qt SVG, with the figure as lines, not as a
// picture; PDF a whole document.
void TesteExportacao::imagemEmCadaFormato()
{
    QFETCH(QString, extensao);
    QFETCH(bool, doGrafico);
    controle<Setas>("UpDown1")->passo(+4);
    tiques(60);
    QCoreApplication::processEvents();
    Grafico *g = controle<Grafico>("Chart2");
    const QString caminho =
        pasta.filePath(QStringLiteral("%1.%2").arg(doGrafico ? "grafico" : "janela", extensao));
    const QSize tamanho = doGrafico ? g->size() : janela->size();
    QCOMPARE(doGrafico ? gravarGrafico(g, caminho, 2) : gravarWidget(janela.get(), caminho, 2),
             QString());
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    if (extensao == "pdf") {
        QVERIFY(conteudo.startsWith("%PDF-"));
        QVERIFY(conteudo.trimmed().endsWith("%%EOF"));
        return;
    }
    QImage imagem;
    if (extensao == "svg") {
        QSvgRenderer svg(conteudo);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(QPoint(), tamanho));
        QVERIFY(!doGrafico || !conteudo.contains("<image"));
        imagem = QImage(tamanho * 2, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        svg.render(&p);
    } else {
        QVERIFY(imagem.loadFromData(conteudo));
        QCOMPARE(imagem.size(), tamanho * 2);
    }
    const auto escuro = [&imagem](QPoint p) { return qGray(imagem.pixel(p)) < 96; };
    if (!doGrafico) {
        // The axis at y = 220 over the circle's left half, 2 pixels wide after a tick.
        QVERIFY(escuro({200, 439}) || escuro({200, 440}) || escuro({200, 441}));
        QVERIFY(!escuro({200, 400}));
    }
    const QRect area = g->axisRect()->rect();
    const QPoint origem = doGrafico ? QPoint() : g->pos() * 2;
    int vermelhos = 0;
    for (int x = area.left() * 2; x < area.right() * 2; ++x) {
        for (int y = area.top() * 2; y < area.bottom() * 2; ++y) {
            const QColor c = imagem.pixelColor(origem + QPoint(x, y));
            vermelhos += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    QVERIFY2(vermelhos > 100, qPrintable(QString::number(vermelhos)));
}

void TesteExportacao::aulaEmCadaFormato_data()
{
    QTest::addColumn<QString>("extensao");
    for (const char *extensao : {"png", "svg", "pdf"})
        QTest::newRow(extensao) << extensao;
}

// The lesson's options as the screen shows them, strip included: at 135 degrees the cotangent's
// segment along the top line, the secant's out to the figure's edge, the strip's readouts.
void TesteExportacao::aulaEmCadaFormato()
{
    QFETCH(QString, extensao);
    for (const char *nome : {"acaoVoltas", "acaoQuadrante", "acaoSimetricos", "acaoSeisRazoes"})
        acao(nome)->setChecked(true);
    janela->angulo = 135;
    janela->Timer1Timer();
    QCoreApplication::processEvents();
    const QString caminho = salvarJanela(QStringLiteral("aula.") + extensao);
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    if (extensao == "pdf") {
        QVERIFY(conteudo.startsWith("%PDF-"));
        QVERIFY(conteudo.trimmed().endsWith("%%EOF"));
        return;
    }
    const QImage imagem = extensao == "svg" ? desenharSvg(caminho, janela->size() * 2)
                                            : QImage(caminho).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imagem.size(), QSize(792, 551 + 36) * 2);
    const auto perto = [&imagem](QPoint p, QRgb cor) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = imagem.pixelColor(p * 2 + QPoint(dx, dy));
                if (std::abs(c.red() - qRed(cor)) + std::abs(c.green() - qGreen(cor)) +
                        std::abs(c.blue() - qBlue(cor)) <
                    30)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(perto({120, 20}, coresDoDesenho.cotangente));
    QVERIFY(perto({2, 220}, coresDoDesenho.secante));
    QVERIFY(!perto({120, 40}, coresDoDesenho.cotangente));
    // The secant's readout, under the design.
    const QLabel *secante = controle<QLabel>("LeituraDaSecante");
    const QRect lugar(secante->mapTo(janela.get(), QPoint()) * 2, secante->size() * 2);
    QVERIFY(lugar.top() >= 551 * 2);
    int tinta = 0;
    for (int y = lugar.top(); y <= lugar.bottom(); ++y) {
        for (int x = lugar.left(); x <= lugar.right(); ++x)
            tinta += perto(QPoint(x, y) / 2, coresDoDesenho.secante);
    }
    QVERIFY(tinta > 20);
}

void TesteExportacao::textosDoSvgComoNoPng_data()
{
    QTest::addColumn<QRect>("regiao"); // in design pixels, around one text's ink and nothing else

    QTest::newRow("title of the angle") << QRect(124, 438, 50, 17);
    QTest::newRow("title of the cosine") << QRect(124, 454, 50, 17);
    QTest::newRow("angle's readout") << QRect(172, 438, 150, 17);
    QTest::newRow("tangent's readout") << QRect(172, 486, 128, 17);
    QTest::newRow("title of the step") << QRect(300, 468, 50, 18);
    QTest::newRow("title of the interval") << QRect(348, 468, 56, 18);
    QTest::newRow("caption of the angle's box, up to the box") << QRect(12, 516, 148, 18);
    QTest::newRow("figure's label, left") << QRect(1, 212, 17, 18);
    QTest::newRow("figure's label, top") << QRect(208, 1, 22, 17);
    QTest::newRow("figure's label, right") << QRect(425, 212, 14, 18);
    QTest::newRow("figure's label, bottom") << QRect(206, 423, 26, 16);
    QTest::newRow("exact angle") << QRect(1, 2, 100, 14);
    QTest::newRow("exact cosine") << QRect(1, 16, 100, 13);
    QTest::newRow("exact tangent") << QRect(1, 42, 100, 14);
    QTest::newRow("sine chart's left labels") << QRect(450, 186, 33, 153);
    QTest::newRow("sine chart's bottom labels") << QRect(478, 338, 304, 24);
}

// Drawn by Qt SVG at the PNG's pixels, each text's ink lies where the PNG has it, to a pixel or
// two: the font keeps its size and narrowing, and the space between two scripts.
void TesteExportacao::textosDoSvgComoNoPng()
{
    QFETCH(QRect, regiao);
    mostrarTrintaGrausNotaveis();
    const QImage png = QImage(salvarJanela("janela.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.size(), janela->size() * 2);
    const QImage svg = desenharSvg(salvarJanela("janela.svg"), png.size());
    const QRect naImagem(regiao.topLeft() * 2, regiao.size() * 2);
    const QColor fundo = janela->palette().color(QPalette::Window);
    const QRect noPng = caixaDeTinta(png, naImagem, fundo);
    const QRect noSvg = caixaDeTinta(svg, naImagem, fundo);
    QVERIFY(!noPng.isEmpty());
    QVERIFY(noPng.left() > naImagem.left() && noPng.right() < naImagem.right());
    QVERIFY(noPng.top() > naImagem.top() && noPng.bottom() < naImagem.bottom());
    QVERIFY2(desvio(noPng, noSvg) <= 2,
             qPrintable(QStringLiteral("PNG %1, SVG %2").arg(texto(noPng), texto(noSvg))));
}

// The grid as the PNG has it: light grey dots lighting a third of each line, neither a paler
// shade nor dashes.
void TesteExportacao::gradeDoSvgComoNoPng()
{
    tiques(40);
    QCoreApplication::processEvents();
    const QImage png = QImage(salvarJanela("janela.png")).convertToFormat(QImage::Format_RGB32);
    const QImage svg = desenharSvg(salvarJanela("janela.svg"), png.size());
    // Inside the sine chart's plot, clear of its frame and marks.
    const QRect dentro(QPoint(494, 212) * 2, QSize(258, 114) * 2);
    const QColor fundo = janela->palette().color(QPalette::Window);
    const Grade noPng = gradeEm(png, dentro, fundo);
    const Grade noSvg = gradeEm(svg, dentro, fundo);
    QCOMPARE(noPng.cor, QColor(Qt::gray));
    QVERIFY2(diferenca(noSvg.cor, noPng.cor) <= 8, qPrintable(noSvg.cor.name()));
    QVERIFY2(std::abs(noSvg.acesa - noPng.acesa) < 0.08,
             qPrintable(
                 QStringLiteral("%1 of a line lit, against %2").arg(noSvg.acesa).arg(noPng.acesa)));
}

void TesteExportacao::svgFicaNosGraficos_data()
{
    QTest::addColumn<bool>("contraOAngulo");
    QTest::addColumn<bool>("rsvg");
    QTest::newRow("past a pole, by Qt SVG") << false << false;
    QTest::newRow("past a pole, by rsvg-convert") << false << true;
    QTest::newRow("against the angle, by Qt SVG") << true << false;
    QTest::newRow("against the angle, by rsvg-convert") << true << true;
}

// The window saved as SVG past the tangent's pole: every viewer shows each chart's lines inside
// its plot, as the PNG does, for no SVG viewer clips what the file does not cut.
void TesteExportacao::svgFicaNosGraficos()
{
    QFETCH(bool, contraOAngulo);
    QFETCH(bool, rsvg);
    acao("acaoGraficosDoAngulo")->setChecked(contraOAngulo);
    controle<QLineEdit>("Edit3")->setText(QStringLiteral("60"));
    janela->Button4Click();
    tiques(60);
    const QString caminho = salvarJanela(QStringLiteral("polo.svg"));
    QVERIFY(QFileInfo::exists(caminho));
    QImage img;
    if (rsvg) {
        const QString png = pasta.filePath(QStringLiteral("polo-rsvg.png"));
        QProcess conversor;
        conversor.start(QStringLiteral("rsvg-convert"),
                        {QStringLiteral("-w"), QString::number(janela->width()), caminho,
                         QStringLiteral("-o"), png});
        QVERIFY2(conversor.waitForFinished(30000) && conversor.exitCode() == 0,
                 "rsvg-convert (librsvg2-bin) is needed: install it with ./setup.sh test");
        img = QImage(png).convertToFormat(QImage::Format_RGB32);
    } else {
        img = desenharSvg(caminho, janela->size());
    }
    QCOMPARE(img.size(), janela->size());
    const QColor fundo = janela->palette().color(QPalette::Window);
    const struct
    {
        const char *nome;
        QColor cor;
    } graficos[] = {{"Chart3", QColor(0, 0, 255)},
                    {"Chart2", QColor(255, 0, 0)},
                    {"Chart1", QColor(0, 128, 0)}};
    const auto perto = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
               std::abs(a.blue() - b.blue()) <= 24;
    };
    for (const auto &grafico : graficos) {
        const auto *g = controle<Grafico>(grafico.nome);
        // Its lines' colours: the series', and against the angle the whole curve's and the
        // recorded points'.
        const QColor cores[] = {grafico.cor, clareadaAte(grafico.cor, fundo, 3),
                                g->serie()->pen().color()};
        const QRect plot(g->mapTo(janela.get(), g->axisRect()->rect().topLeft()),
                         g->axisRect()->rect().size());
        int fora = 0;
        QPoint primeiro;
        for (const char *outro : {"Chart1", "Chart2", "Chart3"}) {
            const auto *o = controle<QWidget>(outro);
            const QRect area(o->mapTo(janela.get(), QPoint()), o->size());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (plot.adjusted(-2, -2, 2, 2).contains(x, y))
                        continue;
                    const QColor c = img.pixelColor(x, y);
                    if (std::any_of(std::begin(cores), std::end(cores),
                                    [&](QColor cor) { return perto(c, cor); })) {
                        primeiro = fora++ == 0 ? QPoint(x, y) : primeiro;
                    }
                }
            }
        }
        QVERIFY2(fora == 0,
                 qPrintable(QStringLiteral("%1: %2 pixels outside its plot, first at %3, %4")
                                .arg(grafico.nome)
                                .arg(fora)
                                .arg(primeiro.x())
                                .arg(primeiro.y())));
    }
}

void TesteExportacao::pdfSemEmendas_data()
{
    QTest::addColumn<int>("dpi");

    QTest::newRow("96 dpi") << 96;
    QTest::newRow("150 dpi") << 150;
}

// Rasterised by poppler where the figure's right and bottom edges fall inside a pixel, no line of
// the page's white shows where the figure meets the window around it.
void TesteExportacao::pdfSemEmendas()
{
    QFETCH(int, dpi);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm is missing: ./setup.sh test installs poppler-utils");
    tiques(40);
    QCoreApplication::processEvents();
    const QImage pagina = rasterizar(pdftoppm, salvarJanela("janela.pdf"), dpi);
    QVERIFY2(!pagina.isNull(), "pdftoppm read no page");
    QCOMPARE(pagina.width(), janela->width() * dpi / 72);
    const QColor fundo = janela->palette().color(QPalette::Window);
    const auto cor = [&pagina](QPoint p) { return QColor(pagina.pixel(p)); };
    QStringList emendas;
    // Where the window's colour lies on both sides of the edge, it lies across it too.
    const auto atravessar = [&](QPoint borda, QPoint passo) {
        if (cor(borda - 2 * passo) != fundo || cor(borda + 2 * passo) != fundo)
            return;
        for (const QPoint p : {borda - passo, borda, borda + passo}) {
            if (qGray(cor(p).rgb()) > qGray(fundo.rgb()))
                emendas << QStringLiteral("%1,%2 %3").arg(p.x()).arg(p.y()).arg(cor(p).name());
        }
    };
    const QRect figura = Figura::regiao(Escala{});
    const int direita = (figura.right() + 1) * dpi / 72;
    const int base = (figura.bottom() + 1) * dpi / 72;
    for (int y = 2; y < base - 2; ++y)
        atravessar({direita, y}, {1, 0});
    for (int x = 2; x < direita - 2; ++x)
        atravessar({x, base}, {0, 1});
    QVERIFY2(emendas.isEmpty(), qPrintable(emendas.mid(0, 8).join(QStringLiteral("; "))));
}

void TesteExportacao::dadosPeloPolo_data()
{
    QTest::addColumn<Separadores>("separadores");
    QTest::addColumn<QString>("cabecalho");

    QTest::newRow("decimal comma") << ptBR << "ponto;angulo;cosseno;seno;tangente";
    QTest::newRow("decimal point")
        << Separadores{QChar('.'), QChar(',')} << "ponto,angulo,cosseno,seno,tangente";
}

// A short run through 90 degrees, after a clear: one row per point, counted from 0, the angle in
// whole degrees, the values the very doubles the charts hold, the tangent's cell empty at 90.
void TesteExportacao::dadosPeloPolo()
{
    QFETCH(Separadores, separadores);
    QFETCH(QString, cabecalho);
    janela->usarSeparadores(separadores);
    tiques(5);
    janela->Button3Click();
    janela->angulo = 86;
    controle<Setas>("UpDown1")->passo(+1);
    tiques(4);
    controle<Setas>("UpDown1")->passo(-1);
    tiques(3);
    const QString nome = QTest::currentDataTag() + QStringLiteral(".csv");
    const QString caminho = QDir(casa.filePath("Documentos")).filePath(nome);
    responderProximoDialogo(nome);
    acao("acaoSalvarDados")->trigger();

    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n');
    QCOMPARE(linhas.size(), 1 + 7 + 1);
    QCOMPARE(linhas.front(), cabecalho);
    QCOMPARE(linhas.back(), "");
    const QChar campo = cabecalho[5];
    const QList<int> angulos{86, 88, 90, 92, 94, 95, 96};
    for (int i = 0; i < angulos.size(); ++i) {
        const QStringList celulas = linhas[i + 1].split(campo);
        QCOMPARE(celulas.size(), 5);
        QCOMPARE(celulas[0], QString::number(i));
        QCOMPARE(celulas[1], QString::number(angulos[i]));
        for (int c = 2; c < 5; ++c) {
            const Serie *serie = controle<Grafico>(c == 2   ? "Chart3"
                                                   : c == 3 ? "Chart2"
                                                            : "Chart1")
                                     ->serie();
            if (c == 4 && angulos[i] == 90) {
                QCOMPARE(celulas[c], "");
                continue;
            }
            QVERIFY(!celulas[c].contains(separadores.milhar) || separadores.milhar == campo);
            const QByteArray texto =
                QString(celulas[c]).replace(separadores.decimal, QChar('.')).toLatin1();
            double lido = 0;
            const auto fim = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
            QCOMPARE(fim.ptr, texto.data() + texto.size());
            QCOMPARE(lido, serie->valor(static_cast<std::size_t>(i)));
        }
    }
}

// A window as it starts in the test's locale, its separators its own: the decimal separator the
// C library has for that locale, fields by semicolons after a decimal comma and by commas after a
// point, angles past ten thousand without a thousands separator, each value read back exactly.
void TesteExportacao::dadosNoLocalDoSistema()
{
    janela = std::make_unique<TForm1>();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    const QString decimal = QString::fromUtf8(std::localeconv()->decimal_point);
    const QString milhar = QString::fromUtf8(std::localeconv()->thousands_sep);
    QCOMPARE(decimal.size(), 1);
    const QChar campo = decimal == QStringLiteral(",") ? QChar(';') : QChar(',');
    // 10530 is 90 degrees and 29 turns: a pole.
    janela->angulo = 10525;
    tiques(10);
    const QString caminho = QDir(casa.filePath("Documentos")).filePath("local.csv");
    responderProximoDialogo("local.csv");
    acao("acaoSalvarDados")->trigger();
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n');
    QVERIFY(QFile::remove(caminho));
    QCOMPARE(linhas.size(), 1 + 10 + 1);
    QCOMPARE(linhas.front(),
             QStringList({"ponto", "angulo", "cosseno", "seno", "tangente"}).join(campo));
    QCOMPARE(linhas.back(), "");
    for (int i = 0; i < 10; ++i) {
        const int angulo = 10525 + i;
        const QStringList celulas = linhas[i + 1].split(campo);
        QCOMPARE(celulas.size(), 5);
        QCOMPARE(celulas[0], QString::number(i));
        QCOMPARE(celulas[1], QString::number(angulo));
        const Avaliacao valores = avaliar(angulo);
        const long double esperados[] = {valores.cosseno, valores.seno, valores.tangente};
        for (int c = 2; c < 5; ++c) {
            if (c == 4 && angulo == 10530) {
                QCOMPARE(celulas[c], "");
                continue;
            }
            QVERIFY2(milhar.isEmpty() || !celulas[c].contains(milhar), qPrintable(celulas[c]));
            const QByteArray texto =
                QString(celulas[c]).replace(decimal, QStringLiteral(".")).toLatin1();
            double lido = 0;
            const auto fim = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
            QVERIFY2(fim.ptr == texto.data() + texto.size(), qPrintable(celulas[c]));
            QCOMPARE(lido, static_cast<double>(esperados[c - 2]));
        }
    }
}

void TesteExportacao::pngNaImpressaoEmQualquerEscala_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<bool>("doGrafico");
    // The smallest whole ratio at which the design's 792 x 551 pixels come out twice or more.
    QTest::addColumn<int>("razao");
    for (const bool doGrafico : {false, true}) {
        const char *o = doGrafico ? "gráfico" : "janela";
        QTest::addRow("%s, no tamanho do desenho", o) << QSize(792, 551) << doGrafico << 2;
        QTest::addRow("%s, 1,5x", o) << QSize(1188, 827) << doGrafico << 2;
        QTest::addRow("%s, 1,75x", o) << QSize(1386, 964) << doGrafico << 2;
        QTest::addRow("%s, 0,75x", o) << QSize(594, 413) << doGrafico << 3;
        QTest::addRow("%s, 2,5x", o) << QSize(1980, 1378) << doGrafico << 1;
    }
}

// Through the menu entries, as a teacher saves them: the PNG is the window or the chart at the
// smallest whole number of pixels per pixel giving twice the design's pixels, its figure's axis
// where that scale puts it; and the window looks as it did before.
void TesteExportacao::pngNaImpressaoEmQualquerEscala()
{
    QFETCH(QSize, tamanho);
    QFETCH(bool, doGrafico);
    QFETCH(int, razao);
    const double fator = std::min(tamanho.width() / 792.0, tamanho.height() / 551.0);
    QVERIFY(razao * fator >= 2 && (razao - 1) * fator < 2);
    janela->resize(tamanho);
    tiques(30);
    // Where the focus goes back after the dialog is the window manager's; the rest is the
    // window's.
    const auto semFoco = [this] {
        if (QWidget *foco = QApplication::focusWidget())
            foco->clearFocus();
        QCoreApplication::processEvents();
        return janela->grab().toImage();
    };
    const QImage antes = semFoco();
    const QString nome = QStringLiteral("escala-%1.png").arg(QTest::currentDataTag());
    const QString caminho = QDir(casa.filePath("Imagens")).filePath(nome);
    auto *g = controle<Grafico>("Chart2");
    if (doGrafico) {
        // The chart's own entry, from its menu.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *salvar = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("Salvar gráfico…"))
                    salvar = a;
            menu->close();
            QVERIFY(salvar);
            responderProximoDialogo(nome);
            salvar->trigger();
        });
        QTest::mouseClick(g, Qt::RightButton, {}, g->axisRect()->rect().center());
    } else {
        responderProximoDialogo(nome);
        acao("acaoSalvarImagem")->trigger();
    }
    const QImage salva(caminho);
    QVERIFY(QFile::remove(caminho));
    // Never fewer pixels than the screen shows.
    const int esperada = std::max(razao, static_cast<int>(std::ceil(janela->devicePixelRatioF())));
    QCOMPARE(salva.size(), (doGrafico ? g->size() : tamanho) * esperada);
    QCOMPARE(semFoco(), antes);
    if (doGrafico) {
        // The sine's red line, of the chart whose menu it was; none of the tangent's green.
        int vermelhos = 0;
        int verdes = 0;
        for (int y = 0; y < salva.height(); ++y) {
            for (int x = 0; x < salva.width(); ++x) {
                const QColor c = salva.pixelColor(x, y);
                vermelhos += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                verdes += c.green() > 90 && c.red() < 60 && c.blue() < 60;
            }
        }
        QVERIFY2(vermelhos > 100 && verdes == 0,
                 qPrintable(QStringLiteral("%1 red, %2 green").arg(vermelhos).arg(verdes)));
        return;
    }
    // The horizontal axis, 2 design pixels wide after a tick, at y = 220 left of the centre.
    const QPoint origem(static_cast<int>((tamanho.width() - std::lround(792 * fator)) / 2),
                        static_cast<int>((tamanho.height() - std::lround(551 * fator)) / 2));
    const int x = static_cast<int>((origem.x() + 100 * fator) * esperada);
    const double y = (origem.y() + 220 * fator) * esperada;
    int escuros = 0;
    for (int dy = static_cast<int>(y - 3 * fator * esperada); dy <= y + 3 * fator * esperada; ++dy)
        escuros += qGray(salva.pixel(x, dy)) < 96;
    QVERIFY2(std::abs(escuros - 2 * fator * esperada) <= 1.5, qPrintable(QString::number(escuros)));
}

// Qt's own dialog, over the running animation, in the Pictures folder with the minute's name.
void TesteExportacao::dialogoDoQtComNomeDatado()
{
    controle<QTimer>("Timer1")->setInterval(10);
    janela->Button1Click();
    QTRY_VERIFY(pontos("Chart3") >= 3);
    const QString caminho = QDir(casa.filePath("Imagens")).filePath("janela.png");
    const auto visto = responderProximoDialogo("janela.png", 3);
    acao("acaoSalvarImagem")->trigger();
    QVERIFY(visto->doQt);
    QCOMPARE(visto->tipoDaPasta, "Pasta");
    QVERIFY(visto->tiquesEnquantoAberto >= 3);
    QVERIFY(controle<QTimer>("Timer1")->isActive());
    janela->Button2Click();
    QCOMPARE(QFileInfo(visto->arquivo).absolutePath(), casa.filePath("Imagens"));
    QVERIFY(QRegularExpression("^quelvaro-\\d{4}-\\d{2}-\\d{2}-\\d{4}\\.png$")
                .match(QFileInfo(visto->arquivo).fileName())
                .hasMatch());
    const QImage salva(caminho);
    QVERIFY2(salva.width() >= 1584 && salva.height() >= 1102,
             qPrintable(QStringLiteral("%1 x %2").arg(salva.width()).arg(salva.height())));
}

void TesteExportacao::falhaAvisaEDeixaNada_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("missing folder") << "falta/janela.png"
                                    << "a pasta “%1/falta” não existe";
    QTest::newRow("unknown format")
        << "janela.formato"
        << "o formato “.formato” não é conhecido; use .png, .svg ou .pdf";
    // The system's own words, from Qt's translations or the C library's, in Portuguese.
    QTest::newRow("a file for a folder") << "arquivo.txt/janela.png"
                                         << "não é um diretório";
}

// Typed in the dialog: a warning names the file and says why, no file or leftover is there, and
// the animation goes on.
void TesteExportacao::falhaAvisaEDeixaNada()
{
    QFETCH(QString, digitado);
    QFETCH(QString, motivo);
    const QDir imagens(casa.filePath("Imagens"));
    QFile arquivoNoCaminho(imagens.filePath("arquivo.txt"));
    QVERIFY(arquivoNoCaminho.open(QIODevice::WriteOnly));
    arquivoNoCaminho.close();
    controle<QTimer>("Timer1")->setInterval(10);
    janela->Button1Click();
    const QString caminho = imagens.filePath(digitado);
    std::shared_ptr<Mensagem> vista;
    responderProximoDialogo(digitado, 0, [&] { vista = responderProximaMensagem(Qt::Key_Return); });
    acao("acaoSalvarImagem")->trigger();
    QVERIFY(vista);
    QCOMPARE(vista->texto, QStringLiteral("Não foi possível salvar o arquivo “%1”: %2.")
                               .arg(QDir::toNativeSeparators(caminho),
                                    motivo.arg(QDir::toNativeSeparators(imagens.path()))));
    QCOMPARE(vista->icone, QMessageBox::Warning);
    QVERIFY(!QFile::exists(caminho));
    QCOMPARE(imagens.entryList({"falta*", "janela.formato*"}, QDir::AllEntries), QStringList());
    const auto antes = pontos("Chart3");
    QTRY_VERIFY(pontos("Chart3") > antes + 2);
    janela->Button2Click();
}

void TesteExportacao::motivoDaFalha_data()
{
    QTest::addColumn<Situacao>("situacao");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("missing folder")
        << Situacao{.pastaExiste = false, .erro = QFileDevice::OpenError, .doSistema = {}}
        << "a pasta “/x” não existe";
    QTest::newRow("folder not writable") << Situacao{.pastaGravavel = false,
                                                     .erro = QFileDevice::OpenError,
                                                     .doSistema = "Permissão negada"}
                                         << "não há permissão para gravar na pasta “/x”";
    QTest::newRow("permissions error")
        << Situacao{.erro = QFileDevice::PermissionsError, .doSistema = {}}
        << "não há permissão para gravar na pasta “/x”";
    QTest::newRow("disk full") << Situacao{.erro = QFileDevice::ResourceError,
                                           .doSistema = "No space left on device"}
                               << "o disco está cheio";
    QTest::newRow("system's words")
        << Situacao{.erro = QFileDevice::WriteError, .doSistema = "Erro de entrada/saída"}
        << "erro de entrada/saída";
    QTest::newRow("system's acronym")
        << Situacao{.erro = QFileDevice::WriteError, .doSistema = "NFS"} << "NFS";
    QTest::newRow("no words") << Situacao{.erro = QFileDevice::UnspecifiedError, .doSistema = {}}
                              << "erro desconhecido";
}

void TesteExportacao::motivoDaFalha()
{
    QFETCH(Situacao, situacao);
    QTEST(::motivoDaFalha("/x", situacao), "motivo");
}

void TesteExportacao::arquivoCortadoNaoEhSalvo_data()
{
    QTest::addColumn<QString>("nome");

    QTest::newRow("CSV") << "dados.csv";
    QTest::newRow("SVG") << "janela.svg";
    QTest::newRow("PNG") << "janela.png";
}

// A file that the system lets grow only so far, as a disk that fills up mid-way: the last write
// takes part of its block, which must not be taken for a whole file.
void TesteExportacao::arquivoCortadoNaoEhSalvo()
{
    QFETCH(QString, nome);
    tiques(100);
    const QString caminho = QDir(pasta.path()).filePath(nome);
    const auto gravar = [&] {
        return nome.endsWith(".csv")
                   ? gravarLinhas(caminho, 4000,
                                  [](std::size_t i) {
                                      return QString::number(i) + QStringLiteral(";0,5;0,25\n");
                                  })
                   : gravarWidget(janela.get(), caminho, 2);
    };
    QCOMPARE(gravar(), QString());
    const qint64 inteiro = QFileInfo(caminho).size();
    QVERIFY(QFile::remove(caminho));

    // Past the limit a write fails with EFBIG, rather than the signal ending the run.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    const auto restaurarSinal = qScopeGuard([&] { std::signal(SIGXFSZ, sinal); });
    rlimit antes{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
    QString motivo;
    {
        const auto restaurar = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &antes); });
        rlimit limite = antes;
        limite.rlim_cur = static_cast<rlim_t>(inteiro - 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        motivo = gravar();
    }
    QVERIFY2(!motivo.isEmpty(), "a cut file was taken for a whole one");
    QVERIFY(!QFile::exists(caminho));
    QCOMPARE(QDir(pasta.path()).entryList({nome + "*"}, QDir::Files), QStringList());
}

// Within a run, each kind of file is offered where the last of its kind was saved.
void TesteExportacao::dialogoVoltaAUltimaPasta()
{
    const QDir outra(pasta.filePath("aulas"));
    QVERIFY(outra.mkpath("."));
    responderProximoDialogo(outra.filePath("janela.png"));
    acao("acaoSalvarImagem")->trigger();
    QVERIFY(QFile::exists(outra.filePath("janela.png")));

    auto visto = responderProximoDialogo("de-novo.png");
    acao("acaoSalvarImagem")->trigger();
    QCOMPARE(visto->pasta, outra.absolutePath());

    visto = responderProximoDialogo("dados.csv");
    acao("acaoSalvarDados")->trigger();
    QCOMPARE(visto->pasta, casa.filePath("Documentos"));
    responderProximoDialogo(outra.filePath("dados.csv"));
    acao("acaoSalvarDados")->trigger();
    visto = responderProximoDialogo("mais.csv");
    acao("acaoSalvarDados")->trigger();
    QCOMPARE(visto->pasta, outra.absolutePath());
}

void TesteExportacao::nomeLongoSobrescrito_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("curto") << 9;
    QTest::newRow("249 bytes") << 249;
    QTest::newRow("252 bytes") << 252;
    QTest::newRow("255 bytes, o máximo") << 255;
}

// Any name that can be made can be written over, whole, with nothing left beside it.
void TesteExportacao::nomeLongoSobrescrito()
{
    QFETCH(int, bytes);
    QTemporaryDir longa;
    QVERIFY(longa.isValid());
    // Two bytes each but the dot and extension, as in a Portuguese name.
    QString nome = QString(bytes - 4, QLatin1Char('a')) + QStringLiteral(".csv");
    if (bytes > 100)
        nome = QString((bytes - 4) / 2, QChar(0xe7)) + QString((bytes - 4) % 2, 'a') + ".csv";
    QCOMPARE(nome.toUtf8().size(), bytes);
    const QString caminho = longa.filePath(nome);
    QFile velho(caminho);
    QVERIFY2(velho.open(QIODevice::WriteOnly), qPrintable(velho.errorString()));
    velho.write("velho\n");
    velho.close();
    QCOMPARE(
        gravarLinhas(caminho, 2, [](std::size_t i) { return QStringLiteral("linha %1\n").arg(i); }),
        QString());
    QFile novo(caminho);
    QVERIFY(novo.open(QIODevice::ReadOnly));
    QCOMPARE(novo.readAll(), QByteArray("linha 0\nlinha 1\n"));
    QCOMPARE(QDir(longa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{nome});
}

// A save ended mid-way leaves the file as it was, and beside it only a hidden file a user can
// tell for the program's, which the next save of that name removes.
void TesteExportacao::salvarMortoDeixaSoOculto()
{
    QTemporaryDir morta;
    QVERIFY(morta.isValid());
    const QString caminho = morta.filePath("dados.csv");
    QFile velho(caminho);
    QVERIFY(velho.open(QIODevice::WriteOnly));
    velho.write("velho\n");
    velho.close();
    const auto linha = [](std::size_t i) { return QString::number(i) + ";0,5;0,25\n"; };
    const pid_t filho = fork();
    QVERIFY(filho >= 0);
    if (filho == 0) {
        // Killed after whole blocks went to the disk, as by a power cut.
        gravarLinhas(caminho, 40000, [&](std::size_t i) {
            if (i == 30000)
                std::raise(SIGKILL);
            return linha(i);
        });
        std::_Exit(0);
    }
    int estado = 0;
    QCOMPARE(waitpid(filho, &estado, 0), filho);
    QVERIFY(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
    QFile mesmo(caminho);
    QVERIFY(mesmo.open(QIODevice::ReadOnly));
    QCOMPARE(mesmo.readAll(), QByteArray("velho\n"));
    mesmo.close();
    const auto tudo = [&] {
        return QDir(morta.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    QStringList sobras = tudo();
    sobras.removeOne("dados.csv");
    QCOMPARE(sobras.size(), 1);
    QVERIFY2(sobras.first().startsWith(".quelvaro-"), qPrintable(sobras.first()));
    QVERIFY(sobras.first().size() <= 32);
    QVERIFY(QFileInfo(morta.filePath(sobras.first())).size() > 65536);

    QCOMPARE(gravarLinhas(caminho, 3, linha), QString());
    QCOMPARE(tudo(), QStringList{"dados.csv"});
}

QTEST_MAIN(TesteExportacao)
#include "tst_export.moc"
