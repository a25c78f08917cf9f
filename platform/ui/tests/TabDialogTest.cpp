/*
 * Tests a tabbed dialog whose pages are child dialogs, and a dialog that steps aside while the
 * user answers an editor prompt. The pages write what they are told into a log owned by the main
 * dialog, so the tests can check the order of making, switching and confirming. Tabs are changed
 * by real clicks on the header or through the tab control. The editor test drives a modal dialog
 * with answers queued in the order they will be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/tests/dialogs/bases.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// A page with a number that must be positive; it logs what it is told.
class NumberPage : public CAcUiTabChildDialog {
public:
    // The page keeps a reference to the log, so the log has to outlive the page.
    NumberPage(std::wstring name, std::vector<std::wstring>& log)
        : m_name(std::move(name)), m_log(log) {}
    int number = 1;
    // When set, the page refuses to be left.
    bool keepTab = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_PAGE_NUMBER, number);
        // The number is checked only when data moves from the controls to the members, so filling
        // the page never fails. Fail throws, which ends the exchange and makes it count as failed.
        if (pDX->m_bSaveAndValidate && number <= 0) pDX->Fail();
    }
    BOOL OnInitDialog() override {
        m_log.push_back(m_name + L" made");
        return CAcUiTabChildDialog::OnInitDialog();
    }
    void OnTabActivation(BOOL activate) override {
        m_log.push_back(m_name + (activate ? L" on" : L" off"));
    }
    BOOL OnTabChanging() override { return !keepTab; }
    void OnMainDialogOK() override { m_log.push_back(m_name + L" ok"); }

private:
    std::wstring m_name;
    std::vector<std::wstring>& m_log;
};

class MainDialog : public CAcUiTabMainDialog {
public:
    MainDialog() : CAcUiTabMainDialog(IDD_TABS_MAIN) {}
    // Declared before the pages because they take a reference to it: members are built in this
    // order and destroyed in reverse.
    std::vector<std::wstring> log;
    NumberPage first{L"first", log};
    NumberPage second{L"second", log};
    CAdUiTab tab;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TABS, tab); }
    BOOL OnInitDialog() override {
        // The base call runs DoDataExchange, which attaches the tab member to its control. Adding
        // tabs before it would work on a control that isn't there yet.
        CAcUiTabMainDialog::OnInitDialog();
        SetAcadTabPointer(&tab);
        // Adding the first tab makes and shows its page at once, while the second page gets no
        // window until its tab is chosen.
        tab.AddTab(0, L"First", IDD_TABS_PAGE, &first);
        tab.AddTab(1, L"Second", IDD_TABS_PAGE, &second);
        return TRUE;
    }
};

class TabDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(dialog.Create(IDD_TABS_MAIN));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // A click on the middle of the tab's header.
    void ClickTab(int index) {
        CRect rect;
        ASSERT_TRUE(dialog.tab.GetItemRect(index, &rect));
        platform::ui::Click(dialog.tab.m_hWnd,
                            POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }

    MainDialog dialog;
};

TEST_F(TabDialogTest, PagesAreMadeWhenFirstShownAndToldOfEveryChange) {
    // Creating the dialog has already made and activated the first page.
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"first made", L"first on"}));
    EXPECT_EQ(dialog.second.m_hWnd, nullptr);
    ClickTab(1);
    ClickTab(0);
    EXPECT_EQ(dialog.tab.GetActiveTab(), 0);
    // The old page hears that it is off before the new one is made and switched on. Coming back
    // logs only "first on", because the page's window is kept.
    EXPECT_EQ(dialog.log,
              (std::vector<std::wstring>{L"first made", L"first on", L"first off", L"second made",
                                         L"second on", L"second off", L"first on"}));
    EXPECT_TRUE(dialog.first.IsWindowVisible());
    EXPECT_FALSE(dialog.second.IsWindowVisible());
    CRect page;
    dialog.first.GetWindowRect(&page);
    CRect tab;
    dialog.tab.GetWindowRect(&tab);
    EXPECT_GT(page.top, tab.top) << "the page lies below the tab headers";
}

TEST_F(TabDialogTest, TabsRemovedLeaveThePagesAndNewTabsShowTheirFirstAtOnce) {
    dialog.tab.RemoveAllTabs();
    EXPECT_EQ(dialog.tab.GetTabCount(), 0);
    EXPECT_EQ(dialog.tab.GetItemCount(), 0);
    EXPECT_EQ(dialog.tab.GetDialogPtr(0), nullptr);
    // The first page was made in SetUp, and its window is closed here by hand once its tab is
    // gone.
    dialog.first.DestroyWindow();
    ASSERT_TRUE(dialog.tab.AddTab(0, L"Second", IDD_TABS_PAGE, &dialog.second));
    EXPECT_TRUE(dialog.second.IsWindowVisible());
    EXPECT_EQ(dialog.tab.GetDialogPtr(0), &dialog.second);
}

TEST_F(TabDialogTest, APageMayKeepItsTab) {
    dialog.first.keepTab = true;
    ClickTab(1);
    EXPECT_EQ(dialog.tab.GetActiveTab(), 0);
    // The refusal comes before the next page is made, so the second page still has no window.
    EXPECT_EQ(dialog.second.m_hWnd, nullptr);
}

TEST_F(TabDialogTest, OkExchangesEveryMadePageAndStaysOnAFailingOne) {
    // The second page has to be shown once, or its number box would not exist to be filled.
    ClickTab(1);
    ::SetWindowTextW(::GetDlgItem(dialog.second.m_hWnd, IDC_PAGE_NUMBER), L"0");
    // Going back to the first tab means that OK itself must bring up the failing page.
    dialog.tab.SetActiveTab(0);
    dialog.log.clear();
    dialog.OnOK();
    EXPECT_EQ(dialog.tab.GetActiveTab(), 1);
    EXPECT_TRUE(dialog.second.IsWindowVisible());
    // The first page holds a valid 1, yet it hears no OK: all made pages have to pass the exchange
    // before any is told.
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), L"first ok"), 0);

    ::SetWindowTextW(::GetDlgItem(dialog.second.m_hWnd, IDC_PAGE_NUMBER), L"7");
    dialog.log.clear();
    dialog.OnOK();
    EXPECT_EQ(dialog.second.number, 7);
    // With 7 in the box both pages pass and are told in tab order.
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"first ok", L"second ok"}));
}

TEST_F(TabDialogTest, APageWhoseTemplateLacksVisibleWaitsForItsShow) {
    CDialog page(IDD_TABS_PAGE, &dialog);
    ASSERT_TRUE(page.Create(IDD_TABS_PAGE, &dialog));
    EXPECT_FALSE(page.IsWindowVisible());
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(page.IsWindowVisible());
    page.DestroyWindow();
}

TEST_F(TabDialogTest, AnAnswerTakesTheShownPagesControlAndCallsAHiddenPagesOneHidden) {
    ClickTab(1);
    ClickTab(0);
    const std::wstring number = std::to_wstring(IDC_PAGE_NUMBER);
    // Both pages come from one template and hold a control with the same id, so the search has to
    // prefer the page that is showing.
    EXPECT_EQ(platform::ui::LocateAnswerControl(dialog.m_hWnd, number).control,
              ::GetDlgItem(dialog.first.m_hWnd, IDC_PAGE_NUMBER));
    dialog.first.ShowWindow(SW_HIDE);
    const platform::ui::AnswerControl hidden =
        platform::ui::LocateAnswerControl(dialog.m_hWnd, number);
    // With both pages hidden no control is returned, and the refusal says it is hidden instead of
    // claiming it doesn't exist.
    EXPECT_EQ(hidden.control, nullptr);
    EXPECT_EQ(hidden.refusal, L"the control " + number + L" is hidden");
}

// Picks a point between the editor command's ends; records what it saw.
class PickingDialog : public CAcUiDialog {
public:
    PickingDialog() : CAcUiDialog(IDD_PICKING) {}
    CAcUiSelectButton pick;
    bool visibleWhilePicking = true;
    std::wstring picked;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_PICK_POINT, pick); }
    // Only the pick button is handled here; other commands, such as OK, go on to the base class.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != IDC_PICK_POINT) return CAcUiDialog::OnCommand(wParam, lParam);
        // The dialog is hidden from here until CompleteEditorCommand, so the two calls have to
        // stay paired around the prompt.
        BeginEditorCommand();
        visibleWhilePicking = IsWindowVisible() != FALSE;
        // With no answer queued the result is an empty string.
        picked = platform::Interaction::instance().TakePromptAnswer(L"Point: ").value_or(L"");
        CompleteEditorCommand();
        return TRUE;
    }
};

TEST(EditorCommand, TheDialogHidesForThePromptAndItsModalLoopGoesOn) {
    platform::Interaction& service = platform::Interaction::instance();
    service.Reset();
    // The queue order matters: the first answer presses the pick button, the prompt takes "3,4",
    // and the second dialog answer closes the dialog with OK.
    service.QueueDialogAnswer({std::to_wstring(IDC_PICK_POINT), {}});
    service.QueuePromptAnswer(L"3,4");
    service.QueueDialogAnswer({L"OK", {}});
    PickingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.visibleWhilePicking);
    EXPECT_EQ(dialog.picked, L"3,4");
    EXPECT_FALSE(dialog.InEditorCommand());
    EXPECT_EQ(service.ShownPrompts(), std::vector<std::wstring>{L"Point: "});
    // Had hiding the dialog ended its modal loop, the OK answer would still be waiting here.
    EXPECT_TRUE(service.TakeUnusedDialogAnswers().empty());
}

}  // namespace
