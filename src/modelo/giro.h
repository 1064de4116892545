// Where a hand takes the point: the angle a drag or a key turns it to, and the degrees shown on
// the way, so that the charts trace it. Past either end of the 32-bit range the angle wraps, as
// the step does.
#pragma once

#include <cstdint>

// Towards the whole degree `direcao` (-179 to 180) from `base`, the shorter way round; with the
// notable angles, the notable angle nearest to that.
std::int32_t alvoDoArrasto(std::int32_t base, int direcao, bool notaveis);

// `graus` from `base`; with the notable angles, to the notable angle at or past the last of them.
std::int32_t alvoDoGiro(std::int32_t base, int graus, bool notaveis);

// The angle shown after `de` on the short way to `alvo`: the next degree, or the next notable
// angle.
std::int32_t seguinteNoCaminho(std::int32_t de, std::int32_t alvo, bool notaveis);
