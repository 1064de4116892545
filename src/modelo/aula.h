// What a lesson on the circle asks of an angle beyond its three functions: its turns and first
// determination, its quadrant and the signs there, its symmetric angles and its reduction to the
// first quadrant, and the secant, cosecant and cotangent.
#pragma once

#include "angulo.h"
#include "formatos.h"

#include <QString>

#include <cstdint>
#include <optional>

// The angle's place in its turn, 0 to 359.
int primeiraDeterminacao(std::int32_t angulo);
// The whole turns from the first determination to the angle; negative below 0.
std::int64_t voltasAte(std::int32_t angulo);

// "750° = 30° + 2 voltas", "−30° = 330° − 1 volta", "30° (1ª determinação)"; in radians, at a
// notable angle, "25π/6 = π/6 + 4π", else in degrees. Thousands grouped.
QString textoDasVoltas(std::int32_t angulo, bool emRadianos, Separadores s);

// 1 to 4; 0 on an axis.
int quadrante(std::int32_t angulo);
// "2º quadrante", "sobre o eixo dos senos" at 90 + k·180, "sobre o eixo dos cossenos" at k·180.
QString textoDoQuadrante(std::int32_t angulo);

// Whether each function is positive in quadrant 1 to 4.
struct Sinais
{
    bool seno;
    bool cosseno;
    bool tangente;
};
Sinais sinaisDoQuadrante(int quadrante);

// The angles symmetric to the angle, in the first determination: π − θ across the sine's axis,
// π + θ through the centre, 2π − θ across the cosine's axis.
struct Simetricos
{
    int peloEixoDosSenos;
    int peloCentro;
    int peloEixoDosCossenos;
};
Simetricos simetricosDe(std::int32_t angulo);

// "sen 150° = sen 30°; cos 150° = −cos 30°; tan 150° = −tan 30°", in the same forms as the
// turns' text; in the first quadrant and on the axes it says so instead.
QString textoDaReducao(std::int32_t angulo, bool emRadianos, Separadores s);

// 1/cos, 1/sen and cos/sen of the evaluated angle, each none at its poles: the secant's are the
// tangent's, the cosecant's and the cotangent's lie at k·180.
struct Inversas
{
    std::optional<long double> secante;
    std::optional<long double> cossecante;
    std::optional<long double> cotangente;
};
Inversas inversasDe(std::int32_t angulo, const Avaliacao &valores);

// The readouts beside "Sec:", "Cossec:" and "Cotg:": the design's number form, and
// "indeterminação!" at a pole.
struct LeiturasInversas
{
    QString secante;
    QString cossecante;
    QString cotangente;
};
LeiturasInversas leiturasInversas(const Inversas &inversas, bool arredondadas, Separadores s);

// A value with four decimals, for the back of the room: "0,8660", "-57,2900", "0,0000".
QString textoArredondado(long double x, Separadores s);
// The design's readouts, or with `arredondadas` every value with four decimals.
Leituras leiturasDe(std::int32_t angulo, const Avaliacao &valores, bool arredondadas,
                    Separadores s);
