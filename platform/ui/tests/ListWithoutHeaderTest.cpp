/*
 * Builds the same two-row report list with and without LVS_NOCOLUMNHEADER and compares the
 * header's visibility, the position of the second row and a hit test near the top.
 */
#include <gtest/gtest.h>

#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/WindowStyles.h"

namespace {

// A report list without a column header keeps its columns, hides the header and starts its
// rows at the top.
TEST(ListWithoutHeader, RowsStartAtTheTopUnderAHiddenHeader) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 300, 300), nullptr, 0));
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header);
        CListCtrl list;
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | (header ? 0 : LVS_NOCOLUMNHEADER),
                        CRect(0, 0, 200, 200), &parent, 7));
        list.InsertColumn(0, L"Слои", LVCFMT_LEFT, 150);
        list.InsertItem(0, L"Дно");
        list.InsertItem(1, L"Откос");
        EXPECT_EQ(list.GetHeaderCtrl()->IsWindowVisible(), header ? TRUE : FALSE);
        CRect second;
        ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
        const int top = header ? platform::ui::kListHeaderHeight : 0;
        // Row 1 lies one row height below the top of the rows, which is the header's lower edge
        // or, without a header, the list's own top.
        EXPECT_EQ(second.top, top + platform::ui::kListRowHeight);
        LVHITTESTINFO hit;
        // Two pixels below the start of the rows has to hit row 0 in both rounds.
        hit.pt = CPoint(5, top + 2);
        EXPECT_EQ(list.SubItemHitTest(&hit), 0);
        list.DestroyWindow();
    }
    parent.DestroyWindow();
}

}  // namespace
