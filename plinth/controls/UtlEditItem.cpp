/*
 * Runs one cell edit at a time: Begin remembers the starting text and shows the box over the cell,
 * OnKeyDown passes that text and each key to TakeEditKey, and a key taken there sends the focus
 * back to the list.
 */
#include "plinth/controls/UtlEditItem.h"

#include "controls/ItemEditors.h"

BEGIN_MESSAGE_MAP(CUtlEditItem, CEdit)
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CUtlEditItem::~CUtlEditItem() = default;

BOOL CUtlEditItem::CreateIn(CWnd& list, UINT id, CFont* font) {
    // Created empty and without WS_VISIBLE; Begin supplies the place and shows it.
    if (!Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), &list, id)) return FALSE;
    if (font != nullptr) SetFont(font);
    return TRUE;
}

void CUtlEditItem::Begin(const CRect& cell, const CString& text) {
    m_started = text;
    MoveWindow(cell);
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);
    SetWindowText(text);
    SetFocus();
    SetSel(0, -1);
}

CString CUtlEditItem::GetItemText() const {
    CString text;
    GetWindowText(text);
    return text;
}

// Enter and Escape are the box's own, not the dialog's default buttons.
UINT CUtlEditItem::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CUtlEditItem::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!kest::controls::TakeEditKey(*this, m_started, key)) {
        CEdit::OnKeyDown(key, repeat, flags);
        return;
    }
    if (CWnd* list = GetParent()) list->SetFocus();
}
