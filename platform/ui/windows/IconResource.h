#pragma once
// A module's icons: a group-icon resource lists its images, each an icon resource holding a
// device-independent bitmap of twice the icon's height (the colours, then the mask).

#include "platform/ui/windows/ImageList.h"

inline constexpr UINT IMAGE_ICON = 1;
// A window's icons, set with WM_SETICON and read with WM_GETICON.
inline constexpr UINT WM_GETICON = 0x007F;
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

// The group's image of the size asked for (0 for the first image); nullptr when the module
// has no such group or the image is not a 32-bit one of that size. The caller destroys it
// with DestroyIcon.
HICON LoadIconImage(HINSTANCE module, LPCWSTR name, int width, int height);
// 32 × 32, as Win32's LoadIcon gives.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
