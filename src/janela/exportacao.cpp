#include "exportacao.h"

#include "grafico.h"
#include "graficos.h"
#include "gravacao.h"
#include "mensagem.h"
#include "planilha.h"
#include "tiposDeArquivo.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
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

Exportacao::Exportacao(Janela janela, const Graficos &graficos)
    : QObject(janela.widget), janela(std::move(janela)), graficos(graficos)
{
    setObjectName(QStringLiteral("Exportacao"));
}

void Exportacao::usarPasta(Arquivo tipo, const QString &pasta)
{
    if (!pasta.isEmpty())
        pastas[tipo] = pasta;
}

// At the screen's pixels, as the class sees it.
void Exportacao::copiarJanela() const
{
    QGuiApplication::clipboard()->setImage(
        imagemDoWidget(janela.widget, janela.widget->devicePixelRatioF()));
}

void Exportacao::copiarGrafico(Grafico *grafico) const
{
    QGuiApplication::clipboard()->setImage(imagemDoGrafico(grafico, grafico->devicePixelRatioF()));
}

void Exportacao::salvarImagem()
{
    salvar(Arquivo::Imagem, QStringLiteral("Salvar imagem da janela"), [this](const QString &c) {
        return gravarNaImpressao(
            [&](double razao) { return gravarWidget(janela.widget, c, razao); });
    });
}

void Exportacao::salvarGrafico(Grafico *grafico)
{
    salvar(Arquivo::Imagem, QStringLiteral("Salvar gráfico"), [&](const QString &c) {
        return gravarNaImpressao([&](double razao) { return gravarGrafico(grafico, c, razao); });
    });
}

void Exportacao::salvarDados()
{
    salvar(Arquivo::Dados, QStringLiteral("Salvar dados dos gráficos"),
           [this](const QString &c) { return gravarDados(c); });
}

void Exportacao::salvar(Arquivo tipo, const QString &titulo,
                        const std::function<QString(const QString &caminho)> &gravar)
{
    const QString caminho = escolherArquivo(titulo, tipo);
    if (caminho.isEmpty())
        return;
    if (const QString motivo = gravar(caminho); !motivo.isEmpty()) {
        avisarFalha(caminho, motivo);
        return;
    }
    pastas[tipo] = QFileInfo(caminho).absolutePath();
    emit pastaMudou();
}

// The design at whole device pixels, at least twice its own size whatever the window's, laid out
// with the fonts a screen of that ratio gets. Not drawn from the window as it stands: at one
// device pixel per pixel the design's font is a bitmap font, which does not grow, and every
// label's width follows its font, so the controls must be laid out for the image's ratio; a copy
// of the window laid out apart would be a second way to draw it. The window is laid out again for
// its screen before it next paints.
QString Exportacao::gravarNaImpressao(const std::function<QString(double razao)> &gravar) const
{
    const double razao = std::max(janela.widget->devicePixelRatioF(),
                                  std::ceil(ampliacaoDaImpressao / janela.escala()));
    janela.dispor(razao);
    QString motivo = gravar(razao);
    janela.dispor(std::nullopt);
    return motivo;
}

// The header, then a row per point with the three charts' values, which came together.
QString Exportacao::gravarDados(const QString &caminho) const
{
    const Separadores s = separadores;
    return gravarLinhas(caminho, graficos.quantidade() + 1, [&](std::size_t linha) {
        if (linha == 0)
            return cabecalhoDaPlanilha(s);
        const std::size_t i = linha - 1;
        const Graficos::Ponto p = graficos.ponto(i);
        return linhaDaPlanilha({.ponto = i,
                                .angulo = p.angulo,
                                .cosseno = p.cosseno,
                                .seno = p.seno,
                                .tangente = p.tangente},
                               s);
    });
}

// Qt's own dialog, in Portuguese as Qt's translations are, with a name of the minute, in the
// folder where the last file of its kind went, else in the user's Pictures or Documents. Modal
// on this event loop: the ticks go on behind it.
QString Exportacao::escolherArquivo(const QString &titulo, Arquivo tipo) const
{
    const bool imagem = tipo == Arquivo::Imagem;
    const QStringList &filtros = imagem ? filtrosDeImagem : filtrosDeDados;
    QString pasta = pastas.value(tipo);
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(imagem ? QStandardPaths::PicturesLocation
                                                        : QStandardPaths::DocumentsLocation);
    // A desktop may name a folder it has not made, and a folder may go; then the home folder.
    if (!QDir(pasta).exists())
        pasta = QDir::homePath();
    const QString extensao = extensaoDoFiltro(filtros.front());
    // Outlives the dialog, which keeps it.
    TiposDeArquivo tipos;
    QFileDialog dialogo(janela.widget, titulo,
                        QDir(pasta).filePath(nomeDatado(QDateTime::currentDateTime(), extensao)),
                        filtros.join(QLatin1String(";;")));
    dialogo.setObjectName(QStringLiteral("DialogoSalvar"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensao);
    dialogo.setIconProvider(&tipos);
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString &filtro) {
        dialogo.setDefaultSuffix(extensaoDoFiltro(filtro));
    });
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

void Exportacao::avisarFalha(const QString &caminho, const QString &motivo) const
{
    mostrarErro(QStringLiteral("Não foi possível salvar o arquivo “%1”: %2.")
                    .arg(QDir::toNativeSeparators(caminho), motivo));
}
