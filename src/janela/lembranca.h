// What the window remembers of a lesson between runs: every option the table keeps, the step and
// the interval, the window's size and whether it is maximised, and the last folder of each kind
// of file. Kept at every change and again as the window closes, each time what changed since;
// the file itself is preferencias'. Where nothing can be kept it says so, once.
#pragma once

#include "preferencias.h"

#include <QObject>

#include <optional>

class Exportacao;
class QWidget;
class Setas;

class Lembranca : public QObject
{
    Q_OBJECT

public:
    Lembranca(QWidget *janela, Setas *passo, Setas *intervalo, Exportacao &exportacao);

    // What the last run kept, or with `doPadrao` the design's, forgetting what was kept; every
    // change from then on is kept. Called before the window is shown.
    void lembrar(bool doPadrao);
    // Why nothing of the lesson can be kept, naming the file; empty while it can.
    QString aviso() const { return porQueNao; }

protected:
    // The size is kept as the window closes: a teacher most often just closes it.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    Preparo preparo() const;
    void usarPreparo(const Preparo &p);
    void guardar();
    // On the standard error, the first time only.
    void avisar(const QString &motivo);

    QWidget *janela;
    Setas *passo;
    Setas *intervalo;
    Exportacao &exportacao;
    bool lembrando = false;
    // As last written; none before the first write, which writes every value.
    std::optional<Preparo> guardado;
    QString porQueNao;
};
