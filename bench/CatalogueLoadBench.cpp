// The device catalogue's Load over 20 workbooks of 5 sheets, each sheet a table of 500 rows of
// 25 columns. Cold: no cache, every workbook read through the catalogue's file parser, beside
// libfreexl reading the same cells raw. Warm: the cache current, beside pugixml reading the same
// cache file into the same records. The cell counts (cold) and the records (warm) of both sides
// are compared equal before any time is printed.

#include <benchmark/benchmark.h>
#include <freexl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/catalogue/Catalogue.h"
#include "bom/specification/SpecConfig.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWorkbooks = 20;
constexpr int kSheets = 5;
constexpr int kRows = 500;
// The descriptor in A1 is written as A2:Y2, and Y is the 25th column, so this number and that text
// have to change together.
constexpr int kColumns = 25;
// The header stands in row 2, as the descriptor in A1 says.
constexpr int kHeaderRow = 2;

// Created at the first call and shared by the whole program, so the script, the catalogue and both
// peers work on the same files.
const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

// The name has to match the one the script saves under, book0.xls to book19.xls.
fs::path WorkbookPath(int index) { return Folder() / ("book" + std::to_string(index) + ".xls"); }

// The four numbers arrive in the order books, sheets, rows, columns, as WriteWorkbooks passes
// them. No cell of a table is left empty, so every reader can be held to the full count. The first
// column is text, odd columns hold fractions and even ones whole numbers: in row r = 2, column 3
// gets 6.25 and column 4 gets 6.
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
    // Python's error text, for instance about a missing xlwt, is printed here, since main only
    // ends with 1.
    if (!run.ran || run.exitCode != 0) std::fprintf(stderr, "%s\n", run.errors.c_str());
    return run.ran && run.exitCode == 0;
}

CSpecConfigHolder Config() {
    CSpecConfigHolder::GostMap gosts;
    // The reference points into gosts, so all the documents are appended before the map is moved
    // into the config.
    CDeviceConfRecord& record = gosts[L"ГОСТ"];
    for (int index = 0; index < kWorkbooks; ++index)
        record.AppendDoc(CString(platform::Utf8ToWide(WorkbookPath(index).string())));
    CSpecConfigHolder config;
    config.SetProduct(L"Арматура", std::move(gosts));
    return config;
}

CString Wide(const char* name) { return CString(Folder().Wide(name)); }

// Counts header and value pairs over all the tables, the figure that is compared with libfreexl's
// cells.
std::size_t CellsOf(const spec::DevicesMap& devices) {
    std::size_t cells = 0;
    for (const auto& [kind, documents] : devices)
        for (const auto& [key, document] : documents)
            for (const auto& table : document.tables)
                for (const auto& row : table.rows) cells += row.size();
    return cells;
}

// The catalogue lives only for this call, so a timed call includes counting the cells and freeing
// the store. The pugixml side pays for the same two steps.
std::size_t LoadCatalogue(const CSpecConfigHolder& config) {
    CCatalogue catalogue;
    // Nothing in this program writes no-tables.xml or filter.xml; of the files named here only the
    // cache comes into being.
    catalogue.Load(config, Wide("cache.xml"), nullptr, Wide("no-tables.xml"), L"",
                   Wide("filter.xml"));
    return CellsOf(catalogue.Get());
}

// The data cells of every sheet, as libfreexl hands them over.
std::size_t FreexlCells() {
    std::size_t cells = 0;
    for (int index = 0; index < kWorkbooks; ++index) {
        const void* handle = nullptr;
        // A workbook that does not open turns the whole count into 0, which main reports as a
        // difference.
        if (freexl_open(WorkbookPath(index).c_str(), &handle) != FREEXL_OK) return 0;
        unsigned int sheets = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
        for (unsigned short sheet = 0; sheet < sheets; ++sheet) {
            freexl_select_active_worksheet(handle, sheet);
            unsigned int rows = 0;
            unsigned short columns = 0;
            freexl_worksheet_dimensions(handle, &rows, &columns);
            // libfreexl counts rows from 0, so the header in sheet row 2 is its row 1, and the
            // constant 2 is already the first data row.
            for (unsigned int row = kHeaderRow; row < rows; ++row) {
                for (unsigned short column = 0; column < columns; ++column) {
                    FreeXL_CellValue value;
                    // An empty cell would also be returned with FREEXL_OK and be counted; the
                    // tables have none, so the count is that of the written cells.
                    if (freexl_get_cell_value(handle, row, column, &value) == FREEXL_OK) ++cells;
                    benchmark::DoNotOptimize(value);
                }
            }
        }
        freexl_close(handle);
    }
    return cells;
}

CString WideOf(const char* utf8) { return CString(platform::Utf8ToWide(utf8).c_str()); }

