// The lesson in the teacher's terms: the charts against the angle, and angles in radians.
#include "unPrincipal.h"

#include <QAction>

void TForm1::criarAcoesDaAula()
{
    acaoGraficosDoAngulo =
        criarAcao("acaoGraficosDoAngulo", QStringLiteral("Gráficos em função do ângulo"),
                  {QKeySequence(Qt::CTRL | Qt::Key_G)});
    acaoGraficosDoAngulo->setCheckable(true);
    acaoRadianos = criarAcao("acaoRadianos", QStringLiteral("Ângulos em radianos"), {});
    acaoRadianos->setCheckable(true);
}
