/*
 * Feeds the three charts one point at a time and hands each setting to all of them. A tick enters
 * through acrescentar, which adds its angle once to the shared history and one value to each
 * chart; ponto relies on that to read the same index from all four. The plain descriptions are
 * kept here, as descreverCursores builds longer ones from them and usarAngulo puts them back.
 */
#include "graficos.h"

#include "angulo.h"
#include "cores.h"
#include "grafico.h"
#include "serie.h"

// The charts need their descriptions before this is made: they are read here, in the order cosine,
// sine, tangent that the indexes of descricoes follow.
Graficos::Graficos(Tres graficos, Historico &historico, QObject *pai)
    : QObject(pai), graficos(graficos), descricoes{graficos.cosseno->accessibleDescription(),
                                                   graficos.seno->accessibleDescription(),
                                                   graficos.tangente->accessibleDescription()},
      historico(historico)
{
    setObjectName(QStringLiteral("Graficos"));
}

Graficos::Ponto Graficos::ponto(std::size_t i) const
{
    return {.angulo = historico.angulo(i),
            .cosseno = graficos.cosseno->serie()->valor(i),
            .seno = graficos.seno->serie()->valor(i),
            .tangente = graficos.tangente->serie()->valor(i)};
}

void Graficos::acrescentar(std::int32_t angulo, const Avaliacao &valores)
{
    // A pole the step passes over breaks the tangent's line as one it lands on does.
    const bool poloPassado = !historico.vazio() && poloEntre(historico.ultimo(), angulo);
    // After the pole test, which needs ultimo() to be the previous angle still.
    historico.acrescentar(angulo);
    graficos.cosseno->acrescentar(static_cast<double>(valores.cosseno));
    graficos.seno->acrescentar(static_cast<double>(valores.seno));
    // At a pole the value is kept, but the line breaks there.
    const Juncao juncao = !valores.tangenteDefinida ? Juncao::Lacuna
                          : poloPassado             ? Juncao::CortadoDoAnterior
                                                    : Juncao::Ligado;
    // Landing on a pole goes before having passed one: an undefined tangent gives Lacuna even
    // where poloPassado holds. With an empty history poloPassado is false, so the first point is
    // never CortadoDoAnterior.
    graficos.tangente->acrescentar(static_cast<double>(valores.tangente), juncao);
}

void Graficos::limpar()
{
    historico.limpar();
    for (Grafico *grafico : {graficos.cosseno, graficos.seno, graficos.tangente})
        grafico->limpar();
}

void Graficos::acompanhar(std::size_t pontos)
{
    for (Grafico *grafico : {graficos.cosseno, graficos.seno, graficos.tangente})
        grafico->acompanhar(pontos);
}

// Off, the descriptions are the design's again: a tick then changes none.
void Graficos::usarAngulo(bool ligado)
{
    contraOAngulo = ligado;
    for (Grafico *grafico : {graficos.cosseno, graficos.seno, graficos.tangente})
        grafico->usarAngulo(ligado);
    // Turned on, no description is written here: the charts keep theirs until the next
    // descreverCursores.
    if (!ligado) {
        graficos.cosseno->setAccessibleDescription(descricoes[0]);
        graficos.seno->setAccessibleDescription(descricoes[1]);
        graficos.tangente->setAccessibleDescription(descricoes[2]);
    }
}

void Graficos::usarDescricoes(const QString &cosseno, const QString &seno, const QString &tangente)
{
    descricoes[0] = cosseno;
    descricoes[1] = seno;
    descricoes[2] = tangente;
    // Against the angle the new words wait for the next descreverCursores, or for
    // usarAngulo(false).
    if (!contraOAngulo) {
        graficos.cosseno->setAccessibleDescription(cosseno);
        graficos.seno->setAccessibleDescription(seno);
        graficos.tangente->setAccessibleDescription(tangente);
    }
}

void Graficos::usarCores(const Cores &cores, bool nomes) const
{
    graficos.cosseno->usarCor(QColor(cores.cosseno));
    graficos.seno->usarCor(QColor(cores.seno));
    graficos.tangente->usarCor(QColor(cores.tangente));
    graficos.cosseno->usarNome(nomes ? QStringLiteral("cos θ") : QString());
    graficos.seno->usarNome(nomes ? QStringLiteral("sen θ") : QString());
    graficos.tangente->usarNome(nomes ? QStringLiteral("tan θ") : QString());
}

void Graficos::usarRadianos(bool ligados)
{
    for (Grafico *grafico : {graficos.cosseno, graficos.seno, graficos.tangente})
        grafico->usarRadianos(ligados);
}

void Graficos::descreverCursores(const std::optional<QString> &angulo)
{
    if (!contraOAngulo)
        return;
    Grafico *const ordem[] = {graficos.cosseno, graficos.seno, graficos.tangente};
    for (int i = 0; i < 3; ++i) {
        // Built anew from the kept description, so that the words of earlier cursors do not pile
        // up.
        QString descricao = descricoes[i] + QStringLiteral(", em função do ângulo");
        if (angulo)
            descricao += QStringLiteral("; cursor em ") + *angulo;
        if (ordem[i]->accessibleDescription() != descricao)
            ordem[i]->setAccessibleDescription(descricao);
    }
}
