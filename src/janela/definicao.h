// The main window's definition: every control in creation order, which is stacking order.
#pragma once

#include "controles.h"

#include <QSize>

#include <span>

inline constexpr QSize tamanhoDoDesenho(792, 551);
// With large text: the readouts in rows of their own under the design.
inline constexpr double ampliacaoDoTextoGrande = 1.5;
inline constexpr QSize tamanhoComTextoGrande(792, 551 + 100);

std::span<const Controles::Definicao> controlesDaJanela();
// The controls' places for text 1.5 times the design's: the buttons, the steps and the angle's
// panel under the figure, the readouts under the whole design, each as wide as its text needs.
std::span<const Controles::Lugar> lugaresComTextoGrande();
