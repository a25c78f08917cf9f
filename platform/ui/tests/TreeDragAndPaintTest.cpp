// A left press on an item that moves past the drag distance asks the parent to drag it;
// the drop highlight and the drag image; a paint asks the parent to draw each row shown.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/Mouse.h"

namespace {

// Plays the tree's parent: it records the drag requests and draw stages it is sent, and its
// answers to the draw notices decide which further stages the tree asks about.
class DragOwner : public CWnd {
public:
    // Takes the notices without calling the base, so no message map sees them. The result stays 0
    // unless a draw stage below sets it.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        *result = 0;
        if (header->code == TVN_BEGINDRAG) {
            const auto* tree = reinterpret_cast<const NMTREEVIEWW*>(lParam);
            dragged.push_back(tree->itemNew.hItem);
            dragPoints.push_back(tree->ptDrag);
        } else if (header->code == NM_CUSTOMDRAW) {
            auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(lParam);
            stages.push_back(draw->nmcd.dwDrawStage);
            // The per-row stages come only because this answer asks for them; likewise a row's
            // post-paint stage follows from the answer to its pre-paint.
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
                *result = CDRF_NOTIFYITEMDRAW;
            } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                levels.push_back(draw->iLevel);
                // 7 is the item data the fixture gives to the child alone, so one row turns red
                // (COLORREF keeps red in the low byte).
                if (draw->nmcd.lItemlParam == 7) draw->clrText = 0x0000FF;
                *result = CDRF_NOTIFYPOSTPAINT;
            }
        }
        return TRUE;
    }

    std::vector<HTREEITEM> dragged;
    std::vector<POINT> dragPoints;
    std::vector<DWORD> stages;
    std::vector<int> levels;
};

// Builds a tree with two root items and one child under the second. The child stays hidden until a
// test expands its parent.
class TreeDrag : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 200, 200), nullptr, 0));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 150), &m_owner, 5));
        m_first = m_tree.InsertItem(L"first");
        m_second = m_tree.InsertItem(L"second");
        m_child = m_tree.InsertItem(L"child", m_second);
        m_tree.SetItemData(m_child, 7);
    }

    // Declared before the tree, so it is destroyed after the tree that has it as parent.
    DragOwner m_owner;
    CTreeCtrl m_tree;
    HTREEITEM m_first = nullptr;
    HTREEITEM m_second = nullptr;
    HTREEITEM m_child = nullptr;
};

TEST_F(TreeDrag, APressThatMovesFarEnoughAsksOnceToDragTheItem) {
    // y = 20 falls in the second row, below the first one.
    platform::ui::PressLeftButton(m_tree.m_hWnd, POINT{5, 20});
    // 3 pixels across and 2 down are still within the drag distance, so nothing is asked yet.
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{8, 22});
    EXPECT_TRUE(m_owner.dragged.empty());
    // 10 across and 20 down from the press pass the distance. The further move to y = 60 must not
    // ask a second time.
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{15, 40});
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{15, 60});
    platform::ui::ReleaseLeftButton(m_tree.m_hWnd, POINT{15, 60});
    ASSERT_EQ(m_owner.dragged, std::vector<HTREEITEM>{m_second});
    // The notice carries the point of the press, not the point where the distance was passed.
    EXPECT_EQ(m_owner.dragPoints[0].x, 5);
    EXPECT_EQ(m_owner.dragPoints[0].y, 20);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_second);
}

TEST_F(TreeDrag, MovesWithoutTheButtonOrInATreeThatForbidsItDragNothing) {
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{5, 4});
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{5, 40});
    // A press released in place is over, so the long move after it has no drag to begin.
    platform::ui::PressLeftButton(m_tree.m_hWnd, POINT{5, 4});
    platform::ui::ReleaseLeftButton(m_tree.m_hWnd, POINT{5, 4});
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{5, 40});
    // The style is added to a tree that already exists, so it has to be honoured after creation
    // too.
    m_tree.ModifyStyle(0, TVS_DISABLEDRAGDROP);
    platform::ui::PressLeftButton(m_tree.m_hWnd, POINT{5, 4});
    platform::ui::MoveMouse(m_tree.m_hWnd, POINT{5, 40});
    platform::ui::ReleaseLeftButton(m_tree.m_hWnd, POINT{5, 40});
    EXPECT_TRUE(m_owner.dragged.empty());
}

