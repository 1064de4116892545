// The window's menus and their actions: the charts' follow mode, and the window's and charts'
// images and data copied or saved.
#include "unPrincipal.h"

#include "conversao.h"
#include "grafico.h"
#include "gravacao.h"
#include "mensagem.h"
#include "planilha.h"
#include "serie.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Printed, an image wants twice the pixels a screen shows.
constexpr int ampliacaoDaImpressao = 2;

const QStringList filtrosDeImagem = {QStringLiteral("Imagem PNG (*.png)"),
                                     QStringLiteral("Imagem SVG (*.svg)"),
                                     QStringLiteral("Documento PDF (*.pdf)")};
const QStringList filtrosDeDados = {QStringLiteral("Planilha CSV (*.csv)")};

// "Imagem PNG (*.png)" gives "png".
QString extensaoDoFiltro(const QString &filtro)
{
    const qsizetype ponto = filtro.lastIndexOf(QLatin1String("*."));
    return filtro.mid(ponto + 2).chopped(1);
}

} // namespace

void TForm1::criarMenus()
{
    criarAcoesDaAula();
    criarAcaoDeAtalhos();
    acaoAcompanhar =
        criarAcao("acaoAcompanhar", QStringLiteral("Acompanhar as últimas voltas"), {});
    acaoAcompanhar->setCheckable(true);
    connect(acaoAcompanhar, &QAction::toggled, this, &TForm1::acompanharUltimasVoltas);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::acompanharUltimasVoltas);
    acaoCopiarJanela =
        criarAcao("acaoCopiarJanela", QStringLiteral("Copiar janela"), {QKeySequence::Copy});
    connect(acaoCopiarJanela, &QAction::triggered, this, &TForm1::copiarJanela);
    acaoSalvarImagem =
        criarAcao("acaoSalvarImagem", QStringLiteral("Salvar imagem…"), {QKeySequence::Save});
    connect(acaoSalvarImagem, &QAction::triggered, this, &TForm1::salvarImagem);
    // Desktops without a "save as" binding get the one most of them have.
    acaoSalvarDados = criarAcao("acaoSalvarDados", QStringLiteral("Salvar dados…"),
                                {QKeySequence::keyBindings(QKeySequence::SaveAs)
                                     .value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))});
    connect(acaoSalvarDados, &QAction::triggered, this, &TForm1::salvarDados);
    for (Grafico *grafico : {Chart1, Chart2, Chart3}) {
        connect(grafico, &Grafico::menuPedido, this,
                [this, grafico](QPoint global) { abrirMenuDoGrafico(grafico, global); });
    }
    criarMenuDoGrafico();
    criarMenuDaFigura();
}

// Made once and opened again: Qt ties a shared action's accessible item to the first menu that
// shows it, so a screen reader would hear nothing of it in a menu made anew.
void TForm1::criarMenuDoGrafico()
{
    menuDoGrafico = new QMenu(this);
    menuDoGrafico->setObjectName(QStringLiteral("MenuDoGrafico"));
    menuDoGrafico->addAction(QStringLiteral("Copiar gráfico"), this,
                             [this] { copiarGrafico(graficoDoMenu); });
    menuDoGrafico->addAction(QStringLiteral("Salvar gráfico…"), this,
                             [this] { salvarGrafico(graficoDoMenu); });
    menuDoGrafico->addSeparator();
    acrescentarAcoesDaJanela(menuDoGrafico);
}

void TForm1::acrescentarAcoesDaJanela(QMenu *menu)
{
    menu->addAction(acaoAcompanhar);
    menu->addAction(acaoGraficosDoAngulo);
    menu->addAction(acaoRadianos);
    menu->addSeparator();
    menu->addAction(acaoCopiarJanela);
    menu->addAction(acaoSalvarImagem);
    menu->addAction(acaoSalvarDados);
    menu->addSeparator();
    menu->addAction(acaoAtalhos);
}

// Two turns at the step the next ticks take; a step being typed that is not yet a number
// leaves the charts as they are.
void TForm1::acompanharUltimasVoltas()
{
    const auto passo = textoParaInteiro(Edit1->text());
    if (!passo)
        return;
    const std::size_t pontos = acaoAcompanhar->isChecked() ? pontosEmDuasVoltas(*passo) : 0;
    for (Grafico *grafico : {Chart1, Chart2, Chart3})
        grafico->acompanhar(pontos);
}

void TForm1::abrirMenuDoGrafico(Grafico *grafico, QPoint global)
{
    graficoDoMenu = grafico;
    menuDoGrafico->exec(global);
}

