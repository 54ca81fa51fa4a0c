// One line per figure that scripts/bench.sh gathers into its summary table at the end: the figure,
// its value, its target (the value must not exceed it) and whether it holds. A negative value is
// a failed measurement.
#pragma once

#include <cstdio>
#include <string>

inline void BenchSummary(const char *figure, double value, double target, const char *format = "%.3f")
{
    char v[32], t[32];
    std::snprintf(v, sizeof v, format, value);
    std::snprintf(t, sizeof t, format, target);
    std::printf("summary\t%s\t%s\t<= %s\t%s\n", figure, v, t, value >= 0 && value <= target ? "holds" : "MISSED");
    std::fflush(stdout);
}
