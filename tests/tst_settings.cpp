// What a lesson's set-up keeps between runs, and the command line: a window closed and opened
// again, settings files bad in every way a disk or a hand makes them, --padrao, the options that
// turn the window's on, and the real program's help, version and settings file.
#include "linhaDeComando.h"
#include "opcoes.h"
#include "setas.h"
#include "unPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The size expected of a window that remembers nothing, and of one whose kept size is refused.
// Half of it, 396x276 once 275.5 is rounded, is the smallest size expected in arquivoRuim.
// programaGuardaNoLugarDeCostume spells the width as the text "792", so the two change together.
constexpr QSize tamanhoDaJanelaNova(792, 551);

// What a window shows of its set-up.
struct Visto
{
    // Must be sorted by name, since equality compares the lists in order. ver() sorts what it
    // reads, and bom() writes its names already in that order.
    QStringList ligadas = {}; // the options on, by object name
    int passo = 1;
    // In milliseconds, as Timer1's interval is compared with it. UpDown2 moves it ten at a time:
    // fifteen steps up from 100 give 250, three down give 70.
    int intervalo = 100;
    QSize tamanho = tamanhoDaJanelaNova;
    bool maximizada = false;
    QString pastaDasImagens = {}; // where the next save dialog of each kind opens
    QString pastaDosDados = {};
    // Compares every member, so an expectation that leaves one out asks for its default above. The
    // two folders default to empty, which no working dialog gives, so they have to be filled in.
    bool operator==(const Visto &) const = default;
};

// QCOMPARE finds this by the type of its argument and prints the result when two values differ.
// QTest::toString allocates the text, and the test library frees it.
char *toString(const Visto &v)
{
    // The two folders go in by one arg() call, which replaces both marks at once. Given one after
    // the other, a "%8" inside the first path would be taken for the mark of the second.
    return QTest::toString(
        QStringLiteral("ligadas %1, passo %2, intervalo %3, %4x%5%6, imagens %7, dados %8")
            .arg(v.ligadas.join(QLatin1Char('|')))
            .arg(v.passo)
            .arg(v.intervalo)
            .arg(v.tamanho.width())
            .arg(v.tamanho.height())
            .arg(v.maximizada ? QStringLiteral(" maximizada") : QString())
            .arg(v.pastaDasImagens, v.pastaDosDados));
}

// Every option the table keeps, as the window's actions.
QList<QAction *> opcoesDe(const QWidget &janela)
{
    // Table rows whose `opcao` is false are passed over. The callers use the pointers unchecked,
    // so each name kept must be that of a QAction in the window.
    QList<QAction *> acoes;
    for (const Opcao &o : opcoes()) {
        if (o.opcao)
            acoes.append(janela.findChild<QAction *>(QLatin1String(o.nome)));
    }
    return acoes;
}

using Pedido = LinhaDeComando::Pedido;

// What stands at a path, its link not followed: its kind, its device's numbers, a link's target.
struct Coisa
{
    // Zero when lstat finds nothing, so a path that was empty before and after compares equal.
    mode_t tipo = 0;
    // Filled for a character device alone, and zero for the rest. It tells the test's device from
    // another device put in its place.
    dev_t dispositivo = 0;
    QString alvo = {};
    bool operator==(const Coisa &) const = default;
};

