/*
 * Checks cell edits against a real .xlsx file that a Python script builds anew for each test. A
 * test fills a SheetEdits, has WriteXlsxEdits apply it to the sheet at a zero-based index, and
 * then inspects the file from outside through Python, either as dumped cell descriptions or as raw
 * parts of the zip archive. Expected values therefore mix what the edits set with what the
 * template already held. Positions in the edits count from zero, while the dumps use names such as
 * B5.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/office/XlsxWriting.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/SheetDump.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace xl = platform::office::xl;
using platform::office::CellEdit;
using platform::office::SheetEdits;

const std::string kData = KEST_TEST_DATA;

class XlsxWritingTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a template
    // that was not made.
    void SetUp() override {
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", kData + "/make_xlsx_template.py", book.string()});
        ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    }

    // Rereads the file at every call, so a test must call it again after a further write. Each
    // cell comes back as value|b|alignment|number format|borders|fill, with unset parts left
    // empty.
    std::map<std::string, std::string> Dump() const {
        return kest::testing::DumpSheet(kData + "/dump_xlsx.py", book);
    }

    kest::testing::TempFolder folder;
    // Initialised from `folder`, which must stay declared above it because members are constructed
    // in declaration order.
    std::filesystem::path book = folder.Path() / "report.xlsx";
};

// The top edge is left out on purpose of the expected text: a framed cell dumps its borders as
// "LBR", so a writer that added a fourth edge would show up.
CellEdit Framed(std::wstring value) {
    CellEdit edit;
    edit.value = std::move(value);
    for (const int edge : {xl::kEdgeLeft, xl::kEdgeRight, xl::kEdgeBottom})
        edit.borders[edge] = {xl::kContinuous, xl::kThin};
    return edit;
}

TEST_F(XlsxWritingTest, ValuesFormatsAndMergesReadBackAndTheRestStays) {
    SheetEdits edits;
    CellEdit heading = Framed(L"Трубы");
    heading.numberFormat = L"@";
    heading.horizontalAlignment = xl::kCenter;
    heading.bold = true;
    edits.cells[{4, 1}] = heading;
    edits.cells[{4, 2}] = Framed(L"12");
    // Digits with the "@" format must keep their leading zeros: "0012" has to come back as it is,
    // whereas the "12" beside it has no format of its own and reads back as General.
    CellEdit digitsAsText = Framed(L"0012");
    digitsAsText.numberFormat = L"@";
    edits.cells[{4, 3}] = digitsAsText;
    CellEdit marked = Framed(L"x");
    marked.fill = platform::office::CellFill{3, xl::kSolid, xl::kAutomatic};
    edits.cells[{5, 0}] = marked;
    // The numbers are first row, first column, last row and last column, from zero: {7, 1, 7, 3}
    // becomes B8:D8.
    edits.merges.push_back({7, 1, 7, 3});
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, edits}}));

    auto cells = Dump();
    EXPECT_EQ(cells["B5"], "Трубы|b|center|@|LBR|");
    EXPECT_EQ(cells["C5"], "12|||General|LBR|");
    EXPECT_EQ(cells["D5"], "0012|||@|LBR|");
    EXPECT_EQ(cells["A6"], "x|||General|LBR|3/solid");
    EXPECT_EQ(cells["merge"], "B8:D8 ");
    // From here on the cells are the template's own and were not edited; their text, bold, and
    // pattern fill must come through the write unchanged.
    EXPECT_EQ(cells["A1"], "Ведомость|b||General||");
    EXPECT_EQ(cells["H5"], "примечание|||General||");
    EXPECT_EQ(cells["C6"], "|||General||3/darkGrid");
}

// Cells edited alike read back alike whatever was edited between them, and an edit that
// differs in one part, or starts from a format of the template's, keeps what differs.
TEST_F(XlsxWritingTest, CellsEditedAlikeReadBackAlikeAndEveryDifferenceShows) {
    CellEdit bold = Framed(L"b");
    bold.bold = true;
    CellEdit text = Framed(L"7");
    text.numberFormat = L"@";
    CellEdit centred = Framed(L"c");
    centred.horizontalAlignment = xl::kCenter;
    CellEdit red = Framed(L"r");
    red.fill = platform::office::CellFill{3, xl::kSolid, xl::kAutomatic};
    // Differs from `red` in the colour index alone, so a writer that reused a style without
    // comparing that index would give both cells the same fill.
    CellEdit blue = red;
    blue.fill->colorIndex = 5;
    CellEdit open = Framed(L"o");
    open.borders.erase(xl::kEdgeBottom);
    const std::vector<CellEdit> kinds{Framed(L"f"), bold, text, centred, red, blue, open};
    const std::vector<std::string> readBack{
        "f|||General|LBR|",       "b|b||General|LBR|",       "7|||@|LBR|",
        "c||center|General|LBR|", "r|||General|LBR|3/solid", "r|||General|LBR|5/solid",
        "o|||General|LR|"};
    SheetEdits edits;
    // Each row holds all seven kinds, so two equal cells have the other kinds between them. Rows
    // 10 and 11 are 11 and 12 in the file, and kind 4, the red one, lands in E11 and E12.
    for (const int row : {10, 11})
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            edits.cells[{row, static_cast<int>(kind)}] = kinds[kind];
    // This is C6, which has a patterned fill in the template. The edit sets borders but no fill,
    // so the expected result joins the new "LBR" with the old "3/darkGrid".
    edits.cells[{5, 2}] = Framed(L"f");
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, edits}}));

    auto cells = Dump();
    for (const char* row : {"11", "12"})
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            EXPECT_EQ(cells[static_cast<char>('A' + kind) + std::string(row)], readBack[kind]);
    EXPECT_EQ(cells["C6"], "f|||General|LBR|3/darkGrid");
}

// The parts of the workbook whose bytes differ from those of the template it was made as.
std::string ChangedParts(const std::filesystem::path& before, const std::filesystem::path& after) {
    // The script first asserts that both archives list the same part names, so an added or dropped
    // part ends it with a non-zero exit code. Otherwise it prints the differing names sorted on
    // one line, and print supplies the newline the callers expect.
    const auto compared = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, zipfile\n"
         "a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])\n"
         "assert sorted(a.namelist()) == sorted(b.namelist())\n"
         "print(' '.join(sorted(n for n in a.namelist() if a.read(n) != b.read(n))))\n",
         before.string(), after.string()});
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
    // functions returning void.
    EXPECT_TRUE(compared.ran && compared.exitCode == 0) << compared.errors;
    return compared.output;
}

TEST_F(XlsxWritingTest, OnlyThePartsTheChangesNeedDifferFromTheTemplate) {
    const std::filesystem::path before = folder.Path() / "before.xlsx";
    // The copy has to be taken before the first write; both comparisons below are made against
    // this untouched template.
    std::filesystem::copy_file(book, before);
    SheetEdits values;
    values.cells[{0, 0}].value = L"Ведомость труб";
    values.cells[{9, 0}].value = L"итого";
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, values}}));
    // Plain values need no new style, so the style table must stay byte for byte the same, and A1
    // keeps the template's bold.
    EXPECT_EQ(ChangedParts(before, book), "xl/worksheets/sheet1.xml\n");
    EXPECT_EQ(Dump()["A1"], "Ведомость труб|b||General||");
    SheetEdits framed;
    // The text equals what the previous write stored, so the borders are what now brings
    // xl/styles.xml into the list.
    framed.cells[{9, 0}] = Framed(L"итого");
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, framed}}));
    EXPECT_EQ(ChangedParts(before, book), "xl/styles.xml xl/worksheets/sheet1.xml\n");
}

// The references of the first sheet's rows and cells in the order the file holds them, one
// row a line: "5: B5 C5 H5".
std::string SheetOrder(const std::filesystem::path& book) {
    // iter walks the XML in document order and nothing is sorted here, so a row or cell put in the
    // wrong place shows up in the output.
    const auto listed = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, zipfile, xml.etree.ElementTree as tree\n"
         "ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
         "sheet = tree.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml'))\n"
         "for row in sheet.iter(ns + 'row'):\n"
         "    print(row.get('r') + ':', ' '.join(c.get('r') for c in row.iter(ns + 'c')))\n",
         book.string()});
    EXPECT_TRUE(listed.ran && listed.exitCode == 0) << listed.errors;
    return listed.output;
}

// Rows and cells made between, before and after those of the template stand in order, and
// cells the template has are edited in place.
TEST_F(XlsxWritingTest, EditedCellsTakeTheirPlacesAmongTheTemplatesInOrder) {
    SheetEdits edits;
    // The list mixes new and existing positions. In row index 4 the template has H5, so column 7
    // is edited in place while columns 0 and 9 go before and after it, giving "A5 H5 J5". Column
    // 25 is Z, the last one with a single letter. Row 2 is not edited, so its A2 and B2 come from
    // the template.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{
             {0, 2}, {2, 0}, {4, 0}, {4, 7}, {4, 9}, {5, 1}, {5, 2}, {5, 3}, {11, 0}, {11, 25}})
        edits.cells[{row, column}].value = L"x";
    ASSERT_TRUE(platform::office::WriteXlsxEdits(book, {{0, edits}}));
    EXPECT_EQ(SheetOrder(book),
              "1: A1 C1\n2: A2 B2\n3: A3\n5: A5 H5 J5\n6: B6 C6 D6\n12: A12 Z12\n");
    const auto cells = Dump();
    EXPECT_EQ(cells.at("A1"), "Ведомость|b||General||");
    EXPECT_EQ(cells.at("H5"), "x|||General||");
    EXPECT_EQ(cells.at("C6"), "x|||General||3/darkGrid");
}

TEST_F(XlsxWritingTest, AFailedWriteLeavesTheFileAsItWas) {
    const std::string original = kest::testing::ReadBytes(book);
    SheetEdits edits;
    edits.cells[{0, 0}] = Framed(L"новое");
    // Sheet index 2 is not one the template can be edited at, so the write must be refused.
    EXPECT_FALSE(platform::office::WriteXlsxEdits(book, {{2, edits}}));
    {
        // With half the original size as the limit, the new file cannot be written out in full.
        // The enclosing block ends the limit's lifetime before the bytes are compared below.
        const kest::testing::FileSizeLimit limit(original.size() / 2);
        EXPECT_FALSE(platform::office::WriteXlsxEdits(book, {{0, edits}}));
    }
    EXPECT_EQ(kest::testing::ReadBytes(book), original);
    EXPECT_FALSE(platform::office::WriteXlsxEdits(folder.Path() / "missing.xlsx", {{0, edits}}));
}

TEST_F(XlsxWritingTest, FillColoursOfTheFileAreFoundByCell) {
    const auto fills = platform::office::ReadFillColorIndices(book, 0);
    // Only C6, at {5, 2}, is reported for the template, with index 3. Asking for sheet index 5
    // gives an empty map rather than an error.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills.at({5, 2}), 3);
    EXPECT_TRUE(platform::office::ReadFillColorIndices(book, 5).empty());
}

}  // namespace
