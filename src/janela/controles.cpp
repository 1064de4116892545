#include "controles.h"

#include "barra.h"
#include "grafico.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Each chart's series, and its vertical range from -limite to limite.
QString serieDe(Funcao funcao)
{
    switch (funcao) {
    case Funcao::Cosseno:
        return QStringLiteral("Series1");
    case Funcao::Seno:
        return QStringLiteral("Series2");
    case Funcao::Tangente:
        break;
    }
    return QStringLiteral("Series3");
}

double limiteDe(Funcao funcao)
{
    return funcao == Funcao::Tangente ? 20 : 1;
}

QString texto(const char *emRadianos, const char *emGraus, bool radianos)
{
    return QString::fromUtf8(radianos && *emRadianos ? emRadianos : emGraus);
}

QLabel *novoRotulo(QColor cor, QWidget *pai)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setTextFormat(Qt::PlainText);
    // Opaque, as the design's labels are: the window colour fills around the text.
    rotulo->setAutoFillBackground(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor.isValid() ? cor : QColor(Qt::black));
    rotulo->setPalette(paleta);
    return rotulo;
}

QPushButton *novoBotao(QWidget *pai)
{
    auto *botao = new QPushButton(pai);
    // Enter presses the focused button, as Space does; no button is the window's default.
    botao->setAutoDefault(true);
    return botao;
}

// Changed only by its arrows, and shaded as a read-only box is.
QLineEdit *novaCaixaDeLeitura(QWidget *pai)
{
    auto *caixa = new QLineEdit(pai);
    caixa->setReadOnly(true);
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    caixa->setPalette(paleta);
    return caixa;
}

QFrame *novoPainel(QWidget *pai)
{
    auto *painel = new QFrame(pai);
    painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    painel->setLineWidth(1);
    return painel;
}

} // namespace

Controles::Controles(QWidget *raiz, std::span<const Definicao> tabela, const Historico *angulos)
    : raiz(raiz)
{
    for (const Definicao &d : tabela) {
        QWidget *pai = d.pai ? porNome.value(QLatin1String(d.pai)) : raiz;
        definir(criar(d, pai, angulos), d);
    }
    ordenarTabulacao();
}

QWidget *Controles::criar(const Definicao &d, QWidget *pai, const Historico *angulos) const
{
    switch (d.tipo) {
    case Tipo::Rotulo:
        return novoRotulo(d.cor, pai);
    case Tipo::Botao:
        return novoBotao(pai);
    case Tipo::Caixa:
        return new QLineEdit(pai);
    case Tipo::CaixaDeLeitura:
        return novaCaixaDeLeitura(pai);
    case Tipo::Barra:
        return new Barra(d.cor, pai);
    case Tipo::Grafico:
        return new Grafico(serieDe(d.funcao), d.cor, d.funcao, limiteDe(d.funcao), *angulos, pai);
    case Tipo::Setas:
        return new Setas(de<QLineEdit>(d.companheira), d.faixa, QString::fromUtf8(d.emGraus.texto),
                         pai);
    case Tipo::Painel:
        break;
    }
    return novoPainel(pai);
}

// What every control takes from its row, whatever its kind.
void Controles::definir(QWidget *controle, const Definicao &d)
{
    controle->setObjectName(QLatin1String(d.nome));
    controle->setFocusPolicy(d.tabulacao < 0 ? Qt::NoFocus : Qt::StrongFocus);
    controles.push_back({controle, &d, d.lugar});
    porNome.insert(QLatin1String(d.nome), controle);
    controle->setGeometry(d.lugar);
    mostrarTextos(controles.back(), QLatin1Char('.'), true);
}

// The arrows' text is what they change, which they name themselves with. At a change of mode
// only what has another text in that mode follows it: a readout's name, a chart's description
// against the angle are the program's, not the row's.
void Controles::mostrarTextos(const Controle &c, QChar decimal, bool tudo)
{
    const Textos &g = c.definicao->emGraus;
    const Textos &r = c.definicao->emRadianos;
    if (const QString nome = texto(r.nomeAcessivel, g.nomeAcessivel, emRadianos);
        !nome.isEmpty() && (tudo || *r.nomeAcessivel))
        c.widget->setAccessibleName(nome);
    if (tudo || *r.descricao || c.definicao->descricaoParaDaltonicos)
        c.widget->setAccessibleDescription(descricaoDe(c.widget));
    if (tudo || *r.dica)
        c.widget->setToolTip(
            texto(r.dica, g.dica, emRadianos).replace(QLatin1String("%1"), decimal));
    if (!tudo && !*r.texto)
        return;
    // A readout's text is the program's, not the row's.
    const QString legenda = texto(r.texto, g.texto, emRadianos);
    if (auto *rotulo = qobject_cast<QLabel *>(c.widget))
        escrever(rotulo, legenda.isEmpty() ? rotulo->text() : legenda);
    else if (auto *botao = qobject_cast<QPushButton *>(c.widget))
        botao->setText(legenda);
    else if (auto *caixa = qobject_cast<QLineEdit *>(c.widget); caixa && caixa->text().isEmpty())
        caixa->setText(legenda);
}

QString Controles::descricaoDe(const QWidget *controle) const
{
    const Definicao &d = definicaoDe(controle);
    if (paraDaltonicos && d.descricaoParaDaltonicos)
        return QString::fromUtf8(d.descricaoParaDaltonicos);
    return texto(d.emRadianos.descricao, d.emGraus.descricao, emRadianos);
}

