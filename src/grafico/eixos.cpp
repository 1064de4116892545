#include "eixos.h"

#include "caminho.h"

EixosFixos::EixosFixos(QCustomPlot *plot, const QString &camada,
                       const QList<QCPLayerable *> &partes)
    : QCPLayerable(plot, camada)
{
    for (QCPLayerable *parte : partes)
        camadas.append(new CamadaDeUmaParte(plot, parte, static_cast<int>(camadas.size())));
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
    for (const CamadaDeUmaParte *camada : camadas)
        atual.visiveis.append(camada->parte()->visible());
    return atual;
}

// Each part alone on a transparent image.
void EixosFixos::gravar()
{
    gravados.clear();
    for (CamadaDeUmaParte *camada : std::as_const(camadas)) {
        QImage imagem(mParentPlot->viewport().size(), QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        QCPPainter pintor(&imagem);
        camada->desenhar(&pintor);
        pintor.end();
        guardarFaixas(imagem);
    }
}

// Kept as runs of rows with ink, each cut to its inked columns: a transparent pixel costs as
// much to blend as any, and a grid's few lines cross the whole plot.
void EixosFixos::guardarFaixas(const QImage &imagem)
{
    int topo = -1, esquerda = imagem.width(), direita = -1;
    for (int y = 0; y <= imagem.height(); ++y) {
        int primeira = imagem.width(), ultima = -1;
        if (y < imagem.height()) {
            const QRgb *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
            for (int x = 0; x < imagem.width(); ++x) {
                if (qAlpha(linha[x]) == 0)
                    continue;
                primeira = std::min(primeira, x);
                ultima = x;
            }
        }
        if (ultima >= 0) {
            topo = topo < 0 ? y : topo;
            esquerda = std::min(esquerda, primeira);
            direita = std::max(direita, ultima);
            continue;
        }
        if (topo < 0)
            continue;
        const QRect faixa(QPoint(esquerda, topo), QPoint(direita, y - 1));
        gravados.append({faixa.topLeft(), imagem.copy(faixa)});
        topo = -1;
        esquerda = imagem.width();
        direita = -1;
    }
}

// Blending what was drawn over a transparent image gives the pixels drawing it here would: the
// labels are themselves images blended in, the lines opaque.
void EixosFixos::draw(QCPPainter *painter)
{
    if (!caminhoRapido(painter)) {
        for (CamadaDeUmaParte *camada : std::as_const(camadas))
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
