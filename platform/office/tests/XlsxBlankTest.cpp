/*
 * Builds a blank workbook in a temporary folder, edits one cell and reads the result back by two
 * routes, the C++ Workbook reader and a Python script, so a file that only one of them understands
 * still fails. A second test expects creation to report false when the target's parent folder does
 * not exist.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/office/Workbook.h"
#include "platform/office/XlsxBlank.h"
#include "platform/office/XlsxWriting.h"
#include "platform/testing/SheetDump.h"
#include "platform/testing/TempFolder.h"

namespace {

const std::string kData = KEST_TEST_DATA;

TEST(XlsxBlank, ANewSheetTakesEditsAndReadsBackEverywhere) {
    kest::testing::TempFolder folder;
    const std::filesystem::path book = folder.Path() / "new.xlsx";
    // The ampersand and angle brackets are XML markup, so the sheet name survives only if it is
    // escaped on writing.
    ASSERT_TRUE(platform::office::WriteBlankXlsx(book, "Лист & <1>"));
    platform::office::SheetEdits edits;
    edits.cells[{1, 2}].value = L"Наименование";
    edits.cells[{1, 2}].bold = true;
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, edits}}));

    platform::office::Workbook read;
    ASSERT_TRUE(read.Load(book));
    ASSERT_EQ(read.SheetCount(), 1);
    EXPECT_EQ(read.Sheet(0)->Name(), L"Лист & <1>");
    EXPECT_EQ(read.Sheet(0)->CellAt(1, 2)->text, L"Наименование");
    const auto cells = kest::testing::DumpSheet(kData + "/dump_xlsx.py", book);
    EXPECT_EQ(cells.count("error"), 0u) << cells.at("error");
    // Position {1, 2} counts from zero, hence C2. Cutting at "|b" also checks bold: without that
    // mark find gives npos, the whole dump line is kept and the comparison fails.
    EXPECT_EQ(cells.at("C2").substr(0, cells.at("C2").find("|b")), "Наименование");
}

TEST(XlsxBlank, AFolderThatIsMissingIsNoWorkbook) {
    kest::testing::TempFolder folder;
    EXPECT_FALSE(platform::office::WriteBlankXlsx(folder.Path() / "нет" / "new.xlsx", "Лист"));
}

}  // namespace
