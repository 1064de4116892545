#include "linhaDeComando.h"

#include "opcoes.h"

#include <QAction>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Qt's own help and version options are in the user's language only where Qt's translations
// are installed; these are always in the program's.
const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Mostra esta ajuda e sai."));
const QCommandLineOption versao({QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Mostra a versão do programa e sai."));
const QCommandLineOption padrao(
    QStringLiteral("padrao"),
    QStringLiteral("Começa como na primeira vez e esquece as opções, o passo, o intervalo, o "
                   "tamanho da janela e as pastas guardados."));

void prepararOpcoes(QCommandLineParser &leitor)
{
    leitor.setApplicationDescription(
        QStringLiteral("Aula de Quelvaro: o círculo trigonométrico animado, com seno, cosseno e "
                       "tangente, para a sala de aula. Guarda entre uma aula e outra as opções, "
                       "o passo, o intervalo, o tamanho da janela e as pastas dos arquivos."));
    leitor.addOption(ajuda);
    leitor.addOption(versao);
    leitor.addOption(padrao);
    for (const Opcao &o : opcoes()) {
        if (o.naLinhaDeComando)
            leitor.addOption(
                QCommandLineOption(QLatin1String(o.naLinhaDeComando), QString::fromUtf8(o.ajuda)));
    }
}

// As it was typed: Qt gives the name without its dashes.
QString comoDigitada(const QString &nome, const QStringList &argumentos)
{
    const QString longa = QStringLiteral("--") + nome;
    const bool foiLonga =
        std::any_of(argumentos.cbegin(), argumentos.cend(), [&](const QString &a) {
            return a == longa || a.startsWith(longa + QLatin1Char('='));
        });
    return foiLonga ? longa : QStringLiteral("-") + nome;
}

// Qt's own message names only the first unknown option, in English where Qt has no translation.
QString motivoDaRecusa(const QCommandLineParser &leitor, const QStringList &argumentos)
{
    if (const QStringList desconhecidas = leitor.unknownOptionNames(); !desconhecidas.isEmpty()) {
        QStringList nomes;
        for (const QString &nome : desconhecidas)
            nomes << comoDigitada(nome, argumentos);
        return (desconhecidas.size() == 1 ? QStringLiteral("opção desconhecida: ")
                                          : QStringLiteral("opções desconhecidas: ")) +
               nomes.join(QStringLiteral(", "));
    }
    if (!leitor.positionalArguments().isEmpty())
        return QStringLiteral("argumento inesperado: ") + leitor.positionalArguments().join(' ');
    return leitor.errorText();
}

LinhaDeComando recusada(const QString &motivo)
{
    const QString programa = QCoreApplication::applicationName();
    return {.pedido = LinhaDeComando::Pedido::Erro,
            .texto =
                QStringLiteral("%1: %2\nVeja as opções com “%1 --help”.\n").arg(programa, motivo)};
}

} // namespace

LinhaDeComando lerLinhaDeComando(const QStringList &argumentos)
{
    QCommandLineParser leitor;
    prepararOpcoes(leitor);
    if (!leitor.parse(argumentos) || !leitor.positionalArguments().isEmpty())
        return recusada(motivoDaRecusa(leitor, argumentos));
    if (leitor.isSet(ajuda))
        return {.pedido = LinhaDeComando::Pedido::Ajuda, .texto = leitor.helpText()};
    if (leitor.isSet(versao))
        return {.pedido = LinhaDeComando::Pedido::Versao,
                .texto = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n')};
    LinhaDeComando linha{.padrao = leitor.isSet(padrao)};
    for (const Opcao &o : opcoes()) {
        if (o.naLinhaDeComando && leitor.isSet(QLatin1String(o.naLinhaDeComando)))
            linha.opcoes << QLatin1String(o.nome);
    }
    return linha;
}

int responder(const LinhaDeComando &linha)
{
    const bool erro = linha.pedido == LinhaDeComando::Pedido::Erro;
    std::fputs(linha.texto.toLocal8Bit().constData(), erro ? stderr : stdout);
    return erro ? 1 : 0;
}

void ligarOpcoes(QWidget &janela, const QStringList &opcoes)
{
    for (const QString &nome : opcoes) {
        if (QAction *opcao = janela.findChild<QAction *>(nome))
            opcao->setChecked(true);
    }
}
