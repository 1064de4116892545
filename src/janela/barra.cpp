/*
 * Keeps a bar's border width and colour, and schedules a repaint when either is set.
 */
#include "barra.h"

#include <QPainter>

Barra::Barra(QColor preenchimento, QWidget *pai) : QWidget(pai), preenchimento(preenchimento)
{
    // Clicks and drags reach what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Barra::usarBorda(int largura)
{
    borda = largura;
    update();
}

void Barra::usarPreenchimento(QColor cor)
{
    preenchimento = cor;
    update();
}

void Barra::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Leaves the black showing at the edges: with borda 1, a width of 10 fills 8.
    p.fillRect(rect().adjusted(borda, borda, -borda, -borda), preenchimento);
}
