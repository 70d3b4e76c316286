// The process's peak memory so far, for the benchmarks' "piek MB" counter.
#pragma once

#include <sys/resource.h>

inline double piekMB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return double(gebruik.ru_maxrss) / 1024.0;
}
