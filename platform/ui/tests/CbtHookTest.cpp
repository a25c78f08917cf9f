// A computer-based-training hook relabels a message box's buttons as the box activates; an
// answer then names the buttons by what they read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/windows/Hooks.h"

namespace {

// Globals, because a hook procedure is a plain function with no pointer to the fixture.
HHOOK g_hook = nullptr;
std::vector<std::wstring> g_heard;

// For HCBT_ACTIVATE wParam is the window about to be activated. Its buttons already exist then, so
// they carry the new captions before the answer is matched. Other codes go on to the next hook.
LRESULT Relabel(int code, WPARAM wParam, LPARAM lParam) {
    g_heard.push_back(L"relabel " + std::to_wstring(code));
    if (code != HCBT_ACTIVATE) return CallNextHookEx(g_hook, code, wParam, lParam);
    const HWND box = reinterpret_cast<HWND>(wParam);
    ::SetWindowTextW(::GetDlgItem(box, IDOK), L"Создать");
    ::SetWindowTextW(::GetDlgItem(box, IDCANCEL), L"Изменить");
    return 0;
}

// Ends the chain: it does not call CallNextHookEx.
LRESULT Listen(int code, WPARAM, LPARAM) {
    g_heard.push_back(L"listen " + std::to_wstring(code));
    return 0;
}

class CbtHook : public ::testing::Test {
protected:
    CbtHook() {
        service().Reset();
        g_heard.clear();
    }
    // Runs even when an ASSERT leaves the test early, so no later message box is relabelled by a
    // hook left behind.
    ~CbtHook() override {
        service().Reset();
        if (g_hook != nullptr) UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
    static int Ask() {
        return MessageBoxW(nullptr, L"Создать новый разрез?", L"Конструктор сечений",
                           MB_OKCANCEL | MB_ICONQUESTION);
    }
};

TEST_F(CbtHook, TheHookedBoxIsAnsweredByItsNewCaptions) {
    g_hook = SetWindowsHookExW(WH_CBT, &Relabel, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
    const struct {
        const wchar_t* button;
        int result;
    } cases[] = {{L"Создать", IDOK}, {L"Изменить", IDCANCEL}};
    for (const auto& c : cases) {
        // Queued before Ask, which returns only when the box has been answered.
        service().QueueDialogAnswer({c.button, {}});
        EXPECT_EQ(Ask(), c.result) << c.button;
    }
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
    // 5 is HCBT_ACTIVATE, heard once for each of the two boxes.
    EXPECT_EQ(g_heard, (std::vector<std::wstring>{L"relabel 5", L"relabel 5"}));
}

TEST_F(CbtHook, WithoutTheHookTheNewCaptionsAreNoButtons) {
    // Set and removed again, to show that removal takes effect; removing it a second time fails.
    g_hook = SetWindowsHookExW(WH_CBT, &Relabel, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(UnhookWindowsHookEx(g_hook));
    EXPECT_FALSE(UnhookWindowsHookEx(g_hook));
    // Cleared so that the destructor does not unhook it once more.
    g_hook = nullptr;
    service().QueueDialogAnswer({L"Создать", {}});
    Ask();
    EXPECT_EQ(service().TakeAnswerFaults().size(), 1u);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(CbtHook, TheNewestHookHearsFirstAndPassesOtherCodesOn) {
    HHOOK older = SetWindowsHookExW(WH_CBT, &Listen, nullptr, GetCurrentThreadId());
    g_hook = SetWindowsHookExW(WH_CBT, &Relabel, nullptr, GetCurrentThreadId());
    // The call starts after g_hook, the newest, so only Listen hears it.
    EXPECT_EQ(CallNextHookEx(g_hook, 3, 0, 0), 0);
    // Called directly, Relabel logs itself and, as 3 is not HCBT_ACTIVATE, passes the code to
    // Listen. That makes three entries in all.
    Relabel(3, 0, 0);
    EXPECT_EQ(g_heard, (std::vector<std::wstring>{L"listen 3", L"relabel 3", L"listen 3"}));
    // Only the training kind is kept.
    EXPECT_EQ(SetWindowsHookExW(2, &Listen, nullptr, GetCurrentThreadId()), nullptr);
    // The fixture removes only g_hook, so the older hook is removed here.
    UnhookWindowsHookEx(older);
}

}  // namespace
