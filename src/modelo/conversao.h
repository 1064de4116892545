// Whole numbers typed by the user: the angle box and the step box.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Leading blanks, an optional sign, then decimal digits or "$"/"x"/"0x" with up to 8
// significant hex digits read as a 32-bit pattern. Anything else, trailing blanks included,
// gives no value.
std::optional<std::int32_t> textoParaInteiro(QStringView texto);
