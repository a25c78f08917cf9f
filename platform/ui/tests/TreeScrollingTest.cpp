// The tree's walk over the items shown, scrolling an item into the window or to its top,
// and the bold state.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/controls/TreeCtrl.h"

namespace {

class TreeScrolling : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 200, 200), nullptr, 0));
        // Four rows of 16 pixels fit.
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 150, 64),
                                  &m_owner, 5));
        for (int top = 0; top < 3; ++top) {
            HTREEITEM item = m_tree.InsertItem(L"top");
            m_tops.push_back(item);
            for (int child = 0; child < 3; ++child)
                m_children.push_back(m_tree.InsertItem(L"child", item));
        }
    }

    std::vector<HTREEITEM> Shown() const {
        std::vector<HTREEITEM> shown;
        for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr;
             item = m_tree.GetNextVisibleItem(item))
            shown.push_back(item);
        return shown;
    }

    CWnd m_owner;
    CTreeCtrl m_tree;
    std::vector<HTREEITEM> m_tops;
    std::vector<HTREEITEM> m_children;
};

TEST_F(TreeScrolling, TheWalkSkipsTheChildrenOfCollapsedItems) {
    EXPECT_EQ(Shown(), m_tops);
    m_tree.Expand(m_tops[1], TVE_EXPAND);
    EXPECT_EQ(Shown(), (std::vector<HTREEITEM>{m_tops[0], m_tops[1], m_children[3], m_children[4],
                                               m_children[5], m_tops[2]}));
    EXPECT_EQ(m_tree.GetPrevVisibleItem(m_tops[2]), m_children[5]);
    EXPECT_EQ(m_tree.GetPrevVisibleItem(m_tops[0]), nullptr);
    // A hidden item has no neighbours among the shown ones.
    EXPECT_EQ(m_tree.GetNextVisibleItem(m_children[0]), nullptr);
}

TEST_F(TreeScrolling, EnsureVisibleOpensTheParentsAndScrollsTheItemIn) {
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_tops[0]);
    ASSERT_TRUE(m_tree.EnsureVisible(m_children[8]));
    EXPECT_NE(m_tree.GetItemState(m_tops[2], TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    // Rows: top0 top1 top2 c6 c7 c8; four fit, so c8 is the last shown and top2 the first.
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_tops[2]);
    CRect rect;
    ASSERT_TRUE(m_tree.GetItemRect(m_children[8], &rect, FALSE));
    EXPECT_EQ(rect.top, 48);
    EXPECT_FALSE(m_tree.GetItemRect(m_tops[0], &rect, FALSE));
    EXPECT_EQ(m_tree.HitTest(CPoint(60, 2)), m_tops[2]);
    // An item already in the window does not scroll it.
    ASSERT_TRUE(m_tree.EnsureVisible(m_children[6]));
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_tops[2]);
    ASSERT_TRUE(m_tree.EnsureVisible(m_tops[0]));
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_tops[0]);
    EXPECT_FALSE(m_tree.EnsureVisible(nullptr));
}

TEST_F(TreeScrolling, TheFirstVisibleItemStopsWhereTheLastRowsFillTheWindow) {
    m_tree.Expand(m_tops[0], TVE_EXPAND);
    m_tree.Expand(m_tops[1], TVE_EXPAND);
    // Nine rows shown, four fit: the top can go down to row 5 (c3) at most.
    ASSERT_TRUE(m_tree.SelectSetFirstVisible(m_children[0]));
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_children[0]);
    ASSERT_TRUE(m_tree.SelectSetFirstVisible(m_tops[2]));
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_children[3]);
}

TEST_F(TreeScrolling, SelectingAHiddenItemOpensItsParentAndScrollsToIt) {
    ASSERT_TRUE(m_tree.SelectItem(m_children[8]));
    EXPECT_EQ(m_tree.GetSelectedItem(), m_children[8]);
    EXPECT_NE(m_tree.GetItemState(m_tops[2], TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), m_tops[2]);
    EXPECT_EQ(m_tree.GetItemState(m_tops[0], TVIS_EXPANDED), 0u);
}

// Each item inserted under the one selected last and selected in turn, as the calculation
// dialog builds its tree, is the last row and scrolled in at the window's foot; so is it after
// an insert above it, a collapse and a state change closed its parents again.
TEST_F(TreeScrolling, AnItemSelectedAsItIsInsertedIsScrolledInAtTheFoot) {
    const auto expectAtFoot = [&](HTREEITEM item, const char* step) {
        const std::vector<HTREEITEM> rows = Shown();
        ASSERT_GE(rows.size(), 4u) << step;
        EXPECT_EQ(rows.back(), item) << step;
        EXPECT_EQ(m_tree.GetFirstVisibleItem(), rows[rows.size() - 4]) << step;
    };
    HTREEITEM parent = m_tops[2];
    for (int depth = 0; depth < 8; ++depth) {
        parent = m_tree.InsertItem(L"deep", parent);
        ASSERT_TRUE(m_tree.SelectItem(parent));
        expectAtFoot(parent, "inserted");
    }
    const HTREEITEM first = m_tree.InsertItem(L"first", m_tops[0], TVI_FIRST);
    ASSERT_TRUE(m_tree.SelectItem(first));
    EXPECT_EQ(m_tree.GetFirstVisibleItem(), first);
    m_tree.Expand(m_tops[2], TVE_COLLAPSE);
    ASSERT_TRUE(m_tree.SelectItem(parent));
    expectAtFoot(parent, "collapsed");
    ASSERT_TRUE(m_tree.SetItemState(m_tops[2], 0, TVIS_EXPANDED));
    ASSERT_TRUE(m_tree.EnsureVisible(parent));
    expectAtFoot(parent, "state");
}

TEST_F(TreeScrolling, BoldIsAStateOfItsOwn) {
    ASSERT_TRUE(m_tree.SetItemState(m_tops[0], TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ(m_tree.GetItemState(m_tops[0], TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(m_tree.GetItemState(m_tops[1], TVIS_BOLD), 0u);
    m_tree.Expand(m_tops[0], TVE_EXPAND);
    EXPECT_EQ(m_tree.GetItemState(m_tops[0], TVIS_BOLD | TVIS_EXPANDED), TVIS_BOLD | TVIS_EXPANDED);
}

}  // namespace
