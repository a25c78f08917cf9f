/*
 * Holds the Win32 numbers for class styles, window data, positioning and window relations, which
 * callers pass to the window functions.
 */
#pragma once
// Window classes, window data and positioning flags; the styles in WindowStyles.h.

#include "platform/base/system/ShowCommands.h"
#include "platform/base/system/Types.h"
#include "platform/ui/windows/WindowStyles.h"

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_CLASSDC = 0x0040;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// These slots are negative because Win32 keeps indexes from zero up for a window's extra bytes.
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_ID = -12;
inline constexpr int GWLP_USERDATA = -21;
inline constexpr int GWLP_WNDPROC = -4;

// The NO flags switch a part of SetWindowPos off, so passing 0 moves, resizes and reorders.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;
