#include "dezudi/dialogs/TypeList.h"

LRESULT CTypeList::Tell(UINT message, LPARAM lParam) {
    CWnd* parent = GetParent();
    if (parent == nullptr) return 0;
    return parent->SendMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), lParam);
}

void CTypeList::OnSelectionChanged() { Tell(kTypeListSelectionChanged, 0); }

void CTypeList::OnAfterAddItem(int) { Tell(kTypeListAfterAdd, 0); }

BOOL CTypeList::OnBeforeRemoveItem(int index) {
    return Tell(kTypeListBeforeRemove, static_cast<LPARAM>(index)) != 0 ? TRUE : FALSE;
}
