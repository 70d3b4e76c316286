// The targets of a file's benchmarks, stated beside their registrations and carried in the run's
// context ("doel:" + run name), where scripts/bench reads them beside the figures.
//
// A target is one or more clauses separated by ";", each "<figure> <op> <number> <unit>":
//   figure  "tijd" (the wall-clock time per iteration; the median when the run repeats) or the name
//           of one of the run's counters, such as "piek MB";
//   op      "<" (the figure must stay below) or ">" (above);
//   unit    for "tijd": "s", "ms" or "us"; for a counter, the counter's own unit (any word, or none).
// For example: KWENDEL_DOEL("BM_ImportNaarNieuweBoom/100000", "tijd < 4 s; piek MB < 250 MB").
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace nsDoel {
inline bool zet(const std::string &run, const std::string &doel) {
    benchmark::AddCustomContext("doel:" + run, doel);
    return true;
}
} // namespace nsDoel

#define KWENDEL_DOEL_NAAM2(regel) kwendelDoel##regel
#define KWENDEL_DOEL_NAAM(regel) KWENDEL_DOEL_NAAM2(regel)
#define KWENDEL_DOEL(run, doel) [[maybe_unused]] static const bool KWENDEL_DOEL_NAAM(__LINE__) = nsDoel::zet(run, doel)
