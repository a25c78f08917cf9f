// A collapsed group shows its name row alone; its sub-rows take no place until it expands.

#include <gtest/gtest.h>

#include "platform/ui/controls/PropertyGrid.h"

namespace {

TEST(PropertyGridExpand, ACollapsedGroupHidesItsRowsAndExpandingShowsThemAgain) {
    CMFCPropertyGridCtrl grid;
    // Rows are made with new and not deleted here: the group takes over its sub-rows and the grid
    // takes over the group.
    auto* group = new CMFCPropertyGridProperty(L"Группа");
    auto* first = new CMFCPropertyGridProperty(L"Первая", COleVariant(L"a"));
    auto* second = new CMFCPropertyGridProperty(L"Вторая", COleVariant(L"b"));
    group->AddSubItem(first);
    group->AddSubItem(second);
    EXPECT_TRUE(group->IsExpanded());
    grid.AddProperty(group);
    const int rowHeight = group->GetRect().Height();
    ASSERT_GT(rowHeight, 0);
    // Rows lie one under another from 0: the group at 0, the first sub-row at one height, the
    // second at two.
    EXPECT_EQ(second->GetRect().top, 2 * rowHeight);

    group->Expand(FALSE);
    // Positions are read only after this call, which works out the rows' rectangles for the new
    // state.
    grid.AdjustLayout();
    EXPECT_FALSE(group->IsExpanded());
    EXPECT_EQ(group->GetRect().Height(), rowHeight);
    // A row that takes no place has the empty rectangle, not its last position.
    EXPECT_EQ(first->GetRect(), CRect());
    EXPECT_EQ(second->GetRect(), CRect());

    group->Expand();
    grid.AdjustLayout();
    EXPECT_EQ(first->GetRect().top, rowHeight);
    EXPECT_EQ(second->GetRect().top, 2 * rowHeight);
}

TEST(PropertyGridExpand, ExpandAllOpensNestedGroupsAndLaysThemOut) {
    CMFCPropertyGridCtrl grid;
    auto* group = new CMFCPropertyGridProperty(L"Группа");
    auto* nested = new CMFCPropertyGridProperty(L"Вложенная");
    auto* row = new CMFCPropertyGridProperty(L"Строка", COleVariant(L"a"));
    nested->AddSubItem(row);
    group->AddSubItem(nested);
    grid.AddProperty(group);
    group->Expand(FALSE);
    nested->Expand(FALSE);
    grid.ExpandAll();
    EXPECT_TRUE(group->IsExpanded());
    EXPECT_TRUE(nested->IsExpanded());
    // The row is third from the top, below both groups, so its top is two row heights.
    EXPECT_EQ(row->GetRect().top, 2 * group->GetRect().Height());
    // Closing also reaches the nested group, and the rectangles are up to date with no
    // AdjustLayout call.
    grid.ExpandAll(FALSE);
    EXPECT_FALSE(nested->IsExpanded());
    EXPECT_EQ(row->GetRect(), CRect());
}

}  // namespace
