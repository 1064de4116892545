// Aula de Quelvaro: the trigonometric circle, animated, for the classroom.
#include "linhaDeComando.h"
#include "lugarDoPreparo.h"
#include "traducao.h"
#include "unPrincipal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Also the settings file's place: ~/.config/Quelvaro/quelvaro.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("quelvaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELVARO_VERSAO));
    seguirAsRegrasDoXdg();
    // Before the window system starts: the help, the version and a refusal need no display.
    const LinhaDeComando linha = lerLinhaDeComando(argumentosDe(argc, argv));
    if (linha.pedido != LinhaDeComando::Pedido::Abrir)
        return responder(linha);
    QApplication aplicacao(argc, argv);
    // The desktop entry's name, so that the task bar finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quelvaro"));
    traduzirOQt(QLocale::system());
    TForm1 Form1;
    Form1.lembrar(linha.padrao);
    ligarOpcoes(Form1, linha.opcoes);
    Form1.show();
    return QApplication::exec();
}
