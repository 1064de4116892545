// Cost of one tick with the repaint it causes, with charts of growing length (whole history and
// following the last turns), the memory per stored point, how many ticks a 10 ms timer really
// delivers per second and the processor share they take at the design size and at a classroom's
// 1.75 times it, and one chart's redrawing beside a plain QCustomPlot graph of the same points.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_tick
#include "grafico.h"
#include "memoria.h"
#include "saida.h"
#include "serie.h"
#include "unPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <qcustomplot.h>

#include <algorithm>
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

// Microseconds of one tick followed by the repaints it queued.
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

double valorDoPonto(std::size_t i)
{
    return std::sin(static_cast<double>(i) * 0.0174532925);
}

void encher(const QList<Grafico *> &graficos, std::size_t pontos)
{
    for (Grafico *g : graficos) {
        for (std::size_t i = g->serie()->quantidade(); i < pontos; ++i)
            g->acrescentar(valorDoPonto(i));
    }
}

// Processor time of the whole process, for its share of the wall clock.
double microssegundosDoProcesso()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return agora.tv_sec * 1e6 + agora.tv_nsec / 1e3;
}

// The share of one processor the program takes while its real timer ticks at 10 ms, with
// charts that start at 1,000 points.
double parcelaDoProcessador(TForm1 &janela, int segundos)
{
    for (int i = 0; i < 1000; ++i)
        janela.Timer1Timer();
    QCoreApplication::processEvents();
    auto *timer = janela.findChild<QTimer *>(QStringLiteral("Timer1"));
    timer->setInterval(10);
    QEventLoop laco;
    QTimer::singleShot(segundos * 1000, &laco, &QEventLoop::quit);
    QElapsedTimer relogio;
    relogio.start();
    const double inicio = microssegundosDoProcesso();
    janela.Button1Click();
    laco.exec();
    janela.Button2Click();
    return (microssegundosDoProcesso() - inicio) / (relogio.nsecsElapsed() / 1000.0);
}

// A plain QCustomPlot set up as the program's charts are (size, margins, frame, grid, fonts,
// no antialiasing, the same ranges), its points in a QCPGraph: what a Qt developer would use.
std::unique_ptr<QCustomPlot> graficoComum(const Grafico &modelo, std::size_t pontos)
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(modelo.size());
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setBackground(modelo.palette().color(QPalette::Window));
    plot->axisRect()->setBackground(Qt::NoBrush);
    plot->plotLayout()->setMargins(QMargins(10, 7, 10, 7));
    for (QCPAxis *eixo : {plot->xAxis, plot->yAxis, plot->xAxis2, plot->yAxis2}) {
        eixo->setTickLabelFont(modelo.xAxis->tickLabelFont());
        eixo->grid()->setPen(QPen(Qt::gray, 0, Qt::DotLine));
        eixo->grid()->setZeroLinePen(Qt::NoPen);
    }
    for (QCPAxis *borda : {plot->xAxis2, plot->yAxis2}) {
        borda->setVisible(true);
        borda->setTicks(false);
        borda->setTickLabels(false);
        borda->grid()->setVisible(false);
    }
    QVector<double> x(static_cast<qsizetype>(pontos));
    QVector<double> y(static_cast<qsizetype>(pontos));
    for (std::size_t i = 0; i < pontos; ++i) {
        x[static_cast<qsizetype>(i)] = static_cast<double>(i);
        y[static_cast<qsizetype>(i)] = valorDoPonto(i);
    }
    QCPGraph *grafo = plot->addGraph();
    grafo->setPen(QPen(QColor(0, 0, 255), 0));
    grafo->setData(x, y, true);
    plot->xAxis->setRange(modelo.xAxis->range());
    plot->yAxis->setRange(modelo.yAxis->range());
    plot->show();
    return plot;
}

// Microseconds of one replot that is painted at once.
double tempoDoReplot(QCustomPlot &plot)
{
    const double inicio = microssegundosDeProcessador();
    plot.replot(QCustomPlot::rpImmediateRefresh);
    return microssegundosDeProcessador() - inicio;
}

// The program's chart is drawn at its paint, with no replot into buffers before.
double tempoDoRedesenho(Grafico &grafico)
{
    const double inicio = microssegundosDeProcessador();
    grafico.repaint();
    return microssegundosDeProcessador() - inicio;
}

