// The points of a series that are kept but not drawn (the tangent's poles), with the extremes
// of the values between each two of them: a pixel column that holds many poles is then drawn
// without reading its values again.
#pragma once

#include "piramide.h"

#include <cstddef>
#include <utility>
#include <vector>

class Lacunas
{
public:
    // Every point of the series passes here, in order.
    void acrescentar(std::size_t indice, double v, bool lacuna);
    void limpar();

    // The gaps, by their order among the gaps, that lie within primeiro..ultimo: [de, ate).
    std::pair<std::size_t, std::size_t> entre(std::size_t primeiro, std::size_t ultimo) const;
    std::size_t indice(std::size_t lacuna) const { return indices[lacuna]; }
    bool contem(std::size_t indice) const;
    // The extremes of the values between gap lacuna - 1 (or the start) and gap lacuna.
    const Piramide::Faixa &trechoAntes(std::size_t lacuna) const { return trechos[lacuna]; }

private:
    std::vector<std::size_t> indices;
    std::vector<Piramide::Faixa> trechos;
    Piramide::Faixa trechoAtual;
};
