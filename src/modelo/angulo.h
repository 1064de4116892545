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
// `a` - `b` as the step adds: a short way across the ends of the 32-bit range is short too.
std::int32_t diferencaDePasso(std::int32_t a, std::int32_t b);

QString textoAngulo(std::int32_t angulo, double radianos, Separadores s);
QString textoTangente(bool definida, long double tangente, Separadores s);
Leituras leiturasDe(std::int32_t angulo, const Avaliacao &valores, Separadores s);
