#pragma once
// Gathering the ids of entities: the objects the user selected before a command started.

#include "platform/db/Database.h"

namespace cmnAcadDB {

// The pickfirst selection, in its order (the ids are emptied first); it stays selected.
bool getSelectedEntities(AcDbObjectIdArray& ids);

}  // namespace cmnAcadDB
