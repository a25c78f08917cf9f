// A table page's grid: computed fields follow an input field as it is edited.

#include <gtest/gtest.h>

#include "platform/ui/answers/GridRowAnswer.h"
#include "warmline/trace-cuts/ProjectTableGrid.h"

namespace {

// "Материал" holds "Бетон" while its variable says "Бетон М300", so an evaluation of the field
// shows in its value.
wl::CTraceCutTable Table() {
    wl::CTraceCutTable table;
    table.name = L"Размеры";
    table.fields = {{L"Ширина", L"1", false, L"1"},
                    {L"Двойная", L"2", true, L"[Ширина]*2"},
                    {L"Половина", L"0.5", true, L"[Ширина]/2"},
                    {L"Материал", L"Бетон", true, L"[Марка]"}};
    table.variables = {{L"Ширина", L"1"}, {L"Марка", L"Бетон М300"}};
    return table;
}

class TableGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_page.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 300), nullptr, 0));
        // The grid works on this very table, not on a copy, so tests read the results of an edit
        // from m_table. The table is set before the window is created.
        m_grid.SetTable(&m_table);
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 200), &m_page,
                                  static_cast<UINT>(-1)));
    }

    // Reads the text as the grid displays it, which is checked apart from the value in the table.
    CString Shown(const wchar_t* name) const {
        return wl::CProjectGrid::FindSubRow(name, m_grid.FindRow(L"Размеры"))->FormatProperty();
    }

    wl::CTraceCutTable m_table = Table();
    CWnd m_page;
    wl::CProjectTableGrid m_grid;
};

TEST_F(TableGrid, TheGridShowsTheTableAsOneGroupOfItsFields) {
    ASSERT_EQ(m_grid.GetPropertyCount(), 1);
    const CMFCPropertyGridProperty* group = m_grid.GetProperty(0);
    EXPECT_STREQ(group->GetName(), L"Размеры");
    ASSERT_EQ(group->GetSubItemsCount(), 4);
    EXPECT_TRUE(group->GetSubItem(0)->IsAllowEdit());
    // Computed fields are read-only in the table, and their rows don't allow editing.
    EXPECT_FALSE(group->GetSubItem(1)->IsAllowEdit());
    // Set up anew, the grid holds the one group still.
    m_grid.Init();
    EXPECT_EQ(m_grid.GetPropertyCount(), 1);
}

TEST_F(TableGrid, AnEditedInputShowsTheComputedFieldsInTheirShortForm) {
    const struct {
        const wchar_t* typed;
        const wchar_t* doubled;
        const wchar_t* halved;
    } cases[] = {{L"5", L"10", L"2.5"}, {L"6", L"12", L"3"}, {L"2,5", L"5", L"1.25"}};
    // The edits follow one another on the same grid, so each case also replaces the results of the
    // one before. A typed "2,5" is read as 2.5, giving 5 and 1.25.
    for (const auto& c : cases) {
        // An empty answer means the edit was accepted; a refusal returns text.
        EXPECT_EQ(platform::ui::AnswerGridRow(m_grid, L"grid", L"Ширина", c.typed), L"");
        EXPECT_EQ(Shown(L"Двойная"), c.doubled) << c.typed;
        EXPECT_EQ(Shown(L"Половина"), c.halved) << c.typed;
        EXPECT_EQ(m_table.GetFieldValue(L"Двойная"), c.doubled);
        // A result that is no number stays as evaluated.
        EXPECT_EQ(m_table.GetFieldValue(L"Материал"), L"Бетон М300");
    }
    // The variable keeps the input as typed, comma included, and is not rewritten to the short
    // form.
    EXPECT_EQ(m_table.variables.at(L"Ширина"), L"2,5");
}

TEST_F(TableGrid, AComputedFieldCannotBeEdited) {
    const std::wstring refused = platform::ui::AnswerGridRow(m_grid, L"grid", L"Двойная", L"7");
    EXPECT_NE(refused, L"");
    // The refused edit must not reach the table, which still holds the initial value.
    EXPECT_EQ(m_table.GetFieldValue(L"Двойная"), L"2");
}

}  // namespace
