// A dialog's system menu: items a dialog appends are kept after the window's own, an answer
// picks one by its text and the dialog hears WM_SYSCOMMAND with its id.

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/DialogEx.h"
#include "platform/ui/windows/MessageMap.h"

namespace {

// Both ids have their low four bits clear, because Windows uses those bits of a WM_SYSCOMMAND id
// for itself and the handler masks them off.
constexpr UINT kDocument = 0x20;
constexpr UINT kEdit = 0x30;

// Adds a separator, a usable item and a greyed item to its system menu, and records the menu's
// texts and the commands it hears.
class MenuDialog : public CDialogEx {
public:
    MenuDialog() : CDialogEx(L"GRID") {}

    std::vector<UINT> commands;
    std::vector<CString> items;

protected:
    BOOL OnInitDialog() override {
        CDialogEx::OnInitDialog();
        // FALSE gives the window's own copy of the menu, so the additions affect this dialog
        // alone.
        CMenu* menu = GetSystemMenu(FALSE);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kDocument, L"Документ...");
        menu->AppendMenu(MF_STRING | MF_GRAYED, kEdit, L"Редактировать...");
        // Read after the appends, so the list shows the final order; the separator appears as an
        // empty text.
        for (UINT position = 0; position < menu->GetMenuItemCount(); ++position)
            items.push_back(menu->GetMenuString(position, MF_BYPOSITION));
        return TRUE;
    }
    afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
        // The mask drops the system's bits: 0x23 would be recorded as 0x20.
        commands.push_back(id & 0xFFF0);
        // The base class still has to see the command, or built-in ones such as closing would stop
        // working.
        CDialogEx::OnSysCommand(id, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuDialog, CDialogEx)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class SystemMenu : public ::testing::Test {
protected:
    // The service is shared by the whole process, so it is reset on both sides of a test to keep
    // queued answers and faults from leaking.
    SystemMenu() { service().Reset(); }
    ~SystemMenu() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
};

TEST_F(SystemMenu, AnAnswerPicksAnAppendedItemByItsText) {
    // One answer does two things: it picks the system menu item and then presses OK.
    service().QueueDialogAnswer({L"OK", {{L"sysmenu", L"Документ..."}}});
    MenuDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.commands, std::vector<UINT>{kDocument});
    EXPECT_EQ(dialog.items, (std::vector<CString>{L"Переместить", L"Закрыть\tAlt+F4", L"",
                                                  L"Документ...", L"Редактировать..."}));
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(SystemMenu, AnItemTheMenuLacksOrGreysIsAFault) {
    for (const wchar_t* item : {L"Печать", L"Редактировать..."}) {
        service().QueueDialogAnswer({L"OK", {{L"sysmenu", item}}});
        MenuDialog dialog;
        // A bad menu choice ends the dialog as cancelled, although the answer also names OK, and
        // no command is sent.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_EQ(service().TakeAnswerFaults().size(), 1u) << item;
    }
}

TEST_F(SystemMenu, RevertingDropsTheAppendedItems) {
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    AppendMenuW(GetSystemMenu(window.m_hWnd, FALSE), MF_STRING, kDocument, L"Документ...");
    // The window's own two items and the appended one make 3.
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window.m_hWnd, FALSE)), 3);
    // TRUE throws the changed copy away and returns null, so the menu has to be fetched again to
    // see its two original items.
    EXPECT_EQ(GetSystemMenu(window.m_hWnd, TRUE), nullptr);
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window.m_hWnd, FALSE)), 2);
    window.DestroyWindow();
    EXPECT_EQ(GetSystemMenu(window.m_hWnd, FALSE), nullptr);
}

}  // namespace
