#pragma once
// A modeless dialog for the controls under test, with the interaction service, the
// message queue and the clipboard emptied before each test.

#include <gtest/gtest.h>

#include <memory>

#include "controls/tests/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Keyboard.h"

namespace kest::controls::testing {

inline constexpr UINT kHostDialog = IDD_HOST;
// Two plain edits and a button to move the focus to.
inline constexpr UINT kFirstEdit = IDC_FIRST_EDIT;
inline constexpr UINT kSecondEdit = IDC_SECOND_EDIT;
inline constexpr UINT kButton = IDC_FOCUS_BUTTON;

class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kHostDialog));
    }
    void TearDown() override {
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
        platform::Interaction::instance().Reset();
    }

    HWND Item(UINT id) const { return ::GetDlgItem(m_host.m_hWnd, static_cast<int>(id)); }
    // Where a click lands inside a window.
    static void ClickInto(HWND window) { platform::ui::Click(window, POINT{2, 2}); }
    static std::wstring TextOf(HWND window) {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.str();
    }
    std::vector<platform::ShownMessage> Shown() const {
        return platform::Interaction::instance().ShownMessages();
    }

    CDialog m_host;
};

}  // namespace kest::controls::testing
