/*
 * Carries a lesson's set-up from one run to the next by moving it between the window's widgets and
 * a Preparo. At the start lembrar reads what was kept, applies it through usarPreparo and then
 * connects the change signals to guardar. From there on each signal, and the window's closing,
 * takes a new snapshot and hands it over with the last one written. A failure to forget or to
 * write ends in avisar.
 */
#include "lembranca.h"

#include "exportacao.h"
#include "lugarDoPreparo.h"
#include "opcoes.h"
#include "setas.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace {

using Arquivo = Exportacao::Arquivo;

// The window's actions of the options the table keeps.
QList<QAction *> lembradas(const QWidget &janela)
{
    // Each entry marked opcao needs a QAction of that object name already under the window, as the
    // callers use the pointers as they come.
    QList<QAction *> acoes;
    for (const Opcao &o : opcoes()) {
        if (o.opcao)
            acoes.append(janela.findChild<QAction *>(QLatin1String(o.nome)));
    }
    return acoes;
}

// To the position by the arrows' own steps, as a click would, so that whatever follows them
// (the timer's interval) follows.
void levar(Setas *setas, int posicao)
{
    // The distance over the increment: from 5 to 20 by fives is 3 steps, and back again is -3.
    setas->passo((posicao - setas->posicao()) / setas->limites().incremento);
}

} // namespace

// The window is the parent, so it deletes this object with its other children.
Lembranca::Lembranca(QWidget *janela, Setas *passo, Setas *intervalo, Exportacao &exportacao)
    : QObject(janela), janela(janela), passo(passo), intervalo(intervalo), exportacao(exportacao)
{
    setObjectName(QStringLiteral("Lembranca"));
    janela->installEventFilter(this);
}

void Lembranca::lembrar(bool doPadrao)
{
    if (doPadrao)
        avisar(esquecerPreparo());
    else
        usarPreparo(
            lerPreparo(preparo(), {.passo = passo->limites(),
                                   .intervalo = intervalo->limites(),
                                   .minimo = janela->minimumSize(),
                                   .disponivel = janela->screen()->availableGeometry().size()}));
    // Connected after the values are applied, so that applying them does not write a set-up still
    // half restored.
    for (const QAction *opcao : lembradas(*janela))
        connect(opcao, &QAction::toggled, this, &Lembranca::guardar);
    // Each box's text is written once its arrows have moved.
    for (const Setas *setas : {passo, intervalo})
        connect(setas->caixa(), &QLineEdit::textChanged, this, &Lembranca::guardar);
    connect(&exportacao, &Exportacao::pastaMudou, this, &Lembranca::guardar);
    // Until here guardar returns at once, so a window closed earlier writes nothing.
    lembrando = true;
    guardar();
}

Preparo Lembranca::preparo() const
{
    // The normal geometry, so that a maximised window still gives the size it goes back to.
    Preparo p{.passo = passo->posicao(),
              .intervalo = intervalo->posicao(),
              .tamanho = janela->normalGeometry().size(),
              .maximizada = janela->windowState().testFlag(Qt::WindowMaximized),
              .pastaDasImagens = exportacao.ultimaPasta(Arquivo::Imagem),
              .pastaDosDados = exportacao.ultimaPasta(Arquivo::Dados)};
    for (const QAction *opcao : lembradas(*janela))
        p.opcoes.insert(opcao->objectName(), opcao->isChecked());
    return p;
}

// The size first, which maximising and full screen keep for when they end.
void Lembranca::usarPreparo(const Preparo &p)
{
    if (p.tamanho != janela->size())
        janela->resize(p.tamanho);
    if (p.maximizada)
        janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
    levar(passo, p.passo);
    levar(intervalo, p.intervalo);
    // An option the set-up does not name stays as it is.
    for (QAction *opcao : lembradas(*janela))
        opcao->setChecked(p.opcoes.value(opcao->objectName(), opcao->isChecked()));
    exportacao.usarPasta(Arquivo::Imagem, p.pastaDasImagens);
    exportacao.usarPasta(Arquivo::Dados, p.pastaDosDados);
}

void Lembranca::guardar()
{
    if (!lembrando)
        return;
    const Preparo agora = preparo();
    // On failure guardado stays at what was last written, so the next change tries again from
    // there.
    if (const QString motivo = gravarPreparo(agora, guardado); !motivo.isEmpty())
        avisar(motivo);
    else
        guardado = agora;
}

void Lembranca::avisar(const QString &motivo)
{
    if (motivo.isEmpty() || !porQueNao.isEmpty())
        return;
    // Not cleared once set, so aviso goes on giving the first reason even if a later write
    // succeeds.
    porQueNao = QStringLiteral("Não será possível guardar o preparo desta aula em “%1”: %2.")
                    .arg(QDir::toNativeSeparators(caminhoDoPreparo()), motivo);
    std::fputs((QStringLiteral("quelvaro: ") + porQueNao + QLatin1Char('\n')).toLocal8Bit(),
               stderr);
}

bool Lembranca::eventFilter(QObject *objeto, QEvent *evento)
{
    // Resizing is not connected to guardar, so a size changed last is caught here.
    if (objeto == janela && evento->type() == QEvent::Close)
        guardar();
    return QObject::eventFilter(objeto, evento);
}
