#pragma once
// The property grid below the project palettes' trees: rows the user may not edit are drawn
// in the read-only colour, the selected row's place survives a refill, and taking the focus
// tells the owner as the trees do.

#include "platform/ui/controls/PropertyGrid.h"

namespace kest::project {

// What the grid posts to its owner when it takes the focus from another window.
inline constexpr UINT kPaneFocusMessage = WM_USER + 7;

class CItemPropGrid : public CMFCPropertyGridCtrl {
public:
    CItemPropGrid() = default;

    // (COLORREF)-1 follows the grid's text colour.
    void SetReadOnlyTextColor(COLORREF color) { m_readOnlyTextColor = color; }
    COLORREF GetReadOnlyTextColor() const;
    // The selected row's place among the rows of its group; -1 without one.
    int GetSelectedRowIndex() const;
    // Selects that sub-row of the first top-level row; a place outside it selects nothing.
    void SelectRow(int index);

    int OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* row) const override;

protected:
    afx_msg void OnSetFocus(CWnd* oldWindow);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF TextColor() const;

    COLORREF m_readOnlyTextColor = static_cast<COLORREF>(-1);
};

}  // namespace kest::project
