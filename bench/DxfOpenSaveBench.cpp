// Opening and saving a drawing of 10^4 and of 10^5 entities (lines, polylines with bulges,
// texts and inserts with attributes on ten layers, written by ezdxf) against ezdxf's readfile
// and saveas of the same file. First the host program's saved file and the peer's are read
// by ezdxf and compared entity by entity; then prints both times, the ratio, the same for the
// whole processes (the host program opening and saving it, the median of five runs; the peer's from
// its start to its end), how the times grow with the size, the sizes of the saved files and the
// peak memory of the host program and of the peer.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/testing/FileBytes.h"

extern char** environ;

namespace {

constexpr int kSizes[] = {10000, 100000};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "kest-bench-dxf";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

struct Child {
    int exitCode = -1;
    long peakKilobytes = 0;
    double milliseconds = 0.0;  // from its start to its end
    std::string output;
};

// Runs a program to its end; its standard output goes through a file in the folder.
Child Run(const std::vector<std::string>& arguments) {
    const std::string outFile = (Folder() / "child.out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            child.exitCode = WEXITSTATUS(status);
            child.peakKilobytes = usage.ru_maxrss;
            child.milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    child.output = kest::testing::ReadBytes(outFile);
    return child;
}

// The drawing of `entities` entities, made once.
std::string Source(int entities) {
    const std::string file = (Folder() / ("source" + std::to_string(entities) + ".dxf")).string();
    if (!std::filesystem::exists(file))
        Run({"/usr/bin/python3", KEST_PEER, "make", file, std::to_string(entities)});
    return file;
}

// The peer's time ends with its save and leaves freeing the document to the end of its
// process; ours ends there too, and the database is freed outside the time.
void OpenSave(benchmark::State& state) {
    const std::wstring in = platform::Utf8ToWide(Source(static_cast<int>(state.range(0))));
    const std::wstring out = platform::Utf8ToWide((Folder() / "ours.dxf").string());
    for (auto _ : state) {
        auto database = std::make_unique<AcDbDatabase>(false);
        if (database->readDwgFile(in.c_str()) != Acad::eOk ||
            database->saveAs(out.c_str()) != Acad::eOk)
            state.SkipWithError("the drawing did not open and save");
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}

void EzdxfOpenSave(benchmark::State& state) {
    const std::string out = (Folder() / "peer.dxf").string();
    for (auto _ : state) {
        const Child peer = Run({"/usr/bin/python3", KEST_PEER, "opensave",
                                Source(static_cast<int>(state.range(0))), out});
        double seconds = 0.0;
        long peak = 0;
        if (peer.exitCode != 0 ||
            std::sscanf(peer.output.c_str(), "%lf %ld", &seconds, &peak) != 2) {
            state.SkipWithError("ezdxf did not open and save the drawing");
            break;
        }
        state.SetIterationTime(seconds);
        state.counters["peak_MB"] = peak / 1024.0;
        state.counters["process_ms"] = peer.milliseconds;
    }
}

// The peer runs first, and the host's peak is measured before our side runs: a child spawned
// later would count the memory this process holds by then.
BENCHMARK(EzdxfOpenSave)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Arg(kSizes[0])
    ->Arg(kSizes[1]);
BENCHMARK(OpenSave)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(kSizes[0])->Arg(kSizes[1]);

double Megabytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0.0 : size / 1048576.0;
}

// The host program's runs on the drawing, the median's time kept (its save waits for the
// disk's flush, which swings by tens of milliseconds), its saved file compared with the peer's.
struct HostRun {
    Child host;
    bool same = false;
};

constexpr int kHostRuns = 5;

Child MedianHostRun(const std::vector<std::string>& arguments) {
    std::vector<Child> runs;
    for (int i = 0; i < kHostRuns; ++i) runs.push_back(Run(arguments));
    std::sort(runs.begin(), runs.end(),
              [](const Child& a, const Child& b) { return a.milliseconds < b.milliseconds; });
    for (const Child& run : runs)
        if (run.exitCode != 0) return run;
    return runs[kHostRuns / 2];
}

HostRun OpenSaveInHost(int entities, const std::string& script) {
    const std::string source = Source(entities);
    const std::string ours = (Folder() / "host.dxf").string();
    const std::string peer = (Folder() / "peer-first.dxf").string();
    HostRun run{
        MedianHostRun({KEST_CADHOST, "--open", source, "--script", script, "--save", ours})};
    const Child peerRun = Run({"/usr/bin/python3", KEST_PEER, "opensave", source, peer});
    const Child compared = Run({"/usr/bin/python3", KEST_PEER, "compare", ours, peer});
    run.same = run.host.exitCode == 0 && peerRun.exitCode == 0 && compared.exitCode == 0;
    if (!run.same)
        std::fprintf(stderr, "%d entities: the saved files differ\n%s", entities,
                     compared.output.c_str());
    return run;
}

std::string Named(const char* benchmark, int entities, const char* suffix) {
    return std::string(benchmark) + "/" + std::to_string(entities) + suffix;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string script = (Folder() / "save.scr").string();
    kest::testing::WriteBytes(script, "; open and save\n");
    std::vector<HostRun> hosts;
    for (const int entities : kSizes) {
        hosts.push_back(OpenSaveInHost(entities, script));
        if (!hosts.back().same) return 1;
    }
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const char* const peer = "/iterations:1/manual_time";
    std::vector<kest::bench::RatioRow> rows;
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const std::string size = std::to_string(kSizes[i]);
        rows.push_back({"open + save, " + size,
                        reporter.Time(Named("OpenSave", kSizes[i], "/iterations:3")),
                        reporter.Time(Named("EzdxfOpenSave", kSizes[i], peer))});
        rows.push_back({"whole processes, " + size, hosts[i].host.milliseconds,
                        reporter.Counter(Named("EzdxfOpenSave", kSizes[i], peer), "process_ms")});
    }
    kest::bench::PrintRatios("Open and save against ezdxf (saved files read back equal)", "ms",
                             "ezdxf", rows);
    kest::bench::PrintGrowth("growth 10^4 to 10^5, open + save", "ezdxf", kSizes[0], kSizes[1],
                             rows[0], rows[2]);
    kest::bench::PrintGrowth("growth 10^4 to 10^5, whole processes", "ezdxf", kSizes[0], kSizes[1],
                             rows[1], rows[3]);
    kest::bench::PrintRatios(
        "Saved file and peak memory, 100000 entities", "MB", "ezdxf",
        {{"size of the saved file", Megabytes(Folder() / "ours.dxf"),
          Megabytes(Folder() / "peer.dxf")},
         {"peak memory", hosts.back().host.peakKilobytes / 1024.0,
          reporter.Counter(Named("EzdxfOpenSave", kSizes[1], peer), "peak_MB")}});
    std::printf("source file %.1f MB\n", Megabytes(Source(kSizes[1])));
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
