/*
 * Moves and sizes child windows by shares of the host's growth. Create fixes the starting size,
 * AddItem records each child's starting place, and Adjust computes from those instead of the
 * present places, so rounding does not build up and the old size brings back the old layout. The
 * host object must outlive the layout.
 */
#include "platform/ui/windows/DynamicLayout.h"

#include <algorithm>

namespace {

CSize ClientSize(const CWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    return CSize(client.Width(), client.Height());
}

// Division drops the fraction toward zero: a growth of 15 at 50 percent is 7, and -15 is -7.
int Share(int growth, int ratio) { return growth * ratio / 100; }

}  // namespace

BOOL CMFCDynamicLayout::Create(CWnd* host) {
    if (host == nullptr || host->GetSafeHwnd() == nullptr) return FALSE;
    m_host = host;
    m_start = ClientSize(*host);
    m_items.clear();
    return TRUE;
}

BOOL CMFCDynamicLayout::HasItem(HWND child) const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [child](const Item& item) { return item.window == child; });
}

BOOL CMFCDynamicLayout::AddItem(HWND child, MoveSettings move, SizeSettings size) {
    if (m_host == nullptr || child == nullptr || ::GetParent(child) != m_host->m_hWnd ||
        HasItem(child))
        return FALSE;
    RECT place;
    ::GetWindowRect(child, &place);
    // MoveWindow in Adjust takes a child's place in the host's client coordinates, so the screen
    // corners are converted now.
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    ::ScreenToClient(m_host->m_hWnd, &corners[0]);
    ::ScreenToClient(m_host->m_hWnd, &corners[1]);
    m_items.push_back(
        {child, CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y), move, size});
    return TRUE;
}

BOOL CMFCDynamicLayout::AddItem(UINT id, MoveSettings move, SizeSettings size) {
    if (m_host == nullptr) return FALSE;
    return AddItem(::GetDlgItem(m_host->m_hWnd, static_cast<int>(id)), move, size);
}

void CMFCDynamicLayout::Adjust() {
    if (m_host == nullptr || m_host->GetSafeHwnd() == nullptr) return;
    const CSize now = ClientSize(*m_host);
    const int dx = now.cx - m_start.cx;
    const int dy = now.cy - m_start.cy;
    for (const Item& item : m_items) {
        // A child destroyed since it was added stays listed and is skipped.
        if (!::IsWindow(item.window)) continue;
        CRect place = item.start;
        // Moving shifts both edges, sizing only the far one: with dx = 100 and both ratios 50,
        // left moves by 50 and right by 100.
        place.OffsetRect(Share(dx, item.move.m_nXRatio), Share(dy, item.move.m_nYRatio));
        place.right += Share(dx, item.size.m_nXRatio);
        place.bottom += Share(dy, item.size.m_nYRatio);
        ::MoveWindow(item.window, place.left, place.top, place.Width(), place.Height(), TRUE);
    }
}
