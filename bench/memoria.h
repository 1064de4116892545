// Resident memory of this process, as the benchmarks report it.
#pragma once

#include <QFile>

#include <unistd.h>

inline long memoriaResidente()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLong() * sysconf(_SC_PAGESIZE);
}
