// Cost of one tick with the repaint it causes, with charts of growing length (whole history and
// following the last turns), the memory per stored point, how many ticks a 10 ms timer really
// delivers per second and the processor share they take at the design size and at a classroom's
// 1.75 times it, one chart's redrawing beside a plain QCustomPlot graph of the same points, and a
// chart against the angle after many runs back and forth or many sweeps.
// Run: QT_QPA_PLATFORM=offscreen:configfile=bench/tela.json build/bench/bench_tick
// on a 1920 x 1080 screen of its own: the offscreen platform's own is 800 x 800, and a window
// always fits its screen, so that the 1.75 times window would not be that size.
//
// Each figure is printed beside its budget (README, "Speed"); a tick's whole budget at 10 ms is
// 10,000 µs:
// - the 10 ms processor share at the design size: at most 1.3 times the 0.053 measured before
//   the speed mechanisms that did not pay were removed, so 0.069;
// - at 1.75 times the design size (3.06 times its area): at most 2.5 times the design size's;
// - a chart's redrawing: at most 0.75 times a tuned stock QCPGraph's at 1e3 points, 0.03 at 1e6;
// - the tick: flat within 1.3 times from 1e3 to 1e7 points, whole, following or against the
//   angle;
// - a chart against the angle, a point and its repaint: flat within 1.3 times from 10 to
//   100,000 runs back and forth, and from 10 to 1,000 sweeps, at either size (beyond a turn,
//   where the view moves at every point, the same budget is printed for comparison);
// - memory: at most 9 bytes a point.
#include "angulo.h"
#include "grafico.h"
#include "graficos.h"
#include "historico.h"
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

// "within" or "OVER" a budget, for a reader scanning the output; a benchmark never fails.
QString orcamento(double valor, double limite, int casas)
{
    return QStringLiteral(" budget<=%1 %2")
        .arg(cifra(limite, casas),
             valor <= limite ? QStringLiteral("within") : QStringLiteral("OVER"));
}

// The slowest median over the quickest, from 1e3 to 1e7 points.
double planura(const std::vector<double> &medianas)
{
    const auto [menor, maior] = std::minmax_element(medianas.begin(), medianas.end());
    return *maior / *menor;
}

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

// Through the window's plot stage, with its history of angles: at a step of 1 up to the
// window's first angle, 0, which its ticks go on from.
void encher(Graficos &graficos, std::size_t pontos)
{
    for (std::size_t i = graficos.quantidade(); i < pontos; ++i) {
        const auto angulo = static_cast<std::int32_t>(i) - static_cast<std::int32_t>(pontos);
        graficos.acrescentar(angulo, avaliar(angulo));
    }
}

// Processor time of the whole process, for its share of the wall clock.
double microssegundosDoProcesso()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return agora.tv_sec * 1e6 + agora.tv_nsec / 1e3;
}

// The share of one processor the program takes while its real timer ticks at 10 ms.
double parcelaDoProcessador(TForm1 &janela, int milissegundos)
{
    auto *timer = janela.findChild<QTimer *>(QStringLiteral("Timer1"));
    timer->setInterval(10);
    QEventLoop laco;
    QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
    QElapsedTimer relogio;
    relogio.start();
    const double inicio = microssegundosDoProcesso();
    janela.Button1Click();
    laco.exec();
    janela.Button2Click();
    return (microssegundosDoProcesso() - inicio) / (relogio.nsecsElapsed() / 1000.0);
}

// A window with charts that start at 1,000 points.
std::unique_ptr<TForm1> janelaComPontos(double escala)
{
    auto janela = std::make_unique<TForm1>();
    janela->resize(janela->size() * escala);
    janela->show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 1000; ++i)
        janela->Timer1Timer();
    QCoreApplication::processEvents();
    return janela;
}

// Every option of the lesson on, with the notable angles, at the design size: beside the plain
// design size's share in turn, and within the same budget.
void medirParcelaDaAula(TForm1 &simples)
{
    const auto comAula = janelaComPontos(1);
    for (const char *nome : {"acaoAngulosNotaveis", "acaoVoltas", "acaoQuadrante", "acaoSimetricos",
                             "acaoSeisRazoes", "acaoArredondados", "acaoTextoGrande"})
        comAula->findChild<QAction *>(QLatin1String(nome))->setChecked(true);
    QCoreApplication::processEvents();
    std::vector<double> parcelas, daAula;
    for (int rodada = 0; rodada < 7; ++rodada) {
        parcelas.push_back(parcelaDoProcessador(simples, 2000));
        daAula.push_back(parcelaDoProcessador(*comAula, 2000));
    }
    imprimir(QStringLiteral("cpu_share interval_ms=10 lesson=all share=%1 times_plain=%2")
                 .arg(cifra(mediana(daAula), 3), cifra(mediana(daAula) / mediana(parcelas), 2)) +
             orcamento(mediana(daAula), 0.069, 3));
}

