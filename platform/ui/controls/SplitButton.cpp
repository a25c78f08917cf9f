/*
 * A reflected BCN_DROPDOWN opens the attached menu under the button and passes the choice to the
 * parent as WM_COMMAND; PressDropDown builds such a notice for the button and sends it to the
 * parent.
 */
#include "platform/ui/controls/SplitButton.h"

#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/WindowStyles.h"

IMPLEMENT_DYNAMIC(CSplitButton, CButton)

BEGIN_MESSAGE_MAP(CSplitButton, CButton)
ON_NOTIFY_REFLECT(BCN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

void CSplitButton::OnDropDown(NMHDR*, LRESULT* result) {
    *result = 0;
    if (m_menu == nullptr || m_menu->GetSafeHmenu() == nullptr) return;
    CRect rect;
    GetWindowRect(&rect);
    // Sent, not posted: the command runs before the click returns, as the user sees it.
    const UINT chosen = static_cast<UINT>(m_menu->TrackPopupMenu(
        TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, rect.left, rect.bottom, this));
    CWnd* parent = GetParent();
    // TPM_RETURNCMD makes the menu return the chosen id instead of sending it, and 0 when it is
    // dismissed, in which case the parent hears nothing.
    if (chosen != 0 && parent != nullptr) parent->SendMessage(WM_COMMAND, chosen, 0);
}

namespace platform::ui {

void PressDropDown(HWND button) {
    NMBCDROPDOWN notice{};
    notice.hdr.hwndFrom = button;
    notice.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(button));
    notice.hdr.code = BCN_DROPDOWN;
    ::GetClientRect(button, &notice.rcButton);
    ::SendMessageW(::GetParent(button), WM_NOTIFY, notice.hdr.idFrom,
                   reinterpret_cast<LPARAM>(&notice));
}

}  // namespace platform::ui
