// Cost of one tick with the repaint it causes, with charts of growing length, the memory per
// stored point, and how many ticks a 10 ms timer really delivers per second.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_tick
#include "grafico.h"
#include "linha.h"
#include "memoria.h"
#include "unPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Processor time of this thread, which does all the work: steadier than wall time.
double microssegundosDeProcessador()
{
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return agora.tv_sec * 1e6 + agora.tv_nsec / 1e3;
}

// Microseconds of one tick followed by the repaints and replots it queued.
double tempoDoTique(TForm1 &janela)
{
    const double inicio = microssegundosDeProcessador();
    janela.Timer1Timer();
    QCoreApplication::processEvents();
    return microssegundosDeProcessador() - inicio;
}

double mediana(std::vector<double> tempos)
{
    std::nth_element(tempos.begin(), tempos.begin() + tempos.size() / 2, tempos.end());
    return tempos[tempos.size() / 2];
}

void encher(const QList<Grafico *> &graficos, std::size_t pontos)
{
    for (Grafico *g : graficos) {
        for (std::size_t i = g->serie()->quantidade(); i < pontos; ++i)
            g->acrescentar(std::sin(static_cast<double>(i) * 0.0174532925));
    }
}

double tiquesPorSegundo(TForm1 &janela)
{
    auto *timer = janela.findChild<QTimer *>(QStringLiteral("Timer1"));
    timer->setInterval(10);
    int tiques = 0;
    QObject::connect(timer, &QTimer::timeout, [&tiques] { ++tiques; });
    QElapsedTimer relogio;
    relogio.start();
    janela.Button1Click();
    while (relogio.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    janela.Button2Click();
    return tiques * 1000.0 / relogio.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    {
        TForm1 janela;
        janela.show();
        QCoreApplication::processEvents();
        std::vector<double> tempos;
        for (int i = 0; i < 1000; ++i)
            tempos.push_back(tempoDoTique(janela));
        std::printf("tick_us %.1f\n", mediana(tempos));
        std::printf("ticks_per_second %.1f\n", tiquesPorSegundo(janela));
    }

    // One window per length, their ticks taken in turn, so that every length meets the same
    // machine: on a shared machine speed drifts by a factor of two within minutes.
    const std::size_t comprimentos[] = {1000, 100000, 10000000};
    std::vector<std::unique_ptr<TForm1>> janelas;
    long antes = 0;
    for (const std::size_t pontos : comprimentos) {
        janelas.push_back(std::make_unique<TForm1>());
        janelas.back()->show();
        QCoreApplication::processEvents();
        antes = memoriaResidente();
        encher(janelas.back()->findChildren<Grafico *>(), pontos);
        QCoreApplication::processEvents();
    }
    const double porPonto =
        static_cast<double>(memoriaResidente() - antes) / (3.0 * comprimentos[2]);

    std::vector<std::vector<double>> tempos(janelas.size());
    for (int rodada = 0; rodada < 1000; ++rodada) {
        for (std::size_t k = 0; k < janelas.size(); ++k)
            tempos[k].push_back(tempoDoTique(*janelas[k]));
    }
    for (std::size_t k = 0; k < janelas.size(); ++k)
        std::printf("tick_us points=%zu median=%.1f\n", comprimentos[k], mediana(tempos[k]));
    std::printf("bytes_per_point %.2f\n", porPonto);
    return 0;
}
