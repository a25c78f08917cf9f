#pragma once
// Icons of a module's resources: the group names its images by size, each image is a
// bitmap whose header counts the mask's rows with the colour rows.

#include <cstddef>
#include <vector>

#include "platform/base/system/Types.h"
#include "platform/ui/windows/ImageList.h"

// A window's icons, set with WM_SETICON and read with WM_GETICON.
inline constexpr UINT WM_GETICON = 0x007F;
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

namespace platform::ui {

// One image of an icon group, as the group's directory lists it.
struct IconGroupEntry {
    int width = 0;
    int height = 0;
    int bits = 0;
    DWORD size = 0;
    WORD image = 0;  // the id of its RT_ICON resource
};

// The entries of a group's directory; none when it is cut short.
std::vector<IconGroupEntry> ReadIconGroup(const unsigned char* bytes, std::size_t size);

// The group's image of that width (else its first), a new icon for DestroyIcon; null when
// the module has no such group or the image is not of 24 or 32 bits.
const KestIcon* LoadIconResource(HINSTANCE module, LPCWSTR name, int width);

}  // namespace platform::ui

// The group's image of exactly that size (0 for its first image); null when it has none.
// The caller destroys it with DestroyIcon.
HICON LoadIconImage(HINSTANCE module, LPCWSTR name, int width, int height);
// 32 × 32, as Win32's LoadIcon gives.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
