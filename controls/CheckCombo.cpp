#include "controls/CheckCombo.h"

#include <algorithm>
#include <cwchar>

namespace kest::controls {

namespace {

// Shared by every check combo: one list is open at a time.
WNDPROC previousListProcedure = nullptr;
CCheckCombo* lastOpenedCombo = nullptr;

}  // namespace

LRESULT CheckComboListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case LB_GETCURSEL:
            // The combo never takes a selection from the list, which stays open while ticking.
            return -1;
        case WM_LBUTTONUP:
            return 0;
        case WM_LBUTTONDOWN: {
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            RECT client;
            GetClientRect(window, &client);
            if (!PtInRect(&client, point)) break;
            const auto height =
                CallWindowProcW(previousListProcedure, window, LB_GETITEMHEIGHT, 0, 0);
            const auto top = CallWindowProcW(previousListProcedure, window, LB_GETTOPINDEX, 0, 0);
            if (height <= 0) break;
            const int index = static_cast<int>(top + point.y / height);
            RECT item;
            if (CallWindowProcW(previousListProcedure, window, LB_GETITEMRECT,
                                static_cast<WPARAM>(index),
                                reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
                PtInRect(&item, point) && lastOpenedCombo != nullptr)
                lastOpenedCombo->ToggleFromList(window, index);
            break;
        }
        case WM_CHAR:
            if (wParam == L' ') {
                const auto index =
                    CallWindowProcW(previousListProcedure, window, LB_GETCURSEL, 0, 0);
                if (index >= 0 && lastOpenedCombo != nullptr)
                    lastOpenedCombo->ToggleFromList(window, static_cast<int>(index));
                return 0;
            }
            break;
        default:
            break;
    }
    return CallWindowProcW(previousListProcedure, window, message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CCheckCombo, CComboBox)
ON_MESSAGE(WM_CTLCOLORLISTBOX, OnCtlColorListBox)
ON_MESSAGE(WM_GETTEXT, OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

CCheckCombo::~CCheckCombo() {
    if (lastOpenedCombo == this) lastOpenedCombo = nullptr;
}

BOOL CCheckCombo::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    m_hListBox = nullptr;
    return CComboBox::Create((style & ~0xCu) | 0x223u, rect, parent, id);
}

int CCheckCombo::SetCheck(int index, BOOL check) {
    const int result = SetItemData(index, static_cast<DWORD_PTR>(check));
    if (result == CB_ERR) return result;
    m_bTextUpdated = FALSE;
    Invalidate(FALSE);
    return result;
}

BOOL CCheckCombo::GetCheck(int index) const { return GetItemData(index) != 0 ? TRUE : FALSE; }

void CCheckCombo::SelectAll(BOOL check) {
    for (int index = 0; index < GetCount(); ++index) SetCheck(index, check);
}

void CCheckCombo::ToggleFromList(HWND list, int index) {
    SetCheck(index, !GetCheck(index));
    RECT item;
    if (CallWindowProcW(previousListProcedure, list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(&item)) != LB_ERR)
        ::InvalidateRect(list, &item, FALSE);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND,
                            MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CCheckCombo::RecalcText() {
    if (m_bTextUpdated) return;
    wchar_t separator[10] = {};
    GetLocaleInfoW(0x0400, LOCALE_SLIST, separator, 10);
    CString joint = separator[0] != 0 ? CString(separator) : CString(L";");
    joint.TrimRight();
    joint += L' ';
    CString text;
    for (int index = 0; index < GetCount(); ++index) {
        if (!GetCheck(index)) continue;
        CString item;
        GetLBText(index, item);
        if (!text.IsEmpty()) text += joint;
        text += item;
    }
    m_strText = text;
    m_bTextUpdated = TRUE;
}

LRESULT CCheckCombo::OnCtlColorListBox(WPARAM, LPARAM lParam) {
    auto list = reinterpret_cast<HWND>(lParam);
    if (m_hListBox == nullptr && list != nullptr && list != m_hWnd) {
        m_hListBox = list;
        previousListProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CheckComboListProcedure)));
    }
    return Default();
}

LRESULT CCheckCombo::OnGetText(WPARAM wParam, LPARAM lParam) {
    RecalcText();
    auto* buffer = reinterpret_cast<LPWSTR>(lParam);
    const int maximum = static_cast<int>(wParam);
    if (buffer == nullptr || maximum <= 0) return 0;
    // The count copied, as WM_GETTEXT answers.
    const int count = std::min(m_strText.GetLength(), maximum - 1);
    std::wmemcpy(buffer, m_strText.GetString(), static_cast<std::size_t>(count));
    buffer[count] = 0;
    return count;
}

LRESULT CCheckCombo::OnGetTextLength(WPARAM, LPARAM) {
    RecalcText();
    return m_strText.GetLength();
}

void CCheckCombo::OnDropDown() { lastOpenedCombo = this; }

void CCheckCombo::MeasureItem(LPMEASUREITEMSTRUCT item) {
    CClientDC dc(this);
    const int height = dc.GetTextHeight() + 2;
    item->itemHeight = static_cast<UINT>(height);
    if (!m_bItemHeightSet) {
        m_bItemHeightSet = TRUE;
        SetItemHeight(-1, static_cast<UINT>(height));
    }
}

void CCheckCombo::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = static_cast<CDC*>(item->hDC);
    CRect text = item->rcItem;
    CString label;
    if (static_cast<int>(item->itemID) < 0) {
        RecalcText();
        label = m_strText;
    } else {
        GetLBText(static_cast<int>(item->itemID), label);
        CRect box(0, text.top + 1, dc->GetTextHeight() + 6, text.bottom - 1);
        dc->DrawFrameControl(box, DFC_BUTTON,
                             DFCS_BUTTONCHECK | (item->itemData != 0 ? DFCS_CHECKED : 0));
        text.left = box.right;
    }
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(text, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->DrawText(L" " + label, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (selected && (item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(text);
}

}  // namespace kest::controls