TEST_F(TreeDrag, TheDropHighlightIsOneItemAndGoesWithIt) {
    ASSERT_TRUE(m_tree.SelectDropTarget(m_first));
    // Moving the highlight must also clear the state of the item that had it before.
    ASSERT_TRUE(m_tree.SelectDropTarget(m_second));
    EXPECT_EQ(m_tree.GetDropHilightItem(), m_second);
    EXPECT_EQ(m_tree.GetItemState(m_first, TVIS_DROPHILITED), 0u);
    EXPECT_EQ(m_tree.GetItemState(m_second, TVIS_DROPHILITED), TVIS_DROPHILITED);
    // Deleting the highlighted item must clear the stored handle, or the tree would go on
    // returning an item that is gone.
    m_tree.DeleteItem(m_second);
    EXPECT_EQ(m_tree.GetDropHilightItem(), nullptr);
    ASSERT_TRUE(m_tree.SelectDropTarget(m_first));
    // A null item is a valid request here: it takes the highlight away and reports success.
    ASSERT_TRUE(m_tree.SelectDropTarget(nullptr));
    EXPECT_EQ(m_tree.GetItemState(m_first, TVIS_DROPHILITED), 0u);
}

TEST_F(TreeDrag, TheDragImageFollowsTheCallsUntilTheDragEnds) {
    // The image list belongs to the caller, which deletes it once the drag has ended.
    CImageList* image = m_tree.CreateDragImage(m_first);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageCount(), 1);
    EXPECT_EQ(m_tree.CreateDragImage(nullptr), nullptr);
    ASSERT_TRUE(image->BeginDrag(0, CPoint(0, 6)));
    // One drag at a time.
    EXPECT_FALSE(image->BeginDrag(0, CPoint(0, 6)));
    ASSERT_TRUE(CImageList::DragEnter(&m_tree, CPoint(10, 12)));
    // The pointer is fetched once and read again after later calls, so the drag's state is updated
    // in place. It is not read after EndDrag, when there is no current drag.
    const platform::ui::ImageDrag* drag = platform::ui::CurrentImageDrag();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->lock, m_tree.m_hWnd);
    EXPECT_EQ(drag->hotSpot.y, 6);
    EXPECT_TRUE(drag->shown);
    // A hidden image still follows the moves: its position changes while shown stays false.
    CImageList::DragShowNolock(FALSE);
    CImageList::DragMove(CPoint(30, 40));
    EXPECT_FALSE(drag->shown);
    EXPECT_EQ(drag->at.y, 40);
    // Only the window that was entered can be left, so the owner is refused and the tree accepted.
    EXPECT_FALSE(CImageList::DragLeave(&m_owner));
    EXPECT_TRUE(CImageList::DragLeave(&m_tree));
    CImageList::EndDrag();
    EXPECT_EQ(platform::ui::CurrentImageDrag(), nullptr);
    EXPECT_FALSE(CImageList::DragMove(CPoint(1, 1)));
    delete image;
}

TEST_F(TreeDrag, APaintAsksForEachShownRowAndDrawsTheColourTheParentGives) {
    // Opens the second item so that its child becomes the third row shown.
    m_tree.Expand(m_second, TVE_EXPAND);
    const std::vector<platform::ui::PaintedTreeRow> rows = platform::ui::PaintTree(m_tree.m_hWnd);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].item, m_child);
    EXPECT_EQ(rows[2].textColor, 0x0000FFu);
    EXPECT_NE(rows[0].textColor, 0x0000FFu);
    EXPECT_EQ(m_owner.levels, (std::vector<int>{0, 0, 1}));
    // One stage for the whole tree, then a pair for each of three rows: 1 + 3 * 2 = 7.
    EXPECT_EQ(
        m_owner.stages,
        (std::vector<DWORD>{CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPOSTPAINT, CDDS_ITEMPREPAINT,
                            CDDS_ITEMPOSTPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPOSTPAINT}));
}

}  // namespace
