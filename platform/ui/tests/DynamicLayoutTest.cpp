// Children that move and grow by shares of what their window grows by, and a sizing frame
// that keeps within the track sizes its window gives.

#include <gtest/gtest.h>

#include "platform/ui/windows/DynamicLayout.h"
#include "platform/ui/windows/MessageMap.h"

namespace {

// At least 100 wide and at most 300 high.
class Framed : public CWnd {
protected:
    // Just these two limits are changed; the other values stay as they came with the message.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits) {
        limits->ptMinTrackSize.x = 100;
        limits->ptMaxTrackSize.y = 300;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Framed, CWnd)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

class DynamicLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is 200 by 200 and has a sizing frame, the style under which the track sizes are
        // applied.
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_THICKFRAME,
                                  CRect(10, 10, 210, 210), nullptr, 0));
        // The children get the ids 100 to 102 and are 50 by 20 each, with their tops at 20, 50 and
        // 80.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(children[i].Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                                           CRect(10, 20 + 30 * i, 60, 40 + 30 * i), &host,
                                           static_cast<UINT>(100 + i)));
    }

    CRect Place(int i) {
        CRect place;
        children[i].GetWindowRect(&place);
        // GetWindowRect answers in screen points, so the rectangle is converted to compare with
        // the places given at creation.
        host.ScreenToClient(&place);
        return place;
    }

    Framed host;
    CWnd children[3];
};

TEST_F(DynamicLayoutTest, ChildrenMoveAndGrowByTheirSharesOfTheGrowth) {
    host.EnableDynamicLayout();
    CMFCDynamicLayout* layout = host.GetDynamicLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->AddItem(100, CMFCDynamicLayout::MoveHorizontal(100),
                                CMFCDynamicLayout::SizeNone()));
    EXPECT_TRUE(layout->AddItem(101, CMFCDynamicLayout::MoveNone(),
                                CMFCDynamicLayout::SizeHorizontalAndVertical(50, 100)));
    EXPECT_FALSE(layout->AddItem(101, CMFCDynamicLayout::MoveNone(), CMFCDynamicLayout::SizeNone()))
        << "an item is laid out once";
    // No child has the id 999, so there is nothing to lay out.
    EXPECT_FALSE(
        layout->AddItem(999, CMFCDynamicLayout::MoveNone(), CMFCDynamicLayout::SizeNone()));
    // The host grows by 40 and 60, still within its track sizes. The first child moves by all of
    // the 40, from 10 to 50. The second widens by half of it, from 50 to 70, and grows by the full
    // 60, from 20 to 80 in height.
    host.MoveWindow(10, 10, 240, 260);
    EXPECT_EQ(Place(0), CRect(50, 20, 100, 40));
    EXPECT_EQ(Place(1), CRect(10, 50, 80, 130));
    EXPECT_EQ(Place(2), CRect(10, 80, 60, 100)) << "not in the layout";
    // Back at the starting size the children have exactly their first places, so nothing has
    // drifted.
    host.MoveWindow(10, 10, 200, 200);
    EXPECT_EQ(Place(0), CRect(10, 20, 60, 40));
    EXPECT_EQ(Place(1), CRect(10, 50, 60, 70));
    // Turning the layout off discards it, so the pointer taken above must not be used after this.
    host.EnableDynamicLayout(FALSE);
    EXPECT_EQ(host.GetDynamicLayout(), nullptr);
    host.MoveWindow(10, 10, 240, 260);
    EXPECT_EQ(Place(0), CRect(10, 20, 60, 40));
}

TEST_F(DynamicLayoutTest, ASizingFrameKeepsWithinItsTrackSizes) {
    // A width of 50 is raised to 100 while a height of 50 stays, as there is no lower limit for
    // it. A height of 400 is cut to 300 while the width of 400 stays. The last case lies within
    // both limits.
    struct Case {
        int width, height, keptWidth, keptHeight;
    } const cases[] = {{50, 50, 100, 50}, {400, 400, 400, 300}, {150, 250, 150, 250}};
    for (const Case& each : cases) {
        host.SetWindowPos(nullptr, 0, 0, each.width, each.height, SWP_NOMOVE | SWP_NOZORDER);
        CRect frame;
        host.GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), each.keptWidth) << each.width;
        EXPECT_EQ(frame.Height(), each.keptHeight) << each.height;
        // The same size is set again through MoveWindow, since both ways of sizing must obey the
        // limits.
        host.MoveWindow(0, 0, each.width, each.height);
        host.GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), each.keptWidth) << each.width;
        EXPECT_EQ(frame.Height(), each.keptHeight) << each.height;
    }
    // Without the frame a window takes any size.
    CWnd plain;
    ASSERT_TRUE(
        plain.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    plain.MoveWindow(0, 0, 5, 500);
    CRect frame;
    plain.GetWindowRect(&frame);
    EXPECT_EQ(frame.Height(), 500);
}

}  // namespace
