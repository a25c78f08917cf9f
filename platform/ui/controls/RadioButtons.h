#pragma once
// Radio buttons and their groups: a group runs from a control with WS_GROUP up to the next
// control with WS_GROUP. A click on an automatic radio button checks it and clears the
// other radio buttons of its group.

#include <vector>

#include "platform/ui/windows/Window.h"

inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;

// Checks `check` and clears every other radio button with an id from `first` to `last`.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
// The id of the checked radio button with an id from `first` to `last`, 0 when none.
int GetCheckedRadioButton(HWND dialog, int first, int last);
// One button's check, by its id: BST_CHECKED, BST_UNCHECKED; false or BST_UNCHECKED for an id
// the dialog lacks.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

namespace platform::ui {

bool IsRadioButton(HWND window);
// The radio buttons of the window's group, in the order of the parent's children.
std::vector<HWND> RadioGroup(HWND window);
// Checks the button and clears the other radio buttons of its group.
void CheckInGroup(HWND button);

}  // namespace platform::ui
