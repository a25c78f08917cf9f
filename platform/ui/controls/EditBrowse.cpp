#include "platform/ui/controls/EditBrowse.h"

#include "platform/ui/windows/Keyboard.h"

IMPLEMENT_DYNAMIC(CMFCEditBrowseCtrl, CEdit)

BEGIN_MESSAGE_MAP(CMFCEditBrowseCtrl, CEdit)
ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

void CMFCEditBrowseCtrl::EnableBrowseButton(BOOL enable, LPCWSTR label) {
    m_bBrowseButton = enable;
    m_strLabel = label != nullptr ? label : L"";
    Invalidate();
}

CRect CMFCEditBrowseCtrl::GetBrowseButtonRect() const {
    if (!m_bBrowseButton || m_hWnd == nullptr) return CRect();
    CRect window;
    GetWindowRect(&window);
    window.left = window.right - m_nBrowseButtonWidth;
    return window;
}

void CMFCEditBrowseCtrl::OnBrowse() {}

void CMFCEditBrowseCtrl::OnNcLButtonDown(UINT hitTest, CPoint point) {
    if (GetBrowseButtonRect().PtInRect(point)) {
        OnBrowse();
        return;
    }
    CEdit::OnNcLButtonDown(hitTest, point);
}

namespace platform::ui {

void ClickBrowseButton(CMFCEditBrowseCtrl& edit) {
    const CRect button = edit.GetBrowseButtonRect();
    ClickNonClient(edit.m_hWnd,
                   POINT{button.left + button.Width() / 2, button.top + button.Height() / 2});
}

}  // namespace platform::ui
