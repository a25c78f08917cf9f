#pragma once
// The text of the selected entry of a list box or combo box; empty without a selection.

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"

namespace spec::dialogs {

inline CString SelectedText(CListBox& list) {
    CString text;
    if (const int selected = list.GetCurSel(); selected != LB_ERR) list.GetText(selected, text);
    return text;
}

inline CString SelectedText(CComboBox& combo) {
    CString text;
    if (const int selected = combo.GetCurSel(); selected != CB_ERR) combo.GetLBText(selected, text);
    return text;
}

}  // namespace spec::dialogs
