// The hydraulic runner's work on an exchange file of 50 000 heat objects (load, calculate
// through the Zulu test double, read back by an id index, save) beside the exchange file's
// own Load and Save of the same file. The double is found beside this program and keeps
// no log.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "converters/runner/TaskRunner.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/ScopedEnv.h"

namespace {

constexpr long kObjects = 50000;

std::string ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

struct Setup {
    kest::testing::ComServerRegistry registry;
    kest::testing::ScopedEnv quiet{"KEST_ZULU_DOUBLE_QUIET", "1"};
    std::wstring path;
    std::vector<CStringRecord> objects;
    CStringRecord system;

    Setup() {
        const std::wstring doubleLibrary =
            platform::Utf8ToWide(ProgramFolder() + "/ZuluNetDouble.so");
        for (const CLSID& clsid :
             {ZuluComNetOcx::CLSID_ZCNNetwork, ZuluComNetOcx::CLSID_ZCNHydroTask,
              ZuluComNetOcx::CLSID_ZCNTermoTask})
            registry.Register(clsid, doubleLibrary);
        path = platform::Utf8ToWide((registry.Folder() / "exchange.xml").string());
        // Nodes with a segment from each node to the next.
        for (long id = 1; id <= kObjects; ++id) {
            CStringRecord map;
            if (id % 2 == 1) {
                zuluRunner::termo::CNode(id).Data2Info(map);
            } else {
                zuluRunner::termo::CTrassSegment segment(id);
                segment.SetBegin_uch(id - 1);
                segment.SetEnd_uch(id + 1);
                segment.Data2Info(map);
            }
            map[zuluRunner::CZuluObject::IDkey] = std::to_wstring(id).c_str();
            objects.push_back(std::move(map));
        }
        zuluRunner::termo::TaskConditions().ToMap(system);
    }
};

Setup& Exchange() {
    static Setup setup;
    return setup;
}

void Written(benchmark::State& state) {
    if (!zuluRunner::CHydroObjHolder(Exchange().path).Save(Exchange().objects, Exchange().system))
        state.SkipWithError("the file cannot be written");
}

void Runner(benchmark::State& state) {
    const zuluRunner::CHydroObjHolder holder(Exchange().path);
    for (auto _ : state) {
        state.PauseTiming();
        Written(state);
        state.ResumeTiming();
        std::vector<CStringRecord> objects;
        CStringRecord system;
        if (!holder.Load(objects, system)) state.SkipWithError("load failed");
        zuluRunner::CTaskRunner runner(objects);
        if (!runner.Run(system))
            state.SkipWithError(platform::WideToUtf8(runner.GetError().GetString()).c_str());
        system[L"error"] = runner.GetError();
        system[L"ID"] = L"-1";
        if (!holder.Save(objects, system)) state.SkipWithError("save failed");
    }
}

void LoadSave(benchmark::State& state) {
    const zuluRunner::CHydroObjHolder holder(Exchange().path);
    Written(state);
    for (auto _ : state) {
        std::vector<CStringRecord> objects;
        CStringRecord system;
        if (!holder.Load(objects, system) || objects.size() != kObjects)
            state.SkipWithError("load failed");
        if (!holder.Save(objects, system)) state.SkipWithError("save failed");
    }
}

BENCHMARK(Runner)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    kest::bench::PrintRatios("Runner on 50 000 heat objects against the file's Load and Save", "ms",
                             "Load+Save",
                             {{"run", reporter.Time("Runner"), reporter.Time("LoadSave")}});
    benchmark::Shutdown();
    return 0;
}
