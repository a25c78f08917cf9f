#include "platform/ui/windows/IconDrawing.h"

namespace platform::ui {
namespace {

std::vector<DrawnIcon>& Record() {
    static std::vector<DrawnIcon> drawn;
    return drawn;
}

}  // namespace

const std::vector<DrawnIcon>& DrawnIcons() { return Record(); }

void ClearDrawnIcons() { Record().clear(); }

}  // namespace platform::ui

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT /*step*/,
                HBRUSH /*background*/, UINT /*flags*/) {
    const auto* image = static_cast<const KestIcon*>(icon);
    if (image == nullptr) return FALSE;
    const int shownWidth = width != 0 ? width : image->width;
    const int shownHeight = height != 0 ? height : image->height;
    platform::ui::Record().push_back(
        {dc, CRect(x, y, x + shownWidth, y + shownHeight), image->pixels});
    return TRUE;
}