// One of the program's charts against the plain graph, their redrawings taken in turn.
void compararGraficos()
{
    const std::size_t comprimentos[] = {1000, 100000, 1000000};
    std::vector<std::unique_ptr<Grafico>> nossos;
    std::vector<std::unique_ptr<QCustomPlot>> comuns;
    for (const std::size_t pontos : comprimentos) {
        nossos.push_back(
            std::make_unique<Grafico>(QStringLiteral("Series1"), QColor(0, 0, 255), 1, nullptr));
        Grafico &g = *nossos.back();
        g.resize(336, 180);
        g.show();
        for (std::size_t i = 0; i < pontos; ++i)
            g.acrescentar(valorDoPonto(i));
        comuns.push_back(graficoComum(g, pontos));
    }
    QCoreApplication::processEvents();
    std::vector<std::vector<double>> tempos(2 * nossos.size());
    for (int rodada = 0; rodada < 300; ++rodada) {
        for (std::size_t k = 0; k < nossos.size(); ++k) {
            tempos[2 * k].push_back(tempoDoRedesenho(*nossos[k]));
            tempos[2 * k + 1].push_back(tempoDoReplot(*comuns[k]));
        }
    }
    for (std::size_t k = 0; k < nossos.size(); ++k) {
        const double nosso = mediana(tempos[2 * k]);
        const double comum = mediana(tempos[2 * k + 1]);
        imprimir(QStringLiteral("chart_us points=%1 ours=%2 qcpgraph=%3 ratio=%4")
                     .arg(comprimentos[k])
                     .arg(cifra(nosso, 1), cifra(comum, 1), cifra(nosso / comum, 3)));
    }
}

double tiquesPorSegundo(TForm1 &janela)
{
    auto *timer = janela.findChild<QTimer *>(QStringLiteral("Timer1"));
    timer->setInterval(10);
    int tiques = 0;
    QObject::connect(timer, &QTimer::timeout, [&tiques] { ++tiques; });
    QEventLoop laco;
    QTimer::singleShot(3000, &laco, &QEventLoop::quit);
    QElapsedTimer relogio;
    relogio.start();
    janela.Button1Click();
    laco.exec();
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
        std::vector<double> tempos(1000);
        for (double &tempo : tempos)
            tempo = tempoDoTique(janela);
        imprimir(QStringLiteral("tick_us ") + cifra(mediana(tempos), 1));
        imprimir(QStringLiteral("ticks_per_second ") + cifra(tiquesPorSegundo(janela), 1));
    }
    {
        TForm1 janela;
        janela.show();
        QCoreApplication::processEvents();
        imprimir(QStringLiteral("cpu_share interval_ms=10 share=") +
                 cifra(parcelaDoProcessador(janela, 10), 3));
    }
    {
        // A projector's maximised window: the design scaled by a fraction.
        TForm1 janela;
        janela.resize(janela.size() * 1.75);
        janela.show();
        QCoreApplication::processEvents();
        imprimir(QStringLiteral("cpu_share interval_ms=10 scale=1.75 share=") +
                 cifra(parcelaDoProcessador(janela, 10), 3));
    }
    compararGraficos();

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
        imprimir(QStringLiteral("tick_us points=%1 median=%2")
                     .arg(comprimentos[k])
                     .arg(cifra(mediana(tempos[k]), 1)));

    // The same windows following the last two turns: the tick should not grow with the points.
    for (const auto &janela : janelas)
        janela->findChild<QAction *>(QStringLiteral("acaoAcompanhar"))->setChecked(true);
    QCoreApplication::processEvents();
    for (auto &t : tempos)
        t.clear();
    for (int rodada = 0; rodada < 1000; ++rodada) {
        for (std::size_t k = 0; k < janelas.size(); ++k)
            tempos[k].push_back(tempoDoTique(*janelas[k]));
    }
    for (std::size_t k = 0; k < janelas.size(); ++k)
        imprimir(QStringLiteral("tick_us points=%1 follow=on median=%2")
                     .arg(comprimentos[k])
                     .arg(cifra(mediana(tempos[k]), 1)));
    imprimir(QStringLiteral("bytes_per_point ") + cifra(porPonto, 2));
    return 0;
}
