/*
 * Checks a report list with check boxes: a row's tick decides its text colour, the tick column can
 * be sorted, and the background is erased one column at a time. The fixture puts a two-column,
 * three-row list in the host window. The tests then tick rows, repaint or send messages, and read
 * back what the list painted or how it ordered its rows.
 */
#include "controls/CheckBoxListCtrl.h"
#include "controls/tests/HostWindow.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;

class CheckBoxListTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(
            m_list.Create(WS_VISIBLE | LVS_REPORT, CRect(120, 10, 380, 200), &m_host, 3601));
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        m_list.SetCheckboxes(1);
        m_list.InsertColumn(0, L"Name", 0, 70);
        m_list.InsertColumn(1, L"Value", 0, 50);
        for (const wchar_t* name : {L"one", L"two", L"three"}) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), name);
            m_list.SetItemText(row, 1, L"x");
        }
        m_list.SetColumType(0, CSortListCtrl::dtCheck);
    }
    void TearDown() override {
        m_list.DestroyWindow();
        HostWindowTest::TearDown();
    }
    std::vector<COLORREF> RowColours() {
        platform::ui::PaintList(m_list.m_hWnd);
        std::vector<COLORREF> colours;
        // One colour is taken per row, from the Value column, so the result can be compared row by
        // row.
        for (const auto& cell : platform::ui::PaintedCells(m_list.m_hWnd))
            if (cell.column == 1) colours.push_back(cell.textColor);
        return colours;
    }

    CCheckBoxListCtrl m_list;
};

TEST_F(CheckBoxListTest, ClearBoxesDrawTheirRowsGrey) {
    EXPECT_NE(m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
    EXPECT_NE(m_list.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u);
    m_list.SetCheck(0);
    m_list.SetCheck(2);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF normal = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_EQ(RowColours(), (std::vector<COLORREF>{normal, grey, normal}));
    // Row 1 gains a tick and row 2 loses its own, so the grey moves from the middle row to the
    // last.
    m_list.SetCheck(1);
    m_list.SetCheck(2, FALSE);
    EXPECT_EQ(RowColours(), (std::vector<COLORREF>{normal, normal, grey}));
    // Turning the boxes off must clear just their own style bit; the full-row selection set in
    // SetUp has to survive.
    m_list.SetCheckboxes(0);
    EXPECT_EQ(m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
    EXPECT_NE(m_list.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u);
}

TEST_F(CheckBoxListTest, ClearBoxesComeFirstInAnAscendingSort) {
    m_list.SetCheck(0);
    m_list.SetSortedColumn(0);
    // Clear sorts before ticked, so the one ticked row, "one", goes from index 0 to index 2.
    m_list.SortList();
    EXPECT_FALSE(m_list.GetCheck(0));
    EXPECT_FALSE(m_list.GetCheck(1));
    EXPECT_TRUE(m_list.GetCheck(2));
    EXPECT_EQ(m_list.GetItemText(2, 0), L"one");
}

TEST_F(CheckBoxListTest, TheBackgroundIsErasedColumnByColumn) {
    CDC dc;
    EXPECT_TRUE(m_list.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc)));
    // The columns are 70 and 50 wide, which gives the spans 0 to 70 and 70 to 120 over the height
    // 200 - 10 = 190. The strip right of the last column gets no rectangle of its own.
    ASSERT_EQ(dc.Drawn().size(), 2u);
    EXPECT_EQ(dc.Drawn()[0].rect, CRect(0, 0, 70, 190));
    EXPECT_EQ(dc.Drawn()[1].rect, CRect(70, 0, 120, 190));
    EXPECT_EQ(dc.Drawn()[1].fill, GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace kest::controls
