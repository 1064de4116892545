// A chart against the angle, without a window, against a drawing of every segment between its
// points and every point alone, made here with a plain QPainter and the axes' own mapping:
// thousands of runs back and forth, sweeps, the tangent's poles, runs that only partly reach the
// view, the ends of the 32-bit range, values that are not their angle's, and clearing.
#include "angulo.h"
#include "grafico.h"
#include "historico.h"
#include "passagens.h"
#include "serie.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <cmath>
#include <memory>

namespace {

struct Ponto
{
    int angulo;
    double valor;
    Juncao juncao;
};

// Short drags back and forth within a turn either side of 0, at steps of 1 to 3.
QList<int> idasEVoltas(int corridas, quint32 semente)
{
    QRandomGenerator gerador(semente);
    QList<int> angulos{0};
    int sentido = 1;
    for (int c = 0; c < corridas; ++c) {
        const int passo = sentido * (1 + gerador.bounded(3));
        const int pontos = 2 + gerador.bounded(12);
        for (int j = 0; j < pontos; ++j)
            angulos << std::clamp(angulos.back() + passo, -340, 340);
        sentido = -sentido;
    }
    return angulos;
}

QList<int> varreduras(int vezes)
{
    QList<int> angulos;
    for (int v = 0; v < vezes; ++v) {
        for (int a = 0; a < 90; ++a)
            angulos << a;
        for (int a = 90; a > 0; --a)
            angulos << a;
    }
    angulos << 0;
    return angulos;
}

QList<int> passos(int de, int passo, int quantos)
{
    QList<int> angulos;
    for (int i = 0; i < quantos; ++i)
        angulos << somarPassos(de, passo, static_cast<std::uint32_t>(i));
    return angulos;
}

// The values as the window gives them, breaks at the tangent's poles included; "acaso": values
// that are no function of the angle.
QList<Ponto> pontosDe(const QList<int> &angulos, const QString &funcao)
{
    QRandomGenerator gerador(5);
    QList<Ponto> pontos;
    for (qsizetype i = 0; i < angulos.size(); ++i) {
        const Avaliacao a = avaliar(angulos[i]);
        Ponto p{angulos[i], static_cast<double>(a.cosseno), Juncao::Ligado};
        if (funcao == "sen")
            p.valor = static_cast<double>(a.seno);
        if (funcao == "acaso")
            p.valor = gerador.bounded(2.0) - 1;
        if (funcao == "tan") {
            p.valor = static_cast<double>(a.tangente);
            if (!a.tangenteDefinida)
                p.juncao = Juncao::Lacuna;
            else if (i > 0 && poloEntre(angulos[i - 1], angulos[i]))
                p.juncao = Juncao::CortadoDoAnterior;
        }
        pontos << p;
    }
    return pontos;
}

// Whether the line is cut just before point i, as the series' junctions cut it.
bool cortadoAntes(const QList<Ponto> &pontos, qsizetype i)
{
    if (i == pontos.size())
        return pontos.back().juncao == Juncao::Lacuna;
    return pontos[i].juncao != Juncao::Ligado || (i > 0 && pontos[i - 1].juncao == Juncao::Lacuna);
}

bool ligado(const QList<Ponto> &pontos, qsizetype i)
{
    return i > 0 && i < pontos.size() && !cortadoAntes(pontos, i) &&
           std::abs(std::int64_t{pontos[i].angulo} - pontos[i - 1].angulo) <= 10;
}

bool noMesmoLugar(const QList<Ponto> &pontos, qsizetype i)
{
    return ligado(pontos, i) && pontos[i].angulo == pontos[i - 1].angulo &&
           pontos[i].valor == pontos[i - 1].valor;
}

// The plotting area with its frame, where QCustomPlot clips the series: a row above its clip
// rectangle.
QRect moldura(const Grafico &g)
{
    return g.serie()->clipRect().translated(0, -1);
}

// Every segment between joined points at two places; a place whose points nothing joins to
// another, a square dot, unless the series cut it off on both sides.
QImage referencia(Grafico &g, const QList<Ponto> &pontos, double fator)
{
    QImage img(g.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setClipRect(moldura(g));
    p.setPen(g.serie()->pen());
    const auto onde = [&g, &pontos](qsizetype i) {
        return QPointF(std::round(g.xAxis->coordToPixel(pontos[i].angulo)),
                       g.yAxis->coordToPixel(pontos[i].valor));
    };
    const double lado = std::max(3.0, std::round(3 * fator));
    for (qsizetype i = 1; i < pontos.size(); ++i) {
        if (ligado(pontos, i) && !noMesmoLugar(pontos, i))
            p.drawLine(QLineF(onde(i - 1), onde(i)));
    }
    for (qsizetype i = 0; i < pontos.size(); ++i) {
        qsizetype fim = i;
        while (noMesmoLugar(pontos, fim + 1))
            ++fim;
        const bool lacuna = fim == i && cortadoAntes(pontos, i) && cortadoAntes(pontos, i + 1);
        if (!ligado(pontos, i) && !ligado(pontos, fim + 1) && !lacuna)
            p.fillRect(QRectF(onde(i) - QPointF(lado, lado) / 2, QSizeF(lado, lado)),
                       g.serie()->pen().color());
        i = fim;
    }
    return img;
}

// A chart of the design size, or scaled, against the angle, with its own history of angles.
struct Montagem
{
    Historico angulos;
    std::unique_ptr<Grafico> grafico;

    Montagem(const QString &funcao, double fator)
    {
        const bool tangente = funcao == "tan";
        grafico = std::make_unique<Grafico>(
            QStringLiteral("Serie"), tangente ? QColor(0, 128, 0) : QColor(0, 0, 255),
            tangente ? Funcao::Tangente : Funcao::Cosseno, tangente ? 20 : 1, angulos, nullptr);
        grafico->resize(QSize(336, 180) * fator);
        grafico->escalar(fator, grafico->font());
        grafico->usarAngulo(true);
        grafico->show();
    }
    void acrescentar(const QList<Ponto> &pontos, qsizetype de, qsizetype ate)
    {
        for (qsizetype i = de; i < ate; ++i) {
            angulos.acrescentar(pontos[i].angulo);
            grafico->acrescentar(pontos[i].valor, pontos[i].juncao);
        }
    }
    void limpar()
    {
        angulos.limpar();
        grafico->limpar();
    }
    // Painted into an image, as onto the screen's backing store, where the chart keeps its
    // passages' image; laid out first, as QCustomPlot lays it out at a replot.
    QImage imagem() const
    {
        grafico->replot();
        QImage img(grafico->size(), QImage::Format_RGB32);
        grafico->render(&img);
        return img;
    }
    // Drawn by QCustomPlot for a file, where the chart draws its passages anew.
    QImage copia() const
    {
        return grafico->toPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The first pixel of the points' colour that one image has and the other lacks, within the
// frame and away from the cursor's column; empty if none.
QString diferenca(Grafico &g, const QImage &desenhada, const QImage &esperada, double fator,
                  std::optional<int> cursor)
{
    const QColor cor = g.serie()->pen().color();
    const QRect area = moldura(g);
    const int raio = static_cast<int>(std::ceil(std::max(3.0, 4 * fator))) + 3;
    int diferentes = 0;
    QString primeira;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (cursor && std::abs(x - *cursor) <= raio)
                continue;
            const bool nossa = desenhada.pixelColor(x, y) == cor;
            if (nossa != (esperada.pixelColor(x, y) == cor)) {
                if (diferentes++ == 0)
                    primeira = QStringLiteral("(%1, %2) %3")
                                   .arg(x)
                                   .arg(y)
                                   .arg(nossa ? "drawn, not expected" : "expected, not drawn");
            }
        }
    }
    return diferentes == 0
               ? QString()
               : QStringLiteral("%1 pixels differ, first %2").arg(diferentes).arg(primeira);
}

// Either way the chart is painted.
QString comparar(Montagem &m, const QList<Ponto> &pontos, double fator)
{
    Grafico &g = *m.grafico;
    const QImage desenhada = m.imagem();
    std::optional<int> cursor;
    if (!pontos.isEmpty())
        cursor = static_cast<int>(std::round(g.xAxis->coordToPixel(pontos.back().angulo)));
    const QImage esperada = referencia(g, pontos, fator);
    const QString naImagem = diferenca(g, desenhada, esperada, fator, cursor);
    const QString naCopia = diferenca(g, m.copia(), esperada, fator, cursor);
    if (!naImagem.isEmpty())
        return QStringLiteral("painted: ") + naImagem;
    return naCopia.isEmpty() ? QString() : QStringLiteral("copied: ") + naCopia;
}

} // namespace

class TestePassagens : public QObject
{
    Q_OBJECT

private slots:
    void comoAReferencia_data();
    void comoAReferencia();
    void limparEsqueceOQueHavia();
    void voltasNaoAcrescentamCelulas();
};

void TestePassagens::comoAReferencia_data()
{
    QTest::addColumn<QList<int>>("angulos");
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QCPRange>("faixaX"); // none: the axis follows the last angle
    QTest::addColumn<double>("fator");

    const QCPRange segue;
    const QList<int> corridas = idasEVoltas(3000, 1);
    QList<int> longa = passos(-5000, 1, 10001);
    QList<int> naVolta = passos(INT_MAX - 200, 3, 150);
    QList<int> sozinhos = passos(0, 15, 40);
    sozinhos << 600 << 600 << 600 << 601 << 602 << 602 << 602 << 700 << 700;

    QTest::newRow("cosine, 3000 runs back and forth") << corridas << "cos" << segue << 1.0;
    QTest::newRow("sine, 50 sweeps 0-90-0") << varreduras(50) << "sen" << segue << 1.0;
    QTest::newRow("tangent, two turns at step 1 and back")
        << (passos(0, 1, 720) + passos(720, -1, 721)) << "tan" << segue << 1.0;
    QTest::newRow("tangent at step 7, poles passed over, following")
        << passos(0, 7, 300) << "tan" << segue << 1.0;
    QTest::newRow("sine, part of a long run") << longa << "sen" << QCPRange(100.5, 180.3) << 1.0;
    QTest::newRow("cosine, a few degrees, many pixels each")
        << corridas << "cos" << QCPRange(10.2, 14.7) << 1.0;
    QTest::newRow("a run through the wrap, at the top")
        << naVolta << "sen" << QCPRange(INT_MAX - 400.0, INT_MAX + 300.0) << 1.0;
    QTest::newRow("a run through the wrap, at the bottom")
        << naVolta << "sen" << QCPRange(INT_MIN - 300.0, INT_MIN + 400.0) << 1.0;
    QTest::newRow("a run through the wrap, the whole range in view")
        << naVolta << "sen" << QCPRange(INT_MIN - 10.0, INT_MAX + 10.0) << 1.0;
    QTest::newRow("a run through the wrap, following") << naVolta << "cos" << segue << 1.0;
    QTest::newRow("points alone, and standing still")
        << sozinhos << "sen" << QCPRange(-20, 720) << 1.0;
    QTest::newRow("values that are not their angle's")
        << idasEVoltas(300, 2) << "acaso" << segue << 1.0;
    QTest::newRow("1.75 times, runs back and forth") << corridas << "cos" << segue << 1.75;
    QTest::newRow("1.75 times, tangent")
        << (passos(0, 1, 720) + passos(720, -3, 241)) << "tan" << segue << 1.75;
    QTest::newRow("1.75 times, points alone") << sozinhos << "cos" << QCPRange(-20, 720) << 1.75;
}

// Drawn twice half way, so that the chart keeps an image of its passages there, then with the
// rest of the points: where the view stayed, they are added to that image; else drawn anew, and
// the image made again at the next drawing.
void TestePassagens::comoAReferencia()
{
    QFETCH(QList<int>, angulos);
    QFETCH(QString, funcao);
    QFETCH(QCPRange, faixaX);
    QFETCH(double, fator);
    const QList<Ponto> pontos = pontosDe(angulos, funcao);
    Montagem m(funcao, fator);
    m.acrescentar(pontos, 0, pontos.size() / 2);
    if (faixaX.size() > 0)
        m.grafico->xAxis->setRange(faixaX);
    m.imagem();
    m.imagem();
    m.acrescentar(pontos, pontos.size() / 2, pontos.size());
    if (faixaX.size() > 0)
        m.grafico->xAxis->setRange(faixaX);
    for (const char *vez : {"first", "second"}) {
        const QString erro = comparar(m, pontos, fator);
        QVERIFY2(erro.isEmpty(), qPrintable(vez + (": " + erro)));
    }
}

// After the history and the chart are cleared, only the points since are drawn, as on a chart
// that never had the others; a point alone left before the clearing leaves no dot.
void TestePassagens::limparEsqueceOQueHavia()
{
    Montagem m("cos", 1);
    const QList<Ponto> antes = pontosDe(idasEVoltas(500, 3) << 200, "cos");
    m.acrescentar(antes, 0, antes.size());
    m.imagem();
    m.limpar();
    const QList<Ponto> depois = pontosDe(passos(-100, 2, 40), "cos");
    m.acrescentar(depois, 0, depois.size());
    QString erro = comparar(m, depois, 1);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));

    Montagem nova("cos", 1);
    nova.acrescentar(depois, 0, depois.size());
    QCOMPARE(m.imagem(), nova.imagem());

    m.limpar();
    // Two turns about 0 again, with room for the cursor's dot.
    QVERIFY(m.grafico->xAxis->range().lower < -360 && m.grafico->xAxis->range().lower > -380);
    QVERIFY(m.grafico->xAxis->range().upper > 360 && m.grafico->xAxis->range().upper < 380);
    erro = comparar(m, {}, 1);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
}

// A thousand sweeps over the same degrees hold what one does: nothing grows with the runs.
void TestePassagens::voltasNaoAcrescentamCelulas()
{
    Passagens uma, mil;
    const QList<Ponto> pontos = pontosDe(varreduras(1000), "sen");
    for (qsizetype i = 0; i < pontos.size(); ++i) {
        const Passagens::Ponto p{pontos[i].angulo, pontos[i].valor};
        if (i <= 180)
            uma.acrescentar(p, i == 0);
        mil.acrescentar(p, i == 0);
    }
    const auto celulasDe = [](const Passagens &p) { return p.celulas(-1000, 1000); };
    QCOMPARE(celulasDe(mil).size(), std::size_t{91});
    QCOMPARE(celulasDe(mil).size(), celulasDe(uma).size());
    for (std::size_t k = 0; k < 91; ++k) {
        QCOMPARE(celulasDe(mil)[k].ligacoes, celulasDe(uma)[k].ligacoes);
        QCOMPARE(celulasDe(mil)[k].valor, celulasDe(uma)[k].valor);
    }
    QVERIFY(mil.segmentosAvulsos().empty());
    QVERIFY(mil.pontosAvulsos().empty());
}

QTEST_MAIN(TestePassagens)
#include "tst_passages.moc"
