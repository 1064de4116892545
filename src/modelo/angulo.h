// The current angle turned into radians, its three functions and the four readout texts.
#pragma once

#include "formatos.h"

#include <QString>

#include <cstdint>

struct Avaliacao
{
    double radianos;
    long double cosseno;
    long double seno;
    long double tangente;
    bool tangenteDefinida;
};

// The four texts beside "Angulo:", "Cos:", "Sen:" and "Tan:".
struct Leituras
{
    QString angulo;
    QString cosseno;
    QString seno;
    QString tangente;
};

Avaliacao avaliar(std::int32_t angulo);

// Poles lie at 90 + k * 180 whole degrees.
bool tangenteDefinida(std::int32_t angulo);
// Whether a pole lies strictly between the two angles, taken in either order.
bool poloEntre(std::int32_t a, std::int32_t b);

// The step is added as 32-bit two's complement: past the top the angle wraps to the bottom.
std::int32_t somarPasso(std::int32_t angulo, std::int32_t passo);
// The same wrapping addition, `vezes` steps at once.
std::int32_t somarPassos(std::int32_t angulo, std::int32_t passo, std::uint32_t vezes);
// The step that leads from `de` to `para`, as that addition takes it.
std::int32_t passoEntre(std::int32_t de, std::int32_t para);

QString textoAngulo(std::int32_t angulo, double radianos, Separadores s);
QString textoTangente(bool definida, long double tangente, Separadores s);
Leituras leiturasDe(std::int32_t angulo, const Avaliacao &valores, Separadores s);
