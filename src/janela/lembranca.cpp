// A lesson's set-up kept between runs: every checkable option of the window, the step and the
// interval, the window's size and whether it is maximised, and the last folder of each kind of
// file. Kept at every change and again as the window closes; the file itself is preferencias'.
#include "unPrincipal.h"

#include "preferencias.h"
#include "setas.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

// Every option, also one added later: the window's checkable actions named "acao…".
QList<QAction *> opcoesDe(const QWidget &janela)
{
    QList<QAction *> opcoes;
    for (QAction *acao : janela.findChildren<QAction *>()) {
        if (acao->isCheckable() && acao->objectName().startsWith(QLatin1String("acao")))
            opcoes.append(acao);
    }
    return opcoes;
}

// To the position by the arrows' own steps, as a click would, so that whatever follows them
// (the timer's interval) follows.
void levar(Setas *setas, int posicao)
{
    setas->passo((posicao - setas->posicao()) / setas->limites().incremento);
}

} // namespace

void TForm1::lembrar(bool doPadrao)
{
    if (doPadrao)
        esquecerPreparo();
    else
        usarPreparo(lerPreparo(preparo(), {.passo = UpDown1->limites(),
                                           .intervalo = UpDown2->limites(),
                                           .minimo = minimumSize(),
                                           .disponivel = screen()->availableGeometry().size()}));
    for (const QAction *opcao : opcoesDe(*this))
        connect(opcao, &QAction::toggled, this, &TForm1::guardarPreparo);
    // Each box's text is written once its arrows have moved.
    for (const QLineEdit *caixa : {Edit1, Edit2})
        connect(caixa, &QLineEdit::textChanged, this, &TForm1::guardarPreparo);
    lembrando = true;
    guardarPreparo();
}

Preparo TForm1::preparo() const
{
    Preparo p{.passo = UpDown1->posicao(),
              .intervalo = UpDown2->posicao(),
              .tamanho = normalGeometry().size(),
              .maximizada = windowState().testFlag(Qt::WindowMaximized),
              .pastaDasImagens = ultimaPasta.value(Arquivo::Imagem),
              .pastaDosDados = ultimaPasta.value(Arquivo::Dados)};
    for (const QAction *opcao : opcoesDe(*this))
        p.opcoes.insert(opcao->objectName(), opcao->isChecked());
    return p;
}

// The size first, which maximising and full screen keep for when they end.
void TForm1::usarPreparo(const Preparo &p)
{
    if (p.tamanho != size())
        resize(p.tamanho);
    if (p.maximizada)
        setWindowState(windowState() | Qt::WindowMaximized);
    levar(UpDown1, p.passo);
    levar(UpDown2, p.intervalo);
    for (QAction *opcao : opcoesDe(*this))
        opcao->setChecked(p.opcoes.value(opcao->objectName(), opcao->isChecked()));
    for (const auto &[tipo, pasta] : {std::pair{Arquivo::Imagem, p.pastaDasImagens},
                                      std::pair{Arquivo::Dados, p.pastaDosDados}}) {
        if (!pasta.isEmpty())
            ultimaPasta[tipo] = pasta;
    }
}

void TForm1::guardarPreparo() const
{
    if (lembrando)
        gravarPreparo(preparo());
}

// The size is kept here: a teacher most often just closes the window.
void TForm1::closeEvent(QCloseEvent *evento)
{
    guardarPreparo();
    QWidget::closeEvent(evento);
}
