// The figures a benchmark prints, with "." whatever the locale: printf("%.1f") would write the
// C library's decimal comma under pt_BR.UTF-8, which is where the program runs.
#pragma once

#include <QString>
#include <QTextStream>

#include <cstdio>

inline QString cifra(double x, int casas)
{
    return QString::number(x, 'f', casas);
}

inline void imprimir(const QString &linha)
{
    QTextStream(stdout) << linha << '\n';
}
