/*
 * Shows heat objects in a real property grid and reads them back, once for each heat kind. The
 * kind's table says which rows to expect, and DistinctRecord supplies values that differ from key
 * to key, so a row tied to the wrong field is noticed. Data2Grid adds a group and returns its
 * index, Edit changes a row as a user would, and Grid2Data takes the group's values back. Groups
 * made by hand check which shapes Grid2Data refuses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/tests/resource.h"
#include "converters/zulu/tests/termo/HeatKinds.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

using namespace termo_tests;
using zuluRunner::CIntegerProperty;
using zuluRunner::CMFCPropertyGridEnumProperty;

// Each test gets a fresh frame window and an empty grid inside it. The frame has to exist first
// because it is the grid's parent.
class HeatGridTest : public ::testing::TestWithParam<HeatKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.Create(IDD_ROWS_FRAME));
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        ASSERT_TRUE(m_grid->Create(WS_VISIBLE, CRect(0, 0, 280, 180), &m_frame, 7001));
    }
    void TearDown() override {
        // The grid window goes before its object and before the parent frame, the reverse of the
        // order in SetUp.
        m_grid->DestroyWindow();
        m_grid.reset();
        m_frame.DestroyWindow();
    }

    const KindTable& Table() const { return GetParam().Table(); }
    std::unique_ptr<zuluRunner::CZuluObject> Filled(long id) const {
        auto object = GetParam().make(id);
        EXPECT_TRUE(object->Info2Data(DistinctRecord(Table())));
        return object;
    }
    int Show(const zuluRunner::CZuluObject& object) {
        // The starting value is no possible group index, so a Data2Grid that leaves the index
        // unset shows up in the comparison that follows.
        int index = -5;
        EXPECT_TRUE(object.Data2Grid(m_grid.get(), index));
        return index;
    }
    // Types text into the row's in-place editor and commits it, so the row class's own parsing of
    // text is exercised and not just its value setter.
    void Edit(CMFCPropertyGridProperty* row, const CString& text) {
        ASSERT_TRUE(m_grid->EditItem(row));
        ASSERT_NE(row->GetInPlaceWnd(), nullptr);
        row->GetInPlaceWnd()->SetWindowText(text);
        ASSERT_TRUE(m_grid->EndEditItem(TRUE));
    }
    // A group made by hand with a row of each entry's class, for `rows` entries.
    int AddGroup(int objectType, std::size_t rows, bool swapFirstClass = false) {
        // The group carries the object type as its data, just as the groups made by Data2Grid do,
        // so a refusal must come from its rows. Entries are taken from the table by position, so
        // `rows` must not exceed the number of grid entries.
        auto* group = new CMFCPropertyGridProperty(L"вручную", static_cast<DWORD_PTR>(objectType));
        for (std::size_t i = 0; i < rows; ++i) {
            std::wstring rowClass = Table().grid[i].rowClass;
            // The swap always yields a class other than the expected one: a real row turns into
            // text, and a choice, integer or text row turns into real.
            if (swapFirstClass && i == 0) rowClass = rowClass == L"real" ? L"text" : L"real";
            if (rowClass == L"choice")
                group->AddSubItem(new CMFCPropertyGridEnumProperty(L"r", L"", 1));
            else if (rowClass == L"integer")
                group->AddSubItem(new CIntegerProperty(L"r", 1));
            else if (rowClass == L"real")
                group->AddSubItem(new CMFCPropertyGridProperty(L"r", COleVariant(1.0)));
            else
                group->AddSubItem(new CMFCPropertyGridProperty(L"r", COleVariant(L"x")));
        }
        // The grid takes over the group and its rows, and the returned index is what Grid2Data is
        // given.
        return m_grid->AddProperty(group);
    }
    // The text Data2Info would write for the row's value.
    static CString RowText(const GridEntry& entry, CMFCPropertyGridProperty* row) {
        // A choice row shows a label, while its number sits in the row's data; the record holds
        // the number.
        if (entry.rowClass == L"choice")
            return std::to_wstring(static_cast<long>(row->GetData())).c_str();
        if (entry.rowClass == L"integer")
            return std::to_wstring(static_cast<CIntegerProperty*>(row)->GetInteger()).c_str();
        if (entry.rowClass == L"real")
            return zuluRunner::double2string(row->GetValue().dblVal, 8, 0, true, false);
        return row->GetValue().bstrVal;
    }

    CDialog m_frame;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
};

TEST_P(HeatGridTest, GroupShowsTheTablesRowsWithTheObjectsValues) {
    const auto object = Filled(7);
    ASSERT_EQ(Show(*object), 0);
    CMFCPropertyGridProperty* group = m_grid->GetProperty(0);
    CString caption;
    // The caption in the table is a format string that takes the object's id.
    caption.Format(Table().caption.c_str(), 7);
    EXPECT_EQ(CString(group->GetName()), caption);
    EXPECT_TRUE(group->IsGroup());
    EXPECT_TRUE(group->IsExpanded());
    EXPECT_EQ(group->GetData(), static_cast<DWORD_PTR>(Table().objectType));
    ASSERT_EQ(group->GetSubItemsCount(), static_cast<int>(Table().grid.size()));
    const CStringRecord record = DistinctRecord(Table());
    for (std::size_t i = 0; i < Table().grid.size(); ++i) {
        const GridEntry& entry = Table().grid[i];
        SCOPED_TRACE(platform::WideToUtf8(entry.label));
        CMFCPropertyGridProperty* row = group->GetSubItem(static_cast<int>(i));
        EXPECT_EQ(std::wstring(row->GetName()), entry.label);
        // Integer rows repeat their label as the description; rows of the other classes have none.
        EXPECT_EQ(std::wstring(row->GetDescription()),
                  entry.rowClass == L"integer" ? entry.label : L"");
        const bool isChoice = dynamic_cast<CMFCPropertyGridEnumProperty*>(row) != nullptr;
        const bool isInteger = dynamic_cast<CIntegerProperty*>(row) != nullptr;
        EXPECT_EQ(isChoice, entry.rowClass == L"choice");
        EXPECT_EQ(isInteger, entry.rowClass == L"integer");
        if (entry.rowClass == L"real") {
            EXPECT_EQ(row->GetValue().vt, VT_R8);
        }
        if (entry.rowClass == L"text") {
            EXPECT_EQ(row->GetValue().vt, VT_BSTR);
        }
        // This check stops the test on a mismatch, because the loop below asks for options by
        // index.
        ASSERT_EQ(row->GetOptionCount(), static_cast<int>(entry.choices.size()));
        for (std::size_t c = 0; c < entry.choices.size(); ++c)
            EXPECT_EQ(std::wstring(row->GetOption(static_cast<int>(c))), entry.choices[c].second);
        EXPECT_EQ(RowText(entry, row), record.at(entry.key.c_str()));
    }
}

TEST_P(HeatGridTest, EachGroupGetsItsIndexAndReadsBackUnchanged) {
    const auto first = GetParam().make(1);
    const auto second = Filled(2);
    EXPECT_EQ(Show(*first), 0);
    EXPECT_EQ(Show(*second), 1);
    // The reader starts as a new object, so a value it holds afterwards came either from the grid
    // or from its own starting state.
    auto read = GetParam().make(3);
    const int index = 1;
    ASSERT_TRUE(read->Grid2Data(m_grid.get(), index));
    const CStringRecord record = RecordOf(*read);
    const CStringRecord fresh = RecordOf(*GetParam().make(3));
    // Only what the grid shows comes from it.
    for (const RecordEntry& entry : Table().record) {
        bool shown = false;
        for (const GridEntry& row : Table().grid) shown = shown || row.key == entry.key;
        // A key with a grid row must hold the second object's value, and a key without one must
        // keep the new object's value. Reading the group at index 1 also shows that the first
        // group is not mixed in.
        EXPECT_EQ(record.at(entry.key.c_str()),
                  (shown ? DistinctRecord(Table()) : fresh).at(entry.key.c_str()))
            << platform::WideToUtf8(entry.key);
    }
}

TEST_P(HeatGridTest, AnEditOfEachRowClassReachesItsField) {
    // One row of each class is enough, so the inner loop ends after the first match. A class that
    // the kind has no rows of is passed over.
    for (const wchar_t* rowClass : {L"choice", L"integer", L"real", L"text"}) {
        for (std::size_t i = 0; i < Table().grid.size(); ++i) {
            const GridEntry& entry = Table().grid[i];
            if (entry.rowClass != rowClass) continue;
            SCOPED_TRACE(platform::WideToUtf8(entry.label));
            // Each round starts with an empty grid, so edits from the round before cannot be read
            // again.
            m_grid->RemoveAll();
            auto object = Filled(7);
            const int index = Show(*object);
            CMFCPropertyGridProperty* row =
                m_grid->GetProperty(index)->GetSubItem(static_cast<int>(i));
            CString typed;
            CString expected;
            if (entry.rowClass == L"choice") {
                // A choice is typed as its label but must reach the record as its number: for the
                // choice "2=Отключен" the text typed is "Отключен" and "2" is expected.
                typed = entry.choices.back().second.c_str();
                expected = std::to_wstring(entry.choices.back().first).c_str();
            } else if (entry.rowClass == L"integer") {
                typed = expected = L"-77";
            } else if (entry.rowClass == L"real") {
                // A point is typed and a comma is expected, since the record has its own way of
                // writing reals.
                typed = L"12.5";
                expected = L"12,5";
            } else {
                typed = expected = L"Медь";
            }
            Edit(row, typed);
            ASSERT_TRUE(object->Grid2Data(m_grid.get(), index));
            CStringRecord record = DistinctRecord(Table());
            record[entry.key.c_str()] = expected;
            // The whole record is compared, so an edit that also disturbed another field would
            // fail.
            EXPECT_EQ(RecordOf(*object), record);
            break;
        }
    }
}

TEST_P(HeatGridTest, NullGridsForeignGroupsMissingIndicesAndShortGroupsChangeNothing) {
    auto object = Filled(7);
    int index = 42;
    EXPECT_FALSE(object->Data2Grid(nullptr, index));
    // With no grid the call must fail and also leave the caller's index untouched.
    EXPECT_EQ(index, 42);
    EXPECT_FALSE(object->Grid2Data(nullptr, 0));
    // The other four kinds take indices 0 to 3, so the short group lands at 4, the swapped one at
    // 5, and 6 is past the end.
    for (const HeatKind& other : HeatKinds())
        if (other.name != GetParam().name) Show(*other.make(5));
    const int shortGroup = AddGroup(Table().objectType, Table().grid.size() - 1);
    const int swapped = AddGroup(Table().objectType, Table().grid.size(), true);
    for (const int at : {0, 1, 2, 3, shortGroup, swapped, swapped + 1, -1})
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), at)) << at;
    // The short group's rows are right up to the missing last one, so an unchanged record shows
    // that the group is checked before any value is taken.
    EXPECT_EQ(RecordOf(*object), DistinctRecord(Table()));
    // The same group with every row is read.
    const int whole = AddGroup(Table().objectType, Table().grid.size());
    EXPECT_TRUE(object->Grid2Data(m_grid.get(), whole));
    // The handmade rows hold 1, 1.0 and "x", which DistinctRecord never gives, so the record has
    // to change.
    EXPECT_NE(RecordOf(*object), DistinctRecord(Table()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeatGridTest, ::testing::ValuesIn(HeatKinds()), KindName);

}  // namespace
