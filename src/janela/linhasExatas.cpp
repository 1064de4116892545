/*
 * Pairs each exact value's short line with a fuller name for a screen reader.
 */
#include "linhasExatas.h"

#include "notaveis.h"

// An undefined tangent gets no equals sign, so its text reads straight on from “tan θ”.
std::array<LinhaExata, 4> linhasExatas(const ValoresExatos &valores)
{
    return {{
        {QStringLiteral("θ = ") + valores.angulo,
         QStringLiteral("Ângulo exato: ") + valores.angulo},
        {QStringLiteral("cos θ = ") + valores.cosseno,
         QStringLiteral("Cosseno exato: ") + valores.cosseno},
        {QStringLiteral("sen θ = ") + valores.seno, QStringLiteral("Seno exato: ") + valores.seno},
        {(valores.tangenteDefinida ? QStringLiteral("tan θ = ") : QStringLiteral("tan θ ")) +
             valores.tangente,
         QStringLiteral("Tangente exata: ") + valores.tangente},
    }};
}
