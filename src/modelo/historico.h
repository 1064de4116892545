// The angles of the points the charts hold, in their order: they run in steps, so they are kept
// as runs of one step each, a few bytes a run however many points it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Historico
{
public:
    // The angles of points primeiro up to the next run's first, from inicio by passo; a run's
    // angles wrap at the ends of the 32-bit range as the angle does.
    struct Corrida
    {
        std::size_t primeiro;
        std::int32_t inicio;
        std::int32_t passo;
    };

    void acrescentar(std::int32_t angulo);
    void limpar();
    std::size_t quantidade() const { return total; }
    bool vazio() const { return total == 0; }
    std::int32_t angulo(std::size_t ponto) const;
    std::int32_t ultimo() const { return angulo(total - 1); }
    std::size_t trechos() const { return lista.size(); }
    const std::vector<Corrida> &corridas() const { return lista; }
    // +1 or -1: the way the last two points of different angles turned, their angles compared
    // as numbers; +1 until they turn.
    int sentido() const { return sentidoDoGiro; }

private:
    std::vector<Corrida> lista;
    std::size_t total = 0;
    int sentidoDoGiro = 1;
};
