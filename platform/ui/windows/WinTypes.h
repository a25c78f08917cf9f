/*
 * Defines the plain data that window calls exchange and the helpers that pack two words or three
 * colour bytes into one value. Messages carry sizes and positions as a low and a high word, which
 * the MAKE functions join and the WORD and GET functions split.
 */
#pragma once
// Win32 window types: message parameters, points, rectangles and the word helpers.

#include <cstdint>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Point.h"
#include "platform/base/system/Types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using ATOM = WORD;
using COLORREF = DWORD;

// Declared without a body so that each handle is its own pointer type and the compiler refuses to
// mix them.
struct KestFont;
using HFONT = KestFont*;
struct KestImageList;
using HIMAGELIST = KestImageList*;
struct KestTreeItem;
using HTREEITEM = KestTreeItem*;
using HBRUSH = const void*;
using HCURSOR = const void*;
using HICON = const void*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

constexpr WORD LOWORD(std::uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
// Going through DWORD stops sign extension: a high word of 0x8000 gives 0x80000000, where
// MAKELPARAM gives a negative value.
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<DWORD>(MAKELONG(low, high)); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
// The cast to SHORT keeps coordinates left of or above the origin negative: a word of 0xFFFF reads
// as -1, not 65535.
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<SHORT>(LOWORD(value)); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<SHORT>(HIWORD(value)); }
// Red is the lowest byte: RGB(0xD3, 0x2F, 0x10) is 0x00102FD3.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }

BOOL PtInRect(const RECT* rect, POINT point);
BOOL IsRectEmpty(const RECT* rect);
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
