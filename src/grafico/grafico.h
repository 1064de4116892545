// One of the three history charts: a line of one point per tick over a fixed vertical range,
// with drag-to-zoom and drag-to-pan.
#pragma once

#include "eixos.h"
#include "formatos.h"

#include <qcustomplot.h>

class Linha;
class Moldura;
class QRubberBand;

class Grafico : public QCustomPlot
{
    Q_OBJECT

public:
    // The vertical range is -limite to limite.
    Grafico(const QString &nomeDaSerie, QColor cor, double limite, QWidget *pai);

    // These only mark the chart for redrawing, so several changes cost one redraw.
    void usarSeparadores(Separadores s);
    void escalar(double fator, const QFont &fonte);
    // A gap is kept but not drawn: the tangent at its poles.
    void acrescentar(double y, bool lacuna = false);
    void limpar();

    Linha *serie() const { return linha; }
    bool ampliado() const { return foiAmpliado; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    class Marcas;

    void desenhar(QCPPainter *pintor);
    void seguirPontos();
    QRect zonaDosPontos() const;
    void ampliar(const QRect &retangulo);
    void desfazerAmpliacao();
    void deslocar(QPoint arrasto);

    Linha *linha;
    QSharedPointer<Marcas> marcas;
    Moldura *moldura;
    EixosFixos *eixosFixos = nullptr;
    const double limite;
    double fatorDaEscala = 1;
    qreal razaoDasCanetas = 1;
    bool foiAmpliado = false;
    int arrastoParaAmpliar = 0;
    int folgaDosPontos = 0;
    Qt::MouseButton botaoArrastando = Qt::NoButton;
    QPoint inicioDoArrasto;
    QCPRange faixaXNoInicio;
    QCPRange faixaYNoInicio;
    QRubberBand *retanguloDeAmpliacao;
};
