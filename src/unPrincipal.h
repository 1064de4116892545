// The main window: its controls, the circle figure and every handler of the program.
#pragma once

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <optional>

struct Avaliacao;
class Barra;
class Grafico;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimer;
class Setas;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *pai = nullptr);

    // The current angle in whole degrees, never reduced to one turn.
    std::int32_t angulo = 0;

    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void UpDown2Changing(int novaPosicao);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void criarControles();
    void descreverControles();
    void ligarEventos();
    void definirOrdemDeTabulacao();
    void centralizarNaTela();

    void mostrarLeituras(const Avaliacao &valores);
    void mostrarFigura(const Avaliacao &valores);
    void acrescentarPontos(const Avaliacao &valores);
    void avancar();

    void FormPaint(QPainter &p);
    void desenharRotulosDosEixos(QPainter &p);
    void desenharCirculo(QPainter &p, QPoint q);
    void DesenhaEixos(QPainter &p, int x, int y, int r);
    void desenharProjecoes(QPainter &p, QPoint ponto);
    static int Absoluto(int n);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLabel *Label9, *Label10, *Label11;
    Barra *r_cos, *r_sen, *r_tan;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    Grafico *Chart1, *Chart2, *Chart3;
    Setas *UpDown1, *UpDown2;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QFrame *Panel1;
    QTimer *Timer1;

    // What the figure shows: the pen width the last drawing left (1 until the first tick) and
    // the end of the radius, none while only the static figure stands.
    int larguraDaCaneta = 1;
    std::optional<QPoint> pontoNoCirculo;
};
