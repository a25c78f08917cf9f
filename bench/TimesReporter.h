#pragma once
// A console reporter that keeps each benchmark's time per iteration by name: of a single run,
// or the median of repeated ones, so that a program can print the ratio of two sides.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kest::bench {

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace kest::bench
