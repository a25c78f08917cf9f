#pragma once
// Drawing an icon at a place of a device context. There are no device handles here, so
// every drawing is kept in the process's record, where a test reads what was drawn where.

#include <vector>

#include "platform/ui/windows/Dib.h"
#include "platform/ui/windows/ImageList.h"

inline constexpr UINT DI_MASK = 0x0001;
inline constexpr UINT DI_IMAGE = 0x0002;
inline constexpr UINT DI_NORMAL = 0x0003;

// False for a null icon; a width or height of 0 takes the icon's own.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH background, UINT flags);

namespace platform::ui {

struct DrawnIcon {
    HDC dc = nullptr;
    CRect rect;
    // The icon's pixels, row by row.
    std::vector<COLORREF> pixels;
};

const std::vector<DrawnIcon>& DrawnIcons();
void ClearDrawnIcons();

}  // namespace platform::ui