// lstat looks at the link itself, so a link to nothing is still seen as a link. With stat it would
// look the same as an empty path.
Coisa coisaEm(const QString &caminho)
{
    struct stat estado = {};
    if (lstat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return {};
    // The mask drops the permission bits: what is compared is the kind of thing, not its mode,
    // size or times. The link's target is empty for what is not a link.
    return {.tipo = static_cast<mode_t>(estado.st_mode & S_IFMT),
            .dispositivo = S_ISCHR(estado.st_mode) ? estado.st_rdev : 0,
            .alvo = QFileInfo(caminho).symLinkTarget()};
}

// The kind is printed in octal, as the system headers write it: a FIFO shows as 10000 and a folder
// as 40000.
char *toString(const Coisa &c)
{
    return QTest::toString(QStringLiteral("tipo %1, dispositivo %2, alvo %3")
                               .arg(c.tipo, 0, 8)
                               .arg(c.dispositivo)
                               .arg(c.alvo));
}

// The test's own: a character device as /dev/null is, a socket, a FIFO, a folder.
bool fazer(const QString &tipo, const QString &caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // Making a device node needs privilege on Linux. Without it mknod fails, this returns false,
    // and the row that asked for a device fails at its QVERIFY.
    if (tipo == QLatin1String("dispositivo"))
        return mknod(nome.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (tipo == QLatin1String("fifo"))
        return mkfifo(nome.constData(), 0600) == 0;
    // mkpath also succeeds when the folder is there already.
    if (tipo == QLatin1String("pasta"))
        return QDir().mkpath(caminho);
    if (tipo == QLatin1String("socket")) {
        sockaddr_un endereco = {};
        endereco.sun_family = AF_UNIX;
        // The name needs room for its closing zero, which comes from the zeroed structure above.
        // With the 108 bytes of Linux, a name of 107 fits and one of 108 is refused rather than
        // cut short.
        if (nome.size() >= static_cast<qsizetype>(sizeof endereco.sun_path))
            return false;
        std::memcpy(endereco.sun_path, nome.constData(), nome.size());
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        // It is bind that makes the entry on the disk, and closing the descriptor does not remove
        // it: a socket nobody listens on stays at the path. If socket() failed, bind fails on -1
        // and the result is false.
        const bool feito = bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
        close(s);
        return feito;
    }
    // "nada" succeeds by making nothing, for a link that is to point nowhere. Other names, the
    // empty one included, are refused, so a caller with no kind to make must not call this.
    return tipo == QLatin1String("nada");
}

// A reader blocked opening a FIFO is let go, after a second, by a writer that opens and closes
// it at once, so that a test of what hangs fails rather than hangs.
class Soltador
{
public:
    // The thread keeps its own encoded copy of the name, so it does not depend on the caller's
    // string. The wait is 1500 ms, beyond the 1000 ms the tests allow a start: a start that hung
    // is let go, but too late to pass.
    explicit Soltador(const QString &fifo)
        : fio([nome = QFile::encodeName(fifo)](const std::stop_token &parar) {
              const auto inicio = std::chrono::steady_clock::now();
              while (!parar.stop_requested()) {
                  // The short sleep bounds how long the destructor waits, since a request to stop
                  // is looked at about every 20 ms.
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() - inicio < std::chrono::milliseconds(1500))
                      continue;
                  // Without O_NONBLOCK this open would itself block on a FIFO that has no reader;
                  // with it, the open fails and is tried again. There is no O_CREAT or O_TRUNC, so
                  // a missing path stays missing and a file keeps its contents.
                  if (const int d = open(nome.constData(), O_WRONLY | O_NONBLOCK); d >= 0)
                      close(d);
              }
          })
    {
    }

private:
    // A jthread asks its thread to stop and joins it when destroyed. The help therefore lasts as
    // long as the Soltador's scope, which must cover each opening that could block.
    std::jthread fio;
};

// What `fazer` writes on the standard error.
QString erroDe(const std::function<void()> &fazer)
{
    // The redirection is made on the descriptor, not on a stream, so it catches what is written by
    // stdio, by Qt or straight to descriptor 2.
    QTemporaryFile arquivo;
    // A text rather than an empty string, so that a test expecting silence fails. `fazer` has not
    // run in this case.
    if (!arquivo.open())
        return QStringLiteral("(no temporary file)");
    // What was buffered earlier goes to the real standard error first; otherwise it would be
    // counted as written by `fazer`.
    std::fflush(stderr);
    const int antes = dup(STDERR_FILENO);
    dup2(arquivo.handle(), STDERR_FILENO);
    fazer();
    // Flushed while descriptor 2 still points at the file, or the end of the text would go to the
    // real standard error. A QVERIFY that fails inside `fazer` returns from that function alone,
    // so the steps that restore the descriptor still run.
    std::fflush(stderr);
    dup2(antes, STDERR_FILENO);
    close(antes);
    // dup2 makes both descriptors share one offset, which the writes have moved to the end.
    // Reading starts from the beginning only after this.
    arquivo.seek(0);
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace

// Lets the types be columns of a test table, through addColumn and QFETCH. The macro has to stand
// at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Visto)
Q_DECLARE_METATYPE(LinhaDeComando::Pedido)
Q_DECLARE_METATYPE(Coisa)

class TestePreferencias : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the tests. The test library calls a _data function before init, and then
    // init and cleanup around each of its rows. A row may therefore use `pastas`, but not
    // `config`, which is made afresh for each row.
    void initTestCase();
    void init();
    void cleanup();
    void voltaComoFoiDeixada();
    void cadaMudancaJaGuardada();
    void fecharGuardaOTamanho();
    void arquivoRuim_data();
    void arquivoRuim();
    void padraoEsqueceOGuardado();
    void linhaDeComando_data();
    void linhaDeComando();
    void ajudaDoPrograma_data();
    void ajudaDoPrograma();
    void versaoDoPrograma_data();
    void versaoDoPrograma();
    void programaRecusaOQueNaoConhece_data();
    void programaRecusaOQueNaoConhece();
    void programaGuardaNoLugarDeCostume();
    void linhaDeComandoSobreOGuardado_data();
    void linhaDeComandoSobreOGuardado();
    void respondeSemTela_data();
    void respondeSemTela();
    void muitasDesconhecidasDepressa();
    void controlesMostradosEscapados_data();
    void controlesMostradosEscapados();
    void caminhoQueNaoEhArquivo_data();
    void caminhoQueNaoEhArquivo();
    void linkParaArquivoComum();
    void travaDeixadaNaoAtrasa_data();
    void travaDeixadaNaoAtrasa();
    void copiasDeixadasSaoRemovidas();
    void duasJanelasGuardamCadaUmaOQueMudou();
    void avisaQuandoNadaSeGuarda_data();
    void avisaQuandoNadaSeGuarda();
    void pastaRelativaIgnorada();

private:
    // A window as the program opens one: made, its set-up remembered, shown. `antes` runs
    // first, for an option the window may gain later.
    void abrir(bool doPadrao = false, const std::function<void(TForm1 &)> &antes = {})
    {
        // The new window is constructed before the assignment destroys the one of an earlier call,
        // and that one is gone before lembrar is called on the new. A test that needs two windows
        // at once must first move `janela` elsewhere.
        janela = std::make_unique<TForm1>();
        if (antes)
            antes(*janela);
        janela->lembrar(doPadrao);
        janela->show();
    }
    // Looks through the whole tree of children by object name. A wrong name or type gives null,
    // and most callers use the result at once, so a control renamed in the window has to be
    // renamed here.
    template <class T> T *controle(const char *nome) const
    {
        return janela->findChild<T *>(QLatin1String(nome));
    }
    // Where the save dialog of `acao` opens; with `nome`, it saves there, else it is cancelled.
    QString dialogo(const char *acao, const QString &nome = {})
    {
        // Else the dialog asks whether to replace it.
        if (!nome.isEmpty())
            QFile::remove(nome);
        QString pasta;
        // Queued before trigger(), which is not expected to return until the dialog closes: the
        // timer fires inside the dialog's own event loop. `pasta` is captured by reference, which
        // holds because this function is still waiting in trigger() then.
        QTimer::singleShot(0, this, [&pasta, nome] {
            // QTRY_VERIFY leaves the lambda when it fails. The guard then closes whatever modal
            // window is open, so that trigger() returns and the test fails instead of hanging.
            const auto fechar = qScopeGuard([] {
                if (QWidget *aberto = QApplication::activeModalWidget())
                    aberto->close();
            });
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Read before a name is set, so the answer is the folder the dialog opened in, not the
            // one it saves to.
            pasta = d->directory().absolutePath();
            // Cancelling lets ver() ask for the folders without saving a file.
            if (nome.isEmpty()) {
                d->reject();
                return;
            }
            // The name of the line edit inside Qt's own file dialog. A native dialog of the
            // platform would have no such child. `nome` is a full path, which takes the save to
            // its folder wherever the dialog opened.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(nome);
            // accept() is protected in QFileDialog and public in QDialog. The call is virtual, so
            // QFileDialog's own version still runs.
            static_cast<QDialog *>(d)->accept();
        });
        controle<QAction>(acao)->trigger();
        return pasta;
    }
    // Reads the window through its controls rather than its file, and needs an event loop, since
    // it opens and cancels both save dialogs. The window should be exposed first.
    Visto ver()
    {
        // normalGeometry is the size the window returns to when neither maximised nor full screen.
        // A window resized to 640x480 and then maximised still answers 640x480.
        Visto v{.passo = controle<Setas>("UpDown1")->posicao(),
                .intervalo = controle<Setas>("UpDown2")->posicao(),
                .tamanho = janela->normalGeometry().size(),
                .maximizada = janela->windowState().testFlag(Qt::WindowMaximized)};
        for (const QAction *opcao : opcoesDe(*janela)) {
            if (opcao->isChecked())
                v.ligadas << opcao->objectName();
        }
        // The table's order is not the alphabetical one that expectations use.
        v.ligadas.sort();
        v.pastaDasImagens = dialogo("acaoSalvarImagem");
        v.pastaDosDados = dialogo("acaoSalvarDados");
        return v;
    }
    // The path QSettings derives from the organisation and application names set in initTestCase.
    // It lies in the current test's folder, so it is not to be kept from one test to the next.
    QString arquivoDePreferencias() const
    {
        return QDir(config->path()).filePath(QStringLiteral("Quelvaro/quelvaro.conf"));
    }
    // The settings file as it is on disk, the window's own settings object aside.
    QString lido(const QString &chave) const
    {
        // A missing key gives an empty string. Comparing with "false" or "1" therefore also asks
        // that the key was written, not merely that the window shows the default.
        return QSettings(arquivoDePreferencias(), QSettings::IniFormat).value(chave).toString();
    }
    // The real program, with its settings in this test's folder.
    QProcess *programa(const QStringList &argumentos,
                       const std::function<void(QProcessEnvironment &)> &mudar = {},
                       const QString &pastaDeTrabalho = {})
    {
        // The test object owns the process, which outlives the function that started it. Tests of
        // a program that stays open end it themselves with a scope guard.
        auto *processo = new QProcess(this);
        processo->setWorkingDirectory(pastaDeTrabalho);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Put in before `mudar` runs, so that a test can replace it, as pastaRelativaIgnorada
        // does.
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), config->path());
        if (mudar)
            mudar(ambiente);
        processo->setProcessEnvironment(ambiente);
        // start() returns at once: the caller waits for the program to start or finish before
        // judging it.
        processo->start(QStringLiteral(QUELVARO_PROGRAMA), argumentos);
        return processo;
    }
    // A file every value of which the window could have, none of them the design's.
    QByteArray arquivoBom() const
    {
        // bom() is this same set-up as a window shows it, and the two change together. The lines
        // are also search texts for arquivoRuim_data, where a text not found is replaced by
        // nothing and the row then tests the good file. The folders' group stays last, for the row
        // cut short and for keys appended at the end.
        return QStringLiteral("[aula]\npasso=3\nintervalo=250\n"
                              "[janela]\nlargura=640\naltura=480\nmaximizada=false\n"
                              "[opcoes]\nacaoAcompanhar=true\nacaoAngulosNotaveis=true\n"
                              "acaoRadianos=true\n"
                              "[pastas]\nimagens=%1\ndados=%2\n")
            .arg(pastas.filePath("imagens"), pastas.filePath("dados"))
            .toUtf8();
    }
    // Only the folders are named; the rest are Visto's defaults.
    Visto desenho() const
    {
        return {.pastaDasImagens = imagensDoDesenho, .pastaDosDados = dadosDoDesenho};
    }
    // Opened and shown, in how many milliseconds.
    qint64 abrirMedindo(bool doPadrao = false)
    {
        // The time covers construction, lembrar, show and the wait for the window to appear. It is
        // -1 when the window does not appear in time, so callers check for at least zero as well
        // as for the limit.
        QElapsedTimer relogio;
        relogio.start();
        abrir(doPadrao);
        return QTest::qWaitForWindowExposed(janela.get()) ? relogio.elapsed() : -1;
    }
    Visto bom() const
    {
        return {.ligadas = {"acaoAcompanhar", "acaoAngulosNotaveis", "acaoRadianos"},
                .passo = 3,
                .intervalo = 250,
                .tamanho = {640, 480},
                .pastaDasImagens = pastas.filePath("imagens"),
                .pastaDosDados = pastas.filePath("dados")};
    }

    // cleanup destroys the window before the folder that holds its settings.
    std::unique_ptr<TForm1> janela;
    // A fresh folder of settings for each test, so that none sees what another left.
    std::unique_ptr<QTemporaryDir> config;
    // Lives for the whole run, since rows of data hold paths inside it.
    QTemporaryDir pastas;
    // The folders a window that remembers nothing opens its dialogs in.
    QString imagensDoDesenho, dadosDoDesenho;
};

