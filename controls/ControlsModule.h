#pragma once
// The library's own module: its strings and bitmaps, and its place on the resource chain
// while the library is loaded.

#include "platform/base/system/Types.h"

namespace kest::controls {

// Bitmaps of the button bar: 103 holds New, Delete, Up and Down (14 × 12 each), 101 Edit;
// magenta is their transparent colour.
inline constexpr UINT kBarBitmap = 103;
inline constexpr UINT kEditBitmap = 101;

HINSTANCE ControlsModule();

}  // namespace kest::controls
