#pragma once
// The peer comparison every benchmark ends with: each benchmark's time (and counters) kept
// by name while Google Benchmark reports as usual, then one table of ours against the peer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace kest::bench {

// Keeps each benchmark's time per iteration and its counters by name: of a single run, or
// the median of repeated ones.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.str();
            m_times[name] = run.GetAdjustedRealTime();
            m_cpuTimes[name] = run.GetAdjustedCPUTime();
            for (const auto& [counter, value] : run.counters) m_counters[name][counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // 0 when no such benchmark ran.
    double Time(const std::string& name) const {
        const auto found = m_times.find(name);
        return found != m_times.end() ? found->second : 0.0;
    }
    // The processor time of the same, which other work on the machine moves less.
    double CpuTime(const std::string& name) const {
        const auto found = m_cpuTimes.find(name);
        return found != m_cpuTimes.end() ? found->second : 0.0;
    }
    double Counter(const std::string& name, const std::string& counter) const {
        const auto found = m_counters.find(name);
        if (found == m_counters.end()) return 0.0;
        const auto value = found->second.find(counter);
        return value != found->second.end() ? value->second.value : 0.0;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_cpuTimes;
    std::map<std::string, std::map<std::string, benchmark::Counter>> m_counters;
};

// Initialises Google Benchmark and runs what the command line asks for; false on an
// argument it does not know.
inline bool RunBenchmarks(int& argc, char** argv, TimesReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

struct RatioRow {
    std::string what;
    double ours = 0.0;
    double peer = 0.0;
    // What the other side is when it is not a peer doing the same work, e.g. "lower bound:
    // bare parse"; empty for a peer.
    std::string note = {};
};

// Every row printed is also added, tab-separated, to the file $KEST_BENCH_RATIOS names, if
// any: scripts/bench ends with one table of all benchmarks' rows.
inline void KeepRow(const std::string& what, double ours, double peer, const std::string& unit,
                    const char* peerName, const std::string& ratio, const std::string& note) {
    const char* path = std::getenv("KEST_BENCH_RATIOS");
    if (path == nullptr || *path == 0) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\t%.3f\t%.3f\t%s\t%s\t%s\t%s\n", what.c_str(), ours, peer,
                     unit.c_str(), peerName, ratio.c_str(), note.c_str());
        std::fclose(file);
    }
}

// One table: what, our time, the peer's, ours / peer (below 1: ours is faster) and, where the
// other side is no peer, what it is. Rows where a side did not run are left out.
inline void PrintRatios(const char* title, const char* unit, const char* peerName,
                        const std::vector<RatioRow>& rows) {
    std::printf("\n%s\n%-36s %14s %14s %10s\n", title, "", (std::string("ours ") + unit).c_str(),
                (std::string(peerName) + " " + unit).c_str(), "ours/peer");
    for (const RatioRow& row : rows) {
        if (row.ours <= 0.0 || row.peer <= 0.0) continue;
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.3g", row.ours / row.peer);
        std::printf("%-36s %14.3f %14.3f %10s  %s\n", row.what.c_str(), row.ours, row.peer, ratio,
                    row.note.c_str());
        KeepRow(row.what, row.ours, row.peer, unit, peerName, ratio, row.note);
    }
}

// How the times grow from one size to a larger one: the exponent k of time ~ size^k, for
// ours and the peer, from two rows of a table.
inline void PrintGrowth(const char* what, const char* peerName, double fromSize, double toSize,
                        const RatioRow& from, const RatioRow& to) {
    if (from.ours <= 0.0 || from.peer <= 0.0 || to.ours <= 0.0 || to.peer <= 0.0) return;
    const double sizes = std::log(toSize / fromSize);
    const double ours = std::log(to.ours / from.ours) / sizes;
    const double peer = std::log(to.peer / from.peer) / sizes;
    std::printf("%-36s %14.2f %14.2f\n", what, ours, peer);
    KeepRow(what, ours, peer, "exponent", peerName, "-", "");
}

// A comparison at growing sizes: the benchmarks `ours` and `peer` each run at every size as
// "<name>/<size>", the peer's name perhaps followed by more of Google Benchmark's suffix.
struct BySize {
    const char* title;
    const char* peerName;
    // A row reads "<rowName>, <size> <sizeName>".
    const char* rowName;
    const char* sizeName;
    std::string ours;
    std::string peer;
    std::string peerSuffix = {};
    std::string note = {};
    std::string oursSuffix = {};
};

// One table of the times in ms, a row a size, then the growth from each size to the next.
inline void PrintBySize(const TimesReporter& times, const BySize& table,
                        std::span<const int> sizes) {
    std::vector<RatioRow> rows;
    for (const int size : sizes) {
        const std::string at = "/" + std::to_string(size);
        rows.push_back(
            {std::string(table.rowName) + ", " + std::to_string(size) + " " + table.sizeName,
             times.Time(table.ours + at + table.oursSuffix),
             times.Time(table.peer + at + table.peerSuffix), table.note});
    }
    PrintRatios(table.title, "ms", table.peerName, rows);
    std::printf("\ngrowth exponent (time ~ %s^k)\n", table.sizeName);
    for (std::size_t at = 1; at < rows.size(); ++at) {
        const std::string what = std::to_string(sizes[at - 1]) + " to " +
                                 std::to_string(sizes[at]) + " " + table.sizeName;
        PrintGrowth(what.c_str(), table.peerName, sizes[at - 1], sizes[at], rows[at - 1], rows[at]);
    }
}

// Registers a benchmark at each of the sizes RunBySize prints, timed in milliseconds:
// BENCHMARK(Run)->Apply(AtSizes<kSizes>).
template <const auto& Sizes>
void AtSizes(benchmark::internal::Benchmark* registered) {
    for (const int size : Sizes) registered->Arg(size);
    registered->Unit(benchmark::kMillisecond);
}

// Whether both sides do the same work at each of the sizes, asked before anything is timed;
// the first size where they differ is said on the error stream, before `difference`.
template <class Same>
bool SameAt(std::initializer_list<int> sizes, Same same, const char* difference) {
    for (const int size : sizes)
        if (!same(size)) {
            std::fprintf(stderr, "%d %s\n", size, difference);
            return false;
        }
    return true;
}

// The main of such a benchmark, a table for each comparison: nothing is timed unless
// `sameResults()` holds, for times of different work mean nothing.
template <class SameResults>
int RunBySize(int argc, char** argv, SameResults sameResults, std::initializer_list<BySize> tables,
              std::span<const int> sizes) {
    if (!sameResults()) return 1;
    TimesReporter collector;
    if (!RunBenchmarks(argc, argv, collector)) return 1;
    for (const BySize& table : tables) PrintBySize(collector, table, sizes);
    benchmark::Shutdown();
    return 0;
}

template <class SameResults>
int RunBySize(int argc, char** argv, SameResults sameResults, const BySize& table,
              std::span<const int> sizes) {
    return RunBySize(argc, argv, sameResults, {table}, sizes);
}

}  // namespace kest::bench
