#pragma once
// Choosing objects at the "Select objects:" prompt of the editing commands: "ALL" takes
// every entity of the current space, "L" (Last) the last one added, "P" (Previous) the
// set the last editing command worked on; an empty answer ends the choice.

#include <vector>

#include "platform/db/objects/ObjectId.h"

namespace platform::ed {

// RTNORM with the chosen entities (none chosen is RTNONE), RTCAN when cancelled.
int SelectObjects(std::vector<AcDbObjectId>& chosen);
// Remembers the set for "Previous".
void RememberSelection(const std::vector<AcDbObjectId>& chosen);

}  // namespace platform::ed
