// Up and down arrows beside a read-only box: they step a whole number between two limits and
// write it into the box.
#pragma once

#include "formatos.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

class Setas : public QWidget
{
    Q_OBJECT

public:
    struct Faixa
    {
        int minimo;
        int maximo;
        int incremento;
        int posicao;
    };

    Setas(QLineEdit *companheira, Faixa faixa, QWidget *pai);

    // The box shows the position with these separators' thousands separator.
    void usarSeparadores(Separadores s);

    int posicao() const { return faixa.posicao; }

    // One increment up (+1) or down (-1), stopping at the limits.
    void passo(int sentido);

signals:
    // Sent before the position moves, with the position it moves to.
    void mudando(int novaPosicao);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QToolButton *criarSeta(Qt::ArrowType direcao, int sentido);
    void escreverPosicao();

    QLineEdit *companheira;
    Faixa faixa;
    Separadores separadores;
};
