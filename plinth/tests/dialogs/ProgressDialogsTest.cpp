/*
 * Drives the wait box and the two progress windows as real windows and reads back what they show
 * through window handles and progress bar messages. Each test gets a visible owner window, which
 * the dialogs are centred over, disable or leave alone. Breaking off depends on the message queue:
 * input waits there until a progress call runs the waiting messages, so the tests put input in
 * first, then step, then look at the flag.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/CmdTarget.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/controls/ProgressCtrl.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/dialogs/LibraryDialogs.h"
#include "plinth/dialogs/ProgressDlg.h"
#include "plinth/dialogs/VedomShowProgressDlg.h"
#include "plinth/dialogs/WaitDlg.h"

namespace {

CRect WindowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

// The primary screen without the taskbar, in which a box with no owner is centred.
CRect WorkArea() {
    CRect work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The centre of a rectangle, to one pixel.
void ExpectCentredOn(const CRect& inner, const CRect& outer) {
    // Adding opposite edges gives twice the centre without rounding. An inner width of 101 from
    // 349 to 450 sums to 799 against 800 for the owner's 100 to 700, so a difference of 1 has to
    // be allowed.
    EXPECT_NEAR(inner.left + inner.right, outer.left + outer.right, 1);
    EXPECT_NEAR(inner.top + inner.bottom, outer.top + outer.bottom, 1);
}

class ProgressDialogsTest : public testing::Test {
protected:
    // The window is made here and not in a constructor because a failed ASSERT in SetUp keeps the
    // test body from running without an owner. The queue is emptied first so that input left by an
    // earlier test cannot break off a new dialog.
    void SetUp() override {
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE,
                                     CRect(100, 100, 700, 500), nullptr, 0));
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }

    // Reads the upper limit as the bar itself holds it. PBRANGE has 32-bit fields, so a limit cut
    // to 16 bits shows up here as a smaller number.
    static int BarHigh(CWnd& dialog) {
        PBRANGE range{0, 0};
        dialog.GetDlgItem(cmnAcadDB::kProgressBar)
            ->SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
        return range.iHigh;
    }
    static int BarPos(CWnd& dialog) {
        return static_cast<int>(
            dialog.GetDlgItem(cmnAcadDB::kProgressBar)->SendMessage(PBM_GETPOS));
    }

    CWnd m_owner;
};

TEST_F(ProgressDialogsTest, TheWaitBoxStandsOnTopCentredWithItsText) {
    HWND box = nullptr;
    {
        CUtlWaitDlg wait;
        CWaitDlg* dialog = wait.Dialog();
        ASSERT_NE(dialog->m_hWnd, nullptr);
        // The handle is kept apart because the dialog pointer must not be used once the wait
        // object has gone.
        box = dialog->m_hWnd;
        CString text;
        dialog->GetDlgItem(cmnAcadDB::kWaitText)->GetWindowText(text);
        EXPECT_EQ(text, L"Пожалуйста, подождите...");
        EXPECT_NE(dialog->GetExStyle() & WS_EX_TOPMOST, 0u);
        // WS_CAPTION is made of two bits, one of them WS_BORDER. Comparing with the whole mask
        // lets a box with a plain border pass and fails just one with a title bar.
        EXPECT_NE(dialog->GetStyle() & WS_CAPTION, WS_CAPTION);
        EXPECT_TRUE(dialog->IsWindowVisible());
        ExpectCentredOn(WindowRect(*dialog), WorkArea());

        wait.hideWindow();
        EXPECT_FALSE(dialog->IsWindowVisible());
        wait.showWindow();
        EXPECT_TRUE(dialog->IsWindowVisible());
    }
    EXPECT_FALSE(IsWindow(box));
}

TEST_F(ProgressDialogsTest, TheWaitBoxCentresOverItsOwner) {
    CUtlWaitDlg wait(&m_owner, L"Считаю...");
    CString text;
    wait.Dialog()->GetDlgItem(cmnAcadDB::kWaitText)->GetWindowText(text);
    EXPECT_EQ(text, L"Считаю...");
    ExpectCentredOn(WindowRect(*wait.Dialog()), WindowRect(m_owner));
}

TEST_F(ProgressDialogsTest, TheProgressDialogShowsTitleRangeAndStepAndDisablesItsOwner) {
    const HINSTANCE resources = AfxGetResourceHandle();
    CProgressDlg progress;
    // Title, range and step are given before the window exists, so the dialog has to hold them and
    // apply them in Create.
    progress.setTitle(L"Расчёт");
    progress.SetRange(10, 20);
    progress.SetStep(5);
    ASSERT_TRUE(progress.Create(&m_owner));
    // Create may switch the module's resource handle to load its template, but must put the
    // caller's back.
    EXPECT_EQ(AfxGetResourceHandle(), resources);
    EXPECT_FALSE(m_owner.IsWindowEnabled());
    CString caption;
    progress.GetWindowText(caption);
    EXPECT_EQ(caption, L"Расчёт");
    EXPECT_EQ(BarPos(progress), 10);
    // The stepping and moving calls return the position before the change: 10, then 15 after a
    // step of 5, then 18 after an offset of 3, and SetPos(12) answers 18.
    EXPECT_EQ(progress.StepIt(), 10);
    EXPECT_EQ(BarPos(progress), 15);
    EXPECT_EQ(progress.OffsetPos(3), 15);
    EXPECT_EQ(progress.SetPos(12), 18);
    EXPECT_EQ(BarHigh(progress), 20);

    // Once the window exists, a new title leaves the caption as it was.
    progress.setTitle(L"Другое");
    progress.GetWindowText(caption);
    EXPECT_EQ(caption, L"Расчёт");

    progress.close();
    EXPECT_EQ(progress.m_hWnd, nullptr);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
}

// No close() is called here, so the destructor alone has to give the owner back.
TEST_F(ProgressDialogsTest, TheOwnerIsEnabledAgainWhenTheDialogGoes) {
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(&m_owner));
        EXPECT_FALSE(m_owner.IsWindowEnabled());
    }
    EXPECT_TRUE(m_owner.IsWindowEnabled());
}

TEST_F(ProgressDialogsTest, AnOwnerDisabledBeforeStaysDisabled) {
    // The dialog must remember that the owner was already disabled; enabling it unconditionally at
    // the end would fail here.
    m_owner.EnableWindow(FALSE);
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(&m_owner));
    }
    EXPECT_FALSE(m_owner.IsWindowEnabled());
}

// Each way of breaking off raises the flag by the next step, and the dialog stays open.
TEST_F(ProgressDialogsTest, BreakEscapeAndTheCloseBoxSetTheFlagReturnDoesNothing) {
    enum Way { Button, Escape, CloseBox, Return };
    for (const Way way : {Button, Escape, CloseBox, Return}) {
        SCOPED_TRACE(way);
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(&m_owner));
        switch (way) {
            case Button:
                platform::ui::Click(progress.GetDlgItem(IDCANCEL)->m_hWnd, POINT{2, 2});
                break;
            case Escape:
            case Return:
                // With the focus inside the dialog, the key takes the dialog's own keyboard route,
                // where Escape becomes IDCANCEL and Return becomes IDOK.
                progress.GetDlgItem(cmnAcadDB::kProgressBar)->SetFocus();
                platform::ui::PressKey(way == Escape ? VK_ESCAPE : VK_RETURN);
                break;
            case CloseBox:
                // Posted rather than sent, so it waits in the queue until StepIt below.
                progress.PostMessage(WM_CLOSE);
                break;
        }
        progress.StepIt();
        EXPECT_EQ(progress.IsCancelled(), way != Return);
        EXPECT_NE(progress.m_hWnd, nullptr);
        // EndDialog hides a modeless dialog without destroying it, so a valid handle alone would
        // not prove that it is still open.
        EXPECT_TRUE(progress.IsWindowVisible());
    }
}

TEST_F(ProgressDialogsTest, SetStepDoesNotRunTheWaitingMessages) {
    CProgressDlg progress;
    ASSERT_TRUE(progress.Create(&m_owner));
    progress.PostMessage(WM_CLOSE);
    // SetStep answers with the previous step, 1 by default, and leaves the posted WM_CLOSE
    // waiting. SetPos below is what runs it and raises the flag.
    EXPECT_EQ(progress.SetStep(4), 1);
    EXPECT_FALSE(progress.IsCancelled());
    progress.SetPos(0);
    EXPECT_TRUE(progress.IsCancelled());
}

TEST_F(ProgressDialogsTest, TheCancelButtonCanBeHidden) {
    CProgressDlg progress;
    ASSERT_TRUE(progress.Create(&m_owner));
    EXPECT_TRUE(progress.GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_FALSE(progress.GetDlgItem(IDOK)->IsWindowVisible());
    progress.HideCancelButton();
    EXPECT_FALSE(progress.GetDlgItem(IDCANCEL)->IsWindowVisible());
}

TEST_F(ProgressDialogsTest, SixteenBitRangesAreCutThirtyTwoBitOnesKept) {
    CProgressDlg progress;
    progress.SetRange(0, 70000);
    ASSERT_TRUE(progress.Create(&m_owner));
    // 70000 - 65536 leaves 4464 as the limit the bar really gets. The simple window below keeps
    // the full 70000.
    EXPECT_EQ(BarHigh(progress), 70000 & 0xFFFF);

    CVedomShowProgressDlg simple(L"Ведомость");
    simple.Open();
    ASSERT_NE(simple.m_hWnd, nullptr);
    simple.SetRange(0, 70000);
    EXPECT_EQ(BarHigh(simple), 70000);
}

TEST_F(ProgressDialogsTest, TheSimpleProgressWindowWaitsUntilClosed) {
    // Measured as a difference, since the depth may not be zero when the test starts.
    const int depth = platform::WaitCursorDepth();
    const HINSTANCE resources = AfxGetResourceHandle();
    CVedomShowProgressDlg simple(L"Ведомость", &m_owner);
    simple.Open();
    EXPECT_EQ(AfxGetResourceHandle(), resources);
    ASSERT_NE(simple.m_hWnd, nullptr);
    CString caption;
    simple.GetWindowText(caption);
    EXPECT_EQ(caption, L"Ведомость");
    EXPECT_FALSE(simple.GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_NE(simple.GetExStyle() & WS_EX_TOPMOST, 0u);
    EXPECT_EQ(platform::WaitCursorDepth(), depth + 1);
    simple.SetStep(30);
    simple.StepIt();
    simple.StepIt();
    // Two steps of 30 from 0.
    EXPECT_EQ(BarPos(simple), 60);
    simple.SetPos(5);
    EXPECT_EQ(BarPos(simple), 5);

    simple.Close();
    EXPECT_EQ(platform::WaitCursorDepth(), depth);
    // Close takes back the wait cursor but leaves the window on the screen.
    EXPECT_TRUE(simple.IsWindowVisible());
}

}  // namespace
