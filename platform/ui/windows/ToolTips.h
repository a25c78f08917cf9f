#pragma once
// Tips of a window's tools: where the mouse rests, the window names the tool under it
// (CWnd::OnToolHitTest) and gives its text, or is asked for it with TTN_NEEDTEXTW.

#include <string>
#include <string_view>

#include "platform/ui/windows/Wnd.h"

inline constexpr UINT TTF_IDISHWND = 0x0001;
inline constexpr UINT TTN_NEEDTEXTW = static_cast<UINT>(-530);
inline constexpr UINT TTN_NEEDTEXT = TTN_NEEDTEXTW;
// The tool's text is asked for when it is shown.
inline const LPWSTR LPSTR_TEXTCALLBACKW = reinterpret_cast<LPWSTR>(static_cast<std::intptr_t>(-1));

struct TOOLINFOW {
    UINT cbSize = sizeof(TOOLINFOW);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect{};
    HINSTANCE hinst = nullptr;
    LPWSTR lpszText = nullptr;
    LPARAM lParam = 0;
};
using TOOLINFO = TOOLINFOW;

struct NMTTDISPINFOW {
    NMHDR hdr;
    LPWSTR lpszText = nullptr;
    WCHAR szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
using NMTTDISPINFO = NMTTDISPINFOW;
using TOOLTIPTEXTW = NMTTDISPINFOW;

namespace platform::ui {

// The id the message maps see for a notice: its sender's id, and for the text request of a
// tool that is a window, that window's id.
UINT NotifyDispatchId(const NMHDR& header);

// Answers a text request with the text, cut to the request's own buffer.
void SetToolTipText(NMTTDISPINFOW& request, std::wstring_view text);

// The tip shown when the mouse rests at a point of the window's client area; empty when
// the window shows no tips or no tool lies there.
std::wstring ToolTipAt(CWnd& window, CPoint point);

}  // namespace platform::ui
