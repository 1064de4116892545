#include "imagemDasPassagens.h"

bool ImagemDasPassagens::serve(const Vista &vista, const Desenho &tudo)
{
    if (guarda(vista))
        return true;
    const bool deVolta = ultima == vista;
    ultima = vista;
    feita = false;
    if (!deVolta)
        return false;
    if (imagem.size() != vista.tamanho)
        imagem = QImage(vista.tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    feita = true;
    acrescentar(tudo);
    return true;
}

// Clipped as the chart's painter clips the passages, so that lines leaving the clip light the
// same pixels within it.
void ImagemDasPassagens::acrescentar(const Desenho &desenho)
{
    QPainter pintor(&imagem);
    pintor.setClipRect(ultima->recorte);
    desenho(pintor);
}
