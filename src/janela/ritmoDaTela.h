// The window painted at most once per refresh of its screen while its timer ticks faster: a 60 Hz
// screen shows at most 60 of the 100 frames a 10 ms tick would paint. Each tick still changes
// the state; a frame held back is painted with the state of the last tick, by the next tick or
// soon after the refresh, within a period of the tick it shows. A slower timer, a stopped one, a
// hand's turn are painted as they come.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class RitmoDaTela : public QObject
{
    Q_OBJECT

public:
    RitmoDaTela(QWidget *janela, const QTimer *relogio);

    // Whether the window's frame asked for now waits for the next refresh, when it is asked
    // for again; a frame a refresh or more after the last is painted at once.
    bool adiar();
    // The frame held back, if any, asked for now: the timer stopped on it.
    void soltar();

private:
    qint64 periodoEmNanossegundos() const;
    qint64 espera(qint64 periodo) const;
    void pedirQuadro();

    QWidget *janela;
    const QTimer *relogio;
    QElapsedTimer desdeOQuadro;
    QTimer proximo;
};
