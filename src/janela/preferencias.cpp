/*
 * Carries a Preparo to and from a QSettings file opened by an explicit path. Reading starts from
 * the window's current values and replaces one only when the file's value passes its check.
 * Writing flattens the Preparo into keys and values and sets those that changed. Each public
 * function first asks porQueNaoServe about the path and gives up before opening it if there is a
 * reason; the two that write then call liberarParaGravar, and end in gravado, which forces the
 * write and reports on it.
 */
#include "preferencias.h"

#include "conversao.h"
#include "lugarDoPreparo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace {

// Followed by the action's name, as in "opcoes/acaoRadianos".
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

// Only the user's own file, by its path: a system-wide one would come back after --padrao.
using Valores = QMap<QString, QVariant>;

// The old and the new set-up both pass through here, so gravarPreparo can compare them key by key.
// A field added to Preparo needs its key here and its check in lerPreparo.
Valores valores(const Preparo &p)
{
    Valores v;
    for (auto opcao = p.opcoes.cbegin(); opcao != p.opcoes.cend(); ++opcao)
        v.insert(grupoDasOpcoes + opcao.key(), *opcao);
    v.insert(chavePasso, p.passo);
    v.insert(chaveIntervalo, p.intervalo);
    v.insert(chaveLargura, p.tamanho.width());
    v.insert(chaveAltura, p.tamanho.height());
    v.insert(chaveMaximizada, p.maximizada);
    v.insert(chavePastaDasImagens, p.pastaDasImagens);
    v.insert(chavePastaDosDados, p.pastaDosDados);
    return v;
}

// Written now, to say whether it could be: a FormatError read before hides a later one.
QString gravado(QSettings &arquivo)
{
    // Without it QSettings would write later, at the latest in its destructor, and the status read
    // below would say nothing of that write.
    arquivo.sync();
    return arquivo.status() == QSettings::AccessError ? porQueNaoGravou(arquivo.fileName())
                                                      : QString();
}

// Qt writes "true" and "false"; QVariant would take any other text but "0" as true.
std::optional<bool> simOuNao(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    const QString texto = valor.toString();
    if (texto == QLatin1String("true"))
        return true;
    if (texto == QLatin1String("false"))
        return false;
    // A missing key lands here too, as its text is empty, and the caller's value_or keeps the
    // current value.
    return std::nullopt;
}

// Reads by way of the text, so a stored number and its written form go through the same
// textoParaInteiro.
std::optional<int> inteiro(const QVariant &valor)
{
    if (!valor.canConvert<QString>())
        return std::nullopt;
    return textoParaInteiro(valor.toString());
}

// A position the arrows reach from where they are: within their limits and whole increments away.
std::optional<int> posicao(const QVariant &valor, const Setas::Faixa &faixa)
{
    const std::optional<int> lido = inteiro(valor);
    // The remainder counts from the arrows' present position, not from zero. With position 10,
    // increment 5 and limits 0 to 100, 25 is taken (15 % 5 is 0) and 27 refused (17 % 5 is 2); 5
    // is taken too, since a negative difference also leaves 0. The increment must not be zero.
    if (!lido || *lido < faixa.minimo || *lido > faixa.maximo ||
        (*lido - faixa.posicao) % faixa.incremento != 0)
        return std::nullopt;
    return lido;
}

// An available side of zero or less sets no upper bound. The minimum is applied last, so it wins
// on a small screen: with 1500 read and a minimum of 700, 1366 available gives 1366, 600 gives
// 700, and 0 leaves 1500.
int lado(int lido, int minimo, int disponivel)
{
    return std::max(minimo, disponivel > 0 ? std::min(lido, disponivel) : lido);
}

// Within the screen's available area, but never below the window's minimum.
std::optional<QSize> tamanho(const QVariant &largura, const QVariant &altura,
                             const Limites &limites)
{
    const std::optional<int> l = inteiro(largura);
    const std::optional<int> a = inteiro(altura);
    // Both sides or neither: one bad side drops the pair, so a stored width never meets another
    // height. Sides out of range are refused, not clipped, and so is the -1 by -1 that a default
    // QSize would have written.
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
    // A relative path would be looked up from wherever the program was started, so it is refused
    // before the disk is asked.
    if (!QDir::isAbsolutePath(caminho) || !QFileInfo(caminho).isDir())
        return std::nullopt;
    return caminho;
}

} // namespace

// Each value is judged alone, so one bad entry does not cost the others.
Preparo lerPreparo(const Preparo &atual, const Limites &limites)
{
    const QString caminho = caminhoDoPreparo();
    if (!porQueNaoServe(caminho).isEmpty())
        return atual;
    const QSettings arquivo(caminho, QSettings::NativeFormat);
    Preparo lido = atual;
    // The names come from `atual`: an option in the file that the window does not have is ignored,
    // and one the file lacks keeps its current state.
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

QString gravarPreparo(const Preparo &preparo, const std::optional<Preparo> &antes)
{
    const QString caminho = caminhoDoPreparo();
    // Returns before anything at that path is touched.
    if (QString motivo = porQueNaoServe(caminho); !motivo.isEmpty())
        return motivo;
    liberarParaGravar(caminho);
    QSettings arquivo(caminho, QSettings::NativeFormat);
    const Valores agora = valores(preparo);
    const Valores eram = antes ? valores(*antes) : Valores();
    for (auto valor = agora.cbegin(); valor != agora.cend(); ++valor) {
        // If only the step went from 10 to 15, only "aula/passo" is set, and another window's
        // newer width is not overwritten with this one's old value.
        if (!antes || eram.value(valor.key()) != *valor)
            arquivo.setValue(valor.key(), *valor);
    }
    return gravado(arquivo);
}

QString esquecerPreparo()
{
    const QString caminho = caminhoDoPreparo();
    if (QString motivo = porQueNaoServe(caminho); !motivo.isEmpty())
        return motivo;
    liberarParaGravar(caminho);
    QSettings arquivo(caminho, QSettings::NativeFormat);
    // Also drops keys that valores() does not write. The file itself changes at the sync in
    // gravado().
    arquivo.clear();
    return gravado(arquivo);
}
