#include "setas.h"

#include "formatos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Setas::Setas(QLineEdit *companheira, Faixa faixa, QWidget *pai)
    : QWidget(pai), companheira(companheira), faixa(faixa)
{
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(criarSeta(Qt::UpArrow, +1));
    coluna->addWidget(criarSeta(Qt::DownArrow, -1));
    companheira->installEventFilter(this);
    escreverPosicao();
}

QToolButton *Setas::criarSeta(Qt::ArrowType direcao, int sentido)
{
    auto *seta = new QToolButton(this);
    seta->setArrowType(direcao);
    seta->setFocusPolicy(Qt::NoFocus);
    seta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Held down, the arrow repeats at one steady rate: no acceleration.
    seta->setAutoRepeat(true);
    seta->setAutoRepeatDelay(400);
    seta->setAutoRepeatInterval(100);
    connect(seta, &QToolButton::clicked, this, [this, sentido] { passo(sentido); });
    return seta;
}

void Setas::passo(int sentido)
{
    const int nova =
        std::clamp(faixa.posicao + sentido * faixa.incremento, faixa.minimo, faixa.maximo);
    if (nova == faixa.posicao)
        return;
    emit mudando(nova);
    faixa.posicao = nova;
    escreverPosicao();
}

void Setas::usarSeparadores(Separadores s)
{
    separadores = s;
    escreverPosicao();
}

void Setas::escreverPosicao()
{
    companheira->setText(textoPadrao(faixa.posicao, 0, 0, separadores));
}

bool Setas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == companheira && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            passo(tecla == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
