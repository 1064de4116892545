#include "atalhos.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// In design pixels, as Qt's Fusion style spaces a layout.
constexpr int espacoDoDesenho = 6;
constexpr int margemDoDesenho = 9;

// Keys or a gesture, and what it does.
struct Linha
{
    QString como;
    QString oQue;
};

// What no action holds: the controls' own keys.
const Linha teclasDosControles[] = {
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Passam ao controle seguinte, ao anterior")},
    {QStringLiteral("Enter, espaço"), QStringLiteral("Pressionam o botão em foco")},
    {QStringLiteral("Enter na caixa do ângulo"), QStringLiteral("Mostrar!")},
    {QStringLiteral("Setas para cima e para baixo"),
     QStringLiteral("Mudam o passo ou o intervalo, na sua caixa")},
    {QStringLiteral("Page Up, Page Down"), QStringLiteral("Mudam-nos dez vezes mais")},
    {QStringLiteral("Tecla Menu"), QStringLiteral("Abre o menu da figura")},
};

const Linha gestos[] = {
    {QStringLiteral("Arrastar o ponto do círculo"), QStringLiteral("Gira o raio")},
    {QStringLiteral("Shift ao arrastar o ponto"),
     QStringLiteral("Grau a grau, também com os ângulos notáveis")},
    {QStringLiteral("Botão direito na figura"), QStringLiteral("Menu da figura")},
    {QStringLiteral("Arrastar num gráfico para baixo e à direita"),
     QStringLiteral("Amplia a área marcada")},
    {QStringLiteral("Arrastar num gráfico noutra direção"), QStringLiteral("Desfaz a ampliação")},
    {QStringLiteral("Arrastar com o botão direito num gráfico"), QStringLiteral("Move o gráfico")},
    {QStringLiteral("Botão direito num gráfico"), QStringLiteral("Menu do gráfico")},
    {QStringLiteral("Roda sobre o passo ou o intervalo"), QStringLiteral("Muda-o")},
};

// As the menus say it, without the mark of a dialog to come or of a mnemonic.
QString textoDaAcao(const QAction *acao)
{
    return acao->text().remove(QChar(0x2026)).remove(QLatin1Char('&'));
}

// In the system's own words ("Ctrl+S", "F11"), every shortcut of the action.
QString teclasDaAcao(const QAction *acao)
{
    QStringList teclas;
    for (const QKeySequence &atalho : acao->shortcuts())
        teclas << atalho.toString(QKeySequence::NativeText);
    return teclas.join(QStringLiteral(", "));
}

QLabel *texto(const QString &conteudo)
{
    auto *rotulo = new QLabel(conteudo);
    rotulo->setTextFormat(Qt::PlainText);
    return rotulo;
}

QLabel *titulo(const QString &conteudo)
{
    QLabel *rotulo = texto(conteudo);
    QFont negrito;
    negrito.setBold(true);
    rotulo->setFont(negrito);
    return rotulo;
}

// A titled table of two columns, under the rows already in `grade` and a gap: the design's
// bitmap font has no bold to set a title apart.
void acrescentarSecao(QGridLayout *grade, const QString &nome, const QList<Linha> &linhas)
{
    if (grade->count() > 0)
        grade->addItem(new QSpacerItem(0, 2 * grade->verticalSpacing()), grade->rowCount(), 0);
    grade->addWidget(titulo(nome), grade->rowCount(), 0, 1, 2);
    for (const Linha &linha : linhas) {
        const int fila = grade->rowCount();
        grade->addWidget(texto(linha.como), fila, 0);
        grade->addWidget(texto(linha.oQue), fila, 1);
    }
}

QList<Linha> atalhosDasAcoes(const QList<QAction *> &acoes)
{
    QList<Linha> linhas;
    for (const QAction *acao : acoes) {
        if (!acao->shortcut().isEmpty())
            linhas.append({teclasDaAcao(acao), textoDaAcao(acao)});
    }
    return linhas;
}

// The options without a shortcut, where a teacher finds them.
QList<Linha> soNosMenus(const QList<QAction *> &acoes)
{
    QList<Linha> linhas;
    for (const QAction *acao : acoes) {
        if (acao->shortcut().isEmpty())
            linhas.append({QStringLiteral("Botão direito"), textoDaAcao(acao)});
    }
    return linhas;
}

QGridLayout *grade(int espaco)
{
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(2 * espaco);
    g->setVerticalSpacing(espaco / 2);
    g->setAlignment(Qt::AlignTop);
    return g;
}

} // namespace

QDialog *criarJanelaDeAtalhos(QWidget *pai, const QList<QAction *> &acoes, const QFont &fonte,
                              double escala, const QString &aviso)
{
    auto *janela = new QDialog(pai);
    janela->setObjectName(QStringLiteral("JanelaDeAtalhos"));
    janela->setWindowTitle(QStringLiteral("Atalhos e gestos"));
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // The window's size, not its width for the design's captions: the main window may narrow
    // its font to fit them.
    QFont semEstreitar = fonte;
    semEstreitar.setStretch(QFont::Unstretched);
    janela->setFont(semEstreitar);
    const int espaco = static_cast<int>(std::lround(espacoDoDesenho * escala));
    auto *teclado = grade(espaco);
    acrescentarSecao(teclado, QStringLiteral("Teclado"), atalhosDasAcoes(acoes));
    acrescentarSecao(teclado, QStringLiteral("Nos controles"),
                     QList<Linha>(std::begin(teclasDosControles), std::end(teclasDosControles)));
    auto *mouse = grade(espaco);
    acrescentarSecao(mouse, QStringLiteral("Mouse"),
                     QList<Linha>(std::begin(gestos), std::end(gestos)));
    if (const QList<Linha> semAtalho = soNosMenus(acoes); !semAtalho.isEmpty())
        acrescentarSecao(mouse, QStringLiteral("Só nos menus"), semAtalho);
    auto *colunas = new QHBoxLayout;
    colunas->setSpacing(3 * espaco);
    colunas->addLayout(teclado);
    colunas->addLayout(mouse);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(botoes, &QDialogButtonBox::rejected, janela, &QDialog::reject);
    auto *tudo = new QVBoxLayout(janela);
    const int margem = static_cast<int>(std::lround(margemDoDesenho * escala));
    tudo->setContentsMargins(margem, margem, margem, margem);
    tudo->setSpacing(espaco);
    tudo->addLayout(colunas);
    if (!aviso.isEmpty()) {
        QLabel *rodape = texto(aviso);
        rodape->setObjectName(QStringLiteral("AvisoDosAtalhos"));
        rodape->setWordWrap(true);
        tudo->addWidget(rodape);
    }
    tudo->addWidget(botoes);
    // Never smaller than all it lists.
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    return janela;
}
