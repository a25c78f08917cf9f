#pragma once
// The ids of the templates of the sheet's pages and of the about box (StartupCore.rc), and
// the product art chosen by the caption.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "startup/resource.h"

namespace startup {

struct ProductArt {
    UINT icon = 0;  // 0: the caption names no product
    UINT picture = 0;
};
ProductArt ProductArtFor(const CString& caption);

}  // namespace startup
