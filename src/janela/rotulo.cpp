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

void Rotulo::usarLeiaute(const LeiauteSomado &novo)
{
    leiaute = novo;
    update();
}

// The background as Qt fills a widget's, then the text as QLabel draws plain text.
void Rotulo::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().brush(backgroundRole()));
    if (escreverSomado(pintor))
        return;
    QStyleOption opcao;
    opcao.initFrom(this);
    const Qt::LayoutDirection sentido = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int alinhamento =
        int(QStyle::visualAlignment(sentido, alignment())) |
        (sentido == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&pintor, contentsRect(), alinhamento, opcao.palette, isEnabled(), text(),
                          foregroundRole());
}

// As the style writes an enabled label's text to the left, centred upright, in the text role's
// colour.
bool Rotulo::escreverSomado(QPainter &pintor) const
{
    if (text().isEmpty() || !isEnabled() || text().isRightToLeft() ||
        alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || font() != leiaute.fonte())
        return false;
    const std::optional<QGlyphRun> glifos = leiaute.glifos(text());
    if (!glifos)
        return false;
    pintor.setPen(QPen(palette().brush(foregroundRole()), 1));
    pintor.drawGlyphRun(leiaute.origemCentrada(contentsRect()), *glifos);
    return true;
}