// At the screen's pixels, as the class sees it.
void TForm1::copiarJanela()
{
    QGuiApplication::clipboard()->setImage(imagemDoWidget(this, devicePixelRatioF()));
}

void TForm1::copiarGrafico(Grafico *grafico)
{
    QGuiApplication::clipboard()->setImage(imagemDoGrafico(grafico, grafico->devicePixelRatioF()));
}

void TForm1::salvarImagem()
{
    salvar(Arquivo::Imagem, QStringLiteral("Salvar imagem da janela"), [this](const QString &c) {
        return gravarNaImpressao([&](double razao) { return gravarWidget(this, c, razao); });
    });
}

void TForm1::salvarGrafico(Grafico *grafico)
{
    salvar(Arquivo::Imagem, QStringLiteral("Salvar gráfico"), [&](const QString &c) {
        return gravarNaImpressao([&](double razao) { return gravarGrafico(grafico, c, razao); });
    });
}

void TForm1::salvarDados()
{
    salvar(Arquivo::Dados, QStringLiteral("Salvar dados dos gráficos"),
           [this](const QString &c) { return gravarDados(c); });
}

void TForm1::salvar(Arquivo tipo, const QString &titulo,
                    const std::function<QString(const QString &caminho)> &gravar)
{
    const QString caminho = escolherArquivo(titulo, tipo);
    if (caminho.isEmpty())
        return;
    if (const QString motivo = gravar(caminho); !motivo.isEmpty()) {
        avisarFalha(caminho, motivo);
        return;
    }
    ultimaPasta[tipo] = QFileInfo(caminho).absolutePath();
    guardarPreparo();
}

// The design at whole device pixels, at least twice its own size whatever the window's, laid out
// with the fonts a screen of that ratio gets: the design's bitmap font does not grow. The window
// is laid out again for its screen before it next paints.
QString TForm1::gravarNaImpressao(const std::function<QString(double razao)> &gravar)
{
    const double razao =
        std::max(devicePixelRatioF(), std::ceil(ampliacaoDaImpressao / escala.fator));
    aplicarEscala(razao);
    QString motivo = gravar(razao);
    aplicarEscala();
    return motivo;
}

// The header, then a row per point with the three charts' values, which came together.
QString TForm1::gravarDados(const QString &caminho)
{
    const Serie *cossenos = Chart3->serie();
    const Serie *senos = Chart2->serie();
    const Serie *tangentes = Chart1->serie();
    const Separadores s = separadores;
    return gravarLinhas(caminho, angulosDosPontos.quantidade() + 1, [&](std::size_t linha) {
        if (linha == 0)
            return cabecalhoDaPlanilha(s);
        const std::size_t i = linha - 1;
        return linhaDaPlanilha({.ponto = i,
                                .angulo = angulosDosPontos.angulo(i),
                                .cosseno = cossenos->valor(i),
                                .seno = senos->valor(i),
                                .tangente = tangentes->valor(i)},
                               s);
    });
}

// Qt's own dialog, in Portuguese as Qt's translations are, with a name of the minute, in the
// folder where the last file of its kind went, else in the user's Pictures or Documents. Modal
// on this event loop: the ticks go on behind it.
QString TForm1::escolherArquivo(const QString &titulo, Arquivo tipo)
{
    const bool imagem = tipo == Arquivo::Imagem;
    const QStringList &filtros = imagem ? filtrosDeImagem : filtrosDeDados;
    QString pasta = ultimaPasta.value(tipo);
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(imagem ? QStandardPaths::PicturesLocation
                                                        : QStandardPaths::DocumentsLocation);
    // A desktop may name a folder it has not made, and a folder may go; then the home folder.
    if (!QDir(pasta).exists())
        pasta = QDir::homePath();
    const QString extensao = extensaoDoFiltro(filtros.front());
    QFileDialog dialogo(this, titulo,
                        QDir(pasta).filePath(nomeDatado(QDateTime::currentDateTime(), extensao)),
                        filtros.join(QLatin1String(";;")));
    dialogo.setObjectName(QStringLiteral("DialogoSalvar"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensao);
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString &filtro) {
        dialogo.setDefaultSuffix(extensaoDoFiltro(filtro));
    });
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

void TForm1::avisarFalha(const QString &caminho, const QString &motivo)
{
    mostrarErro(QStringLiteral("Não foi possível salvar o arquivo “%1”: %2.")
                    .arg(QDir::toNativeSeparators(caminho), motivo));
}
