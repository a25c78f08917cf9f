/*
 * Raises the name column to a quarter of the window width before each draw: at 400 pixels, 60
 * becomes 100 and 150 stays.
 */
#include "converters/startui/grid/LimitedWidthPropertyGrid.h"

namespace start {

void LimitedWidthPropertyGrid::OnDrawList(CDC* dc) {
    CRect window;
    GetWindowRect(&window);
    const int quarter = static_cast<int>(window.Width() * 0.25);
    if (m_nLeftColumnWidth < quarter) m_nLeftColumnWidth = quarter;
    CMFCPropertyGridCtrl::OnDrawList(dc);
}

}  // namespace start
