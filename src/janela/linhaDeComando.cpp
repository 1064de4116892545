/*
 * Turns the program's arguments into a LinhaDeComando: a request to open the window, the text of
 * the help or version, or the reason for a refusal. The fixed switches and those of the options
 * table go to Qt's parser, and the same list gives the help its lines, so the two agree. The texts
 * are composed here, in Portuguese, and responder prints them and gives the exit status. When the
 * window is to open, the options found are carried as object names, which ligarOpcoes looks up in
 * it later.
 */
#include "linhaDeComando.h"

#include "opcoes.h"

#include <QAction>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Its name rather than the path it was started by.
const QString programa = QStringLiteral("quelvaro");

const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Mostra esta ajuda e sai."));
const QCommandLineOption versao({QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Mostra a versão do programa e sai."));
const QCommandLineOption padrao(
    QStringLiteral("padrao"),
    QStringLiteral("Começa como na primeira vez e esquece as opções, o passo, o intervalo, o "
                   "tamanho da janela e as pastas guardados."));
const QString descricao =
    QStringLiteral("Aula de Quelvaro: o círculo trigonométrico animado, com seno, cosseno e "
                   "tangente, para a sala de aula. Guarda entre uma aula e outra as opções, o "
                   "passo, o intervalo, o tamanho da janela e as pastas dos arquivos.");

// As a terminal's usual width leaves them.
constexpr qsizetype larguraDaAjuda = 79;

// The help lists the switches in this order. Made without a value name, each is a plain switch
// that takes no value.
QList<QCommandLineOption> opcoesDaLinha()
{
    QList<QCommandLineOption> todas{ajuda, versao, padrao};
    for (const Opcao &o : opcoes()) {
        if (o.naLinhaDeComando)
            todas.append(
                QCommandLineOption(QLatin1String(o.naLinhaDeComando), QString::fromUtf8(o.ajuda)));
    }
    return todas;
}

// One letter gets one dash and a longer name two, so “h” and “help” give “-h, --help”.
QString nomesDa(const QCommandLineOption &opcao)
{
    QStringList nomes;
    for (const QString &nome : opcao.names())
        nomes << (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
    return nomes.join(QStringLiteral(", "));
}

// Broken at spaces, each line within `largura` columns.
QStringList linhasDe(const QString &texto, qsizetype largura)
{
    // Starts with one empty line, so that an empty text still gives a line to join. A word longer
    // than the width is not cut but stands alone. At width 10, “Mostra a versão” breaks before
    // “versão”, as 8 + 1 + 6 is 15.
    QStringList linhas{QString()};
    for (const QString &palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString &linha = linhas.last();
        if (linha.isEmpty())
            linha = palavra;
        else if (linha.size() + 1 + palavra.size() <= largura)
            linha += QLatin1Char(' ') + palavra;
        else
            linhas << palavra;
    }
    return linhas;
}

// Written here, not by Qt: its headings are in the user's language only once its translations
// are loaded, which is after the window system has started.
QString textoDaAjuda(const QList<QCommandLineOption> &todas)
{
    // The 4 is two spaces before the names and at least two after the longest: “-v, --version” has
    // 13 characters and asks for a column of 17, which leaves 62 for the description.
    qsizetype coluna = 0;
    for (const QCommandLineOption &opcao : todas)
        coluna = std::max(coluna, nomesDa(opcao).size() + 4);
    QString texto = QStringLiteral("Uso: %1 [opções]\n%2\n\nOpções:\n").arg(programa, descricao);
    for (const QCommandLineOption &opcao : todas) {
        const QStringList linhas = linhasDe(opcao.description(), larguraDaAjuda - coluna);
        // Lines after the first are indented by the column, so that the description stays in one
        // block beside the names.
        texto += (QStringLiteral("  ") + nomesDa(opcao)).leftJustified(coluna) +
                 linhas.join(QLatin1Char('\n') + QString(coluna, QLatin1Char(' '))) +
                 QLatin1Char('\n');
    }
    return texto;
}

// Control characters as \x1b, so that a terminal shows what was typed rather than obeys it.
QString legivel(const QString &texto)
{
    QString mostrado;
    for (const QChar c : texto) {
        // Two hexadecimal digits are enough, as Unicode's control characters end at 9f; a line
        // feed becomes \x0a.
        if (c.category() == QChar::Other_Control)
            mostrado += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            mostrado += c;
    }
    return mostrado;
}

// The names typed with two dashes: Qt gives each name without its dashes.
QSet<QString> longas(const QStringList &argumentos)
{
    QSet<QString> nomes;
    for (const QString &a : argumentos) {
        // The value is cut off too, so that “--zum=3” gives “zum”, the form in which the parser
        // reports the name.
        if (a.startsWith(QLatin1String("--")))
            nomes.insert(a.mid(2).section(QLatin1Char('='), 0, 0));
    }
    return nomes;
}

QString desconhecidas(const QStringList &nomes, const QStringList &argumentos)
{
    const QSet<QString> comDoisTracos = longas(argumentos);
    QStringList digitadas;
    for (const QString &nome : nomes)
        digitadas << legivel(
            (comDoisTracos.contains(nome) ? QStringLiteral("--") : QStringLiteral("-")) + nome);
    return (nomes.size() == 1 ? QStringLiteral("opção desconhecida: ")
                              : QStringLiteral("opções desconhecidas: ")) +
           digitadas.join(QStringLiteral(", "));
}

// The first switch given a value, which none of them takes.
QString comValor(const QStringList &argumentos)
{
    for (const QString &a : argumentos) {
        // What follows a bare “--” is not read as switches, so an equals sign there is no value.
        if (a == QLatin1String("--"))
            break;
        if (a.startsWith(QLatin1String("--")) && a.contains(QLatin1Char('=')))
            return QStringLiteral("valor inesperado depois de '%1'")
                .arg(legivel(a.section(QLatin1Char('='), 0, 0)));
    }
    return {};
}

// Qt's own message names only the first unknown option, in English where Qt has no translation.
QString motivoDaRecusa(const QCommandLineParser &leitor, const QStringList &argumentos)
{
    // Unknown names go first, so by the time comValor runs, a switch it finds with a value is a
    // known one. Qt's own text is the last resort.
    if (const QStringList nomes = leitor.unknownOptionNames(); !nomes.isEmpty())
        return desconhecidas(nomes, argumentos);
    if (!leitor.positionalArguments().isEmpty())
        return QStringLiteral("argumento inesperado: ") +
               legivel(leitor.positionalArguments().join(QLatin1Char(' ')));
    if (QString motivo = comValor(argumentos); !motivo.isEmpty())
        return motivo;
    return legivel(leitor.errorText());
}

// Both texts go into a single arg call, so a “%1” that the user typed and the reason repeats is
// left as typed.
LinhaDeComando recusada(const QString &motivo)
{
    return {.pedido = LinhaDeComando::Pedido::Erro,
            .texto =
                QStringLiteral("%1: %2\nVeja as opções com “%1 --help”.\n").arg(programa, motivo)};
}

} // namespace

QStringList argumentosDe(int argc, const char *const *argv)
{
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    return argumentos;
}

LinhaDeComando lerLinhaDeComando(const QStringList &argumentos)
{
    const QList<QCommandLineOption> todas = opcoesDaLinha();
    QCommandLineParser leitor;
    leitor.addOptions(todas);
    // Positional arguments are tested apart because parse accepts them without an error. A refusal
    // comes before the help, so “--help” beside an unknown option is still an error.
    if (!leitor.parse(argumentos) || !leitor.positionalArguments().isEmpty())
        return recusada(motivoDaRecusa(leitor, argumentos));
    // Given with “--version”, the help wins.
    if (leitor.isSet(ajuda))
        return {.pedido = LinhaDeComando::Pedido::Ajuda, .texto = textoDaAjuda(todas)};
    if (leitor.isSet(versao))
        return {.pedido = LinhaDeComando::Pedido::Versao,
                .texto = programa + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                         QLatin1Char('\n')};
    LinhaDeComando linha{.padrao = leitor.isSet(padrao)};
    for (const Opcao &o : opcoes()) {
        // Found by its name on the command line but kept by its object name, the one ligarOpcoes
        // searches for.
        if (o.naLinhaDeComando && leitor.isSet(QLatin1String(o.naLinhaDeComando)))
            linha.opcoes << QLatin1String(o.nome);
    }
    return linha;
}

// With Pedido::Abrir the text is empty, so nothing is printed and the status is 0.
int responder(const LinhaDeComando &linha)
{
    const bool erro = linha.pedido == LinhaDeComando::Pedido::Erro;
    std::fputs(linha.texto.toLocal8Bit().constData(), erro ? stderr : stdout);
    return erro ? 1 : 0;
}

void ligarOpcoes(QWidget &janela, const QStringList &opcoes)
{
    for (const QString &nome : opcoes) {
        // A name without an action in the window is passed over. Options not named keep their
        // state, as nothing is turned off here.
        if (QAction *opcao = janela.findChild<QAction *>(nome))
            opcao->setChecked(true);
    }
}
