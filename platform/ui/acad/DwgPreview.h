#pragma once
// The preview picture a drawing file keeps (the image of its THUMBNAILIMAGE section),
// painted into a window; what was painted where is kept for the tests.

#include <string>
#include <vector>

#include "platform/base/system/Types.h"

// False, leaving the window as it was, for a missing file or one without a preview.
bool acdbDisplayPreviewFromDwg(const wchar_t* path, HWND window,
                               const unsigned int* backgroundColor = nullptr);

namespace platform::ui {

struct ShownPreview {
    std::wstring path;
    std::vector<unsigned char> image;
};

// What the last preview painted into the window was; null when none was.
const ShownPreview* PreviewShownIn(HWND window);

}  // namespace platform::ui
