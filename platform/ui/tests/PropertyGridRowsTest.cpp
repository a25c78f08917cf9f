// Rows taken out of a grid, hidden rows, the grid's own set-up, the rows' selection notices
// and a button area a row lays out itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// A row that logs its selection notices and clicks and keeps a 40-pixel button area.
class LoggingRow : public CMFCPropertyGridProperty {
public:
    // Keeps a pointer to the caller's log, so the log must outlive the row.
    LoggingRow(const wchar_t* name, std::vector<std::wstring>& log)
        : CMFCPropertyGridProperty(name), m_log(&log) {}

    BOOL HasButton() const override { return TRUE; }
    // The base call places the area first; then only its left edge moves, so it stays at the row's
    // right end and becomes 40 pixels wide.
    void AdjustButtonRect() override {
        CMFCPropertyGridProperty::AdjustButtonRect();
        m_rectButton.left = m_rectButton.right - 40;
    }
    void OnSetSelection(CMFCPropertyGridProperty*) override { Log(L"selected"); }
    void OnKillSelection(CMFCPropertyGridProperty*) override { Log(L"left"); }
    void OnClickButton(CPoint) override { Log(L"button"); }

private:
    // Each entry is the row's name, a blank and the notice, so one log shows the order of notices
    // across several rows.
    void Log(const wchar_t* what) { m_log->push_back(std::wstring(GetName()) + L" " + what); }
    std::vector<std::wstring>* m_log;
};

class CountingGrid : public CMFCPropertyGridCtrl {
public:
    int inits = 0;
    // Passes on to the base after counting, so the grid is still set up as usual.
    void Init() override {
        ++inits;
        CMFCPropertyGridCtrl::Init();
    }
};

// Two top rows that write to one log, the second with a plain leaf below it. The log is declared
// before the grid, so it is still there when the grid deletes its rows.
class PropertyGridRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &m_owner, 9));
        m_first = new LoggingRow(L"Первая", m_log);
        m_second = new LoggingRow(L"Вторая", m_log);
        m_leaf = new CMFCPropertyGridProperty(L"Лист", COleVariant(L"1"));
        m_second->AddSubItem(m_leaf);
        m_grid.AddProperty(m_first);
        m_grid.AddProperty(m_second);
    }

    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (CMFCPropertyGridProperty* row : m_grid.VisibleRows()) names.push_back(row->GetName());
        return names;
    }

    std::vector<std::wstring> m_log;
    CWnd m_owner;
    CountingGrid m_grid;
    CMFCPropertyGridProperty* m_first = nullptr;
    CMFCPropertyGridProperty* m_second = nullptr;
    CMFCPropertyGridProperty* m_leaf = nullptr;
};

// Creating the window must reach the override, and just once.
TEST_F(PropertyGridRows, CreatingTheWindowRunsTheGridsInit) { EXPECT_EQ(m_grid.inits, 1); }

// The row left is told before the row taken. The first choice has no row to leave, and choosing
// null only tells the row left.
TEST_F(PropertyGridRows, SelectionNoticesGoToTheRowLeftAndTheRowTaken) {
    m_grid.SetCurSel(m_first);
    m_grid.SetCurSel(m_second);
    m_grid.SetCurSel(nullptr);
    EXPECT_EQ(m_log, (std::vector<std::wstring>{L"Первая selected", L"Первая left",
                                                L"Вторая selected", L"Вторая left"}));
}

// The first click lands one pixel inside the button area: it selects the row and then presses the
// button. The second lands one pixel outside, on a row already selected, and so adds nothing to
// the log.
TEST_F(PropertyGridRows, AGroupsOwnButtonAreaTakesTheClick) {
    const CRect button = m_first->GetButtonRect();
    EXPECT_EQ(button.Width(), 40);
    EXPECT_EQ(button.right, m_first->GetRect().right);
    platform::ui::Click(m_grid.m_hWnd, POINT{button.left + 1, button.top + 1});
    platform::ui::Click(m_grid.m_hWnd, POINT{button.left - 1, button.top + 1});
    EXPECT_EQ(m_log, (std::vector<std::wstring>{L"Первая selected", L"Первая button"}));
}

// Hiding a row hides the branch below it, and a selection inside that branch is dropped. The leaf
// itself was never hidden, so it comes back with its parent.
TEST_F(PropertyGridRows, AHiddenRowAndItsSubRowsTakeNoPlace) {
    m_grid.SetCurSel(m_leaf);
    m_second->Show(FALSE);
    EXPECT_FALSE(m_second->IsVisible());
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"Первая"});
    EXPECT_TRUE(m_leaf->GetRect().IsRectEmpty());
    EXPECT_EQ(m_grid.GetCurSel(), nullptr);
    m_second->Show(TRUE);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Первая", L"Вторая", L"Лист"}));
}

TEST_F(PropertyGridRows, RemovingASubRowKeepsOrDeletesIt) {
    // The calls take the pointer by reference and clear it when they delete the row, so the test
    // passes a copy.
    CMFCPropertyGridProperty* kept = m_leaf;
    EXPECT_TRUE(m_second->RemoveSubItem(kept, FALSE));
    EXPECT_EQ(kept, m_leaf);
    EXPECT_EQ(m_second->GetSubItemsCount(), 0);
    EXPECT_EQ(kept->GetParent(), nullptr);
    // The row has no parent now, so asking another row to remove it is refused and the row lives
    // on.
    EXPECT_FALSE(m_first->RemoveSubItem(kept));
    EXPECT_TRUE(m_second->AddSubItem(kept));
    // Deletion is the default. From here on m_leaf still holds the old address and must not be
    // used.
    EXPECT_TRUE(m_second->RemoveSubItem(kept));
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Первая", L"Вторая"}));
}

// The selected row, with its editor open, lies inside the branch that is deleted, so the grid has
// to let go of it too. Afterwards m_second and m_leaf point to deleted rows.
TEST_F(PropertyGridRows, DeletingARowClearsTheSelectionInsideIt) {
    ASSERT_TRUE(m_grid.EditItem(m_leaf));
    ASSERT_TRUE(m_leaf->IsInPlaceEditing());
    CMFCPropertyGridProperty* deleted = m_second;
    EXPECT_TRUE(m_grid.DeleteProperty(deleted));
    EXPECT_EQ(deleted, nullptr);
    EXPECT_EQ(m_grid.GetCurSel(), nullptr);
    EXPECT_EQ(m_grid.GetPropertyCount(), 1);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"Первая"});
    CMFCPropertyGridProperty* stranger = new CMFCPropertyGridProperty(L"Чужая", COleVariant(L"x"));
    CMFCPropertyGridProperty* asked = stranger;
    EXPECT_FALSE(m_grid.DeleteProperty(asked));
    // The grid refused a row it does not hold, so the test still owns it. The call was given the
    // copy, which leaves this pointer unchanged.
    delete stranger;
}

// The grid looks for the row below the top level as well and takes it out of its parent, which
// stays.
TEST_F(PropertyGridRows, ASubRowIsDeletedThroughTheGrid) {
    CMFCPropertyGridProperty* leaf = m_leaf;
    EXPECT_TRUE(m_grid.DeleteProperty(leaf));
    EXPECT_EQ(leaf, nullptr);
    EXPECT_EQ(m_second->GetSubItemsCount(), 0);
}

}  // namespace
