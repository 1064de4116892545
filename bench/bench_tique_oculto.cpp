// Cost of the tick alone: the window is never shown, so nothing is painted, and a million ticks
// at a step of 1 degree are timed, each followed by the events it posted, as the timer's loop
// would run them.
// Run: QT_QPA_PLATFORM=offscreen LC_ALL=pt_BR.UTF-8 build/bench/bench_tique_oculto [ticks]
#include "saida.h"
#include "unPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <ctime>

namespace {

// Processor time of the whole process, beside the wall clock's.
double segundosDeProcessador()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    const long tiques = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLong() : 1000000;
    TForm1 janela;
    janela.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    QElapsedTimer relogio;
    relogio.start();
    const double inicio = segundosDeProcessador();
    for (long i = 0; i < tiques; ++i) {
        janela.Timer1Timer();
        QCoreApplication::processEvents();
    }
    const double processador = segundosDeProcessador() - inicio;
    const double parede = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    imprimir(QStringLiteral("hidden_ticks=%1 wall_s=%2 cpu_s=%3 us_per_tick=%4")
                 .arg(tiques)
                 .arg(cifra(parede, 2), cifra(processador, 2),
                      cifra(processador * 1e6 / static_cast<double>(tiques), 2)));
    return 0;
}
