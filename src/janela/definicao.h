// The main window's definition: every control in creation order, which is stacking order.
#pragma once

#include "controles.h"

#include <QSize>

#include <span>

inline constexpr QSize tamanhoDoDesenho(792, 551);

std::span<const Controles::Definicao> controlesDaJanela();
