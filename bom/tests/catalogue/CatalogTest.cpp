/*
 * Reads the sample workbooks through CCatalog and CCatalogRandomStart and checks the tables, rows
 * and cells they give, the messages shown on failure and the progress meter. Workbook builds the
 * path of a sample and ReadAll reads it into a list that already has an entry. The message list
 * and the meter's observer are shared by the whole process, so tests that depend on them clear or
 * set them first.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/Catalog.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/StatusBarProgress.h"

namespace {

using spec::StrTablePair;

CString Workbook(const char* name) {
    return CString(platform::Utf8ToWide(std::string(KEST_TEST_DATA) + "/workbooks/" + name));
}

std::vector<StrTablePair> ReadAll(CCatalog& catalog) {
    // The entry put in beforehand shows that a successful read replaces the list: the size checks
    // of the callers would count it if it stayed.
    std::vector<StrTablePair> tables{{L"stale", {}}};
    EXPECT_TRUE(catalog.GetData(tables));
    return tables;
}

// The pointer leads into the caller's vector, which must outlive it and stay unchanged; null means
// that no table has the name.
const StrTablePair* Table(const std::vector<StrTablePair>& tables, const wchar_t* name) {
    for (const auto& table : tables)
        if (table.name == name) return &table;
    return nullptr;
}

TEST(CatalogTest, ReadsEverySheetWithATableUnderItsHeaderTexts) {
    CCatalog catalog(Workbook("valves.xls"), false, 0.0, false, false);
    const auto tables = ReadAll(catalog);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, CString(L"Задвижки"));
    // Numbers are expected as text without padding, and the trailing blanks of a text cell are
    // kept.
    const std::vector<spec::CatalogueRow> rows = {
        {{L"Марка", L"30с41нж"}, {L"Dn", L"10"}, {L"Длина", L"2.5"}, {L"Масса", L"7"}},
        {{L"Марка", L"Кран  "}, {L"Dn", L"200"}, {L"Длина", L"0.125"}, {L"Масса", L"55.75"}},
    };
    // The sizes are asserted before the loops index by them, so a short table fails the test
    // instead of being read past its end.
    ASSERT_EQ(tables[0].rows.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        ASSERT_EQ(tables[0].rows[row].size(), rows[row].size());
        for (std::size_t cell = 0; cell < rows[row].size(); ++cell) {
            EXPECT_EQ(tables[0].rows[row][cell].key, rows[row][cell].key);
            EXPECT_EQ(tables[0].rows[row][cell].value, rows[row][cell].value);
        }
    }
    // A header alone is a table without rows.
    EXPECT_EQ(tables[1].name, CString(L"Отводы"));
    EXPECT_TRUE(tables[1].rows.empty());
    // The meter must be put away again once reading is over.
    EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
}

TEST(CatalogTest, DescriptorsNameTheHeaderRowAndItsColumns) {
    CCatalog catalog(Workbook("layouts.xls"), false, 0.0, false, false);
    const auto tables = ReadAll(catalog);
    // Without a colon, or with one letter after it, a sheet gives no table; nor does a
    // sheet whose A1 is empty.
    ASSERT_EQ(tables.size(), 1u);
    const StrTablePair* wide = Table(tables, L"Опоры");
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->rows.size(), 2u);
    // 28 columns cannot all lie within A to Z, so the last ones need two-letter names; the checks
    // of the last cell cover that.
    ASSERT_EQ(wide->rows[0].size(), 28u);
    EXPECT_EQ(wide->rows[0].front().key, CString(L"H2"));
    EXPECT_EQ(wide->rows[0].front().value, CString(L"П1"));
    EXPECT_EQ(wide->rows[0].back().key, CString(L"H29"));
    EXPECT_EQ(wide->rows[0].back().value, CString(L"28"));
    EXPECT_EQ(wide->rows[1].back().value, CString(L"v29"));
}

TEST(CatalogTest, KeyWordsFindTheHeaderWhereverItStands) {
    const std::map<CString, CString> keyWords{{L"Марка", L""}};
    struct Case {
        int startRow, startColumn, rowLimit;
        std::size_t tables;
    } cases[] = {
        {1, 1, 10, 1},  // found in a later column of row 4
        {1, 3, 10, 1},  // found in the start column
        {1, 1, 2, 0},   // the search gives up after row 3
        {1, 1, 0, 0},   // no limit above 0 finds nothing
        {5, 1, 10, 0},  // starts below the header
    };
    // The key word stands in row 4, column 3. Starting at row 1, a limit of 10 reaches it, while a
    // limit of 2 ends at row 3, one row short.
    for (const auto& sample : cases) {
        CCatalogRandomStart catalog(keyWords, Workbook("layouts.xls"), false, 0.0, sample.startRow,
                                    sample.startColumn, false, false, sample.rowLimit);
        std::vector<StrTablePair> tables;
        // GetData succeeds in every case, even where the search finds no header; only the tables
        // tell the difference.
        ASSERT_TRUE(catalog.GetData(tables));
        // The key word sheet and, where the search finds nothing, no other.
        std::size_t found = 0;
        for (const auto& table : tables) {
            if (table.name != L"Поиск") continue;
            ++found;
            ASSERT_EQ(table.rows.size(), 1u);
            ASSERT_EQ(table.rows[0].size(), 7u) << "columns 3 to 9";
            EXPECT_EQ(table.rows[0][0].key, CString(L"Марка"));
            EXPECT_EQ(table.rows[0][0].value, CString(L"М-1"));
            EXPECT_EQ(table.rows[0][6].key, CString(L"К9"));
        }
        EXPECT_EQ(found, sample.tables)
            << sample.startRow << "," << sample.startColumn << "," << sample.rowLimit;
    }
}

TEST(CatalogTest, WithoutKeyWordsTheDescriptorHolds) {
    // With an empty key word map the result must match that of the plain catalogue for the same
    // workbook: two tables, the first with two rows.
    CCatalogRandomStart catalog({}, Workbook("valves.xls"), false, 0.0, 1, 1, false, false, 5);
    const auto tables = ReadAll(catalog);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].rows.size(), 2u);
}

TEST(CatalogTest, AMissingWorkbookIsNamedToTheUser) {
    // Messages left by earlier tests would upset the count of one below.
    platform::Interaction::instance().ClearShownMessages();
    const CString path = Workbook("missing.xls");
    CCatalog catalog(path, false, 0.0, false, false);
    std::vector<StrTablePair> tables{{L"kept", {}}};
    EXPECT_FALSE(catalog.GetData(tables));
    // A failed read leaves the caller's list alone, unlike a successful one, which replaces it.
    ASSERT_EQ(tables.size(), 1u);
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Убедитесь в наличии файла \"" + path.str() + L"\" на диске.");
}

TEST(CatalogTest, AFileTheParserCannotReadGivesNothingAndNoMessage) {
    platform::Interaction::instance().ClearShownMessages();
    // The file has to exist, or the message for a missing workbook would appear; it is a script,
    // so opening it as a workbook fails.
    CCatalog catalog(Workbook("make_workbooks.py"), false, 0.0, false, false);
    std::vector<StrTablePair> tables{{L"kept", {}}};
    EXPECT_FALSE(catalog.GetData(tables));
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

// The share must be exceeded, not just met. At 50, three filled cells of four give 75 and count,
// while two of four give exactly 50 and do not. At 0, one filled cell is enough, but a row with
// none filled gives 0 and fails. A row without cells never counts.
TEST(CatalogTest, ARowCountsWhenMoreThanTheShareIsFilled) {
    CCatalog catalog(Workbook("valves.xls"), false, 50.0, false, false);
    EXPECT_FALSE(catalog.IsCorrectRow({}));
    EXPECT_TRUE(catalog.IsCorrectRow({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}, {L"d", L""}}));
    EXPECT_FALSE(catalog.IsCorrectRow({{L"a", L"1"}, {L"b", L"2"}, {L"c", L""}, {L"d", L""}}));
    CCatalog none(Workbook("valves.xls"), false, 0.0, false, false);
    EXPECT_TRUE(none.IsCorrectRow({{L"a", L""}, {L"b", L"x"}}));
    EXPECT_FALSE(none.IsCorrectRow({{L"a", L""}}));
}

TEST(CatalogTest, TheStatusBarMeterRunsWhileATableIsRead) {
    std::vector<platform::ed::ProgressMeter> told;
    // The observer writes into the local vector, so it is taken off again before the vector goes
    // out of scope.
    platform::ed::SetProgressMeterObserver(
        [&told](const platform::ed::ProgressMeter& meter) { told.push_back(meter); });
    CCatalog catalog(Workbook("valves.xls"), false, 0.0, false, false);
    std::vector<StrTablePair> tables;
    ASSERT_TRUE(catalog.GetData(tables));
    platform::ed::SetProgressMeterObserver(nullptr);
    // Started and restored once per sheet whose table was found.
    ASSERT_EQ(told.size(), 4u);
    EXPECT_TRUE(told[0].shown);
    EXPECT_EQ(told[0].label, L"Загрузка каталога");
    EXPECT_EQ(told[0].maximum, 50);
    EXPECT_FALSE(told[1].shown);
    // Two rows moved the meter two steps.
    EXPECT_EQ(told[1].position, 2);
}

// Even when asked to show its dialog, this catalogue returns false and leaves both forms of the
// choice empty, while the path it was given can still be read back.
TEST(CatalogTest, TheFileParserOffersNoChoice) {
    CCatalog catalog(Workbook("valves.xls"), true, 0.0, true, false);
    EXPECT_FALSE(catalog.DoModal(true));
    EXPECT_TRUE(catalog.GetUserChoice().empty());
    EXPECT_TRUE(catalog.GetUserChoiceVec().empty());
    EXPECT_EQ(catalog.GetLastDocPath(), Workbook("valves.xls"));
}

}  // namespace
