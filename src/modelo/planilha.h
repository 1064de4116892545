// The charts' points as CSV text that a spreadsheet of the locale reads: one row per point.
#pragma once

#include "formatos.h"

#include <QString>

#include <cstddef>
#include <cstdint>

struct PontoDaPlanilha
{
    std::size_t ponto;
    std::int32_t angulo;
    double cosseno;
    double seno;
    double tangente;
};

// ';' where the decimal separator is a comma, else ','.
QChar separadorDeCampos(Separadores s);
QString cabecalhoDaPlanilha(Separadores s);
// The shortest text that reads back as the same double, with the decimal separator given and
// no thousands separator.
QString textoExato(double v, Separadores s);
// Ends with a line break; the tangent's cell is empty at a pole.
QString linhaDaPlanilha(const PontoDaPlanilha &p, Separadores s);

// How many points two turns take at a step: 720 at a step of 0.
std::size_t pontosEmDuasVoltas(std::int32_t passo);