void TestePreferencias::initTestCase()
{
    // QSettings builds its default path from these two names, and arquivoDePreferencias spells the
    // same path by hand.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("quelvaro"));
    for (const char *pasta : {"imagens", "dados", "Imagens", "Documentos"})
        QVERIFY(QDir(pastas.path()).mkpath(QLatin1String(pasta)));
    // Pictures and Documents of their own, so that a folder refused is not also the home folder
    // a dialog falls back to.
    QFile usuario(pastas.filePath("user-dirs.dirs"));
    QVERIFY(usuario.open(QIODevice::WriteOnly));
    usuario.write(
        QStringLiteral("XDG_PICTURES_DIR=\"%1/Imagens\"\nXDG_DOCUMENTS_DIR=\"%1/Documentos\"\n")
            .arg(pastas.path())
            .toUtf8());
    // Closed so that the text is on the disk before Qt looks for the user's folders.
    usuario.close();
    // user-dirs.dirs is looked for in this folder, so the variable is set before the first window
    // asks where Pictures and Documents are.
    qputenv("XDG_CONFIG_HOME", pastas.path().toUtf8());
    // lembrar is not called, so the dialogs open where the design puts them. The comparisons below
    // prove that the folders come from the file just written and not from the machine's own
    // account.
    janela = std::make_unique<TForm1>();
    imagensDoDesenho = dialogo("acaoSalvarImagem");
    dadosDoDesenho = dialogo("acaoSalvarDados");
    QVERIFY(!imagensDoDesenho.isEmpty() && !dadosDoDesenho.isEmpty());
    QCOMPARE(imagensDoDesenho, pastas.filePath("Imagens"));
    QCOMPARE(dadosDoDesenho, pastas.filePath("Documentos"));
    janela.reset();
}

void TestePreferencias::init()
{
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    // Both formats are moved, so the user's real settings are out of reach whichever one is used.
    // The system scope goes to a folder that is not made: machine-wide settings would otherwise
    // serve as a fallback for missing keys.
    for (auto formato : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(formato, QSettings::UserScope, config->path());
        QSettings::setPath(formato, QSettings::SystemScope, config->path() + "/sistema");
    }
}

void TestePreferencias::cleanup()
{
    janela.reset();
    config.reset();
}

// Everything set, every option of the table on, the window maximised and full screen, then
// closed; a new window comes back so.
void TestePreferencias::voltaComoFoiDeixada()
{
    // The size is set and reached before maximising, and maximising before full screen, so that
    // each state has the former beneath it to return to. The window system applies them in its own
    // time, hence the QTRY macros.
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    janela->resize(640, 480);
    QTRY_COMPARE(janela->size(), QSize(640, 480));
    janela->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(janela->isMaximized());
    // From the design's values: 1 - 4 = -3, and 100 + 15 * 10 = 250.
    controle<Setas>("UpDown1")->passo(-4);
    controle<Setas>("UpDown2")->passo(+15);
    dialogo("acaoSalvarImagem", pastas.filePath("imagens/janela.png"));
    dialogo("acaoSalvarDados", pastas.filePath("dados/dados.csv"));
    QStringList todas;
    for (QAction *opcao : opcoesDe(*janela)) {
        opcao->setChecked(true);
        todas << opcao->objectName();
    }
    todas.sort();
    // Guards the test itself: were the list short, or full screen not among the options, the
    // comparison below could pass while testing less.
    QVERIFY(todas.contains("acaoTelaCheia") &&
            todas.size() == std::count_if(opcoes().begin(), opcoes().end(),
                                          [](const Opcao &o) { return o.opcao; }));
    QTRY_VERIFY(janela->isFullScreen());
    QVERIFY(janela->close());
    QVERIFY(QFile::exists(arquivoDePreferencias()));

    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QVERIFY(janela->isFullScreen());
    // The window is full screen here, yet it must still report the maximised state and the 640x480
    // beneath it.
    QCOMPARE(ver(), (Visto{.ligadas = todas,
                           .passo = -3,
                           .intervalo = 250,
                           .tamanho = {640, 480},
                           .maximizada = true,
                           .pastaDasImagens = pastas.filePath("imagens"),
                           .pastaDosDados = pastas.filePath("dados")}));
    // The arrows could be right while what depends on them was not told, so the text field and the
    // timer are asked too.
    QCOMPARE(controle<QLineEdit>("Edit1")->text(), "-3");
    QCOMPARE(controle<QTimer>("Timer1")->interval(), 250);
    // Undoes the states one by one: out of full screen the window is maximised, and out of that it
    // has the kept size.
    controle<QAction>("acaoTelaCheia")->trigger();
    QTRY_VERIFY(!janela->isFullScreen());
    QVERIFY(janela->isMaximized());
    janela->showNormal();
    QTRY_COMPARE(janela->size(), QSize(640, 480));
}

// A window that ends without being closed, as at a power cut, has kept each change already.
void TestePreferencias::cadaMudancaJaGuardada()
{
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    // The file is read right after the change, with no event loop run between, so a write put off
    // to a timer or to the closing would fail here.
    controle<QAction>("acaoAcompanhar")->trigger();
    QCOMPARE(lido("opcoes/acaoAcompanhar"), "true");
    // 1 + 2 = 3 for the step; below, 100 - 3 * 10 = 70 for the interval.
    controle<Setas>("UpDown1")->passo(+2);
    QCOMPARE(lido("aula/passo"), "3");
    controle<Setas>("UpDown2")->passo(-3);
    QCOMPARE(lido("aula/intervalo"), "70");
    dialogo("acaoSalvarDados", pastas.filePath("dados/dados.csv"));
    QCOMPARE(lido("pastas/dados"), pastas.filePath("dados"));
    // Destroyed without close(), so nothing done on closing can have saved the values read back
    // below.
    janela.reset();

    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(ver(), (Visto{.ligadas = {"acaoAcompanhar"},
                           .passo = 3,
                           .intervalo = 70,
                           .pastaDasImagens = imagensDoDesenho,
                           .pastaDosDados = pastas.filePath("dados")}));
}

// A size changed last, by the border, is kept as the window closes.
void TestePreferencias::fecharGuardaOTamanho()
{
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    janela->resize(700, 500);
    // Waits until the size is the window's own, so that close() does not come before the resize.
    QTRY_COMPARE(janela->size(), QSize(700, 500));
    QVERIFY(janela->close());
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(janela->size(), QSize(700, 500));
}

