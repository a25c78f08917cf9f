// The report creator filling a workbook template with rows of nine cells (a value each, framed
// left and right, the last row also below) and saving it, against openpyxl writing the same
// cells into the same template and saving: first in this process, then as whole processes
// (this program started with --write, its start-up, the server's load, the template's read and
// the save counted, against python3 running the peer from its start to its end). Before any
// time is printed, both workbooks are read back with openpyxl and their cells compared equal.
// Each table ends with the growth exponents.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/specification/ReportCreator.h"
#include "platform/base/strings/Utf8.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// Sizes timed in this process, and as whole processes.
const std::vector<int> kRows{1000, 10000};
const std::vector<int> kProcessRows{2000, 4000, 8000};
constexpr int kColumns = 9;
constexpr int kStartRow = 4;
constexpr auto kPeerLimit = std::chrono::seconds(600);
constexpr char kWriteMode[] = "--write";

const std::string kWorkbookScripts = KEST_WORKBOOK_SCRIPTS;

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

std::filesystem::path Template() { return Folder().Path() / "template.xlsx"; }
std::filesystem::path OursFile(int rows) {
    return Folder().Path() / ("ours-" + std::to_string(rows) + ".xlsx");
}
std::filesystem::path PeerFile(int rows) {
    return Folder().Path() / ("peer-" + std::to_string(rows) + ".xlsx");
}
std::filesystem::path CellsFile(int rows) {
    return Folder().Path() / ("cells-" + std::to_string(rows) + ".tsv");
}

// A specification's columns: position, name, mark, code, maker, unit, count, mass, note.
std::vector<std::wstring> RowTexts(int row) {
    const std::wstring n = std::to_wstring(row + 1);
    return {n,
            L"Труба стальная " + std::to_wstring(57 + row % 40 * 3) + L"x3,5",
            L"ГОСТ 10704-91",
            L"ТС-" + n,
            L"Завод № " + std::to_wstring(row % 7 + 1),
            L"м",
            std::to_wstring(row % 120 + 1) + L".5",
            std::to_wstring((row % 300) * 4 + 2),
            row % 5 == 0 ? L"с изоляцией" : L"-"};
}

// The cells both sides write, one report row a line, tab-separated, UTF-8.
bool WriteCellsFile(int rows) {
    std::ofstream out(CellsFile(rows), std::ios::binary);
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (const std::wstring& text : RowTexts(row))
            line += (line.empty() ? "" : "\t") + platform::WideToUtf8(text);
        out << line << '\n';
    }
    return static_cast<bool>(out);
}

// The report of a cells file, one group without a name; none when it cannot be read.
std::optional<ReportGroups> ReadReport(const std::filesystem::path& cells) {
    std::ifstream in(cells, std::ios::binary);
    if (!in) return std::nullopt;
    ReportGroups groups;
    ExcellRowsStruct& group = groups.emplace(L"", ExcellRowsStruct{})->second;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        ExcelRow& written = group.rows[row];
        std::size_t from = 0;
        for (int column = 1; from <= line.size(); ++column) {
            const std::size_t tab = std::min(line.find('\t', from), line.size());
            written.cells[column] = platform::Utf8ToWide(line.substr(from, tab - from));
            from = tab + 1;
        }
    }
    return groups;
}

// Our side, from starting the program to the saved workbook; false when a step failed.
bool FillOurs(const ReportGroups& report, const std::filesystem::path& book, int startRow) {
    CReportCreator creator;
    if (!creator.OpenTemplate(platform::Utf8ToWide(book.string())) ||
        !creator.FillTemplate(report, startRow))
        return false;
    // The shown workbook is saved as the creator lets go of the program.
    return creator.ShowExcel();
}

// What a user's report does, as this whole process: the template copied to the report's
// place and filled with the cells from the start row; the arguments as the peer takes them.
int WriteReport(const std::filesystem::path& templateFile, const std::filesystem::path& book,
                const std::filesystem::path& cells, int startRow) {
    const auto report = ReadReport(cells);
    std::error_code error;
    std::filesystem::copy_file(templateFile, book,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!report || error || !platform::excel::EnsureExcelServer()) return 1;
    return FillOurs(*report, book, startRow) ? 0 : 1;
}

