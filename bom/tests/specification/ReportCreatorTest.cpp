/*
 * Checks how report groups are written into a workbook template through the Excel automation
 * server, and when the result reaches the disk. Each fixture test starts from a newly made
 * template, drives it through CReportCreator (open, fill, then show or close) and reads the file
 * back, either as bytes or as a dump of its cells. Copies of a creator share one program and
 * worksheet, and a shown workbook is saved only when the last of them is gone, so the tests that
 * read results let their creators go out of scope first. Messages to the user are collected by the
 * shared Interaction, which is reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "bom/specification/ReportCreator.h"
#include "bom/specification/ReportCreatorImpl.h"
#include "bom/tests/specification/WorkbookFiles.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/SheetDump.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::kWorkbookScripts;
using spec_testing::ShownTexts;

// By default a row is neither coloured nor merged: equal first and last columns ask for no merge,
// as the dump of the first test shows.
ExcelRow Row(std::map<int, std::wstring> cells, int fill = -4142, int first = 1, int last = 1) {
    ExcelRow row;
    row.cells = std::move(cells);
    row.format.fillColorIndex = fill;
    row.format.mergeFirstColumn = first;
    row.format.mergeLastColumn = last;
    return row;
}

// The numbers only order the rows inside a group and are not sheet rows: 7 and 9 of "А-группа" end
// up on rows 6 and 7.
ExcellRowsStruct Group(std::initializer_list<std::pair<const int, ExcelRow>> rows) {
    ExcellRowsStruct group;
    group.rows = rows;
    return group;
}

class ReportCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages left by an earlier test would otherwise be counted by ShownTexts.
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        spec_testing::MakeWorkbookTemplate(book);
        original = kest::testing::ReadBytes(book);
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    std::wstring Path() const { return platform::Utf8ToWide(book.string()); }

    // Maps a cell's address to its value, bold mark, horizontal alignment, number format, bordered
    // sides and fill, parted by "|". The extra key "merge" lists the merged ranges, each followed
    // by a space.
    std::map<std::string, std::string> Dump() const {
        return kest::testing::DumpSheet(kWorkbookScripts / "dump_xlsx.py", book);
    }

    kest::testing::ComServerRegistry registry;
    // Has to be declared before the book, whose path is built from it.
    kest::testing::TempFolder folder;
    std::filesystem::path book = folder.Path() / "Ведомость.xlsx";
    std::string original;
};

// Inserted out of name order; the unnamed group comes first, "В" has a first row without
// cells, "А" colours its first row where the template has a grid of that colour at C6.
ReportGroups LaidOutGroups() {
    ReportGroups groups;
    groups.emplace(
        L"Б-группа",
        Group({{5, Row({{1, L"x1"}, {2, L"x2"}, {3, L"x3"}, {4, L"x4"}, {5, L"x5"}, {6, L"x6"}},
                       -4142, 2, 4)}}));
    groups.emplace(L"А-группа", Group({{7, Row({{1, L"2"}, {2, L"Отвод"}, {3, L"шт."}}, 3)},
                                       {9, Row({{1, L"3"}, {2, L"Тройник"}, {3, L"шт."}})}}));
    groups.emplace(L"В-пустая", Group({{1, Row({})}, {2, Row({{1, L"пропущено"}})}}));
    groups.emplace(L"Г-группа", Group({{1, Row({{2, L"последняя"}})}}));
    groups.emplace(L"", Group({{1, Row({{1, L"1"}, {2, L"Труба"}})}}));
    return groups;
}

TEST_F(ReportCreatorTest, GroupsAreLaidOutInNameOrderUnderTheirHeadings) {
    {
        // The inner scope matters: the filled workbook is saved when the creator is destroyed, so
        // a dump taken inside it would still show the template.
        CReportCreator creator;
        ASSERT_TRUE(creator.IsValid());
        ASSERT_TRUE(creator.OpenTemplate(Path()));
        const int start = 4;
        ASSERT_TRUE(creator.FillTemplate(LaidOutGroups(), start));
        EXPECT_EQ(start, 4);
        EXPECT_TRUE(creator.ShowExcel());
    }
    EXPECT_TRUE(ShownTexts().empty());
    auto cells = Dump();
    // Above the start row and beside the table the template stays.
    EXPECT_EQ(cells["A1"], "Ведомость|b||General||");
    EXPECT_EQ(cells["B2"], "Наименование|||General||");
    EXPECT_EQ(cells["H5"], "примечание|||General||");
    // The unnamed group: no heading, its one row is its last.
    EXPECT_EQ(cells["A4"], "1|||General|LBR|");
    EXPECT_EQ(cells["B4"], "Труба|||General|LBR|");
    // "А": heading over three cells; the coloured row leaves the cell already of its colour.
    EXPECT_EQ(cells["A5"], "А-группа|b|center|@|LTBR|");
    EXPECT_EQ(cells["A6"], "2|||General|LR|3/solid");
    EXPECT_EQ(cells["B6"], "Отвод|||General|LR|3/solid");
    EXPECT_EQ(cells["C6"], "шт.|||General|LR|3/darkGrid");
    // Only the last row of a group has a bottom border; row 6 above has just its sides.
    EXPECT_EQ(cells["A7"], "3|||General|LBR|");
    // "Б": heading over six cells, the row merged from 2 to 4 and bold from 1 to 6.
    EXPECT_EQ(cells["A8"], "Б-группа|b|center|@|LTBR|");
    EXPECT_EQ(cells["A9"], "x1|b||General|LBR|");
    // The merged block is centred, takes the text format and is framed on all sides. Its bold
    // reaches past it to the rest of the row, as E9 and F9 show.
    EXPECT_EQ(cells["B9"], "x2|b|center|@|LTBR|");
    EXPECT_EQ(cells["E9"], "x5|b||General|LBR|");
    EXPECT_EQ(cells["F9"], "x6|b||General|LBR|");
    // "В" writes nothing; "Г" follows on the next row.
    EXPECT_EQ(cells["A10"], "Г-группа|b|center|@|LTBR|");
    // The rows follow on without gaps from 4: one unnamed row, "А" on 5 to 7, "Б" on 8 and 9, then
    // the heading of "Г" on 10 and its row on 11.
    EXPECT_EQ(cells["B11"], "последняя|||General|LBR|");
    // Looked up with count because the index operator would insert a missing cell as an empty
    // string.
    EXPECT_EQ(cells.count("A11"), 0u);
    EXPECT_EQ(cells.count("A12"), 0u);
    // "Г" has no merged heading although its text stands in column 2: the width follows the number
    // of cells in the row, here one, and not the furthest column.
    EXPECT_EQ(cells["merge"], "A5:C5 A8:F8 B9:D9 ");
}

TEST_F(ReportCreatorTest, NoGroupsLeaveTheSheetUntouched) {
    {
        CReportCreator creator;
        ASSERT_TRUE(creator.OpenTemplate(Path()));
        EXPECT_TRUE(creator.FillTemplate({}, 4));
        // A named group without rows does not even get its heading, and filling still counts as
        // successful.
        EXPECT_TRUE(creator.FillTemplate(ReportGroups{{L"пустая", {}}}, 4));
        creator.ShowExcel();
    }
    EXPECT_EQ(kest::testing::ReadBytes(book), original);
}

TEST_F(ReportCreatorTest, ClosingTheTemplateDiscardsTheFilledContent) {
    {
        CReportCreator creator;
        ASSERT_TRUE(creator.OpenTemplate(Path()));
        ASSERT_TRUE(creator.FillTemplate(LaidOutGroups(), 4));
        // Closing drops what was filled in, so nothing is saved even after the creator is gone;
        // showing it instead would lead to a save.
        EXPECT_TRUE(creator.CloseTemplate());
    }
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_EQ(kest::testing::ReadBytes(book), original);
}

TEST_F(ReportCreatorTest, ACopyDrivesTheSameProgramAfterTheFirstIsGone) {
    auto first = std::make_unique<CReportCreator>();
    ASSERT_TRUE(first->OpenTemplate(Path()));
    // Kept only to compare identities; the reference that keeps the program alive after the reset
    // is the copy's.
    IDispatch* program = first->GetExcel()->application;
    CReportCreator copy(*first);
    first.reset();
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetExcel()->application, program);
    // The copy was never given a template itself; it writes to the sheet the first creator opened.
    ASSERT_TRUE(copy.FillTemplate(ReportGroups{{L"", Group({{1, Row({{1, L"копия"}})}})}}, 3));
    CReportCreator assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetExcel()->application, program);
    EXPECT_EQ(assigned.GetExcel()->worksheet, copy.GetExcel()->worksheet);
    EXPECT_TRUE(assigned.CloseTemplate());
    EXPECT_EQ(kest::testing::ReadBytes(book), original);
}

TEST_F(ReportCreatorTest, TheShownCopyIsSavedWhenTheLastCreatorLetsGo) {
    {
        CReportCreator first;
        ASSERT_TRUE(first.OpenTemplate(Path()));
        CReportCreator copy(first);
        ASSERT_TRUE(copy.FillTemplate(ReportGroups{{L"", Group({{1, Row({{1, L"копия"}})}})}}, 3));
        // Showing does not write the file yet: the bytes are still the template's while either
        // creator lives.
        copy.ShowExcel();
        EXPECT_EQ(kest::testing::ReadBytes(book), original);
    }
    EXPECT_EQ(Dump()["A3"], "копия|||General|LBR|");
}

TEST_F(ReportCreatorTest, AnEmptyPathOpensNothing) {
    CReportCreator creator;
    // An empty path is refused without a message, unlike a path that cannot be opened, which the
    // next test covers.
    EXPECT_FALSE(creator.OpenTemplate(L""));
    EXPECT_FALSE(creator.FillTemplate(LaidOutGroups(), 1));
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ReportCreatorTest, AWorkbookTheProgramCannotOpenIsReportedAndNotOpen) {
    CReportCreator creator;
    EXPECT_FALSE(creator.OpenTemplate(Path() + L".missing"));
    const auto shown = ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    // Beginning and end are compared apart, which leaves the text between them free to vary.
    EXPECT_TRUE(shown[0].starts_with(
        L"\nSYS:>Аварийное завершение Excel Str Formater\n_com_error:\nError       : 80004005\n"))
        << platform::WideToUtf8(shown[0]);
    EXPECT_TRUE(shown[0].ends_with(L"\nDescription : Open failed\nSource      : Microsoft Excel\n"))
        << platform::WideToUtf8(shown[0]);
    EXPECT_FALSE(creator.FillTemplate(LaidOutGroups(), 1));
}

// Works without the fixture: the registry is set up but no Excel server is ensured, so the creator
// finds no program. The test therefore resets the shared messages itself, before and after.
TEST(ReportCreatorWithoutProgramTest, EveryStepFailsOnTheMissingProgramAndSaysSo) {
    const kest::testing::ComServerRegistry registry;
    platform::Interaction::instance().Reset();
    CReportCreator creator;
    EXPECT_FALSE(creator.IsValid());
    EXPECT_EQ(creator.GetExcel()->application, nullptr);
    EXPECT_FALSE(creator.OpenTemplate(L"/tmp/report.xlsx"));
    // Closing and showing return true even here; the failure can be seen only in the messages.
    EXPECT_TRUE(creator.CloseTemplate());
    EXPECT_TRUE(creator.ShowExcel());
    const auto shown = ShownTexts();
    // One message for the program not found, then one each for the open, close and show.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], L"Не удалось найти Microsoft Excel на компьютере!");
    // Starts at 1 because the first message is plain text, without an error code.
    for (std::size_t index = 1; index < shown.size(); ++index)
        EXPECT_NE(shown[index].find(L"Error       : 80004003\n"), std::wstring::npos);
    platform::Interaction::instance().Reset();
}

}  // namespace