void TestePreferencias::arquivoRuim_data()
{
    QTest::addColumn<QByteArray>("conteudo"); // null: no file
    QTest::addColumn<bool>("ilegivel");
    QTest::addColumn<Visto>("esperado");
    const Visto desenho{.pastaDasImagens = imagensDoDesenho, .pastaDosDados = dadosDoDesenho};
    // This local hides the member function of the same name, which is why the expected value is
    // written this->bom() below.
    const QByteArray bom = arquivoBom();
    // Changes one line in a copy of the good file. com() does the same to the good result, so a
    // row states a single fault and its single effect, and the other values must survive.
    const auto trocado = [&bom](const QByteArray &linha, const QByteArray &por) {
        QByteArray c = bom;
        return c.replace(linha, por);
    };
    const auto com = [this](const std::function<void(Visto &)> &mudar) {
        Visto v = this->bom();
        mudar(v);
        return v;
    };

    // QByteArray() is null and QByteArray("") is empty but not null. The first row makes no file,
    // the second a file of zero bytes.
    QTest::newRow("sem arquivo") << QByteArray() << false << desenho;
    QTest::newRow("arquivo vazio") << QByteArray("") << false << desenho;
    QTest::newRow("ilegível") << QByteArray() << true << desenho;
    QTest::newRow("arquivo bom") << bom << false << this->bom();
    // The good file ends in the folders' group, so the first unknown key lands there, and the
    // second in a group of its own.
    QTest::newRow("chaves desconhecidas") << bom + "acaoQueNaoExiste=true\n[outro]\nx=1\n"
                                          << false << this->bom();

    const auto passo = [&](const char *nome, const char *linha, int esperado) {
        QTest::newRow(nome) << trocado("passo=3", linha) << false
                            << com([esperado](Visto &v) { v.passo = esperado; });
    };
    // The step is valid from -10 to 10, and 11 goes back to 1 rather than being brought down to
    // 10. @Rect is the notation QSettings uses for a rectangle, so that value arrives as another
    // type, not as text.
    passo("passo abc", "passo=abc", 1);
    passo("passo vazio", "passo=", 1);
    passo("passo 11", "passo=11", 1);
    passo("passo -11", "passo=-11", 1);
    passo("passo além de 32 bits", "passo=99999999999", 1);
    passo("passo de tipo errado", "passo=@Rect(0 0 1 1)", 1);
    // Zero is also what a failed conversion to a number returns, so this row asks that a real zero
    // be told from a failure.
    passo("passo 0 vale", "passo=0", 0);
    passo("passo -10 vale", "passo=-10", -10);

    const auto intervalo = [&](const char *nome, const char *linha, int esperado) {
        QTest::newRow(nome) << trocado("intervalo=250", linha) << false
                            << com([esperado](Visto &v) { v.intervalo = esperado; });
    };
    // Valid are the values the arrows can reach, 10 to 1000 by tens: 15 is within the range but
    // not on a step. QSettings splits a value at commas, so "1,5" arrives as a list of two.
    intervalo("intervalo -5", "intervalo=-5", 100);
    intervalo("intervalo 0", "intervalo=0", 100);
    intervalo("intervalo 1010", "intervalo=1010", 100);
    intervalo("intervalo 15, fora das setas", "intervalo=15", 100);
    intervalo("intervalo 1,5", "intervalo=1,5", 100);
    intervalo("intervalo 10 vale", "intervalo=10", 10);
    intervalo("intervalo 1000 vale", "intervalo=1000", 1000);

    const auto tamanho = [&](const char *nome, const char *linhas, QSize esperado) {
        QTest::newRow(nome) << trocado("largura=640\naltura=480", linhas) << false
                            << com([esperado](Visto &v) { v.tamanho = esperado; });
    };
    // Width and height are taken together: one bad or missing makes both the design's, so 640
    // without a height gives 792x551.
    tamanho("tamanho 0x0", "largura=0\naltura=0", tamanhoDaJanelaNova);
    tamanho("tamanho negativo", "largura=-640\naltura=480", tamanhoDaJanelaNova);
    tamanho("tamanho 100000x100000", "largura=100000\naltura=100000", tamanhoDaJanelaNova);
    tamanho("largura de texto", "largura=larga\naltura=480", tamanhoDaJanelaNova);
    tamanho("tamanho de tipo errado", "largura=@Size(640 480)\naltura=480", tamanhoDaJanelaNova);
    tamanho("sem altura", "largura=640", tamanhoDaJanelaNova);
    // The whole window on the screen, its frame included.
    QWidget emoldurada;
    // The frame's thickness is known only once the window system has shown a window, so a plain
    // one is shown and measured.
    emoldurada.show();
    QVERIFY(QTest::qWaitForWindowExposed(&emoldurada));
    const QSize bordas = emoldurada.frameGeometry().size() - emoldurada.size();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Fitted to the screen rather than refused. With 1024x768 available and a frame adding 2x20,
    // the window inside it would be 1022x748.
    tamanho("maior que a tela", "largura=30000\naltura=20000", tela - bordas);
    tamanho("menor que o mínimo", "largura=100\naltura=50", tamanhoDaJanelaNova / 2);

    // Only the option named is expected to go off. Qt itself would turn the texts "talvez" and "1"
    // into true, so these rows ask for a stricter reading than QVariant::toBool.
    const auto opcao = [&](const char *nome, const char *linha, const char *desligada) {
        QTest::newRow(nome) << trocado("acaoAcompanhar=true", linha) << false
                            << com([desligada](Visto &v) { v.ligadas.removeOne(desligada); });
    };
    opcao("opção talvez", "acaoAcompanhar=talvez", "acaoAcompanhar");
    opcao("opção 1", "acaoAcompanhar=1", "acaoAcompanhar");
    opcao("opção de tipo errado", "acaoAcompanhar=@Point(1 1)", "acaoAcompanhar");
    // The expected value is the good file's own, since not maximised is also the design's value.
    QTest::newRow("maximizada talvez")
        << trocado("maximizada=false", "maximizada=talvez") << false << this->bom();

    const QString arquivoComum = pastas.filePath("comum.txt");
    QFile comum(arquivoComum);
    QVERIFY(comum.open(QIODevice::WriteOnly));
    // Only the images' path is replaced, so the data folder must still be the kept one.
    const auto pasta = [&](const char *nome, const QString &caminho) {
        QTest::newRow(nome) << QByteArray(bom).replace(pastas.filePath("imagens").toUtf8(),
                                                       caminho.toUtf8())
                            << false
                            << com([this](Visto &v) { v.pastaDasImagens = imagensDoDesenho; });
    };
    pasta("pasta que não existe", pastas.filePath("sumiu"));
    pasta("pasta relativa", "imagens");
    pasta("pasta que é um arquivo", arquivoComum);

    // Cut short in the folders' group: the images' folder halfway, the data's not at all.
    QTest::newRow("linha cortada")
        << bom.left(bom.indexOf("imagens=") + 11) << false << com([this](Visto &v) {
               v.pastaDasImagens = imagensDoDesenho;
               v.pastaDosDados = dadosDoDesenho;
           });
    // A fixed seed gives the same bytes at each run, so a failure can be repeated.
    QRandomGenerator gerador(20260101);
    QByteArray lixo(4096, '\0');
    for (char &c : lixo)
        c = static_cast<char>(gerador.bounded(256));
    QTest::newRow("bytes ao acaso") << lixo << false << desenho;
    QTest::newRow("bytes ao acaso depois do resto") << bom + lixo.left(512) << false << this->bom();
    // The length is given because the bytes contain zeros: seven for "passo=3" and three more make
    // 10. Without it the array would end at the first zero and the row would test the good line.
    QTest::newRow("bytes nulos num valor") << trocado("passo=3", QByteArray("passo=3\0\0\xff", 10))
                                           << false << com([](Visto &v) { v.passo = 1; });
}

