// A coloured bar of the figure: a filled rectangle with a black outline.
#pragma once

#include <QColor>
#include <QWidget>

class Barra : public QWidget
{
    Q_OBJECT

public:
    Barra(QColor preenchimento, QWidget *pai);

    // The outline's width in pixels.
    void usarBorda(int largura);
    void usarPreenchimento(QColor cor);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QColor preenchimento;
    int borda = 1;
};
