#include "eixoInferior.h"

#include "tracado.h"

// QCustomPlot's own label placing, with the key of its label settings made again only when one
// of them has changed.
class EixoInferior::Rotulos : public QCPAxisPainterPrivate
{
public:
    using QCPAxisPainterPrivate::QCPAxisPainterPrivate;

    // As QCustomPlot places them below the marks, `distancia` pixels from the base line.
    void rotular(QCPPainter *painter, const QList<double> &posicoes, const QList<QString> &textos,
                 int distancia)
    {
        const QByteArray chave = generateLabelParameterHash();
        if (chave != mLabelParameterHash) {
            mLabelCache.clear();
            mLabelParameterHash = chave;
        }
        painter->setFont(tickLabelFont);
        painter->setPen(QPen(tickLabelColor));
        QSize tamanho;
        for (qsizetype i = 0; i < std::min(posicoes.size(), textos.size()); ++i)
            placeTickLabel(painter, posicoes[i], distancia, textos[i], &tamanho);
    }

protected:
    QByteArray generateLabelParameterHash() const override
    {
        const Ajustes atuais{mParentPlot->bufferDevicePixelRatio(),
                             tickLabelRotation,
                             tickLabelSide,
                             substituteExponent,
                             numberMultiplyCross,
                             tickLabelColor,
                             tickLabelFont};
        if (!(atuais == ajustes) || chave.isNull()) {
            ajustes = atuais;
            chave = QCPAxisPainterPrivate::generateLabelParameterHash();
        }
        return chave;
    }

private:
    // What QCustomPlot's key is made of.
    struct Ajustes
    {
        double razao = 0;
        double rotacao = 0;
        QCPAxis::LabelSide lado = QCPAxis::lsOutside;
        bool expoente = false;
        bool cruz = false;
        QColor cor;
        QFont fonte;
        bool operator==(const Ajustes &) const = default;
    };
    mutable Ajustes ajustes;
    mutable QByteArray chave;
};

EixoInferior::EixoInferior(QCPAxisRect *area)
    : QCPAxis(area, atBottom), rotulos(new Rotulos(area->parentPlot()))
{
    // The axis painter is QCustomPlot's to delete; the paddings were set on the one replaced.
    delete mAxisPainter;
    mAxisPainter = rotulos;
    setTickLabelPadding(3);
    setLabelPadding(3);
}

// Solid pens onto an image, one pixel or wider, and only what this chart's axis shows: labels
// outside, no axis title, no line endings.
bool EixoInferior::escreveDireto(QCPPainter *painter) const
{
    const auto escreve = [](const QPen &caneta) {
        return Tracado::escreveCom(caneta) || Tracado::escreveLargoCom(caneta);
    };
    return escreve(mBasePen) && escreve(mTickPen) && escreve(mSubTickPen) && mLabel.isEmpty() &&
           tickLabelSide() == lsOutside && lowerEnding().style() == QCPLineEnding::esNone &&
           upperEnding().style() == QCPLineEnding::esNone && !mSelectedParts &&
           Tracado::podeEscrever(painter);
}

QList<double> EixoInferior::pixels(const QList<double> &marcas) const
{
    QList<double> posicoes;
    posicoes.reserve(marcas.size());
    for (double marca : marcas)
        posicoes.append(coordToPixel(marca));
    return posicoes;
}

// QCustomPlot rounds an unsmoothed line's ends to whole pixels before drawing it.
void EixoInferior::tracar(QCPPainter *painter, const QPen &caneta,
                          const QList<QLineF> &linhas) const
{
    Tracado tracado(painter, caneta.color());
    const bool larga = Tracado::escreveLargoCom(caneta);
    for (const QLineF &linha : linhas) {
        const QLineF inteira = linha.toLine();
        if (!(larga ? tracado.segmentoLargo(inteira, caneta.widthF())
                    : tracado.segmento(inteira))) {
            painter->setPen(caneta);
            painter->drawLine(inteira);
        }
    }
}

// What QCustomPlot hands its axis painter before drawing.
void EixoInferior::prepararRotulos()
{
    rotulos->type = mAxisType;
    rotulos->substituteExponent = mNumberBeautifulPowers;
    rotulos->tickLabelFont = getTickLabelFont();
    rotulos->tickLabelColor = getTickLabelColor();
    rotulos->axisRect = mAxisRect->rect();
    rotulos->viewportRect = mParentPlot->viewport();
    rotulos->abbreviateDecimalPowers = mScaleType == stLogarithmic;
    rotulos->reversedEndings = mRangeReversed;
}

// The base line, the marks and the sub-marks, then the labels, as QCustomPlot draws a bottom
// axis: marks reach tickLengthOut below the base line and tickLengthIn above it.
void EixoInferior::draw(QCPPainter *painter)
{
    if (!escreveDireto(painter)) {
        QCPAxis::draw(painter);
        return;
    }
    const QPoint origem = mAxisRect->rect().bottomLeft() + QPoint(0, offset());
    tracar(painter, mBasePen, {QLineF(origem, origem + QPointF(mAxisRect->width(), 0))});
    const QList<double> marcas = mTicks ? pixels(mTickVector) : QList<double>();
    const auto marcasEm = [&origem](const QList<double> &posicoes, int fora, int dentro) {
        QList<QLineF> linhas;
        for (double x : posicoes)
            linhas.append(QLineF(x, origem.y() + fora, x, origem.y() - dentro));
        return linhas;
    };
    tracar(painter, mTickPen, marcasEm(marcas, tickLengthOut(), tickLengthIn()));
    if (mTicks && mSubTicks)
        tracar(painter, mSubTickPen,
               marcasEm(pixels(mSubTickVector), subTickLengthOut(), subTickLengthIn()));
    if (!mTickLabels)
        return;
    prepararRotulos();
    rotulos->rotular(painter, marcas, mTickVectorLabels,
                     std::max({0, tickLengthOut(), subTickLengthOut()}) + tickLabelPadding());
}
