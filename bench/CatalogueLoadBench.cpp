// The device catalogue's Load over 20 workbooks of 5 sheets, each sheet a table of 500 rows of
// 25 columns. Cold: no cache, every workbook read through the catalogue's file parser, beside
// libfreexl reading the same cells raw. Warm: the cache current, beside pugixml parsing the same
// cache file and walking its cells. The cell counts of both sides are compared equal before any
// time is printed.

#include <benchmark/benchmark.h>
#include <freexl.h>

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "bench/RatioReport.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "spec/catalogue/Catalogue.h"
#include "spec/specification/SpecConfig.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWorkbooks = 20;
constexpr int kSheets = 5;
constexpr int kRows = 500;
constexpr int kColumns = 25;
// The header stands in row 2, as the descriptor in A1 says.
constexpr int kHeaderRow = 2;

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

fs::path WorkbookPath(int index) { return Folder() / ("book" + std::to_string(index) + ".xls"); }

const char kWriter[] = R"py(
import sys, xlwt
folder, books, sheets, rows, columns = sys.argv[1], *map(int, sys.argv[2:6])
for b in range(books):
    book = xlwt.Workbook(encoding="utf-8")
    for s in range(sheets):
        sheet = book.add_sheet(f"Лист {s}")
        sheet.write(0, 0, "A2:Y2")
        for c in range(columns):
            sheet.write(1, c, f"Столбец {c}")
        for r in range(rows):
            sheet.write(r + 2, 0, f"Марка {b}-{s}-{r}")
            for c in range(1, columns):
                sheet.write(r + 2, c, r * c + 0.25 if c % 2 else r + c)
    book.save(f"{folder}/book{b}.xls")
)py";

bool WriteWorkbooks() {
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c", kWriter, Folder().Path().string(), std::to_string(kWorkbooks),
         std::to_string(kSheets), std::to_string(kRows), std::to_string(kColumns)},
        std::chrono::seconds(300));
    if (!run.ran || run.exitCode != 0) std::fprintf(stderr, "%s\n", run.errors.c_str());
    return run.ran && run.exitCode == 0;
}

CSpecConfigHolder Config() {
    CSpecConfigHolder::GostMap gosts;
    CDeviceConfRecord& record = gosts[L"ГОСТ"];
    for (int index = 0; index < kWorkbooks; ++index)
        record.AppendDoc(CString(platform::Utf8ToWide(WorkbookPath(index).string())));
    CSpecConfigHolder config;
    config.SetProduct(L"Арматура", std::move(gosts));
    return config;
}

CString Wide(const char* name) { return CString(Folder().Wide(name)); }

std::size_t CellsOf(const CCatalogue& catalogue) {
    std::size_t cells = 0;
    for (const auto& [kind, documents] : catalogue.Get())
        for (const auto& [key, document] : documents)
            for (const auto& table : document.tables)
                for (const auto& row : table.rows) cells += row.size();
    return cells;
}

std::size_t LoadCatalogue(const CSpecConfigHolder& config) {
    CCatalogue catalogue;
    catalogue.Load(config, Wide("cache.xml"), nullptr, Wide("no-tables.xml"), L"",
                   Wide("filter.xml"));
    return CellsOf(catalogue);
}

// The data cells of every sheet, as libfreexl hands them over.
std::size_t FreexlCells() {
    std::size_t cells = 0;
    for (int index = 0; index < kWorkbooks; ++index) {
        const void* handle = nullptr;
        if (freexl_open(WorkbookPath(index).c_str(), &handle) != FREEXL_OK) return 0;
        unsigned int sheets = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
        for (unsigned short sheet = 0; sheet < sheets; ++sheet) {
            freexl_select_active_worksheet(handle, sheet);
            unsigned int rows = 0;
            unsigned short columns = 0;
            freexl_worksheet_dimensions(handle, &rows, &columns);
            for (unsigned int row = kHeaderRow; row < rows; ++row) {
                for (unsigned short column = 0; column < columns; ++column) {
                    FreeXL_CellValue value;
                    if (freexl_get_cell_value(handle, row, column, &value) == FREEXL_OK) ++cells;
                    benchmark::DoNotOptimize(value);
                }
            }
        }
        freexl_close(handle);
    }
    return cells;
}

// The "d" elements of the cache, as pugixml parses the file.
std::size_t PugiCells() {
    pugi::xml_document document;
    if (!document.load_file((Folder() / "cache.xml").c_str())) return 0;
    std::size_t cells = 0;
    for (const auto& device : document.child("cache").children("device"))
        for (const auto& file : device.children("file"))
            for (const auto& list : file.child("table").children("list"))
                for (const auto& row : list.children("r"))
                    for (const auto& cell : row.children("d")) {
                        benchmark::DoNotOptimize(cell.child_value());
                        ++cells;
                    }
    return cells;
}

void RemoveCache() { fs::remove(Folder() / "cache.xml"); }

void BM_ColdLoad(benchmark::State& state) {
    const CSpecConfigHolder config = Config();
    std::size_t cells = 0;
    RemoveCache();
    for (auto _ : state) {
        {
            CCatalogue catalogue;
            catalogue.Load(config, Wide("cache.xml"), nullptr, Wide("no-tables.xml"), L"",
                           Wide("filter.xml"));
            cells = CellsOf(catalogue);
            // Writing the cache and freeing the store are not the load.
            state.PauseTiming();
        }
        RemoveCache();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_ColdFreexl(benchmark::State& state) {
    std::size_t cells = 0;
    for (auto _ : state) cells = FreexlCells();
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_WarmLoad(benchmark::State& state) {
    const CSpecConfigHolder config = Config();
    std::size_t cells = 0;
    for (auto _ : state) cells = LoadCatalogue(config);
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_WarmPugixml(benchmark::State& state) {
    std::size_t cells = 0;
    for (auto _ : state) cells = PugiCells();
    state.counters["cells"] = static_cast<double>(cells);
}

}  // namespace

BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdFreexl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmPugixml)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (!WriteWorkbooks()) return 1;
    const CSpecConfigHolder config = Config();
    RemoveCache();
    const std::size_t ours = LoadCatalogue(config);
    const std::size_t expected = std::size_t{kWorkbooks} * kSheets * kRows * kColumns;
    if (ours != expected || FreexlCells() != expected) {
        std::fprintf(stderr, "cold cells differ: ours %zu, libfreexl %zu, expected %zu\n", ours,
                     FreexlCells(), expected);
        return 1;
    }
    if (LoadCatalogue(config) != expected || PugiCells() != expected) {
        std::fprintf(stderr, "warm cells differ: pugixml %zu, expected %zu\n", PugiCells(),
                     expected);
        return 1;
    }
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Catalogue Load, 20 workbooks x 5 sheets x 500 rows x 25 columns", "ms", "peer",
        {{"cold Load / libfreexl raw cells", reporter.Time("BM_ColdLoad/real_time"),
          reporter.Time("BM_ColdFreexl/real_time")},
         {"warm Load / pugixml cache parse", reporter.Time("BM_WarmLoad/real_time"),
          reporter.Time("BM_WarmPugixml/real_time")}});
    return 0;
}
