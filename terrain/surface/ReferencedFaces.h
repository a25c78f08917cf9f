#pragma once
// The faces of the drawings the working drawing references, each moved to where it is
// inserted.

#include "terrain/surface/Surface.h"

namespace dtm {

// Hands the faces of every resolved reference, nested ones under their parents' insertions,
// to the surfaces; false when the reference graph cannot be had.
bool ReadReferencedFaces(Surface& design, Surface& existing);

}  // namespace dtm