// The texts of the children `name` of `parent`.
std::vector<CString> ChildTexts(const pugi::xml_node& parent, const char* name) {
    std::vector<CString> texts;
    // A child without text gives an empty string and still takes its place, so the later values
    // stay under their own headers.
    for (const auto& child : parent.children(name)) texts.push_back(WideOf(child.child_value()));
    return texts;
}

// The catalogue's records, as pugixml reads them from its cache file: the lists with a header,
// rows of as many cells as the header names.
spec::DevicesMap PugiRecords() {
    spec::DevicesMap devices;
    pugi::xml_document document;
    // A cache that cannot be read gives an empty map, which main's comparison with the loaded
    // records turns into a failure.
    if (!document.load_file((Folder() / "cache.xml").c_str())) return devices;
    for (const auto& device : document.child("cache").children("device")) {
        const CString kind = WideOf(device.attribute("name").value());
        if (kind.IsEmpty()) continue;
        for (const auto& file : device.children("file")) {
            // The entry is created at the first access, so a file with no usable list still
            // appears as a document with its check value.
            spec::DocTables& tables = devices[kind][WideOf(file.attribute("path").value())];
            tables.check = WideOf(file.attribute("check").value());
            for (const auto& list : file.child("table").children("list")) {
                const pugi::xml_node head = list.child("h");
                if (!head) continue;
                const std::vector<CString> header = ChildTexts(head, "c");
                spec::StrTablePair& table = tables.tables.emplace_back();
                table.name = WideOf(list.attribute("name").value());
                for (const auto& row : list.children("r")) {
                    const std::vector<CString> values = ChildTexts(row, "d");
                    // The length is tested before the row is added, so a row that does not fit
                    // leaves no empty entry behind.
                    if (values.size() != header.size()) continue;
                    spec::CatalogueRow& cells = table.rows.emplace_back();
                    for (std::size_t cell = 0; cell < values.size(); ++cell)
                        cells.push_back({header[cell], values[cell]});
                }
            }
        }
    }
    return devices;
}

// Removing a file that is not there is no error for fs::remove, so this can be called whether or
// not a cache exists.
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
            cells = CellsOf(catalogue.Get());
            // Writing the cache and freeing the store are not the load.
            state.PauseTiming();
        }
        // The catalogue has been destroyed by now, so a cache written on its way out goes too. The
        // timer is still paused, and the next iteration starts cold again.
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
    // The cold row removed the cache: a first load writes it, so every timed one finds it.
    std::size_t cells = LoadCatalogue(config);
    for (auto _ : state) cells = LoadCatalogue(config);
    state.counters["cells"] = static_cast<double>(cells);
}

void BM_WarmPugixml(benchmark::State& state) {
    std::size_t cells = 0;
    // The temporary map is counted and freed within the iteration, as LoadCatalogue does with its
    // catalogue.
    for (auto _ : state) cells = CellsOf(PugiRecords());
    state.counters["cells"] = static_cast<double>(cells);
}

}  // namespace

// UseRealTime appends /real_time to the benchmark's name, and the lookups in main rely on that
// suffix.
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdFreexl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmPugixml)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (!WriteWorkbooks()) return 1;
    const CSpecConfigHolder config = Config();
    // The first load has to be a cold one, so that its count tests the workbook parser and not the
    // cache.
    RemoveCache();
    const std::size_t ours = LoadCatalogue(config);
    // 20 x 5 x 500 x 25 gives 1,250,000 cells. The first factor is widened, so the whole product
    // is computed in std::size_t.
    const std::size_t expected = std::size_t{kWorkbooks} * kSheets * kRows * kColumns;
    if (ours != expected || FreexlCells() != expected) {
        std::fprintf(stderr, "cold cells differ: ours %zu, libfreexl %zu, expected %zu\n", ours,
                     FreexlCells(), expected);
        return 1;
    }
    CCatalogue warm;
    // The LoadCatalogue call above left a cache behind, so this load reads it. The count is
    // checked first, then every record against those pugixml builds from the same file.
    warm.Load(config, Wide("cache.xml"), nullptr, Wide("no-tables.xml"), L"", Wide("filter.xml"));
    if (CellsOf(warm.Get()) != expected || warm.Get() != PugiRecords()) {
        std::fprintf(stderr, "warm records differ from pugixml's\n");
        return 1;
    }
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Catalogue Load, 20 workbooks x 5 sheets x 500 rows x 25 columns", "ms", "peer",
        {{"cold Load / libfreexl raw cells", reporter.Time("BM_ColdLoad/real_time"),
          reporter.Time("BM_ColdFreexl/real_time"), "lower bound: bare read of the cells"},
         {"warm Load / pugixml building the records", reporter.Time("BM_WarmLoad/real_time"),
          reporter.Time("BM_WarmPugixml/real_time")}});
    return 0;
}
