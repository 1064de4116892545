// Aula de Quelvaro: the trigonometric circle, animated, for the classroom.
#include "traducao.h"
#include "unPrincipal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    // The desktop entry's name, so that the task bar finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quelvaro"));
    traduzirOQt(QLocale::system());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
