#include "controls/EditListBox.h"

#include "platform/ui/controls/HeaderCtrl.h"

namespace kest::controls {

namespace {

std::unique_ptr<CEditListBoxToolBar> NewBar(bool edit) {
    if (edit) return std::make_unique<CListEditToolBar>();
    return std::make_unique<CListSelectToolBar>();
}

// The bar goes above the list in the list's dialog and the list shrinks below it.
void AttachBar(CWnd& list, CEditListBoxToolBar& bar, const CString& caption) {
    CWnd* parent = list.GetParent();
    if (parent == nullptr) return;
    CRect rect;
    list.GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    const int barBottom = rect.top + 22 + GetSystemMetrics(SM_CXEDGE);
    if (!bar.CreateEx(WS_EX_STATICEDGE, L"Static", caption,
                      WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTERIMAGE,
                      CRect(rect.left, rect.top, rect.right, barBottom), parent, kToolBarId))
        return;
    list.MoveWindow(rect.left, barBottom, rect.Width(), rect.bottom - barBottom, TRUE);
    bar.SetOwner(&list);
    bar.Initialize(true);
    bar.EnableWindow(TRUE);
}

void SetBarTips(CEditListBoxToolBar& bar, const CString& first, const CString& second,
                const CString& third) {
    CMFCButton* buttons[] = {&bar.GetNewButton(), &bar.GetDeleteButton(), &bar.GetUpButton()};
    const CString* tips[] = {&first, &second, &third};
    for (int slot = 0; slot < 3; ++slot)
        bar.GetTooltipControl().UpdateTipText(*tips[slot], buttons[slot]);
}

void SendToOwner(CWnd& window, UINT code) {
    if (CWnd* owner = window.GetOwner())
        owner->SendMessage(
            WM_COMMAND,
            MAKEWPARAM(static_cast<WORD>(window.GetDlgCtrlID()), static_cast<WORD>(code)),
            reinterpret_cast<LPARAM>(window.m_hWnd));
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditListBox, CListBox)
ON_CONTROL(kBarNew, kToolBarId, OnNewItem)
ON_CONTROL(kBarDelete, kToolBarId, OnDelItem)
ON_CONTROL(kBarEdit, kToolBarId, OnEditItem)
END_MESSAGE_MAP()

CEditListBox::CEditListBox(bool edit) : m_pToolBar(NewBar(edit)) {}
CEditListBox::~CEditListBox() = default;
void CEditListBox::Initialize() { AttachBar(*this, *m_pToolBar, m_strCaption); }

void CEditListBox::SetTips(const CString& first, const CString& second, const CString& third) {
    SetBarTips(*m_pToolBar, first, second, third);
}

void CEditListBox::SendCommand(UINT code) { SendToOwner(*this, code); }

BEGIN_MESSAGE_MAP(CXTPEditListCtrl, CListCtrl)
ON_CONTROL(kBarNew, kToolBarId, OnNewItem)
ON_CONTROL(kBarDelete, kToolBarId, OnDelItem)
ON_CONTROL(kBarEdit, kToolBarId, OnEditItem)
END_MESSAGE_MAP()

CXTPEditListCtrl::CXTPEditListCtrl(bool edit) : m_pToolBar(NewBar(edit)) {}
CXTPEditListCtrl::~CXTPEditListCtrl() = default;
void CXTPEditListCtrl::Initialize() { AttachBar(*this, *m_pToolBar, m_strCaption); }

void CXTPEditListCtrl::SetTips(const CString& first, const CString& second, const CString& third) {
    SetBarTips(*m_pToolBar, first, second, third);
}

void CXTPEditListCtrl::SendCommand(UINT code) { SendToOwner(*this, code); }

BOOL CXTPEditListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* notice = reinterpret_cast<NMHEADERW*>(lParam);
    const UINT code = notice->hdr.code;
    if (code == HDN_BEGINTRACKW && GetColumnWidth(notice->iItem) == 0) {
        *result = 1;
        return TRUE;
    }
    if ((code == HDN_BEGINTRACKW || code == HDN_ENDTRACKW) && notice->pitem != nullptr &&
        (notice->pitem->mask & HDI_WIDTH) != 0 && notice->pitem->cxy < m_nMinColumnWidth)
        notice->pitem->cxy = m_nMinColumnWidth;
    return CListCtrl::OnNotify(wParam, lParam, result);
}

CWndDisabler::CWndDisabler(CWnd* window) : m_pWnd(window) {
    if (m_pWnd != nullptr) m_pWnd->EnableWindow(FALSE);
}

CWndDisabler::~CWndDisabler() {
    if (m_pWnd != nullptr) m_pWnd->EnableWindow(TRUE);
}

CWndUpdateLocker::CWndUpdateLocker(CWnd* window) : m_pWnd(window) {
    if (m_pWnd != nullptr) m_pWnd->LockWindowUpdate();
}

CWndUpdateLocker::~CWndUpdateLocker() { ::LockWindowUpdate(nullptr); }

int SelectLBItem(CListBox& list, const CString& text) {
    for (int index = 0; index < list.GetCount(); ++index) {
        CString item;
        list.GetText(index, item);
        if (item == text) {
            list.SetCurSel(index);
            return index;
        }
    }
    return -1;
}

void SelectLBItem(CListBox& list, int& index) {
    if (index >= list.GetCount()) index = list.GetCount() - 1;
    list.SetCurSel(index);
}

void SelectLVItem(CListCtrl& list, int column, const CString& text) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, column) != text) continue;
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.EnsureVisible(row, TRUE);
        return;
    }
}

}  // namespace kest::controls
