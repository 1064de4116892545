#include "eixos.h"

#include "caminho.h"

EixosFixos::Camada::Camada(QCustomPlot *plot, QCPLayerable *parte, int numero)
    : QCPLayer(plot, QStringLiteral("%1%2").arg(parte->layer()->name()).arg(numero)),
      parteDaCamada(parte)
{
    parte->setLayer(this);
}

EixosFixos::EixosFixos(QCustomPlot *plot, const QString &camada,
                       const QList<QCPLayerable *> &partes)
    : QCPLayerable(plot, camada)
{
    for (QCPLayerable *parte : partes)
        camadas.append(new Camada(plot, parte, static_cast<int>(camadas.size())));
}

void EixosFixos::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

EixosFixos::Chave EixosFixos::chaveAtual() const
{
    const QCPAxis &esquerdo = *mParentPlot->yAxis;
    Chave atual{.janela = mParentPlot->viewport(),
                .area = esquerdo.axisRect()->rect(),
                .faixa = esquerdo.range(),
                .marcas = esquerdo.tickVector(),
                .rotulos = esquerdo.tickVectorLabels(),
                .visiveis = {},
                .geracao = geracao};
    for (const Camada *camada : camadas)
        atual.visiveis.append(camada->parte()->visible());
    return atual;
}

// Each part alone on a transparent image, kept as the rectangle of the pixels it drew.
void EixosFixos::gravar()
{
    gravados.clear();
    for (Camada *camada : std::as_const(camadas)) {
        QImage imagem(mParentPlot->viewport().size(), QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        QCPPainter pintor(&imagem);
        camada->desenhar(&pintor);
        pintor.end();
        int esquerda = imagem.width(), direita = -1, topo = imagem.height(), base = -1;
        for (int y = 0; y < imagem.height(); ++y) {
            const QRgb *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
            for (int x = 0; x < imagem.width(); ++x) {
                if (qAlpha(linha[x]) == 0)
                    continue;
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
                topo = std::min(topo, y);
                base = std::max(base, y);
            }
        }
        const QRect usado(QPoint(esquerda, topo), QPoint(direita, base));
        if (usado.isValid())
            gravados.append({usado.topLeft(), imagem.copy(usado)});
    }
}

// Blending what was drawn over a transparent image gives the pixels drawing it here would: the
// labels are themselves images blended in, the lines opaque.
void EixosFixos::draw(QCPPainter *painter)
{
    if (!caminhoRapido(painter)) {
        for (Camada *camada : std::as_const(camadas))
            camada->desenhar(painter);
        return;
    }
    if (Chave atual = chaveAtual(); !(atual == chave)) {
        chave = std::move(atual);
        gravar();
    }
    for (const Gravado &g : std::as_const(gravados))
        painter->drawImage(g.onde, g.imagem);
}
