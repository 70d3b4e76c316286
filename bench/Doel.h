// The targets of a file's benchmarks, stated beside their registrations and carried in the run's
// context ("doel:" + run name), where scripts/bench reads them beside the figures.
//
// A target is one or more clauses separated by ";", each "<figure> <op> <number> <unit>":
//   figure  "tijd" (the wall-clock time per iteration; the median when the run repeats) or the name
//           of one of the run's counters, such as "piek MB";
//   op      "<" (the figure must stay below) or ">" (above);
//   unit    for "tijd": "s", "ms" or "us"; for a counter, the counter's own unit (any word, or none).
// The number may instead be "<factor> x <run>": that factor times the same figure of another run of
// the file, for growth and side-by-side targets ("tijd < 3.2 x BM_Groei/100000").
// A row whose seconds follow the machine's speed rather than the program's is judged by its counter
// "per maatstaf": its time over that of the yardstick of bench/Maatstaf.h measured on both sides of
// it, the factor being its bound in seconds over the yardstick's 0.5 s ("per maatstaf < 6" for 3 s).
// A run kept only for comparison says so with the target "ter vergelijking". Every run needs one
// of these: scripts/bench counts a run without a target, or a target without a run, as missed.
// The run name may carry the suffixes the library adds ("/iterations:3/real_time") or leave them out.
// For example: KWENDEL_DOEL("BM_ImportNaarNieuweBoom/100000", "tijd < 3 s; piek MB < 200 MB").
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