// What is wrong gets the design's value, the rest is kept, and the window opens.
void TestePreferencias::arquivoRuim()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, ilegivel);
    QFETCH(Visto, esperado);
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    // The entry named as the settings file is itself made a folder. Such rows have null contents,
    // so the block that writes the file is skipped.
    if (ilegivel) {
        // A folder in the file's place: unreadable even to root, which permissions are not.
        QVERIFY(QDir().mkpath(caminho));
        QFile arquivo(caminho);
        QVERIFY(!arquivo.open(QIODevice::ReadOnly));
    }
    if (!conteudo.isNull()) {
        // Scoped to this block, so the file is closed and on the disk before the window opens.
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QCOMPARE(arquivo.write(conteudo), conteudo.size());
    }
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(ver(), esperado);
    QCOMPARE(controle<QTimer>("Timer1")->interval(), esperado.intervalo);
}

void TestePreferencias::padraoEsqueceOGuardado()
{
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // The groups appear a second time, and the later value of a repeated key counts: the kept
    // set-up is both maximised and full screen, two states --padrao must also forget.
    arquivo.write(arquivoBom() + "[janela]\nmaximizada=true\n[opcoes]\nacaoTelaCheia=true\n");
    arquivo.close();
    const Visto desenho{.pastaDasImagens = imagensDoDesenho, .pastaDosDados = dadosDoDesenho};

    abrir(true);
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QVERIFY(!janela->isFullScreen());
    QCOMPARE(ver(), desenho);
    QCOMPARE(janela->size(), tamanhoDaJanelaNova);
    QVERIFY(janela->close());
    // Opened the ordinary way after the window was closed: the old values must be gone from the
    // disk, not just ignored for one run.
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(ver(), desenho);
    // An empty string here would mean that the key had been removed; the design's value is
    // expected to be written.
    QCOMPARE(lido("aula/passo"), "1");
}

void TestePreferencias::linhaDeComando_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<Pedido>("pedido");
    QTest::addColumn<bool>("padrao");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("motivo"); // in the error's text

    // The program's name goes first, as in the arguments main receives.
    const auto abrir = [](const char *nome, const QStringList &argumentos, bool padrao,
                          const QStringList &opcoes) {
        QTest::newRow(nome) << (QStringList{"quelvaro"} + argumentos) << Pedido::Abrir << padrao
                            << opcoes << QString();
    };
    abrir("nada", {}, false, {});
    abrir("--padrao", {"--padrao"}, true, {});
    abrir("--tela-cheia", {"--tela-cheia"}, false, {"acaoTelaCheia"});
    abrir("--acompanhar", {"--acompanhar"}, false, {"acaoAcompanhar"});
    abrir("--notaveis", {"--notaveis"}, false, {"acaoAngulosNotaveis"});
    abrir("--graficos-do-angulo", {"--graficos-do-angulo"}, false, {"acaoGraficosDoAngulo"});
    abrir("--radianos", {"--radianos"}, false, {"acaoRadianos"});
    // The options come out in a fixed order, not as typed: --radianos is typed first and
    // acaoRadianos expected last. The result is compared as it stands, unsorted.
    abrir("todas com --padrao",
          {"--radianos", "--padrao", "--tela-cheia", "--notaveis", "--acompanhar",
           "--graficos-do-angulo"},
          true,
          {"acaoAngulosNotaveis", "acaoTelaCheia", "acaoAcompanhar", "acaoGraficosDoAngulo",
           "acaoRadianos"});
    // An option given twice is asked for once.
    abrir("repetida", {"--notaveis", "--notaveis"}, false, {"acaoAngulosNotaveis"});

    const auto outro = [](const char *nome, const QStringList &argumentos, Pedido pedido,
                          const QString &motivo) {
        QTest::newRow(nome) << (QStringList{"quelvaro"} + argumentos) << pedido << false
                            << QStringList() << motivo;
    };
    outro("-h", {"-h"}, Pedido::Ajuda, {});
    outro("--help", {"--help"}, Pedido::Ajuda, {});
    // Help wins over options that are known, and none of them is reported. An unknown option wins
    // over help, as the row with --x asks.
    outro("--help com outras", {"--notaveis", "--help"}, Pedido::Ajuda, {});
    outro("-v", {"-v"}, Pedido::Versao, {});
    outro("--version", {"--version"}, Pedido::Versao, {});
    outro("desconhecida", {"--cheia"}, Pedido::Erro, "opção desconhecida: --cheia");
    outro("desconhecidas", {"--notaveis", "--x", "-q"}, Pedido::Erro,
          "opções desconhecidas: --x, -q");
    outro("desconhecida com --help", {"--help", "--x"}, Pedido::Erro, "desconhecida: --x");
    outro("argumento solto", {"aula.csv"}, Pedido::Erro, "argumento inesperado: aula.csv");
}

// Each option reaches the window's option of its name.
void TestePreferencias::linhaDeComando()
{
    QFETCH(QStringList, argumentos);
    QFETCH(Pedido, pedido);
    QFETCH(bool, padrao);
    QFETCH(QStringList, opcoes);
    QFETCH(QString, motivo);
    const LinhaDeComando linha = lerLinhaDeComando(argumentos);
    QCOMPARE(linha.pedido, pedido);
    QCOMPARE(linha.padrao, padrao);
    QCOMPARE(linha.opcoes, opcoes);
    if (pedido == Pedido::Erro) {
        QVERIFY2(linha.texto.contains(motivo), qPrintable(linha.texto));
        QVERIFY(linha.texto.contains("--help"));
    }
    if (pedido != Pedido::Abrir)
        return;
    // Neither remembered nor shown: what is on in this window comes from ligarOpcoes or from its
    // construction, and with no options the list must be empty.
    TForm1 janelaDaLinha;
    ligarOpcoes(janelaDaLinha, linha.opcoes);
    QStringList ligadas;
    for (const QAction *opcao : opcoesDe(janelaDaLinha)) {
        if (opcao->isChecked())
            ligadas << opcao->objectName();
    }
    ligadas.sort();
    // Sorted copies, since the window's options come in the table's order and the order of the
    // command line was checked above.
    QStringList esperadas = opcoes;
    esperadas.sort();
    QCOMPARE(ligadas, esperadas);
}

void TestePreferencias::ajudaDoPrograma_data()
{
    QTest::addColumn<QString>("opcao");
    QTest::newRow("-h") << "-h";
    QTest::newRow("--help") << "--help";
}

// In Portuguese: Qt's own headings by its translations, every option's line by the program.
void TestePreferencias::ajudaDoPrograma()
{
    QFETCH(QString, opcao);
    QProcess *processo = programa({opcao});
    QVERIFY(processo->waitForFinished(30000));
    QCOMPARE(processo->exitStatus(), QProcess::NormalExit);
    QCOMPARE(processo->exitCode(), 0);
    const QString ajuda = QString::fromUtf8(processo->readAllStandardOutput());
    for (const char *texto :
         {"Uso: ", "Opções:", "o círculo trigonométrico animado", "-h, --help",
          "Mostra esta ajuda e sai.", "-v, --version", "Mostra a versão do programa e sai.",
          "--padrao", "Começa como na primeira vez", "--tela-cheia", "Começa em tela cheia.",
          "--acompanhar", "acompanhando as últimas voltas", "--notaveis", "ângulos notáveis",
          "--graficos-do-angulo", "gráficos em função do ângulo", "--radianos",
          "ângulos em radianos"})
        QVERIFY2(ajuda.contains(QString::fromUtf8(texto)), texto);
    // Qt's own English text for the help and version options begins with this word, so finding it
    // means a line left untranslated.
    QVERIFY2(!ajuda.contains("Displays"), qPrintable(ajuda));
}

void TestePreferencias::versaoDoPrograma_data()
{
    QTest::addColumn<QString>("opcao");
    QTest::newRow("-v") << "-v";
    QTest::newRow("--version") << "--version";
}

