// A chart against the angle: the function's whole curve, thin and light, its poles dashed on the
// tangent's chart, every recorded point at its own angle, and a cursor at the last one.
#pragma once

#include "imagemDasPassagens.h"
#include "passagens.h"

#include <qcustomplot.h>

#include <functional>

class DesenhoDasPassagens;
class Historico;
class Serie;

enum class Funcao { Cosseno, Seno, Tangente };

class CurvaDoAngulo : public QCPLayerable
{
public:
    // Point i of the series lies at angle i of `angulos`.
    CurvaDoAngulo(QCustomPlot *plot, Funcao funcao, const Serie &serie, const Historico &angulos);
    // The series' pen for the recorded points, the whole curve's and the asymptotes' colours,
    // and design pixels per pixel for the marker's size.
    void usarCores(const QPen &caneta, QColor daFuncao, QColor dosPolos, double fator);
    // Pixels from the cursor's point to its dot's outer edge.
    double alcanceDoCursor() const;
    // The series and the angles were cleared.
    void limpar();

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    class Tracador;

    double valor(double graus) const;
    void acompanhar(const std::function<void(const Passagens::Novidade &)> &novidade);
    void desenharFundo(QPainter &painter) const;
    void desenharPolos(QPainter &painter) const;
    void desenharFuncao(QPainter &painter) const;
    void desenharPontos(QCPPainter *painter);
    void desenharPassagens(QPainter &painter, bool direto) const;
    void desenharNovidades(const std::vector<Passagens::Novidade> &novidades);
    double ladoDoPonto() const;
    ImagemDasPassagens::Vista vistaDe(const QPainter &painter) const;
    DesenhoDasPassagens desenho() const;
    void desenharCursor(QCPPainter *painter) const;

    const Funcao funcao;
    const Serie &serie;
    const Historico &angulos;
    Passagens passagens;
    ImagemDasPassagens imagem;
    QPen canetaDosPontos;
    QPen canetaDaFuncao;
    QPen canetaDosPolos;
    QPen canetaDoCursor;
    double fatorDaEscala = 1;
};
