#pragma once
// What the topographic importers' benchmarks share: the importer loaded by name with the
// system XML parser registered in a registry of the run's own, its records of a drawing, the
// comparison of two record lists, and the table of the import against a direct walk at two
// drawing sizes.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "import/contract/TopoExports.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/msxml/XmlDom.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace kest::bench {

struct ImporterRun {
    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
    HMODULE importer = nullptr;
    VazizoVeruObjectsFunction import = nullptr;

    // The parser is taken from the folder the build puts the programs in.
    ImporterRun(const char* programFolder, const wchar_t* importerFile) {
        platform::RegisterInprocServer(
            MSXML2::CLSID_DOMDocument,
            platform::Utf8ToWide(std::string(programFolder) + "/MsXmlDom.so"));
        importer = LoadLibraryW(importerFile);
        if (importer != nullptr)
            import = reinterpret_cast<VazizoVeruObjectsFunction>(
                GetProcAddress(importer, kVazizoVeruObjects));
    }

    // Empty when the import failed.
    TopoObjectList Imported(AcDbDatabase* drawing) const {
        acdbHostApplicationServices()->setWorkingDatabase(drawing);
        TopoObjectList records;
        if (import == nullptr || !import(&records)) records.clear();
        return records;
    }
};

inline bool SameRecords(const TopoObjectList& a, const TopoObjectList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].handle != b[i].handle || a[i].metricType != b[i].metricType ||
            a[i].points != b[i].points || a[i].code != b[i].code ||
            a[i].attributes != b[i].attributes)
            return false;
    return true;
}

using DrawingOfSize = AcDbDatabase* (*)(int size);
using WalkOfDrawing = TopoObjectList (*)(AcDbDatabase* drawing);

// Compares both sides' records on drawings of both sizes, then times the import and the walk
// on them ("Import/<size>", "Walk/<size>") and prints the table and the growth between the
// sizes. Non-zero when the sides disagree or the command line is not understood.
inline int CompareImportWithWalk(int argc, char** argv, const ImporterRun& run,
                                 DrawingOfSize drawing, WalkOfDrawing walk, int smaller, int larger,
                                 const char* title, const char* growth) {
    for (const int size : {smaller, larger}) {
        if (!SameRecords(run.Imported(drawing(size)), walk(drawing(size)))) {
            std::fprintf(stderr, "the import and the walk disagree on %d objects\n", size);
            return 1;
        }
    }
    for (const int size : {smaller, larger}) {
        benchmark::RegisterBenchmark(("Import/" + std::to_string(size)).c_str(),
                                     [&run, drawing, size](benchmark::State& state) {
                                         AcDbDatabase* opened = drawing(size);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(run.Imported(opened));
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Walk/" + std::to_string(size)).c_str(),
                                     [drawing, walk, size](benchmark::State& state) {
                                         AcDbDatabase* opened = drawing(size);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(walk(opened));
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    TimesReporter times;
    if (!RunBenchmarks(argc, argv, times)) return 1;
    std::vector<RatioRow> rows;
    for (const int size : {smaller, larger}) {
        const std::string arg = "/" + std::to_string(size);
        rows.push_back({std::to_string(size) + " objects", times.Time("Import" + arg),
                        times.Time("Walk" + arg)});
    }
    PrintRatios(title, "ms", "direct walk", rows);
    PrintGrowth(growth, "direct walk", smaller, larger, rows[0], rows[1]);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kest::bench
