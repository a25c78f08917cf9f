/*
 * Compares CExcelParser with the Python library xlrd, cell by cell, over three workbooks. A script
 * prints the cells of a workbook, OracleCells splits that output into records, and the test reads
 * the same positions through the parser.
 */
#include <gtest/gtest.h>

#include <string>

#include "bom/catalogue/ExcelParser.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

std::string Workbooks() { return std::string(KEST_TEST_DATA) + "/workbooks/"; }

struct OracleCell {
    int sheet = 0;
    int row = 0;
    int column = 0;
    std::string text;
};

// A record ends with \x1e and holds sheet, row, column and text. An unfinished tail is dropped,
// and a record without exactly four fields is skipped.
std::vector<OracleCell> OracleCells(const std::string& workbook) {
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", Workbooks() + "cells_oracle.py", Workbooks() + workbook});
    EXPECT_TRUE(run.ran && run.exitCode == 0) << run.errors;
    std::vector<OracleCell> cells;
    std::size_t at = 0;
    while (at < run.output.size()) {
        const std::size_t end = run.output.find('\x1e', at);
        if (end == std::string::npos) break;
        std::vector<std::string> fields;
        // Each field must be closed by \x1f, the last one too, or the search would run past the
        // end of the record.
        for (std::size_t field = at; field < end;) {
            const std::size_t stop = run.output.find('\x1f', field);
            fields.push_back(run.output.substr(field, stop - field));
            field = stop + 1;
        }
        if (fields.size() == 4)
            cells.push_back(
                {std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[2]), fields[3]});
        at = end + 1;
    }
    return cells;
}

TEST(ExcelParserOracle, EveryCellReadsAsXlrdReadsIt) {
    for (const char* workbook : {"valves.xls", "layouts.xls", "Опоры.xls"}) {
        const auto cells = OracleCells(workbook);
        // With no cells the loop below would compare nothing and the test would pass.
        ASSERT_FALSE(cells.empty()) << workbook;
        CExcelParser parser(CString(platform::Utf8ToWide(Workbooks() + workbook)));
        parser.Open();
        ASSERT_TRUE(parser.IsReady()) << workbook;
        for (const OracleCell& cell : cells) {
            parser.SetActiveSheet(cell.sheet);
            CString text;
            ASSERT_TRUE(parser.GetCellText(cell.row, cell.column, text));
            EXPECT_EQ(platform::WideToUtf8(text.str()), cell.text)
                << workbook << " " << cell.sheet << ":" << cell.row << "," << cell.column;
        }
    }
}

}  // namespace
