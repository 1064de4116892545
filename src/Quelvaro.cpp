// Aula de Quelvaro: the trigonometric circle, animated, for the classroom.
#include "unPrincipal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    TForm1 Form1;
    Form1.show();
    return aplicacao.exec();
}