// The design size's share, alone for ten seconds as the budget's own figure was taken; then a
// projector's maximised window's (the design scaled by 1.75) beside the design size's, taken in
// turn two seconds at a time so that both meet the same machine.
void medirParcelas()
{
    {
        const auto sozinha = janelaComPontos(1);
        const double parcela = parcelaDoProcessador(*sozinha, 10000);
        imprimir(QStringLiteral("cpu_share interval_ms=10 share=") + cifra(parcela, 3) +
                 orcamento(parcela, 0.069, 3));
    }
    const auto noDesenho = janelaComPontos(1);
    const auto ampliada = janelaComPontos(1.75);
    std::vector<double> parcelas, ampliadas;
    for (int rodada = 0; rodada < 7; ++rodada) {
        parcelas.push_back(parcelaDoProcessador(*noDesenho, 2000));
        ampliadas.push_back(parcelaDoProcessador(*ampliada, 2000));
    }
    const double vezes = mediana(ampliadas) / mediana(parcelas);
    imprimir(QStringLiteral("cpu_share interval_ms=10 scale=1.75 share=%1 times_design=%2")
                 .arg(cifra(mediana(ampliadas), 3), cifra(vezes, 2)) +
             orcamento(vezes, 2.5, 1));
    medirParcelaDaAula(*noDesenho);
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
    // Drawn by points, they read no angles.
    const Historico semAngulos;
    for (const std::size_t pontos : comprimentos) {
        nossos.push_back(std::make_unique<Grafico>(QStringLiteral("Series1"), QColor(0, 0, 255),
                                                   Funcao::Cosseno, 1, semAngulos, nullptr));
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
        const double razao = nosso / comum;
        QString linha = QStringLiteral("chart_us points=%1 ours=%2 qcpgraph=%3 ratio=%4")
                            .arg(comprimentos[k])
                            .arg(cifra(nosso, 1), cifra(comum, 1), cifra(razao, 3));
        if (comprimentos[k] == 1000)
            linha += orcamento(razao, 0.75, 2);
        else if (comprimentos[k] == 1000000)
            linha += orcamento(razao, 0.03, 2);
        imprimir(linha);
    }
}

// A chart against the angle with its own angles: a lesson's drags, short runs back and forth
// at steps of 1 to 3 within a turn either side of 0, or sweeps 0 -> 90 -> 0 at a step of 1.
struct ContraOAngulo
{
    Historico angulos;
    Grafico grafico{
        QStringLiteral("Series1"), QColor(0, 0, 255), Funcao::Cosseno, 1, angulos, nullptr};
    int sentido = 1;

    void acrescentar(std::int32_t angulo)
    {
        if (!angulos.vazio() && angulo != angulos.ultimo())
            sentido = angulo > angulos.ultimo() ? 1 : -1;
        angulos.acrescentar(angulo);
        grafico.acrescentar(static_cast<double>(avaliar(angulo).cosseno));
    }
    void idasEVoltas(int corridas) { idasEVoltasEm(0, corridas); }
    // Beyond a turn, where the view follows the last angle and moves at every point.
    void idasEVoltasAlemDeUmaVolta(int corridas) { idasEVoltasEm(10000, corridas); }
    void idasEVoltasEm(int centro, int corridas)
    {
        std::uint32_t semente = 12345;
        const auto sorteio = [&semente](std::uint32_t ate) {
            semente = semente * 1103515245 + 12345;
            return static_cast<int>((semente >> 16) % ate);
        };
        acrescentar(centro);
        for (int c = 0; c < corridas; ++c) {
            const int passo = sentido * -(1 + sorteio(3));
            const int pontos = 2 + sorteio(12);
            for (int j = 0; j < pontos; ++j)
                acrescentar(std::clamp(angulos.ultimo() + passo, centro - 340, centro + 340));
        }
    }
    void varreduras(int vezes)
    {
        for (int v = 0; v < vezes; ++v) {
            for (int a = 0; a < 90; ++a)
                acrescentar(a);
            for (int a = 90; a > 0; --a)
                acrescentar(a);
        }
        acrescentar(0);
    }
};

// Microseconds of one more point, a degree back or forth, and the repaint it causes.
double tempoDoPontoContraOAngulo(ContraOAngulo &c)
{
    const double inicio = microssegundosDeProcessador();
    c.acrescentar(c.angulos.ultimo() + (c.angulos.quantidade() % 2 == 0 ? 1 : -1));
    c.grafico.repaint();
    return microssegundosDeProcessador() - inicio;
}

