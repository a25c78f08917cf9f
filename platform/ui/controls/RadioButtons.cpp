#include "platform/ui/controls/RadioButtons.h"

#include "platform/ui/controls/Edit.h"

namespace {

bool StartsGroup(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_GROUP) != 0; }

// The radio buttons among the dialog's children with ids from `first` to `last`.
std::vector<HWND> RadiosInRange(HWND dialog, int first, int last) {
    std::vector<HWND> radios;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (id >= first && id <= last && platform::ui::IsRadioButton(child))
            radios.push_back(child);
    }
    return radios;
}

}  // namespace

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    const std::vector<HWND> radios = RadiosInRange(dialog, first, last);
    if (radios.empty()) return FALSE;
    for (HWND radio : radios)
        SendMessageW(radio, BM_SETCHECK, GetDlgCtrlID(radio) == check ? BST_CHECKED : BST_UNCHECKED,
                     0);
    return TRUE;
}

int GetCheckedRadioButton(HWND dialog, int first, int last) {
    for (HWND radio : RadiosInRange(dialog, first, last))
        if (SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED) return GetDlgCtrlID(radio);
    return 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr) return FALSE;
    SendMessageW(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button == nullptr ? BST_UNCHECKED
                             : static_cast<UINT>(SendMessageW(button, BM_GETCHECK, 0, 0));
}

namespace platform::ui {

bool IsRadioButton(HWND window) {
    return (SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

std::vector<HWND> RadioGroup(HWND window) {
    HWND start = window;
    while (!StartsGroup(start)) {
        HWND previous = GetWindow(start, GW_HWNDPREV);
        if (previous == nullptr) break;
        start = previous;
    }
    std::vector<HWND> group;
    for (HWND member = start; member != nullptr; member = GetWindow(member, GW_HWNDNEXT)) {
        if (member != start && StartsGroup(member)) break;
        if (IsRadioButton(member)) group.push_back(member);
    }
    return group;
}

void CheckInGroup(HWND button) {
    for (HWND member : RadioGroup(button))
        SendMessageW(member, BM_SETCHECK, member == button ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace platform::ui
