// The report creator filling a workbook template with rows of nine cells (a value each, framed
// left and right, the last row also below) and saving it, against openpyxl writing the same
// cells into the same template and saving. Before any time is printed, both workbooks are read
// back with openpyxl and their cells compared equal. Ends with the growth exponents.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

const std::vector<int> kRows{1000, 10000};
constexpr int kColumns = 9;
constexpr int kStartRow = 4;
constexpr auto kPeerLimit = std::chrono::seconds(600);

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

ReportGroups Report(int rows) {
    ReportGroups groups;
    ExcellRowsStruct& group = groups.emplace(L"", ExcellRowsStruct{})->second;
    for (int row = 0; row < rows; ++row) {
        ExcelRow& line = group.rows[row];
        const std::vector<std::wstring> texts = RowTexts(row);
        for (int column = 0; column < kColumns; ++column)
            line.cells[column + 1] = texts[static_cast<std::size_t>(column)];
    }
    return groups;
}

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

// Our side, from starting the program to the saved workbook; false when a step failed.
bool FillOurs(const ReportGroups& report, const std::filesystem::path& book) {
    CReportCreator creator;
    if (!creator.OpenTemplate(platform::Utf8ToWide(book.string())) ||
        !creator.FillTemplate(report, kStartRow))
        return false;
    // The shown workbook is saved as the creator lets go of the program.
    return creator.ShowExcel();
}

void Ours(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const ReportGroups report = Report(rows);
    for (auto _ : state) {
        std::filesystem::copy_file(Template(), OursFile(rows),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto start = std::chrono::steady_clock::now();
        if (!FillOurs(report, OursFile(rows))) {
            state.SkipWithError("the report creator failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The peer's seconds from opening the template to the saved workbook; 0 when it failed.
double WritePeer(int rows) {
    const auto peer = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_REPORT_PEER, Template().string(), PeerFile(rows).string(),
         CellsFile(rows).string(), std::to_string(kStartRow)},
        kPeerLimit);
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

// Both sides' workbooks of every size written once and read back alike.
bool SidesAgree() {
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", kWorkbookScripts + "/make_xlsx_template.py", Template().string()});
    if (!made.ran || made.exitCode != 0) return false;
    for (const int rows : kRows) {
        std::filesystem::copy_file(Template(), OursFile(rows));
        if (!WriteCellsFile(rows) || WritePeer(rows) <= 0.0 ||
            !FillOurs(Report(rows), OursFile(rows)))
            return false;
        const std::string ours = ReadBack(OursFile(rows));
        const std::string theirs = ReadBack(PeerFile(rows));
        if (ours.empty() || ours != theirs) {
            std::fprintf(stderr, "%d rows: the workbooks read back differently\n  %s\n", rows,
                         FirstDifference(ours, theirs).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const kest::testing::ComServerRegistry registry;
    if (!platform::excel::EnsureExcelServer() || !SidesAgree()) {
        std::fprintf(stderr, "the sides could not be compared\n");
        return 1;
    }
    for (const int rows : kRows) {
        benchmark::RegisterBenchmark("ours", Ours)
            ->Arg(rows)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("openpyxl", Openpyxl)
            ->Arg(rows)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const auto ms = [&](const char* side, int rows) {
        return reporter.Time(std::string(side) + "/" + std::to_string(rows) +
                             "/iterations:3/manual_time");
    };
    std::vector<kest::bench::RatioRow> table;
    for (const int rows : kRows)
        table.push_back(
            {std::to_string(rows) + " rows x 9 cells", ms("ours", rows), ms("openpyxl", rows)});
    kest::bench::PrintRatios(
        "The report creator's workbook written and saved (cells read back equal)", "ms", "openpyxl",
        table);
    kest::bench::PrintGrowth("growth 10^3 to 10^4 rows", "openpyxl", kRows.front(), kRows.back(),
                             table.front(), table.back());
    benchmark::Shutdown();
    return 0;
}
