// The notable angles, the multiples of 30 and of 45 degrees, and their exact values as a class
// writes them: the angle as a multiple of π, the cosine, sine and tangent with roots.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct ValoresExatos
{
    QString angulo;
    QString cosseno;
    QString seno;
    QString tangente; // "não definida" at the poles
    bool tangenteDefinida;
    QString secante; // each "não definida" at its poles
    QString cossecante;
    QString cotangente;
};

bool notavel(std::int32_t angulo);

// The first notable angle past `angulo` in `sentido` (+1 or -1); past either end of the 32-bit
// range it wraps, as the step does.
std::int32_t notavelSeguinte(std::int32_t angulo, int sentido);

// The notable angle nearest to `angulo`, the nearer to it of the two around it.
std::int32_t notavelMaisProximo(std::int32_t angulo);

// "π/6", "3π/4", "−π/4"; past a turn, the whole turns first: "2π + π/6", "−2π − π/2".
QString emPi(std::int32_t angulo);

// Any whole number of degrees as a fraction of π in lowest terms: "25π/6", "−π/6", "2π", "0".
QString fracaoDePi(std::int64_t graus);

// None where the angle is not notable.
std::optional<ValoresExatos> valoresExatos(std::int32_t angulo);
