#pragma once
// The property grid whose name column is never narrower than a quarter of the control.

#include "platform/ui/controls/PropertyGrid.h"

namespace start {

class LimitedWidthPropertyGrid : public CMFCPropertyGridCtrl {
public:
    // Widens the name column when needed, never narrows it; then draws as the grid does.
    void OnDrawList(CDC* dc) override;
    int NameColumnWidth() const { return m_nLeftColumnWidth; }
    void SetNameColumnWidth(int width) { m_nLeftColumnWidth = width; }
};

}  // namespace start
