#pragma once
// R12 has no hatches: one is written as LINE records, the sides of its boundary (curved ones
// as chords) and the dashes of its pattern lines inside it, as the other program draws them.
// The records after the first take handles the writer takes before the header, so that the
// header's handle seed stays above them.

#include <utility>
#include <vector>

#include "platform/db/entities/Hatch.h"
#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

using FlatLine = std::pair<AcGePoint3d, AcGePoint3d>;

// The lines of the hatch in the world, the boundary's first; at least one.
std::vector<FlatLine> FlatHatchLines(const AcDbHatch& hatch);
// The LINE records of the lines from `first` up to `last`: the first under the hatch's own
// handle, the others under `handles` (one fewer than the lines).
void WriteFlatHatch(DxfPairFiler& filer, const AcDbHatch& hatch, const std::vector<FlatLine>& lines,
                    const std::vector<AcDbHandle>& handles, size_t first, size_t last);

}  // namespace platform::db