void Ours(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const auto report = ReadReport(CellsFile(rows));
    for (auto _ : state) {
        std::filesystem::copy_file(Template(), OursFile(rows),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto start = std::chrono::steady_clock::now();
        if (!report || !FillOurs(*report, OursFile(rows), kStartRow)) {
            state.SkipWithError("the report creator failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

std::vector<std::string> PeerCommand(int rows) {
    return {"/usr/bin/python3",      KEST_REPORT_PEER,         Template().string(),
            PeerFile(rows).string(), CellsFile(rows).string(), std::to_string(kStartRow)};
}

// This program in its write mode, with the peer's arguments.
std::vector<std::string> OursCommand(int rows) {
    return {std::filesystem::read_symlink("/proc/self/exe").string(),
            kWriteMode,
            Template().string(),
            OursFile(rows).string(),
            CellsFile(rows).string(),
            std::to_string(kStartRow)};
}

// The peer's seconds from opening the template to the saved workbook; 0 when it failed.
double WritePeer(int rows) {
    const auto peer = kest::testing::RunProgram(PeerCommand(rows), kPeerLimit);
    double seconds = 0.0;
    if (!peer.ran || peer.exitCode != 0 || std::sscanf(peer.output.c_str(), "%lf", &seconds) != 1)
        return 0.0;
    return seconds;
}

void Openpyxl(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double seconds = WritePeer(rows);
        if (seconds <= 0.0) {
            state.SkipWithError("openpyxl did not write the workbook");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// The seconds of a program from its start to its end; 0 when it failed.
double ProcessSeconds(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = kest::testing::RunProgram(command, kPeerLimit);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return run.ran && run.exitCode == 0 ? took.count() : 0.0;
}

template <std::vector<std::string> (*Command)(int)>
void WholeProcess(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double seconds = ProcessSeconds(Command(rows));
        if (seconds <= 0.0) {
            state.SkipWithError("the program did not write the workbook");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// openpyxl's reading of the first sheet, one line a cell; empty when it fails.
std::string ReadBack(const std::filesystem::path& book) {
    const auto dump = kest::testing::RunProgram(
        {"/usr/bin/python3", kWorkbookScripts + "/dump_xlsx.py", book.string()}, kPeerLimit);
    return dump.ran && dump.exitCode == 0 ? dump.output : std::string();
}

// The first line where two readings part.
std::string FirstDifference(const std::string& ours, const std::string& theirs) {
    std::size_t at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
    const auto line = [at](const std::string& text) {
        // One past the line end before `at`; npos + 1 is the text's start.
        const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
        return text.substr(start, text.find('\n', at) - start);
    };
    return "ours: " + line(ours) + "\n  openpyxl: " + line(theirs);
}

// Both sides' workbooks of `rows` rows read back alike; says where they part when not.
bool ReadBackEqual(int rows) {
    const std::string ours = ReadBack(OursFile(rows));
    const std::string theirs = ReadBack(PeerFile(rows));
    if (!ours.empty() && ours == theirs) return true;
    std::fprintf(stderr, "%d rows: the workbooks read back differently\n  %s\n", rows,
                 FirstDifference(ours, theirs).c_str());
    return false;
}

// Both sides' workbooks of every size written once, in this process and as whole processes,
// and read back alike.
bool SidesAgree() {
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", kWorkbookScripts + "/make_xlsx_template.py", Template().string()});
    if (!made.ran || made.exitCode != 0) return false;
    for (const int rows : kRows) {
        std::filesystem::copy_file(Template(), OursFile(rows));
        if (!WriteCellsFile(rows) || WritePeer(rows) <= 0.0) return false;
        const auto report = ReadReport(CellsFile(rows));
        if (!report || !FillOurs(*report, OursFile(rows), kStartRow) || !ReadBackEqual(rows))
            return false;
    }
    for (const int rows : kProcessRows) {
        if (!WriteCellsFile(rows) || ProcessSeconds(PeerCommand(rows)) <= 0.0 ||
            ProcessSeconds(OursCommand(rows)) <= 0.0 || !ReadBackEqual(rows))
            return false;
    }
    return true;
}

void Register(const char* name, void (*run)(benchmark::State&), const std::vector<int>& sizes) {
    for (const int rows : sizes)
        benchmark::RegisterBenchmark(name, run)->Arg(rows)->Iterations(3)->UseManualTime()->Unit(
            benchmark::kMillisecond);
}

// One table of two sides at every size, then the growth from each size to the next.
void PrintSides(const kest::bench::TimesReporter& reporter, const char* title, const char* ours,
                const char* peer, const std::vector<int>& sizes) {
    const auto ms = [&](const char* side, int rows) {
        return reporter.Time(std::string(side) + "/" + std::to_string(rows) +
                             "/iterations:3/manual_time");
    };
    std::vector<kest::bench::RatioRow> table;
    for (const int rows : sizes)
        table.push_back({std::to_string(rows) + " rows x 9 cells", ms(ours, rows), ms(peer, rows)});
    kest::bench::PrintRatios(title, "ms", "openpyxl", table);
    for (std::size_t at = 1; at < sizes.size(); ++at) {
        const std::string what = "growth " + std::to_string(sizes[at - 1]) + " to " +
                                 std::to_string(sizes[at]) + " rows";
        kest::bench::PrintGrowth(what.c_str(), "openpyxl", sizes[at - 1], sizes[at], table[at - 1],
                                 table[at]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == kWriteMode)
        return WriteReport(argv[2], argv[3], argv[4], std::atoi(argv[5]));
    const kest::testing::ComServerRegistry registry;
    if (!platform::excel::EnsureExcelServer() || !SidesAgree()) {
        std::fprintf(stderr, "the sides could not be compared\n");
        return 1;
    }
    Register("ours", Ours, kRows);
    Register("openpyxl", Openpyxl, kRows);
    Register("process ours", WholeProcess<OursCommand>, kProcessRows);
    Register("process openpyxl", WholeProcess<PeerCommand>, kProcessRows);
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    PrintSides(reporter, "The report creator's workbook written and saved (cells read back equal)",
               "ours", "openpyxl", kRows);
    PrintSides(reporter,
               "The same as whole processes, each from its start to its end (cells read back "
               "equal)",
               "process ours", "process openpyxl", kProcessRows);
    benchmark::Shutdown();
    return 0;
}
