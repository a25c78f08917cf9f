#pragma once
// The 256-colour palette of the drawing format: what each index shows, and the index that
// stands in for a true colour where a file can hold only indices.

#include "platform/ge/Adesk.h"

namespace platform::db {

// The colour of an index 1 to 255 as 0x00RRGGBB; black outside them.
Adesk::UInt32 PaletteRgb(int index);
// The index 1 to 255 whose colour lies nearest to 0x00RRGGBB; the lowest of equals.
Adesk::UInt16 NearestPaletteIndex(Adesk::UInt32 rgb);

}  // namespace platform::db
