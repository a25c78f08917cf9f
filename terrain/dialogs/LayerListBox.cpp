/*
 * Adapts a list box with edit buttons so that the parent dialog makes the changes and long entries
 * get tips. For a tip, OnToolHitTest names the row under the mouse and OnToolTipText later
 * supplies its text. The button handlers send messages, so the parent has finished its work when
 * they return.
 */
#include "terrain/dialogs/LayerListBox.h"

#include "platform/ui/windows/ToolTips.h"

namespace dtm {

BEGIN_MESSAGE_MAP(CLayerListBox, CVSListBox)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

INT_PTR CLayerListBox::OnToolHitTest(CPoint point, TOOLINFOW* info) const {
    LVHITTESTINFO hit;
    hit.pt = point;
    // The point arrives in this control's coordinates but the rows belong to the inner list, so it
    // is converted by way of the screen.
    ClientToScreen(&hit.pt);
    m_pWndList->ScreenToClient(&hit.pt);
    if (m_pWndList->SubItemHitTest(&hit) < 0 || (hit.flags & LVHT_ONITEMLABEL) == 0) return -1;
    CRect item;
    m_pWndList->GetItemRect(hit.iItem, &item, LVIR_LABEL);
    info->hwnd = m_hWnd;
    info->uId = static_cast<UINT_PTR>(hit.iItem);
    info->rect = item;
    // Makes the tip ask for its text by notification; the row stored in uId comes back there as
    // idFrom.
    info->lpszText = LPSTR_TEXTCALLBACKW;
    return hit.iItem;
}

BOOL CLayerListBox::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    platform::ui::SetToolTipText(*reinterpret_cast<NMTTDISPINFOW*>(header),
                                 GetItemText(static_cast<int>(header->idFrom)).GetString());
    *result = 0;
    return TRUE;
}

// The dialog gives the layer back to its pool and removes the entry itself.
BOOL CLayerListBox::OnBeforeRemoveItem(int) {
    GetParent()->SendMessage(kGiveLayerBack, static_cast<WPARAM>(GetDlgCtrlID()));
    return FALSE;
}

void CLayerListBox::CreateNewItem() {
    GetParent()->SendMessage(kChooseLayers, static_cast<WPARAM>(GetDlgCtrlID()));
}

}  // namespace dtm
