// The start and quit of a CAD session with the main plug-in (its folders, log, sibling
// modules, commands and menus) against a session that loads the CAD library Plinth alone,
// each one cadhost process on an empty script. Prints both times and their ratio; the
// difference is what the plug-in adds to the program's start, meant to stay under 50 ms.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"

extern char** environ;

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "kest-bench-warmline";
        std::filesystem::create_directories(path / "Данные" / "Меню");
        std::filesystem::create_directories(path / "Данные" / "Шаблоны");
        kest::testing::WriteBytes(path / "empty.scr", "\n");
        return path;
    }();
    return folder;
}

// The data folder goes into a registry of the benchmark's own, which the sessions inherit.
bool PrepareRegistry() {
    ::setenv("KEST_REGISTRY_DIR", (Folder() / "registry").c_str(), 1);
    const std::wstring data = platform::Utf8ToWide((Folder() / "Данные").string());
    platform::UniqueHKey key;
    return RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Kestora\\WL", 0, nullptr, 0,
                           KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) == ERROR_SUCCESS &&
           RegSetValueExW(key.Get(), L"DataFolderPath", 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(data.c_str()),
                          static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool RunSession(const std::string& module) {
    const std::string script = (Folder() / "empty.scr").string();
    std::vector<std::string> arguments = {KEST_CADHOST, "--load", module, "--script", script};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
    pid_t pid = 0;
    int status = -1;
    const bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

void Session(benchmark::State& state, const std::string& module) {
    for (auto _ : state)
        if (!RunSession(module)) state.SkipWithError("the session did not start and quit");
}

void WarmlineSession(benchmark::State& state) { Session(state, KEST_WARMLINE); }
void PlinthSession(benchmark::State& state) { Session(state, "Plinth.dll"); }

BENCHMARK(PlinthSession)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(WarmlineSession)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (!PrepareRegistry()) return 1;
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const double warmline = reporter.Time("WarmlineSession/iterations:10");
    const double plinth = reporter.Time("PlinthSession/iterations:10");
    kest::bench::PrintRatios("cadhost start and quit, one thread", "ms", "Plinth alone",
                             {{"with the main plug-in", warmline, plinth,
                               "lower bound: the CAD library without the plug-in"}});
    std::printf("the plug-in adds %.1f ms\n", warmline - plinth);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
