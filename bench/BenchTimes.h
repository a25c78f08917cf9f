#pragma once
// A console reporter that also keeps each benchmark's time per iteration by its full
// name (with its arguments, "Load/5000"): of a single run, or the median of repeated ones.
// The programs print their peer ratios from it after the runs.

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
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace kest::bench
