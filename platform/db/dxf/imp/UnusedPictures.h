#pragma once
// The dimension pictures that nothing live draws with any more. A dimension erased keeps its
// picture block in the drawing, so that undoing the erase finds the picture again; the file
// written needs no block that only erased dimensions name.

#include <unordered_set>

#include "platform/db/database/Database.h"

class AcDbStub;

namespace platform::db {

// The anonymous "*D" blocks that some erased dimension names and that no live dimension
// names and no live block reference inserts. Blocks no dimension ever named (one read from a
// file without its dimension) are not among them.
std::unordered_set<const AcDbStub*> UnusedPictures(const AcDbDatabase& database);

}  // namespace platform::db
