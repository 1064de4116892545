// The angles of the points the charts hold, in their order: they run in steps, so they are kept
// as runs of one step each, a few bytes a run however many points it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Historico
{
public:
    void acrescentar(std::int32_t angulo);
    void limpar();
    std::size_t quantidade() const { return total; }
    bool vazio() const { return total == 0; }
    std::int32_t angulo(std::size_t ponto) const;
    std::int32_t ultimo() const { return angulo(total - 1); }
    std::size_t trechos() const { return corridas.size(); }

private:
    // The angles of points primeiro up to the next run's first, from inicio by passo.
    struct Corrida
    {
        std::size_t primeiro;
        std::int32_t inicio;
        std::int32_t passo;
    };
    std::vector<Corrida> corridas;
    std::size_t total = 0;
};
