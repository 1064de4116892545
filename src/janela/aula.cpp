// The lesson in the teacher's terms: the charts against the angle, and angles in radians.
#include "unPrincipal.h"

#include "grafico.h"

#include <QAction>

void TForm1::criarAcoesDaAula()
{
    acaoGraficosDoAngulo =
        criarAcao("acaoGraficosDoAngulo", QStringLiteral("Gráficos em função do ângulo"),
                  {QKeySequence(Qt::CTRL | Qt::Key_G)});
    acaoGraficosDoAngulo->setCheckable(true);
    connect(acaoGraficosDoAngulo, &QAction::toggled, this, [this](bool ligado) {
        for (Grafico *grafico : {Chart1, Chart2, Chart3})
            grafico->usarAngulo(ligado);
    });
    acaoRadianos = criarAcao("acaoRadianos", QStringLiteral("Ângulos em radianos"), {});
    acaoRadianos->setCheckable(true);
    connect(acaoRadianos, &QAction::toggled, this, [this](bool ligados) {
        for (Grafico *grafico : {Chart1, Chart2, Chart3})
            grafico->usarRadianos(ligados);
    });
}
