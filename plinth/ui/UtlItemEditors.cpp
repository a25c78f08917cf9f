/*
 * Lets an edit box and a combo box serve the list through one interface. SetString loads the
 * cell's text and records a value to go back to, the key handlers offer keys to the shared helpers
 * first, and GetString supplies the result once the focus has gone.
 */
#include "plinth/ui/UtlItemEditors.h"

#include "controls/ItemEditors.h"

using kest::controls::EndEditByKey;

BEGIN_MESSAGE_MAP(CUtlEditItem, CEdit)
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CUtlEditItem::~CUtlEditItem() = default;

void CUtlEditItem::SetString(const CString& text) {
    m_strValue = text;
    SetWindowText(text);
}

CString CUtlEditItem::GetString() {
    CString text;
    GetWindowText(text);
    return text;
}

// Without this a dialog would take Enter and Escape before the editor could see them.
UINT CUtlEditItem::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CUtlEditItem::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // A key that the helper takes is kept from the edit box; others get the normal handling.
    if (!kest::controls::TakeEditKey(*this, m_strValue, key)) CEdit::OnKeyDown(key, repeat, flags);
}

void CUtlEditItem::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!EndEditByKey(*this, ch)) CEdit::OnChar(ch, repeat, flags);
}

void CUtlEditItem::OnKillFocus(CWnd* next) {
    // What was typed stays, whether or not Enter was pressed.
    GetWindowText(m_strValue);
    // Hiding does not clear the text, so the list can still read it through GetString when the
    // notice arrives.
    ShowWindow(SW_HIDE);
    CEdit::OnKillFocus(next);
}

BEGIN_MESSAGE_MAP(CUtlComboItem, CComboBox)
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CUtlComboItem::~CUtlComboItem() = default;

void CUtlComboItem::SetString(const CString& text) {
    // Searching from -1 covers the list from its first item.
    int item = FindStringExact(-1, text);
    if (item < 0) item = AddString(text);
    // TakeComboKey receives this index as the selection to go back to.
    m_nSavedSel = item;
    SetCurSel(item);
}

CString CUtlComboItem::GetString() {
    CString text;
    if (const int selected = GetCurSel(); selected >= 0) GetLBText(selected, text);
    return text;
}

UINT CUtlComboItem::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CUtlComboItem::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!kest::controls::TakeComboKey(*this, m_nSavedSel, key))
        CComboBox::OnKeyDown(key, repeat, flags);
}

void CUtlComboItem::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!EndEditByKey(*this, ch)) CComboBox::OnChar(ch, repeat, flags);
}

void CUtlComboItem::OnKillFocus(CWnd* next) {
    ShowWindow(SW_HIDE);
    CComboBox::OnKillFocus(next);
}
