// A modal dialog is made active as it shows and inactive as it ends or another opens over it;
// the one below becomes active again when the one over it ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/DialogEx.h"
#include "platform/ui/windows/MessageMap.h"

namespace {

// The low four bits must be zero, because OnSysCommand masks them off before comparing.
constexpr UINT kOpenInner = 0x20;

// Logs each activation as "name state other", with " bare" or " minimized" added when it applies.
// The log is held by reference and shared with the inner dialog, which keeps the lines of both in
// order; it must outlive them.
class ActiveDialog : public CDialogEx {
public:
    ActiveDialog(const char* name, std::vector<std::string>& log)
        : CDialogEx(L"GRID"), m_name(name), m_log(log) {}

protected:
    BOOL OnInitDialog() override {
        CDialogEx::OnInitDialog();
        // Added once the window exists, so that an answer's "sysmenu" field can choose the item by
        // its caption.
        GetSystemMenu(FALSE)->AppendMenu(MF_STRING, kOpenInner, L"Ещё");
        return TRUE;
    }
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized) {
        CDialogEx::OnActivate(state, other, minimized);
        // m_inner is set only in the dialog that opens another, so the inner one reports any other
        // window as "outer".
        const std::string from = other == nullptr ? "none" : other == m_inner ? "inner" : "outer";
        // The controls still stand when the dialog ends.
        const bool controls = ::GetWindow(m_hWnd, GW_CHILD) != nullptr;
        m_log.push_back(std::string(m_name) + " " + std::to_string(state) + " " + from +
                        (controls ? "" : " bare") + (minimized ? " minimized" : ""));
    }
    afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
        // Other system commands must go on to the base, which carries them out.
        if ((id & 0xFFF0) != kOpenInner) return CDialogEx::OnSysCommand(id, lParam);
        ActiveDialog inner("inner", m_log);
        // Set before DoModal, since the outer dialog is told of its deactivation while that call
        // runs.
        m_inner = &inner;
        inner.DoModal();
    }
    DECLARE_MESSAGE_MAP()

private:
    const char* m_name;
    std::vector<std::string>& m_log;
    CWnd* m_inner = nullptr;
};

BEGIN_MESSAGE_MAP(ActiveDialog, CDialogEx)
ON_WM_ACTIVATE()
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class Activation : public ::testing::Test {
protected:
    // The service is shared by the whole process, so it is reset on both sides of a test to keep
    // queued answers from reaching another.
    Activation() { service().Reset(); }
    ~Activation() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
    std::vector<std::string> log;
};

TEST_F(Activation, ADialogIsActiveWhileItShowsAndInactiveAsItEnds) {
    for (const wchar_t* button : {L"OK", L"Cancel"}) {
        log.clear();
        service().QueueDialogAnswer({button, {}});
        ActiveDialog dialog("outer", log);
        dialog.DoModal();
        EXPECT_EQ(log, (std::vector<std::string>{"outer 1 none", "outer 0 none"}));
    }
}

TEST_F(Activation, ADialogOverAnotherTakesTheActivationAndGivesItBack) {
    // Answers are used in the order the dialogs open: the first picks the menu item in the outer
    // dialog, the second closes the inner one, and then the outer's OK is pressed.
    service().QueueDialogAnswer({L"OK", {{L"sysmenu", L"Ещё"}}});
    service().QueueDialogAnswer({L"OK", {}});
    ActiveDialog dialog("outer", log);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The dialog losing the activation hears of it before the one gaining it.
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1 none", "outer 0 inner", "inner 1 outer",
                                             "inner 0 outer", "outer 1 inner", "outer 0 none"}));
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

}  // namespace
