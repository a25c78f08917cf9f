#pragma once
// The editable list with in-place editing switched off: it keeps the focus cell, the
// marks, the menu and the sort, but no cell ever opens an editor.

#include "controls/EditListCtrl.h"

namespace kest::controls {

class CBidirectionalListCtrl : public CEditListCtrl {
public:
    CBidirectionalListCtrl();
    ~CBidirectionalListCtrl() override;

    // Kept for the owner; the list itself does not read it.
    void SetHorizontalMode(bool horizontal) { m_bHorizontalMode = horizontal; }
    bool GetHorizontalMode() const { return m_bHorizontalMode; }

protected:
    void EditCell(int row, int column) override;

    bool m_bHorizontalMode = false;
};

}  // namespace kest::controls
