#include "rotulo.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Rotulo::Rotulo(QWidget *pai) : QLabel(pai)
{
    setTextFormat(Qt::PlainText);
    // It paints every pixel of its area: nothing beneath it needs repainting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The background as Qt fills a widget's, then the text as QLabel draws plain text.
void Rotulo::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().brush(backgroundRole()));
    QStyleOption opcao;
    opcao.initFrom(this);
    const Qt::LayoutDirection sentido = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int alinhamento =
        int(QStyle::visualAlignment(sentido, alignment())) |
        (sentido == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&pintor, contentsRect(), alinhamento, opcao.palette, isEnabled(), text(),
                          foregroundRole());
}
