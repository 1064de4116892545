// The three charts with the one history of their points' angles: the plot stage of a tick, and
// what a lesson asks of the three at once.
#pragma once

#include "historico.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

struct Avaliacao;
struct Cores;
class Grafico;

class Graficos : public QObject
{
    Q_OBJECT

public:
    struct Tres
    {
        Grafico *cosseno;
        Grafico *seno;
        Grafico *tangente;
    };
    // One point of the three, as the charts hold it.
    struct Ponto
    {
        std::int32_t angulo;
        double cosseno;
        double seno;
        double tangente;
    };

    // The charts read `historico`, which this keeps.
    Graficos(Tres graficos, Historico &historico, QObject *pai);

    const Tres &todos() const { return graficos; }
    std::size_t quantidade() const { return historico.quantidade(); }
    Ponto ponto(std::size_t i) const;

    // One point of each function at `angulo`.
    void acrescentar(std::int32_t angulo, const Avaliacao &valores);
    void limpar();
    // The bottom axes follow the last `pontos` points; 0: they span them all.
    void acompanhar(std::size_t pontos);
    void usarAngulo(bool ligado);
    void usarRadianos(bool ligados);
    // Each function's colour, and with `nomes` each chart's title naming it.
    void usarCores(const Cores &cores, bool nomes) const;
    // What each chart is, which against the angle the cursor's words are added to.
    void usarDescricoes(const QString &cosseno, const QString &seno, const QString &tangente);
    // Against the angle a screen reader hears where the cursor stands, as `angulo` says it; none
    // where nothing is shown.
    void descreverCursores(const std::optional<QString> &angulo);

private:
    Tres graficos;
    // Each chart's description in the design.
    QString descricoes[3];
    Historico &historico;
    bool contraOAngulo = false;
};
