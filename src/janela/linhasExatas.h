// The exact values of a notable angle as the window writes them, wherever it writes them: the
// figure's corner, or with large text the strip under the design.
#pragma once

#include <QString>

#include <array>

struct ValoresExatos;

struct LinhaExata
{
    QString texto;
    QString nomeAcessivel;
};

// The angle, the cosine, the sine and the tangent: "θ = π/6", "cos θ = √3/2"…
std::array<LinhaExata, 4> linhasExatas(const ValoresExatos &valores);
