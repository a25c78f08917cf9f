#pragma once
// The templates of the sheet's pages and of the about box, and the product art chosen
// by the caption.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace startup {

inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_STARTUP_PAGE = 102;
inline constexpr UINT IDD_UPDATE_PAGE = 132;
inline constexpr UINT IDD_SETTINGS_PAGE = 155;

// Defines the four templates once.
void DefineSheetDialogs();

struct ProductArt {
    UINT icon = 0;  // 0: the caption names no product
    UINT picture = 0;
};
ProductArt ProductArtFor(const CString& caption);

}  // namespace startup
