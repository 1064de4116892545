/*
 * Keeps a set-up in QSettings and reads it back without trusting what the file holds. Each stored
 * value passes through a check that gives nullopt when it is absent, malformed or out of range,
 * and the caller's current value then stands. Reading and writing share the keys below, so a key
 * changed here loses what was saved under it.
 */
#include "preferencias.h"

#include "conversao.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace {

const QString grupoDasOpcoes = QStringLiteral("opcoes/");
const QString chavePasso = QStringLiteral("aula/passo");
const QString chaveIntervalo = QStringLiteral("aula/intervalo");
const QString chaveLargura = QStringLiteral("janela/largura");
const QString chaveAltura = QStringLiteral("janela/altura");
const QString chaveMaximizada = QStringLiteral("janela/maximizada");
const QString chavePastaDasImagens = QStringLiteral("pastas/imagens");
const QString chavePastaDosDados = QStringLiteral("pastas/dados");

// No window side can be longer: X11's and Wayland's sizes are 16-bit.
constexpr int ladoMaximo = 32767;

// Only the user's own file: a system-wide one would come back after --padrao.
class Arquivo : public QSettings
{
public:
    Arquivo() { setFallbacksEnabled(false); }
};

// Qt writes "true" and "false"; QVariant would take any other text but "0" as true.
std::optional<bool> simOuNao(const QVariant &valor)
{
    // A value can come back as a real bool or, from a text file, as a string, so both are taken.
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    const QString texto = valor.toString();
    if (texto == QLatin1String("true"))
        return true;
    if (texto == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> inteiro(const QVariant &valor)
{
    // A key that is not in the file gives an invalid QVariant, which stops here.
    if (!valor.canConvert<QString>())
        return std::nullopt;
    return textoParaInteiro(valor.toString());
}

// A position the arrows reach from where they are: within their limits and whole increments away.
std::optional<int> posicao(const QVariant &valor, const Setas::Faixa &faixa)
{
    const std::optional<int> lido = inteiro(valor);
    // The increment must not be zero. From position 10 in steps of 5, 25 passes (15 % 5 is 0) and
    // 27 does not (17 % 5 is 2); below the position the remainder is negative, hence the test
    // against 0.
    if (!lido || *lido < faixa.minimo || *lido > faixa.maximo ||
        (*lido - faixa.posicao) % faixa.incremento != 0)
        return std::nullopt;
    return lido;
}

int lado(int lido, int minimo, int disponivel)
{
    // The minimum is applied last, so it wins: 1200 read with 1000 available gives 1000, but with
    // 300 available and a minimum of 400 gives 400. An available length of 0 or less sets no upper
    // bound.
    return std::max(minimo, disponivel > 0 ? std::min(lido, disponivel) : lido);
}

// Within the screen's available area, but never below the window's minimum.
std::optional<QSize> tamanho(const QVariant &largura, const QVariant &altura,
                             const Limites &limites)
{
    const std::optional<int> l = inteiro(largura);
    const std::optional<int> a = inteiro(altura);
    // Width and height stand or fall together: one bad side rejects both.
    if (!l || !a || *l < 1 || *a < 1 || *l > ladoMaximo || *a > ladoMaximo)
        return std::nullopt;
    return QSize(lado(*l, limites.minimo.width(), limites.disponivel.width()),
                 lado(*a, limites.minimo.height(), limites.disponivel.height()));
}

// A folder that is there still, by its whole path.
std::optional<QString> pasta(const QVariant &valor)
{
    if (valor.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString caminho = valor.toString();
    // An empty path is not absolute, so a folder saved as "none yet" also ends here.
    if (!QDir::isAbsolutePath(caminho) || !QFileInfo(caminho).isDir())
        return std::nullopt;
    return caminho;
}

} // namespace

Preparo lerPreparo(const Preparo &atual, const Limites &limites)
{
    const Arquivo arquivo;
    Preparo lido = atual;
    // Only options already in `atual` are looked up; others in the file are ignored. The map is a
    // copy, so `atual` keeps its values.
    for (auto opcao = lido.opcoes.begin(); opcao != lido.opcoes.end(); ++opcao)
        *opcao = simOuNao(arquivo.value(grupoDasOpcoes + opcao.key())).value_or(*opcao);
    lido.passo = posicao(arquivo.value(chavePasso), limites.passo).value_or(atual.passo);
    lido.intervalo =
        posicao(arquivo.value(chaveIntervalo), limites.intervalo).value_or(atual.intervalo);
    lido.tamanho = tamanho(arquivo.value(chaveLargura), arquivo.value(chaveAltura), limites)
                       .value_or(atual.tamanho);
    lido.maximizada = simOuNao(arquivo.value(chaveMaximizada)).value_or(atual.maximizada);
    lido.pastaDasImagens =
        pasta(arquivo.value(chavePastaDasImagens)).value_or(atual.pastaDasImagens);
    lido.pastaDosDados = pasta(arquivo.value(chavePastaDosDados)).value_or(atual.pastaDosDados);
    return lido;
}

void gravarPreparo(const Preparo &preparo)
{
    // The values reach the file at the latest when this object is destroyed.
    Arquivo arquivo;
    for (auto opcao = preparo.opcoes.cbegin(); opcao != preparo.opcoes.cend(); ++opcao)
        arquivo.setValue(grupoDasOpcoes + opcao.key(), *opcao);
    arquivo.setValue(chavePasso, preparo.passo);
    arquivo.setValue(chaveIntervalo, preparo.intervalo);
    arquivo.setValue(chaveLargura, preparo.tamanho.width());
    arquivo.setValue(chaveAltura, preparo.tamanho.height());
    arquivo.setValue(chaveMaximizada, preparo.maximizada);
    arquivo.setValue(chavePastaDasImagens, preparo.pastaDasImagens);
    arquivo.setValue(chavePastaDosDados, preparo.pastaDosDados);
}

void esquecerPreparo()
{
    // Removes every key, not just those written above; a later gravarPreparo fills the file again.
    Arquivo arquivo;
    arquivo.clear();
}