void TestePreferencias::versaoDoPrograma()
{
    QFETCH(QString, opcao);
    QProcess *processo = programa({opcao});
    QVERIFY(processo->waitForFinished(30000));
    QCOMPARE(processo->exitCode(), 0);
    // The whole output is compared, so a stray line or a missing final newline fails. The version
    // is a string literal set by the build.
    QCOMPARE(QString::fromUtf8(processo->readAllStandardOutput()),
             QStringLiteral("quelvaro " QUELVARO_VERSAO "\n"));
}

void TestePreferencias::programaRecusaOQueNaoConhece_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("motivo");
    // --radianos is known, so only --graus may be named as the reason.
    QTest::newRow("opção desconhecida")
        << QStringList{"--radianos", "--graus"} << "quelvaro: opção desconhecida: --graus";
    QTest::newRow("argumento solto")
        << QStringList{"aula.csv"} << "quelvaro: argumento inesperado: aula.csv";
    QTest::newRow("valor numa opção que não tem") << QStringList{"--padrao=sim"} << "'--padrao'";
}

// Exit status 1 and why, in Portuguese, on the standard error; no window.
void TestePreferencias::programaRecusaOQueNaoConhece()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, motivo);
    QProcess *processo = programa(argumentos);
    QVERIFY(processo->waitForFinished(30000));
    QCOMPARE(processo->exitStatus(), QProcess::NormalExit);
    QCOMPARE(processo->exitCode(), 1);
    const QString erro = QString::fromUtf8(processo->readAllStandardError());
    QVERIFY2(erro.contains(motivo), qPrintable(erro));
    QVERIFY2(erro.contains("“quelvaro --help”"), qPrintable(erro));
    // The words with which Qt's parser begins its messages in English.
    QVERIFY(!erro.contains("Unknown") && !erro.contains("Unexpected"));
    QCOMPARE(processo->readAllStandardOutput(), QByteArray());
    QVERIFY(!QFile::exists(arquivoDePreferencias()));
}

// The real program keeps its set-up in Quelvaro/quelvaro.conf of the user's configuration
// folder; with --padrao it forgets it, and an option of its command line is kept as a click's.
void TestePreferencias::programaGuardaNoLugarDeCostume()
{
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(arquivoBom());
    arquivo.close();
    // Started over a file full of other values, so each value found below has to be one the
    // program wrote.
    QProcess *processo = programa({"--padrao", "--graficos-do-angulo"});
    // A failed check returns from the test at once. The guard ends the program on that way out
    // too.
    const auto encerrar = qScopeGuard([processo] {
        processo->kill();
        processo->waitForFinished();
    });
    QVERIFY(processo->waitForStarted());
    // The program writes when it is ready, so the option is waited for and the rest is read after
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(lido("opcoes/acaoGraficosDoAngulo"), "true", 20000);
    QCOMPARE(lido("aula/passo"), "1");
    // The good file had this on. "false" asks for the key to be written as off, since a missing
    // one would read as empty.
    QCOMPARE(lido("opcoes/acaoAcompanhar"), "false");
    QCOMPARE(lido("opcoes/acaoRadianos"), "false");
    QCOMPARE(lido("janela/largura"), "792");
    // Still open, so the values were not saved by closing.
    QCOMPARE(processo->state(), QProcess::Running);
}

void TestePreferencias::linhaDeComandoSobreOGuardado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QStringList>("ligadas"); // beyond the kept ones
    // Nothing new to wait for: the option is already in the good file and must simply stay on.
    QTest::newRow("--notaveis, kept already") << QStringList{"--notaveis"} << QStringList{};
    QTest::newRow("--graficos-do-angulo beside the kept")
        << QStringList{"--graficos-do-angulo"} << QStringList{"acaoGraficosDoAngulo"};
    QTest::newRow("--daltonicos and --tela-cheia beside the kept")
        << QStringList{"--daltonicos", "--tela-cheia"}
        << QStringList{"acaoDaltonicos", "acaoTelaCheia"};
}

// As the program starts, with a set-up already kept: what was kept comes back, the command
// line's options are turned on besides, and both are kept for the next run.
void TestePreferencias::linhaDeComandoSobreOGuardado()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QStringList, ligadas);
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(arquivoBom());
    arquivo.close();
    QProcess *processo = programa(argumentos);
    const auto encerrar = qScopeGuard([processo] {
        processo->kill();
        processo->waitForFinished();
    });
    QVERIFY(processo->waitForStarted());
    // First the options that were not in the file, whose arrival shows the program has written;
    // then those kept before, which that write must have left on.
    for (const QString &opcao : ligadas)
        QTRY_COMPARE_WITH_TIMEOUT(lido("opcoes/" + opcao), "true", 20000);
    for (const char *guardada : {"acaoAcompanhar", "acaoAngulosNotaveis", "acaoRadianos"})
        QTRY_COMPARE_WITH_TIMEOUT(lido(QStringLiteral("opcoes/") + guardada), "true", 20000);
    QCOMPARE(lido("aula/passo"), "3");
    QCOMPARE(lido("aula/intervalo"), "250");
    QCOMPARE(processo->state(), QProcess::Running);
}

void TestePreferencias::respondeSemTela_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("saida");
    QTest::addColumn<QString>("erro");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: quelvaro [opções]\n"
                            << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "quelvaro " QUELVARO_VERSAO "\n"
                               << QString();
    QTest::newRow("desconhecida") << QStringList{"--graus"} << 1 << QString()
                                  << "quelvaro: opção desconhecida: --graus\n";
    QTest::newRow("valor numa opção que não tem")
        << QStringList{"--padrao=sim"} << 1 << QString() << "quelvaro: valor inesperado";
}

// Without a display, as over ssh or in a script: what needs no window is answered, in
// Portuguese, naming the program by its name rather than its path.
void TestePreferencias::respondeSemTela()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, saida);
    QFETCH(QString, erro);
    QProcess *processo = programa(argumentos, [](QProcessEnvironment &ambiente) {
        // With both displays gone and the platform fixed to X11, creating the graphical
        // application would fail. An answer therefore has to be given before that.
        ambiente.remove(QStringLiteral("DISPLAY"));
        ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The C locale asks that the answers be in Portuguese by the program's own choice, not the
        // session's language.
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    });
    QVERIFY(processo->waitForFinished(30000));
    QCOMPARE(processo->exitStatus(), QProcess::NormalExit);
    QCOMPARE(processo->exitCode(), status);
    const QString naSaida = QString::fromUtf8(processo->readAllStandardOutput());
    const QString noErro = QString::fromUtf8(processo->readAllStandardError());
    // An empty expectation means the stream must be empty; otherwise the output must begin with
    // the text, and what follows is not compared.
    QVERIFY2(saida.isEmpty() ? naSaida.isEmpty() : naSaida.startsWith(saida), qPrintable(naSaida));
    QVERIFY2(erro.isEmpty() ? noErro.isEmpty() : noErro.startsWith(erro), qPrintable(noErro));
    QVERIFY(!naSaida.contains(QStringLiteral(QUELVARO_PROGRAMA)));
}

// Each unknown one named, in a time that grows with their number, not with its square.
void TestePreferencias::muitasDesconhecidasDepressa()
{
    QStringList argumentos{"quelvaro"};
    // Enough to tell the two kinds of growth apart: comparing each name with each other would take
    // some 900 million steps, far beyond the second allowed.
    for (int i = 0; i < 30000; ++i)
        argumentos << QStringLiteral("--x%1").arg(i);
    QElapsedTimer relogio;
    relogio.start();
    const LinhaDeComando linha = lerLinhaDeComando(argumentos);
    // Taken before the checks, so that searching the long text is not counted.
    const qint64 levou = relogio.elapsed();
    QCOMPARE(linha.pedido, Pedido::Erro);
    QVERIFY(linha.texto.contains("opções desconhecidas: --x0, --x1, "));
    // The last name, followed by the line's end: the list was not cut short.
    QVERIFY(linha.texto.contains(", --x29999\n"));
    QVERIFY2(levou < 1000, qPrintable(QStringLiteral("%1 ms").arg(levou)));
}

