/*
 * Checks how a dialog lays out its controls again when it is resized, and that an edit box keeps
 * its cue text apart from its real text. The fixture creates a dialog without running it modally
 * and remembers its first window rectangle. Each resize test measures controls, changes the
 * dialog's size and compares the new places with the old ones. Rules must be set before the resize
 * they are to act on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/tests/resource.h"
#include "platform/ui/windows/Rect.h"

namespace {

// Left, top, width and height of a control in its dialog's client area.
std::vector<long> Place(const CWnd& dialog, int id) {
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    // Client coordinates leave out where the dialog stands on the screen, so only a control's own
    // movement shows.
    dialog.ScreenToClient(&rect);
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

class ResizeRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(dialog.Create(IDD_SECOND_PAGE));
        dialog.GetWindowRect(&window);
    }
    void TearDown() override { dialog.DestroyWindow(); }

    void Grow(int wider, int higher) {
        // Sizes are counted from the rectangle saved in SetUp, not from the current one, so calls
        // don't add up and Grow(0, 0) restores the first size.
        dialog.MoveWindow(window.left, window.top, window.Width() + wider,
                          window.Height() + higher);
    }

    CAcUiDialog dialog{IDD_SECOND_PAGE};
    CRect window;
};

TEST_F(ResizeRulesTest, ControlsMoveAndGrowByTheirShareOfTheChange) {
    const auto combo = Place(dialog, 20);
    const auto check = Place(dialog, 21);
    // The numbers are percentages of the change: with 40 wider and 20 higher, control 20 gains 40
    // in width and 10 in height, while control 21 shifts by 20 both ways.
    dialog.StretchControlXY(20, 100, 50);
    dialog.MoveControlX(21, 50);
    dialog.MoveControlY(21, 100);
    Grow(40, 20);
    EXPECT_EQ(Place(dialog, 20),
              (std::vector<long>{combo[0], combo[1], combo[2] + 40, combo[3] + 10}));
    EXPECT_EQ(Place(dialog, 21),
              (std::vector<long>{check[0] + 20, check[1] + 20, check[2], check[3]}));
    // Back to the first size, everything is where it started.
    Grow(0, 0);
    EXPECT_EQ(Place(dialog, 20), combo);
    EXPECT_EQ(Place(dialog, 21), check);
}

TEST_F(ResizeRulesTest, WithoutRulesNothingMoves) {
    const auto check = Place(dialog, 21);
    Grow(40, 20);
    EXPECT_EQ(Place(dialog, 21), check);
}

TEST(CueBannerTest, TheEditKeepsItsCueText) {
    platform::Interaction::instance().Reset();
    CAcUiDialog dialog(IDD_FIRST_PAGE);
    ASSERT_TRUE(dialog.Create(IDD_FIRST_PAGE));
    CEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(10, &dialog));
    EXPECT_EQ(edit.GetCueBanner(), CString());
    EXPECT_TRUE(edit.SetCueBanner(L"Введите текст для поиска"));
    EXPECT_EQ(edit.GetCueBanner(), CString(L"Введите текст для поиска"));
    CString text;
    // The cue is only a hint, so the window text must still be empty.
    edit.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    // The CEdit lets go of the control while its window still exists.
    edit.UnsubclassWindow();
    dialog.DestroyWindow();
}

}  // namespace
