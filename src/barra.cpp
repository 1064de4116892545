/*
 * Paints a widget as a filled, outlined rectangle and lets mouse events through to what lies
 * beneath.
 */
#include "barra.h"

#include <QPainter>

Barra::Barra(QColor preenchimento, QWidget *pai) : QWidget(pai), preenchimento(preenchimento)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Barra::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(preenchimento);
    // The outline falls one pixel beyond the size given.
    p.drawRect(0, 0, width() - 1, height() - 1);
}
