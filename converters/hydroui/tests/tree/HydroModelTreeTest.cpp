/*
 * Runs the tree control inside a parent window and checks what the dialog builds on: image indexes
 * match the icon table, selection and double click reach the parent as messages, and objects die
 * with their items. The parent records what it hears, and the nodes count their own destruction in
 * the fixture, so ownership can be checked without touching freed objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "converters/hydroui/tree/HydroModelTree.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "converters/zulu/termo/Node.h"
#include "platform/ui/windows/Messages.h"
#include "platform/ui/windows/Styles.h"

namespace wl::zulu {
namespace {

// A window that records the messages the tree sends its parent.
class ParentWindow : public CWnd {
public:
    std::vector<UINT> heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TREE_SELECTION_CHANGED || message == WM_TREE_DOUBLE_CLICK)
            heard.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A node that counts its destruction.
class CountedNode : public zuluRunner::termo::CNode {
public:
    CountedNode(long id, int& destroyed) : CNode(id), m_destroyed(destroyed) {}
    ~CountedNode() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

class HydroModelTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                      CRect(0, 0, 400, 400), nullptr, 0));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 300),
                                  &m_parent, 3000));
    }
    // The window goes before the fixture's members do: the tree's OnDestroy deletes the remaining
    // nodes, and their destructors write to m_destroyed.
    void TearDown() override { m_parent.DestroyWindow(); }

    HTREEITEM Insert(HTREEITEM parent, long id) {
        const HTREEITEM item = m_tree.InsertItem(L"Узел", parent);
        // The item takes over the node, and the tree deletes it.
        m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(new CountedNode(id, m_destroyed)));
        return item;
    }

    ParentWindow m_parent;
    CHydroModelTree m_tree;
    int m_destroyed = 0;
};

TEST_F(HydroModelTreeTest, EveryKindsIconAndTheErrorMarkAreInTheImageList) {
    const CImageList* images = m_tree.GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), static_cast<int>(KindIcons().size()));
    EXPECT_EQ(kErrorImage, static_cast<int>(KindIcons().size()) - 1);
}

TEST_F(HydroModelTreeTest, SelectionAndDoubleClickAreToldToTheParentAndNothingExpands) {
    const HTREEITEM root = Insert(TVI_ROOT, 1);
    Insert(root, 2);
    m_tree.SelectItem(root);
    // The tree's handler does not pass the double click on to the base control, so the root stays
    // closed although it has a child.
    m_tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(m_parent.heard, (std::vector<UINT>{WM_TREE_SELECTION_CHANGED, WM_TREE_DOUBLE_CLICK}));
    EXPECT_EQ(m_tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

TEST_F(HydroModelTreeTest, DeletingAnItemDestroysTheObjectsOfItsSubtreeAndTheEndTheRest) {
    const HTREEITEM root = Insert(TVI_ROOT, 1);
    const HTREEITEM branch = Insert(root, 2);
    Insert(Insert(branch, 3), 4);
    Insert(root, 5);
    m_tree.DeleteSubtree(branch);
    // Nodes 2, 3 and 4 are gone. The root and node 5 remain until the window is destroyed, which
    // brings the count to 5.
    EXPECT_EQ(m_destroyed, 3);
    EXPECT_EQ(m_tree.GetCount(), 2u);
    EXPECT_EQ(m_tree.ObjectOf(root)->GetId(), 1);
    m_parent.DestroyWindow();
    EXPECT_EQ(m_destroyed, 5);
}

}  // namespace
}  // namespace wl::zulu
