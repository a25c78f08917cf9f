/*
 * Checks how CExcelParser opens a workbook file and reads its cells, rows and sheets without a
 * dialog. A parser is built with a path, then opened, and only after that does IsReady tell
 * whether the file could be read. Rows, columns and sheets are counted from one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bom/catalogue/ExcelParser.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ComError.h"
#include "platform/testing/TempFolder.h"

namespace {

CString Workbook(const char* name) {
    return CString(platform::Utf8ToWide(std::string(KEST_TEST_DATA) + "/workbooks/" + name));
}

class ExcelParserTest : public ::testing::Test {
protected:
    void SetUp() override { parser.Open(); }

    CString Cell(int row, int column) {
        // The starting text tells a cell read as empty from one that was never written.
        CString text = L"unread";
        EXPECT_TRUE(parser.GetCellText(row, column, text)) << row << "," << column;
        return text;
    }

    CExcelParser parser{Workbook("valves.xls")};
};

// A third is cut to eight decimals, and trailing spaces stay, as in "Кран  ". An empty cell, even
// in row 900, is read successfully as an empty text.
TEST_F(ExcelParserTest, NumbersReadAsTheCatalogueWritesThem) {
    ASSERT_TRUE(parser.IsReady());
    const struct {
        int row, column;
        const wchar_t* text;
    } cases[] = {
        {6, 2, L"10"},      {6, 3, L"2.5"},    {6, 4, L"7"},
        {7, 3, L"0.125"},   {7, 4, L"55.75"},  {3, 29, L"0.33333333"},
        {6, 1, L"30с41нж"}, {7, 1, L"Кран  "}, {3, 28, L"AB3"},
        {8, 1, L""},        {900, 9, L""},
    };
    for (const auto& sample : cases)
        EXPECT_EQ(Cell(sample.row, sample.column), CString(sample.text))
            << sample.row << "," << sample.column;
}

// The catalogue folder is composed with backslashes, as the product writes paths.
TEST(ExcelParserPaths, ABackslashedPathOpensTheSameWorkbook) {
    CString path = Workbook("valves.xls");
    // Only the separators around this folder change, so the path mixes both kinds.
    path.Replace(L"/workbooks/", L"\\workbooks\\");
    CExcelParser parser(path);
    parser.Open();
    ASSERT_TRUE(parser.IsReady());
    CString text;
    EXPECT_TRUE(parser.GetCellText(6, 1, text));
    EXPECT_EQ(text, CString(L"30с41нж"));
}

// The sheet ends at row 65536 and column 256. That last cell still reads, while one step further,
// or row 0, fails.
TEST_F(ExcelParserTest, CellsEndAtTheFormatsSheetSize) {
    CString text;
    EXPECT_TRUE(parser.GetCellText(65536, 256, text));
    EXPECT_FALSE(parser.GetCellText(65537, 1, text));
    EXPECT_FALSE(parser.GetCellText(1, 257, text));
    EXPECT_FALSE(parser.GetCellText(0, 1, text));
}

// Only the first column asked for decides. Row 8 is empty in column 1, so reading from there fails
// and clears the map, while reading from column 2 succeeds.
TEST_F(ExcelParserTest, ARowEndsWhereItsFirstColumnIsEmpty) {
    std::map<int, CString> cells{{9, L"stale"}};
    ASSERT_TRUE(parser.ReadRow(7, 1, 4, cells));
    EXPECT_EQ(cells,
              (std::map<int, CString>{{1, L"Кран  "}, {2, L"200"}, {3, L"0.125"}, {4, L"55.75"}}));
    EXPECT_FALSE(parser.ReadRow(8, 1, 4, cells));
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(parser.ReadRow(8, 2, 3, cells));
}

TEST_F(ExcelParserTest, SheetsAreChosenFromOne) {
    EXPECT_EQ(parser.GetSheetCount(), 2);
    EXPECT_EQ(parser.GetActiveSheet(), 1);
    CString name;
    parser.GetSheetName(name);
    EXPECT_EQ(name, CString(L"Задвижки"));
    parser.SetActiveSheet(2);
    EXPECT_EQ(parser.GetActiveSheet(), 2);
    parser.GetSheetName(name);
    EXPECT_EQ(name, CString(L"Отводы"));
    EXPECT_EQ(Cell(1, 1), CString(L"A1:A1"));
    // Sheet 0 is ignored and the second sheet stays active.
    parser.SetActiveSheet(0);
    EXPECT_EQ(parser.GetActiveSheet(), 2);
    // Past the last sheet, cells can no longer be read and the name comes back empty instead of
    // keeping the old one.
    parser.SetActiveSheet(3);
    CString text;
    EXPECT_FALSE(parser.GetCellText(1, 1, text));
    parser.GetSheetName(name);
    EXPECT_TRUE(name.IsEmpty());
}

TEST(ExcelParserOpenTest, AnUnreadableFileLeavesItNotReady) {
    kest::testing::TempFolder folder;
    std::ofstream(folder / "plain.xls") << "Марка;Dn\n";
    for (const char* name : {"plain.xls", "missing.xls"}) {
        CExcelParser parser(CString(folder.Wide(name)));
        // The parser counts as ready until Open has tried the file, so asking earlier proves
        // nothing.
        EXPECT_TRUE(parser.IsReady());
        parser.Open();
        EXPECT_FALSE(parser.IsReady()) << name;
        CString text;
        EXPECT_FALSE(parser.GetCellText(1, 1, text)) << name;
    }
}

TEST(ExcelParserOpenTest, OffersNoChoiceAndFormatsErrorsAsTheOtherReader) {
    CExcelParser parser(Workbook("valves.xls"));
    EXPECT_FALSE(parser.DoModal(true));
    EXPECT_TRUE(parser.GetUserChoice().empty());
    CString text;
    parser.FormatError(_com_error(E_FAIL), text);
    // Position 0 ties the text to the start of the message. 80004005 is the code of E_FAIL.
    EXPECT_EQ(text.Find(L"\nSYS:>Аварийное завершение при попытке чтения с файла " +
                        Workbook("valves.xls") + L"\n_com_error:\nError: 80004005\n"),
              0);
    EXPECT_NE(text.Find(L"\nSource: \n"), -1);
}

}  // namespace
