/*
 * Finds the tool under a point and gets its tip text. ToolTipAt asks the window's OnToolHitTest
 * for a tool, then uses the tool's own text or sends WM_NOTIFY for it; a handler can fill that
 * request with SetToolTipText.
 */
#include "platform/ui/windows/ToolTips.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

BOOL CWnd::EnableToolTips(BOOL enable) {
    m_toolTips = enable;
    return TRUE;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOW* info) const {
    CPoint screen = point;
    ClientToScreen(&screen);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Window rectangles are in screen coordinates, hence the converted point. The first
        // visible child containing it wins.
        CRect rect;
        ::GetWindowRect(child, &rect);
        if (!::IsWindowVisible(child) || !rect.PtInRect(screen)) continue;
        if (info != nullptr) {
            info->hwnd = m_hWnd;
            info->uId = reinterpret_cast<UINT_PTR>(child);
            info->uFlags |= TTF_IDISHWND;
            info->lpszText = LPSTR_TEXTCALLBACKW;
        }
        return ::GetDlgCtrlID(child);
    }
    return -1;
}

namespace platform::ui {

UINT NotifyDispatchId(const NMHDR& header) {
    // The code is tested first because only a text request has the larger structure behind its
    // header.
    if (header.code == TTN_NEEDTEXTW &&
        (reinterpret_cast<const NMTTDISPINFOW&>(header).uFlags & TTF_IDISHWND) != 0)
        return static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header.idFrom)));
    return static_cast<UINT>(header.idFrom);
}

void SetToolTipText(NMTTDISPINFOW& request, std::wstring_view text) {
    // One place is kept for the terminator: with 80 characters of room, a text of 100 is cut to
    // 79.
    const std::size_t count = std::min(std::size(request.szText) - 1, text.size());
    std::wmemcpy(request.szText, text.data(), count);
    request.szText[count] = 0;
}

std::wstring ToolTipAt(CWnd& window, CPoint point) {
    if (!window.AreToolTipsEnabled()) return {};
    TOOLINFOW tool;
    if (window.OnToolHitTest(point, &tool) < 0) return {};
    // The callback marker is not a readable string, so it must be ruled out before the pointer is
    // used as text.
    if (tool.lpszText != LPSTR_TEXTCALLBACKW) return tool.lpszText != nullptr ? tool.lpszText : L"";
    NMTTDISPINFOW request;
    request.hdr.hwndFrom = nullptr;
    request.hdr.idFrom = tool.uId;
    request.hdr.code = TTN_NEEDTEXTW;
    request.uFlags = tool.uFlags;
    request.lParam = tool.lParam;
    window.SendMessage(WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&request));
    return request.lpszText != nullptr ? request.lpszText : request.szText;
}

}  // namespace platform::ui
