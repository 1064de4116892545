#include "radianos.h"

std::optional<std::int32_t> radianosParaGraus(QStringView, Separadores)
{
    return std::nullopt;
}

QString textoDeGraus(double graus, Separadores s)
{
    return textoPadrao(graus, 0, 0, s) + QChar(0x00B0);
}

QString textoDeMeiosPi(std::int64_t meios, Separadores s)
{
    if (meios == 0)
        return QStringLiteral("0");
    const QString sinal = meios < 0 ? QStringLiteral("\u2212") : QString();
    const std::int64_t m = meios < 0 ? -meios : meios;
    const QString pi = QStringLiteral("\u03C0");
    if (m % 2 == 0)
        return sinal + (m == 2 ? QString() : textoPadrao(static_cast<double>(m / 2), 0, 0, s)) + pi;
    return sinal + (m == 1 ? QString() : textoPadrao(static_cast<double>(m), 0, 0, s)) + pi +
           QStringLiteral("/2");
}
