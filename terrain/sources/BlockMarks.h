#pragma once
// Marks of the blocks like one the user picks: every reference of its block on its layer,
// the mark read from the attribute the user chooses or taken from the insertion point.

#include <vector>

#include "terrain/sources/FoundMark.h"

namespace dtm {

// False, with the reason printed, when the user gives up or nothing qualifies.
bool CollectBlockMarks(std::vector<FoundMark>& marks);

}  // namespace dtm
