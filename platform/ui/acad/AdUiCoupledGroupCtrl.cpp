/*
 * Stacks two child windows and divides the height left over by the splitter between them according
 * to one stored share. Resizing and dragging adjust that share; Layout then derives both panes'
 * rectangles from it and records the upper height for the next resize. Nothing is laid out until
 * SetPanes has coupled the panes.
 */
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/windows/Mouse.h"

IMPLEMENT_DYNAMIC(CAdUiCoupledGroupCtrl, CWnd)

BEGIN_MESSAGE_MAP(CAdUiCoupledGroupCtrl, CWnd)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CAdUiCoupledGroupCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, AfxRegisterWndClass(0), L"", style, rect, parent, id);
}

BOOL CAdUiCoupledGroupCtrl::SetPanes(CWnd* upper, CWnd* lower, double upperShare) {
    if (upper == nullptr || lower == nullptr || upper == lower || upper->GetParent() != this ||
        lower->GetParent() != this)
        return FALSE;
    m_upper = upper;
    m_lower = lower;
    m_share = std::clamp(upperShare, 0.0, 1.0);
    Layout();
    return TRUE;
}

void CAdUiCoupledGroupCtrl::OnSize(UINT, int, int) {
    Default();
    // The height last laid out is turned into a share of the new room: an upper pane of 100 gets
    // the share 1/3 when the room grows from 200 to 300, and so stays 100 high.
    if (!m_keepShare && m_laidUpper >= 0 && PaneRoom() > 0)
        m_share = std::clamp(static_cast<double>(m_laidUpper) / PaneRoom(), 0.0, 1.0);
    Layout();
}

// A press on the splitter starts a drag; the mouse is held until the button comes up.
void CAdUiCoupledGroupCtrl::OnLButtonDown(UINT, CPoint point) {
    if (m_upper == nullptr || point.y < UpperHeight() || point.y >= UpperHeight() + kSplitterHeight)
        return;
    m_dragging = true;
    ::SetCapture(m_hWnd);
}

void CAdUiCoupledGroupCtrl::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging || PaneRoom() <= 0) return;
    // Half the bar is taken off so that its middle follows the pointer; the captured mouse can
    // report points outside the control, hence the clamp.
    m_share = std::clamp(static_cast<double>(point.y - kSplitterHeight / 2) / PaneRoom(), 0.0, 1.0);
    Layout();
}

void CAdUiCoupledGroupCtrl::OnLButtonUp(UINT, CPoint) {
    if (!m_dragging) return;
    m_dragging = false;
    ::ReleaseCapture();
}

void CAdUiCoupledGroupCtrl::Layout() {
    if (m_upper == nullptr || m_hWnd == nullptr) return;
    CRect client;
    GetClientRect(&client);
    const int upper = UpperHeight();
    m_laidUpper = upper;
    m_upper->MoveWindow(0, 0, client.Width(), upper);
    // In a control shorter than the bar the lower pane gets height 0, not a negative one.
    const int lowerTop = std::min(client.Height(), upper + kSplitterHeight);
    m_lower->MoveWindow(0, lowerTop, client.Width(), client.Height() - lowerTop);
}

int CAdUiCoupledGroupCtrl::PaneRoom() const {
    CRect client;
    GetClientRect(&client);
    return std::max(0, client.Height() - kSplitterHeight);
}

int CAdUiCoupledGroupCtrl::UpperHeight() const {
    return static_cast<int>(std::lround(PaneRoom() * m_share));
}