void TestePreferencias::controlesMostradosEscapados_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<QString>("mostrado");
    // The hexadecimal escape in the argument is the ESC character itself; in the expected text the
    // backslash is doubled, so what is looked for is the four visible characters \x1b.
    QTest::newRow("cor numa opção") << "--\x1b[31mvermelha"
                                    << "--\\x1b[31mvermelha";
    QTest::newRow("título da janela num argumento")
        << "\x1b]0;invadido\x07"
        << "argumento inesperado: \\x1b]0;invadido\\x07";
    QTest::newRow("linha nova numa opção") << "--a\nb"
                                           << "--a\\x0ab";
    // U+009B alone does what ESC [ does on some terminals. It is added as a QChar because the byte
    // 0x9b by itself is not valid UTF-8 in a literal.
    QTest::newRow("controle C1") << QString("--c") + QChar(0x9b) + "2J"
                                 << "--c\\x9b2J";
}

// A terminal shows what was typed rather than obeying it: no control character reaches it.
void TestePreferencias::controlesMostradosEscapados()
{
    QFETCH(QString, argumento);
    QFETCH(QString, mostrado);
    const LinhaDeComando linha = lerLinhaDeComando({"quelvaro", argumento});
    QCOMPARE(linha.pedido, Pedido::Erro);
    QVERIFY2(linha.texto.contains(mostrado), qPrintable(linha.texto));
    for (const QChar c : linha.texto) {
        // The message has line breaks of its own, so they are let through here. One typed by the
        // user is covered by its row, which expects \x0a.
        if (c != QLatin1Char('\n'))
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(linha.texto));
    }
}

void TestePreferencias::caminhoQueNaoEhArquivo_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("porUmLink");
    QTest::addColumn<bool>("padrao");
    // Four kinds, directly or through a link, with and without --padrao: 16 rows, and one more for
    // a link to nothing.
    for (const char *tipo : {"fifo", "dispositivo", "socket", "pasta"}) {
        for (const bool link : {false, true}) {
            for (const bool padrao : {false, true})
                QTest::addRow("%s%s%s", link ? "link para " : "", tipo,
                              padrao ? " com --padrao" : "")
                    << QString::fromLatin1(tipo) << link << padrao;
        }
    }
    QTest::newRow("link para o que não existe") << "nada" << true << false;
}

// Whatever stands at the file's place, it is neither read nor written, the design's values are
// taken, and the window shows within a second.
void TestePreferencias::caminhoQueNaoEhArquivo()
{
    QFETCH(QString, tipo);
    QFETCH(bool, porUmLink);
    QFETCH(bool, padrao);
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    // The thing itself, either in the settings file's place or beside it with a link leading
    // there. Without a link both paths are the same.
    const QString coisa = porUmLink ? config->filePath("coisa") : caminho;
    QVERIFY2(fazer(tipo, coisa), qPrintable(coisa));
    if (porUmLink)
        QVERIFY(QFile::link(coisa, caminho));
    // Both ends are recorded, the link and what it leads to, since a write could replace one and
    // leave the other.
    const Coisa antes = coisaEm(caminho);
    const Coisa alvoAntes = coisaEm(coisa);
    // Lives until the test ends, so it also covers the second opening below.
    const Soltador soltador(coisa);
    const qint64 levou = abrirMedindo(padrao);
    QVERIFY2(levou >= 0 && levou < 1000, qPrintable(QStringLiteral("%1 ms").arg(levou)));
    // Gives the window something to save, by the change and again by closing. An implementation
    // that writes a new file and renames it over the path would leave a plain file there, which
    // the comparison catches.
    controle<Setas>("UpDown1")->passo(+2);
    QVERIFY(janela->close());
    QCOMPARE(coisaEm(caminho), antes);
    QCOMPARE(coisaEm(coisa), alvoAntes);
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    // Step 1 again and not 3: the change had nowhere to be kept.
    QCOMPARE(ver(), desenho());
}

// A link to a file is the user's choice: the file it points to is read and written through it.
void TestePreferencias::linkParaArquivoComum()
{
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    const QString alvo = config->filePath("meu.conf");
    QFile arquivo(alvo);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(arquivoBom());
    arquivo.close();
    QVERIFY(QFile::link(alvo, caminho));
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(ver(), bom());
    controle<Setas>("UpDown1")->passo(+2);
    // Read from the target by its own path: the kept 3 plus 2. The link is checked as well, since
    // a write that replaced it by a file would leave the target at 3.
    QCOMPARE(QSettings(alvo, QSettings::IniFormat).value("aula/passo").toString(), "5");
    QCOMPARE(QFileInfo(caminho).symLinkTarget(), alvo);
}

void TestePreferencias::travaDeixadaNaoAtrasa_data()
{
    QTest::addColumn<QByteArray>("trava"); // null: as Qt writes one, of this very process
    QTest::newRow("vazia") << QByteArray("");
    QTest::newRow("de outra máquina") << QByteArray("4242\nquelvaro\noutra-maquina\n");
    // Of a process that is running but holds it no more, as a killed run's whose number another
    // run of the same program has taken.
    QTest::newRow("de um processo que não a tem mais") << QByteArray();
}

// A lock left by a killed run neither delays the start nor keeps a change from being written.
void TestePreferencias::travaDeixadaNaoAtrasa()
{
    QFETCH(QByteArray, trava);
    const QString caminho = arquivoDePreferencias();
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    if (trava.isNull()) {
        // A real lock is taken on another path and copied while held, because the lock file is
        // removed when `comoOQtFaz` goes out of scope. The copy names this running process, though
        // nobody holds it.
        const QString outra = config->filePath("outra.lock");
        QLockFile comoOQtFaz(outra);
        QVERIFY(comoOQtFaz.tryLock());
        QFile feita(outra);
        QVERIFY(feita.open(QIODevice::ReadOnly));
        trava = feita.readAll();
        QVERIFY(!trava.isEmpty());
    }
    QFile deixada(caminho + ".lock");
    QVERIFY(deixada.open(QIODevice::WriteOnly));
    deixada.write(trava);
    deixada.close();
    // The limit shows that the window did not wait for the lock's holder.
    const qint64 levou = abrirMedindo();
    QVERIFY2(levou >= 0 && levou < 1000, qPrintable(QStringLiteral("%1 ms").arg(levou)));
    controle<Setas>("UpDown1")->passo(+2);
    QCOMPARE(lido("aula/passo"), "3");
    // The lock left behind must be gone once the change has been written.
    QVERIFY(!QFile::exists(caminho + ".lock"));
}

// The copies a killed write left beside the file go at the next write; a user's own stay.
void TestePreferencias::copiasDeixadasSaoRemovidas()
{
    const QString caminho = arquivoDePreferencias();
    const QDir pasta(QFileInfo(caminho).absolutePath());
    QVERIFY(pasta.mkpath("."));
    // Six letters of mixed case after the name, as a temporary file of Qt has.
    const QStringList copias{"quelvaro.conf.YWVMRc", "quelvaro.conf.aBcDeF",
                             "quelvaro.conf.QqQqQq"};
    // "backup" also has six letters, so the length of the ending is not enough to condemn a file;
    // "antigo1" and "old" differ in length.
    const QStringList doUsuario{"quelvaro.conf", "quelvaro.conf.backup", "quelvaro.conf.antigo1",
                                "quelvaro.conf.old"};
    for (const QStringList &nomes : {copias, doUsuario}) {
        for (const QString &nome : nomes) {
            QFile arquivo(pasta.filePath(nome));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(arquivoBom());
        }
    }
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QCOMPARE(ver(), bom());
    QStringList esperados = doUsuario;
    esperados.sort();
    // The whole folder is compared, hidden files included, so a lock or a fresh copy left by this
    // run would fail too.
    QCOMPARE(pasta.entryList(QDir::Files | QDir::Hidden), esperados);
}

