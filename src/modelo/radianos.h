// Angles in radians: what a student types as one, and the texts of a chart's angle axis.
#pragma once

#include "formatos.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Leading blanks, an optional sign ("-", "+" or "−"), then "π" or "pi" with an optional
// coefficient before it ("3,5π", "2 pi") or a plain number of radians ("0,5236"), either
// optionally divided by a number ("-3π/4", "π / 6", "1/2"). Numbers take the decimal separator
// only, no thousands; blanks may stand at both ends. Gives the nearest whole degree, halves away
// from zero; anything else, a zero denominator or a result beyond 32 bits included, gives no
// value.
std::optional<std::int32_t> radianosParaGraus(QStringView texto, Separadores s);

// "90°", "-90°", "1.080°": whole degrees with grouped thousands.
QString textoDeGraus(double graus, Separadores s);
// meios · π/2 as "0", "π/2", "π", "3π/2", "2π", "−π/2" (a typographic minus), "2.000π".
QString textoDeMeiosPi(std::int64_t meios, Separadores s);
