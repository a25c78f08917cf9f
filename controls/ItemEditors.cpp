#include "controls/ItemEditors.h"

namespace kest::controls {

namespace {

constexpr UINT kEscape = 27;
constexpr UINT kEnter = 13;
constexpr UINT kTab = 9;

}  // namespace

bool TakeEditKey(CEdit& edit, CString& saved, UINT key) {
    if (key == kEscape)
        edit.SetWindowText(saved);
    else if (key == kEnter)
        edit.GetWindowText(saved);
    return key == kEscape || key == kEnter;
}

bool TakeComboKey(CComboBox& combo, int& saved, UINT key) {
    if (key == kEscape)
        combo.SetCurSel(saved);
    else if (key == kEnter)
        saved = combo.GetCurSel();
    return key == kEscape || key == kEnter;
}

bool EndEditByKey(CWnd& editor, UINT ch) {
    if (ch != kEscape && ch != kEnter) return false;
    editor.ShowWindow(SW_HIDE);
    if (CWnd* parent = editor.GetParent()) parent->SetFocus();
    return true;
}

bool CBaseItemEditor::OnKillFocus() {
    if (m_bCanKillFocus) return true;
    if (CWnd* window = GetWnd()) {
        window->ShowWindow(SW_SHOW);
        window->EnableWindow(TRUE);
        window->SetFocus();
    }
    m_bCanKillFocus = true;
    return false;
}

void CBaseItemEditor::OnChar(UINT ch, UINT, UINT) {
    CWnd* window = GetWnd();
    if (window == nullptr || ch != kTab) return;
    window->ShowWindow(SW_HIDE);
    if (CWnd* parent = window->GetParent()) parent->PostMessage(WM_KEYDOWN, kTab, 0);
}

BEGIN_MESSAGE_MAP(CEditItem, CEdit)
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CEditItem::~CEditItem() = default;

void CEditItem::SetString(const CString& text) {
    m_strValue = text;
    SetWindowText(text);
    SetSel(0, -1);
}

CString CEditItem::GetString() const {
    CString text;
    GetWindowText(text);
    return text;
}

UINT CEditItem::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CEditItem::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!TakeEditKey(*this, m_strValue, key)) CEdit::OnKeyDown(key, repeat, flags);
}

void CEditItem::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == kEscape || ch == kEnter) {
        ShowWindow(SW_HIDE);
        return;
    }
    CEdit::OnChar(ch, repeat, flags);
    CBaseItemEditor::OnChar(ch, repeat, flags);
}

void CEditItem::OnKillFocus(CWnd* next) {
    if (!m_bCanKillFocus) {
        CBaseItemEditor::OnKillFocus();
        return;
    }
    GetWindowText(m_strValue);
    ShowWindow(SW_HIDE);
    CEdit::OnKillFocus(next);
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

BEGIN_MESSAGE_MAP(CComboItem, CComboBox)
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CComboItem::~CComboItem() = default;

void CComboItem::SetString(const CString& text) {
    m_nSavedSel = FindStringExact(-1, text);
    SetCurSel(m_nSavedSel);
}

CString CComboItem::GetString() const {
    CString text;
    const int selected = GetCurSel();
    if (selected >= 0) GetLBText(selected, text);
    return text;
}

UINT CComboItem::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CComboItem::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!TakeComboKey(*this, m_nSavedSel, key)) CComboBox::OnKeyDown(key, repeat, flags);
}

void CComboItem::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!EndEditByKey(*this, ch)) CComboBox::OnChar(ch, repeat, flags);
}

void CComboItem::OnKillFocus(CWnd* next) {
    if (!m_bCanKillFocus) {
        CBaseItemEditor::OnKillFocus();
        return;
    }
    ShowWindow(SW_HIDE);
    CComboBox::OnKillFocus(next);
}

}  // namespace kest::controls
