// A coloured bar of the figure: a filled rectangle with a 1-pixel black outline.
#pragma once

#include <QColor>
#include <QWidget>

class Barra : public QWidget
{
    Q_OBJECT

public:
    Barra(QColor preenchimento, QWidget *pai);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QColor preenchimento;
};
