#include "plinth/controls/BmpPushlikeButton.h"

IMPLEMENT_DYNAMIC(CUtlBmpPushlikeButton, CAdUiBitmapButton)

BEGIN_MESSAGE_MAP(CUtlBmpPushlikeButton, CAdUiBitmapButton)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CUtlBmpPushlikeButton::SetPushed(bool pushed) {
    m_pushed = pushed;
    UpdateWindow();
}

void CUtlBmpPushlikeButton::OnLButtonDown(UINT flags, CPoint point) {
    m_pushed = !m_pushed;
    CAdUiBitmapButton::OnLButtonDown(flags, point);
}

void CUtlBmpPushlikeButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CAdUiOwnerDrawButton::DrawItem(item);
    if (item == nullptr || item->hDC == nullptr) return;
    if (m_pushed || (item->itemState & ODS_SELECTED) != 0) {
        CRect whole(item->rcItem);
        static_cast<CDC*>(item->hDC)->DrawEdge(&whole, EDGE_SUNKEN, BF_RECT);
    }
}
