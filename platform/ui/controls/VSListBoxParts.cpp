#include "platform/ui/controls/VSListBoxParts.h"

#include <utility>

namespace platform::ui {

BEGIN_MESSAGE_MAP(VSListBoxList, CListCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void VSListBoxList::TrackSelection() {
    const int before = m_box.GetSelItem();
    const bool own = std::exchange(m_box.m_ownChange, true);
    Default();
    m_box.m_ownChange = own;
    if (m_box.GetSelItem() != before) m_box.OnSelectionChanged();
}

// The layer's list view does not take the focus on a click; the keys below need it.
void VSListBoxList::OnLButtonDown(UINT, CPoint) {
    SetFocus();
    TrackSelection();
}

void VSListBoxList::OnLButtonDblClk(UINT, CPoint) {
    Default();
    const int selected = m_box.GetSelItem();
    if (selected >= 0) m_box.EditItem(selected);
}

void VSListBoxList::OnKeyDown(UINT key, UINT, UINT) {
    switch (key) {
        case VK_INSERT:
            m_box.PressButton(AFX_VSLISTBOX_BTN_NEW_ID);
            return;
        case VK_DELETE:
            m_box.PressButton(AFX_VSLISTBOX_BTN_DELETE_ID);
            return;
        case VK_F2:
            if (m_box.GetSelItem() >= 0) m_box.EditItem(m_box.GetSelItem());
            return;
        default:
            TrackSelection();
    }
}

BEGIN_MESSAGE_MAP(VSListBoxEditor, CMFCEditBrowseCtrl)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void VSListBoxEditor::OnBrowse() { m_box.OnBrowse(); }

void VSListBoxEditor::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_RETURN || key == VK_ESCAPE) {
        m_box.EndEditItem(key == VK_RETURN);
        return;
    }
    Default();
}

void VSListBoxEditor::OnKillFocus(CWnd*) {
    Default();
    m_box.EndEditItem(true);
}

// Enter and Escape end the edit instead of pressing the dialog's buttons.
UINT VSListBoxEditor::OnGetDlgCode() { return static_cast<UINT>(Default() | DLGC_WANTALLKEYS); }

}  // namespace platform::ui