// One family's charts, at the design size and at 1.75 times it, their repaints taken in turn;
// the slowest median over the quickest at each size.
void medirContraOAngulo(const QString &familia, const std::vector<int> &quantos,
                        void (ContraOAngulo::*encherCom)(int))
{
    for (const double escala : {1.0, 1.75}) {
        std::vector<std::unique_ptr<ContraOAngulo>> graficos;
        for (const int n : quantos) {
            graficos.push_back(std::make_unique<ContraOAngulo>());
            ContraOAngulo &c = *graficos.back();
            c.grafico.resize(QSize(336, 180) * escala);
            c.grafico.escalar(escala, c.grafico.font());
            c.grafico.usarAngulo(true);
            (c.*encherCom)(n);
            c.grafico.show();
            c.grafico.repaint();
        }
        QCoreApplication::processEvents();
        std::vector<std::vector<double>> tempos(graficos.size());
        for (int rodada = 0; rodada < 300; ++rodada) {
            for (std::size_t k = 0; k < graficos.size(); ++k)
                tempos[k].push_back(tempoDoPontoContraOAngulo(*graficos[k]));
        }
        std::vector<double> medianas;
        for (std::size_t k = 0; k < graficos.size(); ++k) {
            medianas.push_back(mediana(tempos[k]));
            imprimir(QStringLiteral("angle_repaint_us scale=%1 %2=%3 points=%4 median=%5")
                         .arg(cifra(escala, 2), familia)
                         .arg(quantos[k])
                         .arg(graficos[k]->angulos.quantidade())
                         .arg(cifra(medianas.back(), 1)));
        }
        imprimir(QStringLiteral("angle_repaint_flatness scale=%1 %2 %3")
                     .arg(cifra(escala, 2), familia, cifra(planura(medianas), 2)) +
                 orcamento(planura(medianas), 1.3, 1));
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

// The windows' ticks taken in turn, a median for each length, and how flat they stay.
// `modo` names the charts' mode ("follow=on", "mode=angulo"), or is empty.
void medirTiques(const std::vector<std::unique_ptr<TForm1>> &janelas,
                 const std::size_t (&comprimentos)[3], const QString &modo, int rodadas = 1000)
{
    const QString prefixo = modo.isEmpty() ? QString() : modo + QLatin1Char(' ');
    std::vector<std::vector<double>> tempos(janelas.size());
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        for (std::size_t k = 0; k < janelas.size(); ++k)
            tempos[k].push_back(tempoDoTique(*janelas[k]));
    }
    std::vector<double> medianas;
    for (std::size_t k = 0; k < janelas.size(); ++k) {
        medianas.push_back(mediana(tempos[k]));
        imprimir(QStringLiteral("tick_us %1points=%2 median=%3")
                     .arg(prefixo)
                     .arg(comprimentos[k])
                     .arg(cifra(medianas.back(), 1)));
    }
    imprimir(QStringLiteral("tick_flatness ") + prefixo + cifra(planura(medianas), 2) +
             orcamento(planura(medianas), 1.3, 1));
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
    medirParcelas();
    compararGraficos();
    medirContraOAngulo(QStringLiteral("runs"), {10, 100, 1000, 10000, 100000},
                       &ContraOAngulo::idasEVoltas);
    medirContraOAngulo(QStringLiteral("sweeps"), {10, 100, 1000}, &ContraOAngulo::varreduras);
    medirContraOAngulo(QStringLiteral("runs_beyond_a_turn"), {10, 100, 1000, 10000, 100000},
                       &ContraOAngulo::idasEVoltasAlemDeUmaVolta);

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
        encher(*janelas.back()->findChild<Graficos *>(), pontos);
        QCoreApplication::processEvents();
    }
    const double porPonto =
        static_cast<double>(memoriaResidente() - antes) / (3.0 * comprimentos[2]);

    medirTiques(janelas, comprimentos, QString());

    // The same windows following the last two turns: the tick should not grow with the points.
    for (const auto &janela : janelas)
        janela->findChild<QAction *>(QStringLiteral("acaoAcompanhar"))->setChecked(true);
    QCoreApplication::processEvents();
    medirTiques(janelas, comprimentos, QStringLiteral("follow=on"));

    // Against the angle, which draws only the points in view.
    for (const auto &janela : janelas) {
        janela->findChild<QAction *>(QStringLiteral("acaoAcompanhar"))->setChecked(false);
        janela->findChild<QAction *>(QStringLiteral("acaoGraficosDoAngulo"))->setChecked(true);
    }
    QCoreApplication::processEvents();
    medirTiques(janelas, comprimentos, QStringLiteral("mode=angulo"));

    // A projector's maximised window, where the pens are smoothed: against the angle, then the
    // whole history. Fewer rounds, for a tick there may cost milliseconds.
    for (const auto &janela : janelas)
        janela->resize(janela->size() * 1.75);
    QCoreApplication::processEvents();
    medirTiques(janelas, comprimentos, QStringLiteral("scale=1.75 mode=angulo"), 200);
    for (const auto &janela : janelas)
        janela->findChild<QAction *>(QStringLiteral("acaoGraficosDoAngulo"))->setChecked(false);
    QCoreApplication::processEvents();
    medirTiques(janelas, comprimentos, QStringLiteral("scale=1.75"), 200);
    imprimir(QStringLiteral("bytes_per_point ") + cifra(porPonto, 2) + orcamento(porPonto, 9, 0));
    return 0;
}
