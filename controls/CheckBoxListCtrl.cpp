#include "controls/CheckBoxListCtrl.h"

namespace kest::controls {

BEGIN_MESSAGE_MAP(CCheckBoxListCtrl, CSortListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CCheckBoxListCtrl::CCheckBoxListCtrl() : m_clrUncheckedText(GetSysColor(COLOR_GRAYTEXT)) {}

CCheckBoxListCtrl::~CCheckBoxListCtrl() = default;

void CCheckBoxListCtrl::SetCheckboxes(int on) {
    const DWORD style = GetExtendedStyle();
    SetExtendedStyle(on != 0 ? style | LVS_EX_CHECKBOXES : style & ~LVS_EX_CHECKBOXES);
}

void CCheckBoxListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            *result = CDRF_NOTIFYITEMDRAW;
            break;
        case CDDS_ITEMPREPAINT:
            if (!GetCheck(static_cast<int>(draw->nmcd.dwItemSpec)))
                draw->clrText = m_clrUncheckedText;
            *result = CDRF_NOTIFYSUBITEMDRAW;
            break;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            *result = CDRF_NEWFONT;
            break;
        default:
            break;
    }
}

BOOL CCheckBoxListCtrl::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    // The list does not scroll sideways here: the strips start at the client's left edge.
    CHeaderCtrl* header = GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    int left = client.left;
    for (int column = 0; column < columns; ++column) {
        const int width = GetColumnWidth(column);
        const CRect strip(left, client.top, left + width, client.bottom);
        dc->FillSolidRect(strip, GetSysColor(COLOR_WINDOW));
        left += width;
    }
    return TRUE;
}

}  // namespace kest::controls
