/*
 * Checks a bitmap button that stays pushed after a click, inside a dialog that counts the clicks
 * reaching it. The state is read both from IsPushed and from the recorded drawing, where the
 * number of sunken edges tells released (0), pushed (1) and held down by the mouse (2) apart.
 * LastPaint describes the latest drawing, so a test that changes the state calls Repaint before
 * counting, unless the drawing itself is under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/controls/BmpPushlikeButton.h"
#include "plinth/tests/controls/ClickCountingDialog.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_TOGGLE_HOST;
constexpr UINT kToggle = IDC_TOGGLE;
constexpr UINT kBitmap = 310;

class BmpPushlikeButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // The queue outlives a single test, so it is emptied before and after; a leftover click
        // would otherwise flip the next button.
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kHost));
        ASSERT_TRUE(m_button.SubclassDlgItem(kToggle, &m_host));
    }
    void TearDown() override {
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }

    // The sunken edges of the button's last drawing.
    int SunkenEdges() const {
        int count = 0;
        for (const auto& item : platform::ui::LastPaint(m_button.m_hWnd))
            if (item.kind == platform::ui::DrawnItem::Edge && item.fill == EDGE_SUNKEN) ++count;
        return count;
    }
    // Sending WM_PAINT draws at once, without waiting for an invalidation or the message queue.
    void Repaint() { ::SendMessageW(m_button.m_hWnd, WM_PAINT, 0, 0); }

    plinthtest::ClickCountingDialog m_host;
    CUtlBmpPushlikeButton m_button;
};

TEST_F(BmpPushlikeButtonTest, IsABitmapButtonThatStartsReleased) {
    EXPECT_TRUE(m_button.IsKindOf(RUNTIME_CLASS(CAdUiBitmapButton)));
    EXPECT_EQ(CUtlBmpPushlikeButton::GetThisClass()->m_pBaseClass,
              RUNTIME_CLASS(CAdUiBitmapButton));
    EXPECT_FALSE(m_button.IsPushed());
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    Repaint();
    EXPECT_EQ(SunkenEdges(), 0);
}

TEST_F(BmpPushlikeButtonTest, EachClickFlipsTheStateAndStillReachesTheDialog) {
    platform::ui::Click(m_button.m_hWnd, POINT{5, 5});
    // Queued messages have to be handled before the state and the dialog's count are read.
    platform::ui::PumpMessages();
    EXPECT_TRUE(m_button.IsPushed());
    EXPECT_EQ(m_host.Clicks(kToggle), 1);
    Repaint();
    EXPECT_EQ(SunkenEdges(), 1);

    platform::ui::Click(m_button.m_hWnd, POINT{5, 5});
    platform::ui::PumpMessages();
    EXPECT_FALSE(m_button.IsPushed());
    EXPECT_EQ(m_host.Clicks(kToggle), 2);
    Repaint();
    EXPECT_EQ(SunkenEdges(), 0);
}

TEST_F(BmpPushlikeButtonTest, WhilePressedTheItemIsDrawnSunken) {
    // Starting pushed separates the two states: the press flips the button to released, so the
    // sunken edges counted below come from the press and not from the pushed state. There is no
    // Repaint, as the press itself must lead to the drawing.
    m_button.SetPushed(true);
    ::SendMessageW(m_button.m_hWnd, WM_LBUTTONDOWN, 0, 0);  // flips back and holds it down
    EXPECT_FALSE(m_button.IsPushed());
    // The frame of the pressed face and the edge of the selected item.
    EXPECT_EQ(SunkenEdges(), 2);
}

TEST_F(BmpPushlikeButtonTest, SetPushedDoesNotInvalidateTheButton) {
    // A caller of SetPushed has to repaint the button itself; the new state shows after the next
    // paint.
    const int invalidations = platform::ui::InvalidationCount(m_button.m_hWnd);
    m_button.SetPushed(true);
    EXPECT_TRUE(m_button.IsPushed());
    EXPECT_EQ(platform::ui::InvalidationCount(m_button.m_hWnd), invalidations);
    Repaint();
    EXPECT_EQ(SunkenEdges(), 1);
}

TEST_F(BmpPushlikeButtonTest, TheBitmapIsDrawnCentredOnTheFace) {
    // The program's bitmap (PlinthTests.rc): 16 × 16, all blue.
    const HINSTANCE module = platform::ProgramModule();
    ASSERT_TRUE(m_button.LoadBitmapResource(MAKEINTRESOURCEW(kBitmap), module));
    Repaint();
    CRect client;
    m_button.GetClientRect(&client);
    std::vector<CRect> images;
    for (const auto& item : platform::ui::LastPaint(m_button.m_hWnd))
        if (item.kind == platform::ui::DrawnItem::Image) images.push_back(item.rect);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Width(), 16);
    // Comparing the sums of opposite edges tests the centre without a division. In a client area
    // from 0 to 40 a centred image runs from 12 to 28, and both sums are 40.
    EXPECT_EQ(images[0].left + images[0].right, client.left + client.right);
    EXPECT_EQ(images[0].top + images[0].bottom, client.top + client.bottom);
}

}  // namespace
