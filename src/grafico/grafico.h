// One of the three history charts: a series of one point per tick over a fixed vertical range,
// with drag-to-zoom and drag-to-pan.
#pragma once

#include "curva.h"
#include "formatos.h"
#include "historico.h"
#include "serie.h"

#include <qcustomplot.h>

#include <optional>

class EixosFixos;
class MarcasDoAngulo;
class Moldura;
class QRubberBand;

class Grafico : public QCustomPlot
{
    Q_OBJECT

public:
    // The vertical range is -limite to limite; point i lies at angle i of `angulos`, which its
    // owner fills before each point and clears before the chart.
    Grafico(const QString &nomeDaSerie, QColor cor, Funcao funcao, double limite,
            const Historico &angulos, QWidget *pai);

    // These only mark the chart for redrawing, so several changes cost one redraw.
    void usarSeparadores(Separadores s);
    void escalar(double fator, const QFont &fonte);
    void acrescentar(double y, Juncao juncao = Juncao::Ligado);
    void limpar();
    // The bottom axis follows the last `pontos` points, scrolling; 0: it spans them all.
    void acompanhar(std::size_t pontos);
    // Against the angle: the bottom axis is the angle in degrees, following the last point's.
    void usarAngulo(bool ligado);
    void usarRadianos(bool ligados);
    // The function's colour, everywhere the chart draws it.
    void usarCor(QColor cor);
    // A title above the plot that names the function ("sen θ"), which needs no colour; empty,
    // none, as in the design.
    void usarNome(const QString &texto);

    Serie *serie() const { return serieDoGrafico; }
    bool ampliado() const { return foiAmpliado; }

signals:
    // A right click without a drag, or the keyboard's menu key: the chart's menu is wanted there.
    void menuPedido(QPoint global);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    class Marcas;

    void usarCores();
    void seguirPontos();
    void seguirAngulo();
    QRect zonaDosPontos() const;
    QRect zonaDoCursor();
    void ampliar(const QRect &retangulo);
    void desfazerAmpliacao();
    void deslocar(QPoint arrasto);
    void pedirMenu(QPoint global);

    Serie *serieDoGrafico;
    QSharedPointer<Marcas> marcas;
    const Historico &angulos;
    CurvaDoAngulo *curva;
    QSharedPointer<MarcasDoAngulo> marcasDoAngulo;
    bool contraOAngulo = false;
    // Against the angle, at the last point: the view, and the cursor's column.
    struct LugarDoCursor
    {
        QCPRange x;
        QCPRange y;
        QRect area;
        double coluna;
    };
    std::optional<LugarDoCursor> cursor;
    // Where the two turns against the angle begin, in degrees.
    double inicioDaVista = -360;
    Moldura *moldura;
    EixosFixos *eixosFixos = nullptr;
    EixosFixos *gradeFixa = nullptr;
    // The function's colour, which the series has in the design.
    QColor corDaFuncao;
    QCPTextElement *titulo = nullptr;
    const double limite;
    double fatorDaEscala = 1;
    qreal razaoDasCanetas = 1;
    bool foiAmpliado = false;
    std::size_t acompanhados = 0;
    int arrastoParaAmpliar = 0;
    int folgaDosPontos = 0;
    Qt::MouseButton botaoArrastando = Qt::NoButton;
    QPoint inicioDoArrasto;
    // A right press that has not yet moved past the drag distance is a click, not a pan.
    bool arrastou = false;
    bool ampliadoNoInicio = false;
    QCPRange faixaXNoInicio;
    QCPRange faixaYNoInicio;
    QRubberBand *retanguloDeAmpliacao;
};
