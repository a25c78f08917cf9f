#pragma once
// MFC's dialog of the extended look; headless it looks as the plain one. It reaches its
// system menu, whose picks it hears as WM_SYSCOMMAND.

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/menus/SystemMenu.h"

class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;

    // Null with `revert`, which drops the appended items.
    CMenu* GetSystemMenu(BOOL revert) const {
        return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
    }

protected:
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
};
