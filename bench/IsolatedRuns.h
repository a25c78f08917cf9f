#pragma once
// Runs benchmarks each in a process of its own, taking turns round by round, and keeps the
// median of each: a side that allocates much changes how fast the allocator serves the next
// one in the same process, so neither runs in the memory the other left behind.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kest::bench {

// Keeps the time per iteration of the one benchmark a process runs, printing nothing.
class LastTime : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                time = run.GetAdjustedRealTime();
        }
    }
    double time = 0.0;
};

// Runs `work` in a child process and waits for it; whether it ran to its end. What the child
// allocates never reaches the memory later children start from.
template <class Work>
bool InChild(Work work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The benchmark of that exact name run in a child process; 0 when it failed.
inline double TimeInChild(const std::string& name) {
    int channel[2];
    if (pipe(channel) != 0) return 0.0;
    InChild([&] {
        close(channel[0]);
        LastTime reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
        if (write(channel[1], &reporter.time, sizeof reporter.time) !=
            static_cast<ssize_t>(sizeof reporter.time))
            _exit(1);
    });
    close(channel[1]);
    double time = 0.0;
    if (read(channel[0], &time, sizeof time) != static_cast<ssize_t>(sizeof time)) time = 0.0;
    close(channel[0]);
    return time;
}

// Medians by name over `rounds` rounds, each running every benchmark once in turn; prints
// every round's times.
inline std::map<std::string, double> RunIsolated(const std::vector<std::string>& names, int rounds,
                                                 const char* unit) {
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& name : names) times[name].push_back(TimeInChild(name));
    }
    std::map<std::string, double> medians;
    std::printf("%-24s %12s   %s\n", "each in its own process", "median", "rounds");
    for (const std::string& name : names) {
        std::vector<double>& runs = times[name];
        std::printf("%-24s", name.c_str());
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        medians[name] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
        std::printf(" %9.3f %s  ", medians[name], unit);
        for (const double time : runs) std::printf(" %.3f", time);
        std::printf("\n");
    }
    return medians;
}

}  // namespace kest::bench
