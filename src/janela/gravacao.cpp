#include "gravacao.h"

#include "repasse.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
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
    pdf.setPageSize(QPageSize(QSizeF(tamanho), QPageSize::Point, {}, QPageSize::ExactMatch));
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

bool gravar(const QString &caminho, const QWidget &widget, const Pintura &pintar,
            const std::function<QImage()> &imagem)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    const QString extensao = QFileInfo(caminho).suffix().toLower();
    if (extensao == QLatin1String("svg")) {
        pintarSvg(&arquivo, widget, pintar);
    } else if (extensao == QLatin1String("pdf")) {
        pintarPdf(&arquivo, widget.size(), pintar);
    } else if (!imagem().save(&arquivo, qPrintable(extensao))) {
        // An extension no image writer knows.
        arquivo.cancelWriting();
        return false;
    }
    return arquivo.commit();
}

} // namespace

QString nomeDatado(const QDateTime &quando, const QString &extensao)
{
    return QStringLiteral("quelvaro-") + quando.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
           QLatin1Char('.') + extensao;
}

QImage imagemDoWidget(QWidget *widget, qreal razao)
{
    QImage imagem((QSizeF(widget->size()) * razao).toSize(), QImage::Format_RGB32);
    imagem.setDevicePixelRatio(razao);
    widget->render(&imagem);
    return imagem;
}

QImage imagemDoGrafico(QCustomPlot *grafico, qreal razao)
{
    return grafico->toPixmap(0, 0, razao).toImage();
}

bool gravarWidget(QWidget *widget, const QString &caminho, qreal razao)
{
    return gravar(
        caminho, *widget,
        [widget](QPaintDevice *dispositivo) {
            QPainter pintor(dispositivo);
            widget->render(&pintor);
        },
        [&] { return imagemDoWidget(widget, razao); });
}

bool gravarGrafico(QCustomPlot *grafico, const QString &caminho, qreal razao)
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
bool gravarLinhas(const QString &caminho, std::size_t quantas,
                  const std::function<QString(std::size_t)> &linha)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    QString bloco;
    for (std::size_t i = 0; i < quantas; ++i) {
        bloco += linha(i);
        if (bloco.size() < 65536 && i + 1 < quantas)
            continue;
        if (arquivo.write(bloco.toUtf8()) < 0) {
            arquivo.cancelWriting();
            return false;
        }
        bloco.clear();
    }
    return arquivo.commit();
}
