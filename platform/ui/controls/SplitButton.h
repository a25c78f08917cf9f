#pragma once
// A push button with a drop-down part (BS_SPLITBUTTON): a click on the main part is an
// ordinary BN_CLICKED; the drop-down part sends BCN_DROPDOWN, on which the button shows the
// menu attached to it and hands the chosen command to its parent as WM_COMMAND.

#include "platform/ui/controls/Edit.h"

class CMenu;

inline constexpr UINT BCN_DROPDOWN = static_cast<UINT>(-1250) + 2;

struct NMBCDROPDOWN {
    NMHDR hdr;
    RECT rcButton;
};
using LPNMBCDROPDOWN = NMBCDROPDOWN*;

class CSplitButton : public CButton {
    DECLARE_DYNAMIC(CSplitButton)

public:
    // The menu stays the caller's; it must outlive the button's use of it.
    void SetDropDownMenu(CMenu* menu) { m_menu = menu; }
    CMenu* GetDropDownMenu() const { return m_menu; }

protected:
    afx_msg void OnDropDown(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CMenu* m_menu = nullptr;
};

namespace platform::ui {

// Sends the button's parent BCN_DROPDOWN, as a click on the drop-down part does.
void PressDropDown(HWND button);

}  // namespace platform::ui
