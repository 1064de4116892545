// The lesson in the teacher's terms: the charts against the angle, and angles in radians.
#include "unPrincipal.h"

#include "grafico.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// The caption in radians is longer by this many design pixels, and a gap: the box moves right.
constexpr int folgaDaLegendaEmRadianos = 14;

} // namespace

void TForm1::criarAcoesDaAula()
{
    acaoGraficosDoAngulo =
        criarAcao("acaoGraficosDoAngulo", QStringLiteral("Gráficos em função do ângulo"),
                  {QKeySequence(Qt::CTRL | Qt::Key_G)});
    acaoGraficosDoAngulo->setCheckable(true);
    connect(acaoGraficosDoAngulo, &QAction::toggled, this, [this](bool ligado) {
        for (Grafico *grafico : {Chart1, Chart2, Chart3}) {
            grafico->usarAngulo(ligado);
            grafico->setAccessibleDescription(controleDe(grafico).definicao.descricao);
        }
        descreverCursores();
    });
    acaoRadianos = criarAcao("acaoRadianos", QStringLiteral("Ângulos em radianos"), {});
    acaoRadianos->setCheckable(true);
    connect(acaoRadianos, &QAction::toggled, this, &TForm1::usarRadianos);
}

// A screen reader hears where the cursor stands, as the angle's readout says it. Off, the
// descriptions are the design's, which turning the mode off gave back: a tick does nothing here.
void TForm1::descreverCursores()
{
    if (!acaoGraficosDoAngulo->isChecked())
        return;
    for (Grafico *grafico : {Chart1, Chart2, Chart3}) {
        QString descricao =
            controleDe(grafico).definicao.descricao + QStringLiteral(", em função do ângulo");
        if (anguloMostrado)
            descricao += QStringLiteral("; cursor em ") + Label1->text();
        if (grafico->accessibleDescription() != descricao)
            grafico->setAccessibleDescription(descricao);
    }
}

// The charts' marks, and the angle box with its caption, which take radians instead.
void TForm1::usarRadianos(bool ligados)
{
    for (Grafico *grafico : {Chart1, Chart2, Chart3})
        grafico->usarRadianos(ligados);
    Controle &caixa = controleDe(Edit3);
    caixa.lugar = caixa.definicao.lugar.translated(ligados ? folgaDaLegendaEmRadianos : 0, 0);
    Label11->setText(ligados ? QStringLiteral("Escolha um ângulo em radianos:")
                             : controleDe(Label11).definicao.texto);
    Edit3->setAccessibleName(ligados ? QStringLiteral("Ângulo em radianos")
                                     : caixa.definicao.nomeAcessivel);
    Edit3->setAccessibleDescription(ligados ? QStringLiteral("Um ângulo em radianos para mostrar, "
                                                             "como π/6 ou 2π")
                                            : caixa.definicao.descricao);
    Edit3->setToolTip(ligados ? QStringLiteral("Digite um ângulo em radianos, como π/6, 2π ou 0") +
                                    separadores.decimal + QStringLiteral("5236; Enter o mostra")
                              : caixa.definicao.dica);
    aplicarEscala();
}
