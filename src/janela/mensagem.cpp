/*
 * Builds and runs the modal box behind both public functions, which differ only in the icon they
 * pass. Control returns to their caller once the box is closed.
 */
#include "mensagem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString tituloDoPrograma(const QString &caminhoDoPrograma)
{
    const QString arquivo = QFileInfo(caminhoDoPrograma).fileName();
    // With no dot, indexOf gives -1 and left(-1) keeps the whole name; "AULA.v2.exe" gives "AULA",
    // then "Aula".
    const QString nome = arquivo.left(arquivo.indexOf(QLatin1Char('.')));
    return nome.left(1) + nome.mid(1).toLower();
}

namespace {

void mostrar(QMessageBox::Icon icone, const QString &texto, double escala)
{
    // No parent: the box centres itself on the screen, not on the window.
    QMessageBox caixa(icone, tituloDoPrograma(QCoreApplication::applicationFilePath()), texto,
                      QMessageBox::Ok);
    caixa.setObjectName(QStringLiteral("Mensagem"));
    caixa.setDefaultButton(QMessageBox::Ok);
    caixa.setEscapeButton(QMessageBox::Ok);
    if (escala != 1) {
        QFont fonte = caixa.font();
        // Multiplies the box's own font size: 9 points at a scale of 1.5 become 13.5.
        fonte.setPointSizeF(fonte.pointSizeF() * escala);
        caixa.setFont(fonte);
    }
    caixa.exec();
}

} // namespace

void mostrarMensagem(const QString &texto, double escala)
{
    mostrar(QMessageBox::NoIcon, texto, escala);
}

void mostrarErro(const QString &texto, double escala)
{
    mostrar(QMessageBox::Warning, texto, escala);
}
