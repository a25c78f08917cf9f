#pragma once
// Plinth's sortable list with a check box in front of each row; rows whose box is clear
// are drawn in the grey-text colour.

#include "plinth/ui/UtlSortListCtrl.h"

class CUtlCheckBoxListCtrl : public CUtlSortListCtrl {
public:
    CUtlCheckBoxListCtrl();
    ~CUtlCheckBoxListCtrl() override;

    // Adds or removes the check boxes, keeping the other extended styles.
    void SetCheckboxes(int on);

    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

protected:
    DECLARE_MESSAGE_MAP()

    COLORREF m_clrUncheckedText;
};
