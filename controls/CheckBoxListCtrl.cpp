#include "controls/CheckBoxListCtrl.h"

#include "controls/ListOperations.h"

namespace kest::controls {

BEGIN_MESSAGE_MAP(CCheckBoxListCtrl, CSortListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CCheckBoxListCtrl::CCheckBoxListCtrl() : m_clrUncheckedText(GetSysColor(COLOR_GRAYTEXT)) {}

CCheckBoxListCtrl::~CCheckBoxListCtrl() = default;

void CCheckBoxListCtrl::SetCheckboxes(int on) { ShowCheckboxes(*this, on); }

void CCheckBoxListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    *result = DrawCheckRows(*this, *reinterpret_cast<NMLVCUSTOMDRAW*>(header), m_clrUncheckedText);
}

BOOL CCheckBoxListCtrl::OnEraseBkgnd(CDC* dc) {
    EraseColumnStrips(*this, *dc);
    return TRUE;
}

}  // namespace kest::controls