// Each window writes what it changed alone: what another window or program changed meanwhile
// stays, and the file holds the changes of both.
void TestePreferencias::duasJanelasGuardamCadaUmaOQueMudou()
{
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    // Moved out, or the next abrir() would destroy it. Both windows are now open, each having read
    // the design's values.
    std::unique_ptr<TForm1> primeira = std::move(janela);
    abrir();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    primeira->findChild<Setas *>("UpDown1")->passo(+2);
    QCOMPARE(lido("aula/passo"), "3");
    // The second window still shows step 1, as it read before the first changed it. Were it to
    // write all it shows, the file's 3 would go back to 1.
    controle<Setas>("UpDown2")->passo(-3);
    QCOMPARE(lido("aula/intervalo"), "70");
    QCOMPARE(lido("aula/passo"), "3");
    primeira->findChild<QAction *>("acaoAcompanhar")->trigger();
    QCOMPARE(lido("opcoes/acaoAcompanhar"), "true");
    QCOMPARE(lido("aula/intervalo"), "70");

    // Another program's change, on the disk.
    QFile arquivo(arquivoDePreferencias());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // Done by hand on the text, as another program would, and not through QSettings, so the
    // windows are not told of it.
    const QByteArray conteudo = arquivo.readAll().replace("intervalo=70", "intervalo=1000");
    arquivo.close();
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
    arquivo.close();
    // This window still holds an interval of 70 and the file says 1000; only the option it changed
    // may be written.
    controle<QAction>("acaoRadianos")->trigger();
    QCOMPARE(lido("opcoes/acaoRadianos"), "true");
    QCOMPARE(lido("aula/intervalo"), "1000");
    QCOMPARE(lido("aula/passo"), "3");
    QCOMPARE(lido("opcoes/acaoAcompanhar"), "true");
    // 3 + 1 = 4, counted from the first window's own value.
    primeira->findChild<Setas *>("UpDown1")->passo(+1);
    // Closing must not write old values back: neither window shows 1000, and the second, closed
    // first, still shows step 1.
    QVERIFY(janela->close());
    QVERIFY(primeira->close());
    QCOMPARE(lido("aula/intervalo"), "1000");
    QCOMPARE(lido("aula/passo"), "4");
    QCOMPARE(lido("opcoes/acaoRadianos"), "true");
}

void TestePreferencias::avisaQuandoNadaSeGuarda_data()
{
    QTest::addColumn<QString>("pasta");     // QSettings' folder, under the test's
    QTest::addColumn<QString>("arquivoEm"); // a file made here, under the test's folder
    QTest::addColumn<QString>("tipo");      // made at the settings file's place
    QTest::addColumn<QString>("motivo");
    QTest::newRow("tudo certo") << ""
                                << ""
                                << "nada"
                                << "";
    QTest::newRow("pasta no lugar do arquivo") << ""
                                               << ""
                                               << "pasta"
                                               << "pasta";
    QTest::newRow("FIFO no lugar do arquivo") << ""
                                              << ""
                                              << "fifo"
                                              << "FIFO";
    QTest::newRow("dispositivo no lugar do arquivo") << ""
                                                     << ""
                                                     << "dispositivo"
                                                     << "dispositivo";
    // A plain file is named as the folder should be, so no settings file can be made beneath it.
    // %1 stands for the test's folder, filled in when the reason is compared.
    QTest::newRow("arquivo no lugar da pasta") << ""
                                               << "Quelvaro"
                                               << ""
                                               << "“%1/Quelvaro” não é uma pasta";
    // The fault lies two levels above the settings' own folder, and the reason must name that
    // ancestor rather than the folder that could not be made.
    QTest::newRow("casa dentro de um arquivo") << "casa/.config"
                                               << "casa"
                                               << ""
                                               << "“%1/casa” não é uma pasta";
}

// Once, naming the file and why: on the standard error and at the foot of the F1 window.
void TestePreferencias::avisaQuandoNadaSeGuarda()
{
    QFETCH(QString, pasta);
    QFETCH(QString, arquivoEm);
    QFETCH(QString, tipo);
    QFETCH(QString, motivo);
    const QString raiz = config->path();
    if (!pasta.isEmpty()) {
        // Replaces the path init set; the next init sets it back.
        for (auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(formato, QSettings::UserScope, config->filePath(pasta));
    }
    if (!arquivoEm.isEmpty()) {
        QFile arquivo(config->filePath(arquivoEm));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    // arquivoDePreferencias cannot be used here: it takes the settings to lie directly in the
    // test's folder, and this row's may lie deeper.
    const QString caminho =
        QDir(pasta.isEmpty() ? raiz : config->filePath(pasta)).filePath("Quelvaro/quelvaro.conf");
    if (!tipo.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
        QVERIFY(fazer(tipo, caminho));
    }
    const Soltador soltador(caminho);
    QString foot;
    const QString erro = erroDe([&] {
        abrir();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // Two changes and a closing are three occasions to fail, yet the whole of the standard
        // error is compared below with a single line: a warning repeated would fail.
        controle<Setas>("UpDown1")->passo(+2);
        controle<QAction>("acaoAcompanhar")->trigger();
        controle<QAction>("acaoAtalhos")->trigger();
        auto *atalhos = controle<QDialog>("JanelaDeAtalhos");
        QVERIFY(atalhos);
        auto *aviso = atalhos->findChild<QLabel *>("AvisoDosAtalhos");
        // Copied out inside the capture, while the dialog still exists. No label counts as no
        // warning.
        foot = aviso ? aviso->text() : QString();
        QVERIFY(janela->close());
    });
    // When the settings can be kept, both places must be silent, which also shows the capture
    // brings in nothing of its own.
    if (motivo.isEmpty()) {
        QCOMPARE(erro, QString());
        QCOMPARE(foot, QString());
        return;
    }
    const QString frase =
        QStringLiteral("Não será possível guardar o preparo desta aula em “%1”: ").arg(caminho);
    QVERIFY2(foot.startsWith(frase), qPrintable(foot));
    QVERIFY2(foot.contains(motivo.arg(raiz)), qPrintable(foot));
    // Equality, not a search: the same text in both places, once, with the program's name in
    // front.
    QCOMPARE(erro, QStringLiteral("quelvaro: ") + foot + QLatin1Char('\n'));
}

// Not the current folder's, as the XDG rules say: the home folder's .config.
void TestePreferencias::pastaRelativaIgnorada()
{
    QVERIFY(QDir(config->path()).mkpath("casa") && QDir(config->path()).mkpath("aqui"));
    QProcess *processo = programa(
        {},
        [this](QProcessEnvironment &ambiente) {
            // Runs after the helper has put in its own folder, so the relative one takes its
            // place. HOME is moved too, to keep the real home folder out of the test.
            ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relativa"));
            ambiente.insert(QStringLiteral("HOME"), config->filePath("casa"));
        },
        config->filePath("aqui"));
    const auto encerrar = qScopeGuard([processo] {
        processo->kill();
        processo->waitForFinished();
    });
    QVERIFY(processo->waitForStarted());
    // Waits for the file in either place, so that the wrong one fails at once in the checks below
    // instead of after twenty seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(config->filePath("casa/.config/Quelvaro/quelvaro.conf")) ||
            QFile::exists(config->filePath("aqui/relativa/Quelvaro/quelvaro.conf")),
        20000);
    QVERIFY(QFile::exists(config->filePath("casa/.config/Quelvaro/quelvaro.conf")));
    // The folder must not even have been made: an empty one left in the current folder would
    // already be a trace.
    QVERIFY(!QDir(config->filePath("aqui/relativa")).exists());
}

// With Qt Widgets in use, this main makes a QApplication, which the windows of these tests need.
// The moc file is included after it because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_MAIN(TestePreferencias)
#include "tst_settings.moc"
