#pragma once
// The library's own module: its strings and bitmaps, and its place on the resource chain
// while the library is loaded.

#include "controls/resource.h"
#include "platform/base/system/Types.h"

namespace kest::controls {

// Bitmaps of the button bar: IDB_BAR holds New, Delete, Up and Down (14 × 12 each), IDB_EDIT
// Edit; magenta is their transparent colour.
inline constexpr UINT kBarBitmap = IDB_BAR;
inline constexpr UINT kEditBitmap = IDB_EDIT;

HINSTANCE ControlsModule();

}  // namespace kest::controls
