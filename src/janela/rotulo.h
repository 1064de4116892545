// A label of one line of plain text, painted with its background by one painter. The readouts
// are repainted at every tick; QLabel would set up a second painter for the background, draw
// its empty frame and shape its text each time.
#pragma once

#include "leiaute.h"

#include <QLabel>

class Rotulo : public QLabel
{
    Q_OBJECT

public:
    explicit Rotulo(QWidget *pai);
    // A text in the layout's font, of its characters, is drawn from it, unshaped.
    void usarLeiaute(const LeiauteSomado &novo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    bool escreverSomado(QPainter &pintor) const;

    LeiauteSomado leiaute;
};
