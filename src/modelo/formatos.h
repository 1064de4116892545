// Number texts as the readouts, the step boxes and the chart labels show them.
#pragma once

#include <QLocale>
#include <QString>

// The decimal and thousands separators a text is written with.
struct Separadores
{
    QChar decimal{'.'};
    QChar milhar{','};
};

// The locale's separators, or "." and "," where one is not a single character.
Separadores separadoresDe(const QLocale &local);

// The digits of a whole number with the thousands separator between groups of three.
QString agruparMilhares(const QString &inteiros, QChar milhar);

// General format with 15 significant digits: fixed for 0.0001 <= |x| < 1e15, else "1,5E-17".
// Not-a-number and the infinities, which no evaluation gives, read "NAN", "INF" and "-INF".
QString textoValor(long double x, Separadores s);

// Grouped thousands, at least casasMinimas and at most casasMaximas decimals, halves away from
// zero: (2, 2) is "#,##0.00", (0, 3) is "#,##0.###", (0, 0) is "#,##0".
QString textoPadrao(double x, int casasMinimas, int casasMaximas, Separadores s);
