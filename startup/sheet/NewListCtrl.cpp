#include "startup/sheet/NewListCtrl.h"

BOOL CNewListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* notice = reinterpret_cast<NMHEADERW*>(lParam);
    const UINT code = notice->hdr.code;
    const bool carriesWidth =
        (code == HDN_ITEMCHANGINGA || code == HDN_ITEMCHANGINGW || code == HDN_ENDTRACKW) &&
        notice->pitem != nullptr && (notice->pitem->mask & HDI_WIDTH) != 0;
    if (carriesWidth && notice->pitem->cxy < m_minColumnWidth)
        notice->pitem->cxy = m_minColumnWidth;
    return CListCtrl::OnNotify(wParam, lParam, result);
}
