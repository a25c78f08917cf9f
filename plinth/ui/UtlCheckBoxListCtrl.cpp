/*
 * Draws the rows and the background of a sortable list by its own rules: custom-draw notices
 * reflected from the parent go to DrawCheckRows, whose return value becomes the answer to the
 * list.
 */
#include "plinth/ui/UtlCheckBoxListCtrl.h"

#include "controls/ListOperations.h"

BEGIN_MESSAGE_MAP(CUtlCheckBoxListCtrl, CUtlSortListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUtlCheckBoxListCtrl::CUtlCheckBoxListCtrl() : m_clrUncheckedText(GetSysColor(COLOR_GRAYTEXT)) {}

CUtlCheckBoxListCtrl::~CUtlCheckBoxListCtrl() = default;

void CUtlCheckBoxListCtrl::SetCheckboxes(int on) { kest::controls::ShowCheckboxes(*this, on); }

void CUtlCheckBoxListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    *result = kest::controls::DrawCheckRows(*this, *reinterpret_cast<NMLVCUSTOMDRAW*>(header),
                                            m_clrUncheckedText);
}

BOOL CUtlCheckBoxListCtrl::OnEraseBkgnd(CDC* dc) {
    kest::controls::EraseColumnStrips(*this, *dc);
    // TRUE tells Windows that the background is done, so no default erase follows.
    return TRUE;
}
