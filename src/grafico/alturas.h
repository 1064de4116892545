// The rows one pixel column covers: the vertical runs of its points, clamped to just beyond the
// visible rows (which leaves the pixels drawn unchanged) and merged where they overlap.
#pragma once

#include <utility>
#include <vector>

class Alturas
{
public:
    using Trecho = std::pair<double, double>;

    Alturas(double topo, double base) : topo(topo), base(base) {}

    // Kept from column to column, so that drawing allocates nothing per column.
    void limpar()
    {
        cheia = false;
        trechos.clear();
    }
    void incluir(double de, double ate);
    // A column covered from top to bottom takes nothing more.
    bool completa() const { return cheia; }
    // The runs, in order from the top, none touching another.
    const std::vector<Trecho> &unidos();

private:
    double topo;
    double base;
    bool cheia = false;
    std::vector<Trecho> trechos;
};
