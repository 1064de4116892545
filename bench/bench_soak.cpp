// A day in the classroom at a 10 ms tick: 8,640,000 ticks through the tick handler, the window
// and charts repainting every 16 ms of simulated time. Prints how resident memory grew per tick
// (the stored points alone account for about 3 x 10 bytes) and the slowest tick with its repaint.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_soak [ticks]
#include "memoria.h"
#include "saida.h"
#include "unPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    const long tiques = argc > 1 ? QByteArray(argv[1]).toLong() : 8640000;
    TForm1 janela;
    janela.show();
    QCoreApplication::processEvents();

    const long antes = memoriaResidente();
    constexpr long msPorTique = 10;
    constexpr long msPorQuadro = 16;
    double maximo = 0;
    for (long t = 0; t < tiques; ++t) {
        QElapsedTimer relogio;
        relogio.start();
        janela.Timer1Timer();
        if ((t + 1) * msPorTique / msPorQuadro != t * msPorTique / msPorQuadro)
            QCoreApplication::processEvents();
        maximo = std::max(maximo, relogio.nsecsElapsed() / 1000.0);
    }
    const double crescimento = static_cast<double>(memoriaResidente() - antes) / tiques;
    imprimir(QStringLiteral("soak_ticks %1 rss_growth_bytes_per_tick %2 max_tick_us %3")
                 .arg(tiques)
                 .arg(cifra(crescimento, 2), cifra(maximo, 0)));
    return 0;
}
