#include "ritmoDaTela.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>

RitmoDaTela::RitmoDaTela(QWidget *janela, const QTimer *relogio)
    : QObject(janela), janela(janela), relogio(relogio)
{
    proximo.setSingleShot(true);
    proximo.setTimerType(Qt::PreciseTimer);
    connect(&proximo, &QTimer::timeout, this, &RitmoDaTela::pedirQuadro);
}

void RitmoDaTela::pedirQuadro()
{
    QCoreApplication::postEvent(janela, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void RitmoDaTela::soltar()
{
    if (!proximo.isActive())
        return;
    proximo.stop();
    pedirQuadro();
}

qint64 RitmoDaTela::periodoEmNanossegundos() const
{
    const qreal hertz = janela->screen() ? janela->screen()->refreshRate() : 60;
    return static_cast<qint64>(1e9 / (hertz > 0 ? hertz : 60));
}

bool RitmoDaTela::adiar()
{
    const qint64 periodo = periodoEmNanossegundos();
    const bool maisRapido = relogio->isActive() && relogio->interval() * qint64{1000000} < periodo;
    if (!maisRapido || !desdeOQuadro.isValid() || desdeOQuadro.nsecsElapsed() >= periodo) {
        desdeOQuadro.start();
        proximo.stop();
        return false;
    }
    if (!proximo.isActive()) {
        const double falta = (periodo - desdeOQuadro.nsecsElapsed()) / 1e6;
        proximo.start(static_cast<int>(std::ceil(falta)));
    }
    return true;
}
