/*
 * Drives CColumnFilter through a list control in a hosted dialog and through XML files in a
 * temporary folder. The fixture files three rows under one device and table and gives the filter a
 * pointer to that map. Tests show the rows, change widths, load XML or queue a dialog answer, then
 * compare the header, the cells, the filter's records and the file's text. Load comes before Save
 * wherever something is to be written, because it gives the filter its path, even when it fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bom/catalogue/ColumnFilter.h"
#include "bom/tests/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Rect.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so the golden comparison is byte for byte. A missing
// file reads as an empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<spec::CatalogueRow> kRows = {
    {{L"Марка", L"З-1"}, {L"Dn", L"50"}, {L"Масса", L"7"}},
    {{L"Марка", L"З-2"}, {L"Dn", L"80"}, {L"Масса", L"9.5"}},
    {{L"Марка", L"З-3"}, {L"Dn", L"100"}, {L"Масса", L"12"}},
};

class ColumnFilterTest : public ::testing::Test {
protected:
    // Queued answers and messages live in one shared Interaction, so it is reset first. The host
    // dialog must exist before its list control can be subclassed.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(host.Create(IDD_LIST_HOST));
        ASSERT_TRUE(list.SubclassDlgItem(IDC_HOSTED_LIST, &host));
        devices[L"Арматура"][L"a.xls"].tables = {{L"Задвижки", kRows}};
        // The filter keeps the pointer, not a copy: a test that changes devices later needs no
        // second call.
        filter.SetDevicesMap(&devices);
    }
    void TearDown() override {
        host.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    // PrepareList sets up the columns and reports them in shown, then FillList adds the items. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void Show(const std::vector<spec::CatalogueRow>& rows = kRows) {
        ASSERT_TRUE(filter.PrepareList(list, rows, L"Арматура", L"Задвижки", shown));
        ASSERT_TRUE(filter.FillList(list, rows, L"Арматура", L"Задвижки"));
    }

    // The temporary stream closes at the end of its statement, so the text is on disk before Load
    // opens the file.
    void LoadFile(const std::string& text) {
        std::ofstream(folder / "filter.xml") << text;
        ASSERT_TRUE(filter.Load(Path()));
    }

    CString Path() const { return CString(folder.Wide("filter.xml")); }

    std::vector<std::pair<CString, double>> Header() const { return ReadListHeader(list); }

    // The column count comes from the header, so a cell is read by its position on screen and not
    // by its key.
    std::vector<std::vector<CString>> Cells() const {
        std::vector<std::vector<CString>> cells;
        const int columns = static_cast<int>(Header().size());
        for (int item = 0; item < list.GetItemCount(); ++item) {
            auto& row = cells.emplace_back();
            for (int column = 0; column < columns; ++column)
                row.push_back(list.GetItemText(item, column));
        }
        return cells;
    }

    kest::testing::TempFolder folder;
    CDialog host;
    CColumnFilter::List list;
    spec::DevicesMap devices;
    // Declared after devices, so it is destroyed before the map it points to.
    CColumnFilter filter;
    // Starts with a wrong entry to show that PrepareList replaces the contents instead of
    // appending.
    std::vector<CString> shown{L"stale"};
};

TEST_F(ColumnFilterTest, ATableSeenFirstShowsEveryColumnAlike) {
    Show();
    CRect window;
    list.GetWindowRect(&window);
    // Integer division, then one pixel less: a window 300 wide would give each of the three
    // columns 99.
    const double width = window.Width() / 3 - 1;
    EXPECT_EQ(Header(), (std::vector<std::pair<CString, double>>{
                            {L"Марка", width}, {L"Dn", width}, {L"Масса", width}}));
    EXPECT_EQ(shown, (std::vector<CString>{L"Марка", L"Dn", L"Масса"}));
    EXPECT_EQ(list.GetColumnType(2), CColumnFilter::List::dtDouble);
    EXPECT_EQ(list.GetMinColumnWidth(), 20);
    EXPECT_EQ(Cells(),
              (std::vector<std::vector<CString>>{
                  {L"З-1", L"50", L"7"}, {L"З-2", L"80", L"9.5"}, {L"З-3", L"100", L"12"}}));
    // Each item carries the address of its source row, so the rows must stay in place for as long
    // as the item data is used.
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(reinterpret_cast<const spec::CatalogueRow*>(list.GetItemData(item)),
                  &kRows[static_cast<std::size_t>(item)]);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    // Showing a table creates no record. Without one the lookup returns false and still clears the
    // vector.
    std::vector<CString> columns{L"stale"};
    EXPECT_FALSE(filter.GetColumnsToShow(L"Арматура", L"Задвижки", columns));
    EXPECT_TRUE(columns.empty());
}

TEST_F(ColumnFilterTest, AHiddenColumnIsNeitherColumnNorCell) {
    // Dn is hidden because "True" with a capital letter does not count as true. Масса falls back
    // to the width 10, as its own width stands before the flag.
    LoadFile(R"(<?xml version="1.0" encoding="utf-8"?>
<devices><device name="Арматура"><table name="Задвижки">
  <column name="Марка"><show>true</show><width>55.75</width></column>
  <column name="Dn"><show>True</show><width>40</width></column>
  <column name="Масса"><width>33</width><show>true</show></column>
</table></device></devices>)");
    Show();
    // 55.75 is cut to whole pixels; a width before the show flag is not seen.
    EXPECT_EQ(Header(), (std::vector<std::pair<CString, double>>{{L"Марка", 55}, {L"Масса", 10}}));
    EXPECT_EQ(Cells(), (std::vector<std::vector<CString>>{
                           {L"З-1", L"7"}, {L"З-2", L"9.5"}, {L"З-3", L"12"}}));
    std::vector<CString> columns;
    EXPECT_TRUE(filter.GetColumnsToShow(L"Арматура", L"Задвижки", columns));
    EXPECT_EQ(columns, (std::vector<CString>{L"Марка", L"Масса"}));
}

// The last row names the columns, and the empty row yields no item. Cells are placed by position:
// the first row has no Dn, so its mass 7 lands in the second column and the third stays empty.
TEST_F(ColumnFilterTest, ColumnsComeFromTheLastRowAndCellsAreCounted) {
    const std::vector<spec::CatalogueRow> rows = {
        {{L"Марка", L"З-1"}, {L"Масса", L"7"}},
        {},
        {{L"Марка", L"З-2"}, {L"Dn", L"80"}, {L"Масса", L"9.5"}},
    };
    Show(rows);
    EXPECT_EQ(shown, (std::vector<CString>{L"Марка", L"Dn", L"Масса"}));
    EXPECT_EQ(Cells(),
              (std::vector<std::vector<CString>>{{L"З-1", L"7", L""}, {L"З-2", L"80", L"9.5"}}));
}

TEST_F(ColumnFilterTest, StoredWidthsGoToTheFileAsTheGoldenOne) {
    Show();
    list.SetColumnWidth(1, 64);
    EXPECT_FALSE(filter.Load(Path()));  // missing: nothing read, the path kept
    ASSERT_TRUE(filter.StoreWidths(list, L"Арматура", L"Задвижки"));
    ASSERT_TRUE(filter.Save());
    EXPECT_EQ(kest::testing::XmllintComplaint(folder / "filter.xml"), "");
    EXPECT_EQ(ReadText(folder / "filter.xml"),
              ReadText(std::string(KEST_TEST_DATA) + "/catalogue/filter.xml"));
    // A fresh filter shows that the width 64 comes from the file and not from memory.
    CColumnFilter reread;
    ASSERT_TRUE(reread.Load(Path()));
    EXPECT_EQ(reread.Filters().at(L"Арматура").at(0).items.at(1).width, 64.0);
}

TEST_F(ColumnFilterTest, ATitleLongerThan127CharactersIsNotRemembered) {
    const CString longTitle(L'Ш', 130);
    const std::vector<spec::CatalogueRow> rows = {{{longTitle, L"1"}, {L"Dn", L"2"}}};
    // The record takes its columns from the devices map, so the map needs the same long title as
    // the list.
    devices[L"Арматура"][L"a.xls"].tables = {{L"Задвижки", rows}};
    Show(rows);
    list.SetColumnWidth(0, 77);
    list.SetColumnWidth(1, 66);
    ASSERT_TRUE(filter.StoreWidths(list, L"Арматура", L"Задвижки"));
    const auto& items = filter.Filters().at(L"Арматура").at(0).items;
    ASSERT_EQ(items.size(), 2u);
    // The title has 130 characters, so its 77 is dropped and the default 10 stays. The column
    // after it still gets its 66.
    EXPECT_EQ(items[0].width, 10.0);
    EXPECT_EQ(items[1].width, 66.0);
}

TEST_F(ColumnFilterTest, TheDialogTicksTheColumnsToShow) {
    Show();
    // The answer must be queued before EditFilter opens the dialog. "-#2" unticks the second
    // entry, Dn, which leaves the first and the third.
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"158", L"-#2"}}, L"136"});
    ASSERT_TRUE(filter.EditFilter(list, L"Арматура", L"Задвижки", &host));
    std::vector<CString> columns;
    ASSERT_TRUE(filter.GetColumnsToShow(L"Арматура", L"Задвижки", columns));
    EXPECT_EQ(columns, (std::vector<CString>{L"Марка", L"Масса"}));
    Show();
    EXPECT_EQ(shown, (std::vector<CString>{L"Марка", L"Масса"}));
    // The dialog shows the hidden column unticked; Cancel changes nothing.
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {{L"158", L"+#2"}}, L"136"});
    EXPECT_FALSE(filter.EditFilter(list, L"Арматура", L"Задвижки", &host));
    ASSERT_TRUE(filter.GetColumnsToShow(L"Арматура", L"Задвижки", columns));
    // Had the cancelled tick been kept, Dn would be back and the count would be three.
    EXPECT_EQ(columns.size(), 2u);
}

// OK counts as a change even with no tick moved: the record is created and the 91 is taken from
// the list.
TEST_F(ColumnFilterTest, OkWithoutAChangeStoresTheCurrentWidths) {
    Show();
    list.SetColumnWidth(2, 91);
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {}, L"136"});
    ASSERT_TRUE(filter.EditFilter(list, L"Арматура", L"Задвижки", &host));
    const auto& items = filter.Filters().at(L"Арматура").at(0).items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].show && items[1].show && items[2].show);
    EXPECT_EQ(items[2].width, 91.0);
}

TEST_F(ColumnFilterTest, WithoutTheCatalogueTheDialogIsEmpty) {
    // With no map there are no columns to offer, yet OK still creates a record for the table, with
    // no items in it.
    filter.SetDevicesMap(nullptr);
    Show();
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {}, L"136"});
    ASSERT_TRUE(filter.EditFilter(list, L"Арматура", L"Задвижки", &host));
    const auto& tables = filter.Filters().at(L"Арматура");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables[0].items.empty());
    // An empty record hides nothing.
    Show();
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(ColumnFilterTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    // The XML breaks off inside a tag. Load fails, and Save then refuses to replace what it could
    // not read.
    std::ofstream(folder / "filter.xml") << "<devices><device name=";
    EXPECT_FALSE(filter.Load(Path()));
    EXPECT_FALSE(filter.Save());
    EXPECT_EQ(ReadText(folder / "filter.xml"), "<devices><device name=");
    // Well-formed XML with another root element is refused too, but the path still moves to this
    // file, as the later Save shows.
    std::ofstream(folder / "other.xml") << "<filters/>";
    EXPECT_FALSE(filter.Load(CString(folder.Wide("other.xml"))));
    EXPECT_FALSE(filter.Save());
    EXPECT_EQ(ReadText(folder / "other.xml"), "<filters/>");
    // Once the user changes a record, it is worth writing, the unread file kept beside first;
    // where it cannot be kept, nothing is written.
    Show();
    ASSERT_TRUE(filter.StoreWidths(list, L"Арматура", L"Задвижки"));
    // A directory under the backup's name blocks the copy, so Save gives up before it touches the
    // file.
    fs::create_directory(folder / "other.xml.bak");
    EXPECT_FALSE(filter.Save());
    EXPECT_EQ(ReadText(folder / "other.xml"), "<filters/>");
    // The directory is empty, so remove can delete it. The failed Save left the change pending,
    // and the next one needs no new StoreWidths.
    fs::remove(folder / "other.xml.bak");
    EXPECT_TRUE(filter.Save());
    EXPECT_NE(ReadText(folder / "other.xml").find("<devices>"), std::string::npos);
    EXPECT_EQ(ReadText(folder / "other.xml.bak"), "<filters/>");
}

// There is a changed record to write, but no Load has given a path.
TEST_F(ColumnFilterTest, AFilterWithoutAPathWritesNothing) {
    Show();
    ASSERT_TRUE(filter.StoreWidths(list, L"Арматура", L"Задвижки"));
    EXPECT_FALSE(filter.Save());
}

// A repeated device replaces the earlier one whole, while repeated tables within one device are
// both kept.
TEST_F(ColumnFilterTest, ALaterDeviceElementReplacesAnEarlierOne) {
    LoadFile(R"(<devices>
<device name="Арматура"><table name="Задвижки"><column name="Dn"><show>false</show></column></table></device>
<device name="Арматура"><table name="Задвижки"/><table name="Задвижки"><column name="Dn"/></table></device>
</devices>)");
    const auto& tables = filter.Filters().at(L"Арматура");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[0].items.empty());
    // The first table of the name is the one looked up.
    std::vector<CString> columns{L"stale"};
    // The first table exists but lists no columns, so the lookup succeeds with an empty result,
    // unlike a table with no record, which returns false.
    EXPECT_TRUE(filter.GetColumnsToShow(L"Арматура", L"Задвижки", columns));
    EXPECT_TRUE(columns.empty());
    // A column without child elements is shown and gets the width 10.
    EXPECT_EQ(tables[1].items.at(0).width, 10.0);
    EXPECT_TRUE(tables[1].items.at(0).show);
}

TEST_F(ColumnFilterTest, AFailedWriteKeepsTheOldFile) {
    LoadFile("<devices/>");
    Show();
    ASSERT_TRUE(filter.StoreWidths(list, L"Арматура", L"Задвижки"));
    {
        // The old text has 10 bytes and fits the limit, the new one does not. The old file
        // survives only if Save does not write straight over it. The block ends the limit before
        // the file is read back.
        const kest::testing::FileSizeLimit limit(20);
        EXPECT_FALSE(filter.Save());
    }
    EXPECT_EQ(ReadText(folder / "filter.xml"), "<devices/>");
}

}  // namespace
