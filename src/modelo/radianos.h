// Angles in radians: typed as a student writes them, and the chart's labels.
#pragma once

#include "formatos.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

std::optional<std::int32_t> radianosParaGraus(QStringView texto, Separadores s);
QString textoDeGraus(double graus, Separadores s);
QString textoDeMeiosPi(std::int64_t meios, Separadores s);
