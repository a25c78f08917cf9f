#include "bom/specification/dialogs/NetsListCtrl.h"

namespace spec {

namespace {

// The header's notices that carry a width the column is about to take.
bool CarriesNewWidth(const NMHEADERW& notice) {
    const UINT code = notice.hdr.code;
    return (code == HDN_ITEMCHANGINGA || code == HDN_ITEMCHANGINGW || code == HDN_ENDTRACKW) &&
           notice.pitem != nullptr && (notice.pitem->mask & HDI_WIDTH) != 0;
}

}  // namespace

BOOL CNetsListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* notice = reinterpret_cast<NMHEADERW*>(lParam);
    if (notice != nullptr && CarriesNewWidth(*notice) && notice->pitem->cxy < m_minColumnWidth)
        notice->pitem->cxy = m_minColumnWidth;
    return CAdUiListCtrl::OnNotify(wParam, lParam, result);
}

}  // namespace spec
