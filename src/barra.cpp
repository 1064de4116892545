#include "barra.h"

#include <QPainter>

Barra::Barra(const QString &nome, QColor preenchimento, QWidget *pai)
    : QWidget(pai), preenchimento(preenchimento)
{
    setObjectName(nome);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(1, 1, 0, 0);
}

void Barra::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(preenchimento);
    p.drawRect(0, 0, width() - 1, height() - 1);
}
