// Up and down arrows beside a read-only box: they step a whole number between two limits and
// write it into the box.
#pragma once

#include "formatos.h"

#include <QWidget>

class QLineEdit;
class QWheelEvent;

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

    // `oQue` names what the arrows change, for their accessible names: "o passo".
    Setas(QLineEdit *companheira, Faixa faixa, const QString &oQue, QWidget *pai);

    // The box shows the position with these separators' thousands separator.
    void usarSeparadores(Separadores s);
    // Window pixels per design pixel: the arrows are drawn to the buttons' size.
    void usarEscala(double fator);

    int posicao() const { return faixa.posicao; }
    QLineEdit *caixa() const { return companheira; }
    Faixa limites() const { return faixa; }

    // `incrementos` increments up (positive) or down (negative), stopping at the limits.
    void passo(int incrementos);

signals:
    // Sent before the position moves, with the position it moves to.
    void mudando(int novaPosicao);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criarSeta(Qt::ArrowType direcao, int sentido, const QString &nome);
    void escreverPosicao();
    bool tecla(int qual);
    void rodar(QWheelEvent *evento);

    QLineEdit *companheira;
    Faixa faixa;
    Separadores separadores;
    // What the wheel has turned short of a notch, kept for its next turn.
    int rodaAcumulada = 0;
};
