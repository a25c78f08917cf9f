/*
 * Checks the colour index table, the colour dialog and the owner-drawn button that lets a user
 * pick a colour index. Dialog answers are queued on the shared Interaction object before the call
 * or click that opens the dialog. The button tests run on a real host dialog: the fixture creates
 * it and attaches the button to its control, clicks go through the message queue, and painting is
 * judged from the recorded drawing items.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/acad/AcadColors.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/controls/AcadColorButton.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/tests/controls/ClickCountingDialog.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_COLOUR_HOST;
constexpr UINT kColor = IDC_COLOUR;

// An empty colour leaves the dialog's control untouched, which suits an answer that only cancels.
void AnswerColourDialog(const std::wstring& button, const std::wstring& color) {
    platform::DialogAnswer answer;
    answer.button = button;
    if (!color.empty()) answer.controls = {{L"color", color}};
    platform::Interaction::instance().QueueDialogAnswer(answer);
}

class AcadColorButtonTest : public testing::Test {
protected:
    // The order matters: old answers and messages are cleared first, and the host window must
    // exist before one of its controls can be subclassed.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kHost));
        ASSERT_TRUE(m_button.SubclassDlgItem(kColor, &m_host));
    }
    void TearDown() override {
        m_host.DestroyWindow();
        platform::Interaction::instance().Reset();
    }
    void Click() {
        platform::ui::Click(m_button.m_hWnd, POINT{3, 3});
        // A click may leave messages in the queue, so they are delivered before the test looks at
        // the outcome.
        platform::ui::PumpMessages();
    }

    plinthtest::ClickCountingDialog m_host;
    CUtlAcadColorButton m_button;
};

TEST(AcadColorsTest, TheColourIndexMatchesAnIndependentTable) {
    // Builds an object that maps each index to its three channels, such as "1": [255, 0, 0]. Only
    // entries after the first get a leading comma.
    std::string json = "{\"colors\": {";
    for (int index = 1; index <= 255; ++index) {
        const COLORREF color = acedGetRGB(index);
        json += (index > 1 ? ", \"" : "\"") + std::to_string(index) + "\": [" +
                std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) + ", " +
                std::to_string(GetBValue(color)) + "]";
    }
    // Where ezdxf's table leaves the pattern of the index: its darkest washed-out shades of
    // 21 hues and the greys 250 to 254.
    json +=
        "}, \"differ\": [109, 119, 129, 139, 147, 149, 157, 159, 167, 169, 177, 179, 187, "
        "189, 197, 199, 209, 219, 229, 239, 249, 250, 251, 252, 253, 254]}";
    plinthtest::ExpectScriptAgrees("aci_oracle.py", json);
    // Indices 0 and 256 mean ByBlock and ByLayer. They have no colour of their own and give 0.
    EXPECT_EQ(acedGetRGB(0), 0u);
    EXPECT_EQ(acedGetRGB(256), 0u);
    EXPECT_EQ(acedGetRGB(7), RGB(255, 255, 255));
}

TEST(AcadColorsTest, TheColourDialogTakesIndicesAndMetacoloursOnlyWhenAllowed) {
    platform::Interaction::instance().Reset();
    // The index is both the starting value and the result. It changes only on an accepted answer,
    // so the cancelled call leaves the 3 from the call before.
    int index = 7;
    AnswerColourDialog(L"OK", L"3");
    EXPECT_TRUE(acedSetColorDialog(index, false, 0));
    EXPECT_EQ(index, 3);
    AnswerColourDialog(L"Cancel", L"");
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));
    EXPECT_EQ(index, 3);
    // ByLayer refused without metacolours: the dialog stays and takes the next answer.
    AnswerColourDialog(L"OK", L"256");
    AnswerColourDialog(L"OK", L"5");
    // This single call takes both queued answers, and the second one ends it.
    EXPECT_TRUE(acedSetColorDialog(index, false, 0));
    EXPECT_EQ(index, 5);
    AnswerColourDialog(L"OK", L"256");
    EXPECT_TRUE(acedSetColorDialog(index, true, 0));
    EXPECT_EQ(index, 256);
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));  // nobody answers: cancelled
    EXPECT_EQ(platform::Interaction::instance().TakeAnswerFaults().size(), 1u);
}

// Until a colour is set, and again after CLR_DEFAULT, the button reports the system's workspace
// colour.
TEST_F(AcadColorButtonTest, SetColorIndexShowsTheIndexColourSetColorOnlyStoresIt) {
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(m_button.GetColor(), GetSysColor(COLOR_APPWORKSPACE));
    // Creating the window may already have caused invalidations, so the test compares with this
    // count and not with zero. SetColorIndex adds one, SetColor none.
    const int invalidations = platform::ui::InvalidationCount(m_button.m_hWnd);
    m_button.SetColorIndex(1);
    EXPECT_EQ(m_button.GetColorIndex(), 1u);
    EXPECT_EQ(m_button.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(platform::ui::InvalidationCount(m_button.m_hWnd), invalidations + 1);
    m_button.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(m_button.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(platform::ui::InvalidationCount(m_button.m_hWnd), invalidations + 1);
    m_button.SetColor(CLR_DEFAULT);
    EXPECT_EQ(m_button.GetColor(), GetSysColor(COLOR_APPWORKSPACE));
}

// An accepted pick changes the button and isn't passed on as a click. A cancelled one keeps index
// 5 and does reach the host, whose click count goes from 0 to 1.
TEST_F(AcadColorButtonTest, AClickPicksInTheColourDialogAndACancelReachesTheDialog) {
    m_button.SetColorIndex(1);
    AnswerColourDialog(L"OK", L"5");
    Click();
    EXPECT_EQ(m_button.GetColorIndex(), 5u);
    EXPECT_EQ(m_button.GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(m_host.Clicks(kColor), 0);
    AnswerColourDialog(L"Cancel", L"");
    Click();
    EXPECT_EQ(m_button.GetColorIndex(), 5u);
    EXPECT_EQ(m_host.Clicks(kColor), 1);
}

// Index 3 is pure green, so the swatch is looked for as a filled rectangle of that colour and the
// arrow as a black polygon, in any order among the items. A disabled button must draw no filled
// rectangle at all.
TEST_F(AcadColorButtonTest, TheButtonShowsItsColourBesideADownArrow) {
    m_button.SetColorIndex(3);
    ::SendMessageW(m_button.m_hWnd, WM_PAINT, 0, 0);
    bool swatch = false;
    bool arrow = false;
    for (const auto& item : platform::ui::LastPaint(m_button.m_hWnd)) {
        swatch |= item.kind == platform::ui::DrawnItem::FilledRect && item.fill == RGB(0, 255, 0);
        arrow |= item.kind == platform::ui::DrawnItem::Polygon && item.fill == RGB(0, 0, 0);
    }
    EXPECT_TRUE(swatch);
    EXPECT_TRUE(arrow);
    m_button.EnableWindow(FALSE);
    ::SendMessageW(m_button.m_hWnd, WM_PAINT, 0, 0);
    for (const auto& item : platform::ui::LastPaint(m_button.m_hWnd))
        EXPECT_NE(item.kind, platform::ui::DrawnItem::FilledRect);
}

TEST_F(AcadColorButtonTest, DataExchangeLoadsAndSavesTheIndex) {
    int index = 4;
    // FALSE moves the variable's value into the control and TRUE moves it back. The 6 set on the
    // button therefore reaches index only with the second exchange.
    CDataExchange load(&m_host, FALSE);
    DDX_AcadColorButton(&load, kColor, index);
    EXPECT_EQ(m_button.GetColorIndex(), 4u);
    m_button.SetColorIndex(6);
    CDataExchange save(&m_host, TRUE);
    DDX_AcadColorButton(&save, kColor, index);
    EXPECT_EQ(index, 6);
}

}  // namespace