void Controles::ordenarTabulacao()
{
    std::vector<const Controle *> caminho;
    for (const Controle &c : controles) {
        if (c.definicao->tabulacao >= 0)
            caminho.push_back(&c);
    }
    std::sort(caminho.begin(), caminho.end(), [](const Controle *a, const Controle *b) {
        return a->definicao->tabulacao < b->definicao->tabulacao;
    });
    for (std::size_t i = 1; i < caminho.size(); ++i)
        QWidget::setTabOrder(caminho[i - 1]->widget, caminho[i]->widget);
}

// Places, pens and borders: a control of the root is placed in the design centred in it, one
// inside another by its scaled edges, so that neighbours stay side by side.
void Controles::usarEscala(const Escala &escala, int altura)
{
    escalaAtual = escala;
    alturaDosRotulos = altura;
    larguras.clear();
    const int borda = std::max(1, escala.tamanho(1));
    for (const Controle &c : controles) {
        c.widget->setGeometry(c.widget->parentWidget() == raiz ? escala.naJanela(c.lugar)
                                                               : escala.dentro(c.lugar));
        escalar(c, borda);
    }
}

void Controles::escalar(const Controle &c, int borda)
{
    if (auto *rotulo = qobject_cast<QLabel *>(c.widget))
        escrever(rotulo, rotulo->text());
    else if (auto *barra = qobject_cast<Barra *>(c.widget))
        barra->usarBorda(borda);
    else if (auto *setas = qobject_cast<Setas *>(c.widget))
        setas->usarEscala(escalaAtual.fator);
    else if (auto *grafico = qobject_cast<Grafico *>(c.widget))
        grafico->escalar(escalaAtual.fator, raiz->font());
    else if (auto *painel = qobject_cast<QFrame *>(c.widget))
        painel->setLineWidth(borda);
}

void Controles::usarDaltonicos(bool ligados)
{
    paraDaltonicos = ligados;
    for (const Controle &c : controles)
        mostrarTextos(c, separadorDecimal, false);
}

void Controles::usarRadianos(bool ligados, QChar decimal)
{
    emRadianos = ligados;
    separadorDecimal = decimal;
    recolocar();
    for (Controle &c : controles)
        mostrarTextos(c, decimal, false);
}

void Controles::usarLugares(std::span<const Lugar> outros, double ampliacao)
{
    outrosLugares = outros;
    ampliacaoDoDeslocamento = ampliacao;
    recolocar();
}

void Controles::recolocar()
{
    for (Controle &c : controles) {
        const auto outro =
            std::find_if(outrosLugares.begin(), outrosLugares.end(), [&c](const Lugar &l) {
                return std::string_view(l.nome) == c.definicao->nome;
            });
        const QRect lugar = outro != outrosLugares.end() ? outro->lugar : c.definicao->lugar;
        const int deslocamento =
            emRadianos ? static_cast<int>(std::lround(c.definicao->deslocamentoEmRadianos *
                                                      ampliacaoDoDeslocamento))
                       : 0;
        c.lugar = lugar.translated(deslocamento, 0);
    }
}

const Controles::Controle &Controles::controleDe(const QWidget *widget) const
{
    return *std::find_if(controles.begin(), controles.end(),
                         [widget](const Controle &c) { return c.widget == widget; });
}

const Controles::Definicao &Controles::definicaoDe(const QWidget *controle) const
{
    return *controleDe(controle).definicao;
}

// Setting it again at every tick, for the quadrants' signs, made a million ticks of a hidden
// window take 22 s instead of 15 (QT_QPA_PLATFORM=offscreen LC_ALL=pt_BR.UTF-8
// build/bench/bench_tique_oculto, three runs alternated).
void Controles::colorir(QLabel *rotulo, QRgb cor)
{
    if (rotulo->palette().color(QPalette::WindowText) == QColor(cor))
        return;
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(cor));
    rotulo->setPalette(paleta);
}

// Most new texts keep the width, and resizing to the same size costs as a change would.
void Controles::escrever(QLabel *rotulo, const QString &texto)
{
    rotulo->setText(texto);
    const QSize tamanho(std::max(escalaAtual.tamanho(3), larguraDoTexto(rotulo, texto)),
                        alturaDosRotulos);
    if (rotulo->size() != tamanho)
        rotulo->resize(tamanho);
}

void Controles::escreverLeitura(QLabel *rotulo, const QString &texto)
{
    escrever(rotulo, texto);
    rotulo->setAccessibleName(QString::fromUtf8(definicaoDe(rotulo).emGraus.nomeAcessivel) +
                              QStringLiteral(": ") + texto);
}

// As the radius turns, the readouts come back to the same texts: each is measured once. Its gain
// is about 1 us of a tick of 190, below what bench_tick's tick_us and cpu_share can tell; under
// perf, text shaping takes 2.9% of a tick's samples with it and 3.8% without. A day of odd steps
// brings more texts than a lesson, so the widths start afresh past a few revolutions' worth.
int Controles::larguraDoTexto(const QLabel *rotulo, const QString &texto)
{
    if (larguras.size() > 8192)
        larguras.clear();
    auto largura = larguras.constFind(texto);
    if (largura == larguras.constEnd())
        largura = larguras.insert(texto, rotulo->fontMetrics().horizontalAdvance(texto));
    return *largura;
}

std::vector<Legenda> Controles::legendas() const
{
    std::vector<Legenda> todas;
    for (const Controle &c : controles) {
        if (qobject_cast<QLabel *>(c.widget) && *c.definicao->emGraus.texto)
            todas.push_back({QString::fromUtf8(c.definicao->emGraus.texto), c.lugar.width()});
    }
    return todas;
}
