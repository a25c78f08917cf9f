// Opening and saving a drawing of 10^5 entities (lines, polylines with bulges, texts and
// inserts with attributes on ten layers, written by ezdxf) against ezdxf's readfile and
// saveas of the same file. Prints both times, the ratio, the same for the whole processes
// (the host program opening and saving it, the peer's from its start to its end), the sizes
// of the saved files and the peak memory of the host program and of the peer.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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

constexpr int kEntities = 100000;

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

const std::string& Source() {
    static const std::string source = [] {
        const std::string file = (Folder() / "source.dxf").string();
        Run({"/usr/bin/python3", KEST_PEER, "make", file, std::to_string(kEntities)});
        return file;
    }();
    return source;
}

// The peer's time ends with its save and leaves freeing the document to the end of its
// process; ours ends there too, and the database is freed outside the time.
void OpenSave(benchmark::State& state) {
    const std::wstring in = platform::Utf8ToWide(Source());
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
        const Child peer = Run({"/usr/bin/python3", KEST_PEER, "opensave", Source(), out});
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
BENCHMARK(EzdxfOpenSave)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(OpenSave)->Unit(benchmark::kMillisecond)->Iterations(3);

double Megabytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0.0 : size / 1048576.0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string script = (Folder() / "save.scr").string();
    kest::testing::WriteBytes(script, "; open and save\n");
    const Child host = Run({KEST_CADHOST, "--open", Source(), "--script", script, "--save",
                            (Folder() / "host.dxf").string()});
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Open and save of 100000 entities against ezdxf", "ms", "ezdxf",
        {{"open + save", reporter.Time("OpenSave/iterations:3"),
          reporter.Time("EzdxfOpenSave/iterations:1/manual_time")},
         {"whole processes (cadhost, python)", host.milliseconds,
          reporter.Counter("EzdxfOpenSave/iterations:1/manual_time", "process_ms")}});
    kest::bench::PrintRatios(
        "Saved file and peak memory", "MB", "ezdxf",
        {{"size of the saved file", Megabytes(Folder() / "ours.dxf"),
          Megabytes(Folder() / "peer.dxf")},
         {"peak memory", host.peakKilobytes / 1024.0,
          reporter.Counter("EzdxfOpenSave/iterations:1/manual_time", "peak_MB")}});
    std::printf("source file %.1f MB\n", Megabytes(Source()));
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
