/*
 * Docks, floats, shows and hides control bars by moving their own windows; no dock bar window is
 * involved. Docking picks a side from a table, asks the bar for its size, stretches the bar along
 * that edge of the frame's window rectangle and records the side in m_dockBar. Rectangles stay in
 * screen coordinates until PlaceAt moves the bar.
 */
#include "platform/ui/windows/ControlBar.h"

#include <array>

#include "platform/ui/answers/PaletteAnswers.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace {

struct DockSide {
    UINT dockBar;
    DWORD align;
};

// The order counts when no dock bar is named: SideFor takes the first allowed entry, so a bar that
// allows left and top docks at the top.
constexpr std::array<DockSide, 4> kSides{{
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT},
}};

// Moves the bar to a rectangle in screen coordinates.
void PlaceAt(CControlBar& bar, CRect rect) {
    // MoveWindow places a child in its parent's client coordinates but a top-level window in
    // screen coordinates, so only a child's rectangle is converted.
    if ((bar.GetStyle() & WS_CHILD) != 0 && bar.GetParent() != nullptr)
        bar.GetParent()->ScreenToClient(&rect);
    bar.MoveWindow(&rect);
}

const DockSide* SideFor(UINT dockBar, DWORD allowed) {
    for (const DockSide& side : kSides)
        if ((dockBar == 0 || side.dockBar == dockBar) && (allowed & side.align) != 0) return &side;
    return nullptr;
}

}  // namespace

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) {
    CRect window;
    GetWindowRect(&window);
    return CSize(window.Width(), window.Height());
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (bar == nullptr || bar->m_hWnd == nullptr) return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Shown again, a bar comes to the front with what it shows now.
    if (show) platform::ui::ControlBarShown(bar->m_hWnd);
}

BOOL CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBar, LPCRECT rect) {
    if (bar == nullptr || bar->m_hWnd == nullptr) return FALSE;
    const DockSide* side = SideFor(dockBar, bar->m_dwDockStyle);
    if (side == nullptr) return FALSE;
    // Applied before the bar is measured, because CalcFixedLayout reads the window's present size.
    // A 300 by 40 rectangle docked at the top of a frame 800 wide ends as 800 by 40; its position
    // is overwritten below.
    if (rect != nullptr) PlaceAt(*bar, *rect);
    const bool horizontal = side->align == CBRS_ALIGN_TOP || side->align == CBRS_ALIGN_BOTTOM;
    const CSize size = bar->CalcFixedLayout(FALSE, horizontal);
    CRect frame;
    GetWindowRect(&frame);
    // Along its side the bar takes the frame's length; across it, the size it asks for.
    CRect placed = frame;
    switch (side->align) {
        case CBRS_ALIGN_TOP:
            placed.bottom = frame.top + size.cy;
            break;
        case CBRS_ALIGN_BOTTOM:
            placed.top = frame.bottom - size.cy;
            break;
        case CBRS_ALIGN_LEFT:
            placed.right = frame.left + size.cx;
            break;
        default:
            placed.left = frame.right - size.cx;
            break;
    }
    PlaceAt(*bar, placed);
    bar->m_dockBar = side->dockBar;
    return TRUE;
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point) {
    if (bar == nullptr || bar->m_hWnd == nullptr) return;
    CRect window;
    bar->GetWindowRect(&window);
    PlaceAt(*bar, CRect(point.x, point.y, point.x + window.Width(), point.y + window.Height()));
    bar->m_dockBar = AFX_IDW_DOCKBAR_FLOAT;
}
