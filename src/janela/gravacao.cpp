/*
 * Saves a widget, a chart or lines of text, and returns an empty string on success or the reason
 * for the failure. For pictures, gravar picks the format by the name's suffix, calls either the
 * painting function or the image maker it was given, and passes the finished bytes to
 * gravarInteiro. Lines go to the file block by block instead. Both ways use a GravacaoInteira in
 * the order abrir, escrever, concluir, and a step that fails is put into words by motivoDe.
 */
#include "gravacao.h"

#include "gravacaoInteira.h"
#include "repasse.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>
#include <qcustomplot.h>

namespace {

using Pintura = std::function<void(QPaintDevice *)>;

// One pixel is one point on the PDF's page, so that it has the window's proportions and sizes.
void pintarPdf(QIODevice *arquivo, QSize tamanho, const Pintura &pintar)
{
    QPdfWriter pdf(arquivo);
    pdf.setTitle(QStringLiteral("Aula de Quelvaro"));
    pdf.setResolution(72);
    // Without ExactMatch Qt may take a standard size close by: 594 by 841 points would become A4's
    // 595 by 842.
    pdf.setPageSize(QPageSize(QSizeF(tamanho), QPageSize::Point, {}, QPageSize::ExactMatch));
    // With margins the widget's origin would not fall on the page's corner.
    pdf.setPageMargins({});
    pintar(&pdf);
}

// At the widget's dots per inch, so that a viewer shows it at the widget's size; painted through
// a Repasse, so that every viewer draws it as Qt does.
void pintarSvg(QIODevice *arquivo, const QWidget &widget, const Pintura &pintar)
{
    QSvgGenerator svg;
    svg.setTitle(QStringLiteral("Aula de Quelvaro"));
    svg.setOutputDevice(arquivo);
    svg.setSize(widget.size());
    svg.setViewBox(widget.rect());
    svg.setResolution(widget.logicalDpiX());
    Repasse repasse(&svg);
    pintar(&repasse);
}

QString motivoDe(const QString &caminho, const GravacaoInteira &arquivo)
{
    // The absolute path gives a bare or relative name a folder to speak of: "notas/a.png" saved
    // from /tmp tells of /tmp/notas.
    const QFileInfo pasta(QFileInfo(caminho).absolutePath());
    return motivoDaFalha(QDir::toNativeSeparators(pasta.filePath()),
                         {.pastaExiste = pasta.exists(),
                          .pastaGravavel = pasta.isWritable(),
                          .erro = arquivo.erro(),
                          .doSistema = arquivo.doSistema()});
}

QString gravarInteiro(const QString &caminho, const QByteArray &dados)
{
    GravacaoInteira arquivo(caminho);
    // Stops at the first step that fails, so that the error read from `arquivo` is that step's.
    if (!arquivo.abrir() || !arquivo.escrever(dados) || !arquivo.concluir())
        return motivoDe(caminho, arquivo);
    return {};
}

// Made in memory, then written whole: a painter does not say when its device failed.
QString gravar(const QString &caminho, const QWidget &widget, const Pintura &pintar,
               const std::function<QImage()> &imagem)
{
    QBuffer dados;
    dados.open(QIODevice::WriteOnly);
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao == QLatin1String("svg")) {
        pintarSvg(&dados, widget, pintar);
    } else if (extensao == QLatin1String("pdf")) {
        pintarPdf(&dados, widget.size(), pintar);
    } else if (!imagem().save(&dados, qPrintable(extensao))) {
        // The disk has not been touched yet: a file already of that name stays as it was.
        return QStringLiteral("o formato “.%1” não é conhecido; use .png, .svg ou .pdf")
            .arg(extensao);
    }
    return gravarInteiro(caminho, dados.data());
}

} // namespace

QString nomeDatado(const QDateTime &quando, const QString &extensao)
{
    return QStringLiteral("quelvaro-") + quando.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
           QLatin1Char('.') + extensao;
}

QImage imagemDoWidget(QWidget *widget, qreal razao)
{
    // A widget of 300 by 200 at a ratio of 2 gives 600 by 400 image pixels; the ratio set next
    // lets render still draw in the widget's own coordinates.
    QImage imagem((QSizeF(widget->size()) * razao).toSize(), QImage::Format_RGB32);
    imagem.setDevicePixelRatio(razao);
    widget->render(&imagem);
    return imagem;
}

QImage imagemDoGrafico(QCustomPlot *grafico, qreal razao)
{
    // A width and height of 0 stand for the chart's current size.
    return grafico->toPixmap(0, 0, razao).toImage();
}

QString motivoDaFalha(const QString &pasta, const Situacao &situacao)
{
    // Asked first, as a folder that does not exist is not writable either and would be told as a
    // lack of permission.
    if (!situacao.pastaExiste)
        return QStringLiteral("a pasta “%1” não existe").arg(pasta);
    if (!situacao.pastaGravavel || situacao.erro == QFileDevice::PermissionsError)
        return QStringLiteral("não há permissão para gravar na pasta “%1”").arg(pasta);
    if (situacao.erro == QFileDevice::ResourceError)
        return QStringLiteral("o disco está cheio");
    if (situacao.doSistema.isEmpty())
        return QStringLiteral("erro desconhecido");
    // After a colon: "Não é um diretório" reads "não é um diretório", an acronym stays whole.
    QString motivo = situacao.doSistema;
    // The second letter decides, so a text of one letter is left alone, and "E/S" keeps its
    // capital.
    if (motivo.size() > 1 && motivo[1].isLower())
        motivo[0] = motivo[0].toLower();
    return motivo;
}

QString gravarWidget(QWidget *widget, const QString &caminho, qreal razao)
{
    return gravar(
        caminho, *widget,
        [widget](QPaintDevice *dispositivo) {
            // Local to the call, so that painting has ended before the device it draws on is
            // destroyed.
            QPainter pintor(dispositivo);
            widget->render(&pintor);
        },
        [&] { return imagemDoWidget(widget, razao); });
}

QString gravarGrafico(QCustomPlot *grafico, const QString &caminho, qreal razao)
{
    return gravar(
        caminho, *grafico,
        [grafico](QPaintDevice *dispositivo) {
            QCPPainter pintor(dispositivo);
            grafico->toPainter(&pintor);
        },
        [&] { return imagemDoGrafico(grafico, razao); });
}

// In blocks, so that a day of points is never one text in memory.
QString gravarLinhas(const QString &caminho, std::size_t quantas,
                     const std::function<QString(std::size_t)> &linha)
{
    GravacaoInteira arquivo(caminho);
    if (!arquivo.abrir())
        return motivoDe(caminho, arquivo);
    QString bloco;
    for (std::size_t i = 0; i < quantas; ++i) {
        bloco += linha(i);
        // Goes on gathering until the block has 65536 UTF-16 units or the last line is in: three
        // short lines are written once, at i = 2. Nothing is put between lines, so `linha` must
        // end its own.
        if (bloco.size() < 65536 && i + 1 < quantas)
            continue;
        if (!arquivo.escrever(bloco.toUtf8()))
            return motivoDe(caminho, arquivo);
        bloco.clear();
    }
    // With no lines the loop writes nothing, and an empty file takes the name.
    return arquivo.concluir() ? QString() : motivoDe(caminho, arquivo);
}
