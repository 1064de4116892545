// The window painted at most once per refresh of its screen: at a 10 ms tick a 60 Hz screen
// shows 60 of the 100 frames the ticks would paint. Each tick still changes the state; a frame
// held back is painted at the next refresh, with the state of the last tick.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class RitmoDaTela : public QObject
{
    Q_OBJECT

public:
    explicit RitmoDaTela(QWidget *janela);

    // Whether the window's frame asked for now waits for the next refresh, when it is asked
    // for again; a frame a refresh or more after the last is painted at once.
    bool adiar();

private:
    qint64 periodoEmNanossegundos() const;

    QWidget *janela;
    QElapsedTimer desdeOQuadro;
    QTimer proximo;
};
