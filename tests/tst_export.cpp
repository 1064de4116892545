// What a class can keep: the menus and their shortcuts, the window and a chart as PNG, SVG and
// PDF or on the clipboard, the points as CSV, the save dialogs, and a file that cannot be written.
#include "angulo.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <charconv>
#include <csignal>

#include <sys/resource.h>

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
    void dadosPeloPolo_data();
    void dadosPeloPolo();
    void dialogoDoQtComNomeDatado();
    void falhaAvisaEDeixaNada_data();
    void falhaAvisaEDeixaNada();
    void motivoDaFalha_data();
    void motivoDaFalha();
    void arquivoCortadoNaoEhSalvo_data();
    void arquivoCortadoNaoEhSalvo();
    void dialogoVoltaAUltimaPasta();

private:
    // What the next save dialog showed and how many ticks ran behind it; it is answered with
    // the name given, typed as a user would, once that many ticks have run.
    struct Dialogo
    {
        QString pasta;
        QString arquivo;
        bool doQt = false;
        int tiquesEnquantoAberto = 0;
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
    QTemporaryDir pasta = [] {
        QTemporaryDir d;
        d.setAutoRemove(false);
        return d;
    }();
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
    QCOMPARE(textos,
             (QStringList{"Copiar gráfico", "Salvar gráfico…", "Acompanhar as últimas voltas",
                          "Copiar janela", "Salvar imagem…", "Salvar dados…"}));
    QCOMPARE(atalhos.mid(2), (QStringList{"", "Ctrl+C", "Ctrl+S", "Ctrl+Shift+S"}));
    QVERIFY(!g->ampliado());
}

void TesteExportacao::acoesComAtalhos_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QKeySequence>("atalho");

    QTest::newRow("follow") << "acaoAcompanhar" << QKeySequence();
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

QTEST_MAIN(TesteExportacao)
#include "tst_export.moc"
