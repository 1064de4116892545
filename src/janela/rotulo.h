// A label of one line of plain text, painted with its background by one painter. The readouts
// are repainted at every tick; QLabel would set up a second painter for the background and draw
// its empty frame each time.
#pragma once

#include <QLabel>

class Rotulo : public QLabel
{
    Q_OBJECT

public:
    explicit Rotulo(QWidget *pai);

protected:
    void paintEvent(QPaintEvent *evento) override;
};
