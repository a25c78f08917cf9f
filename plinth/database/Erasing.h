#pragma once
// Erasing entities one by one, by lists, and everything in model space.

#include "platform/db/database/Database.h"
#include "platform/ge/Array.h"

namespace cmnAcadDB {

// eNullObjectId for a null id, eInvalidObjectId for an id without an object, eWasErased
// for an erased one; otherwise the status of opening, unhighlighting or erasing.
Acad::ErrorStatus EraseEntityES(const AcDbObjectId& id);
// Ids that are null, not valid or erased are passed over; the first entity that cannot be
// erased ends the walk with its status, and what was erased before stays erased.
Acad::ErrorStatus EraseEntitysES(const AcArray<AcDbObjectId>& ids);
bool EraseEntitys(const AcArray<AcDbObjectId>& ids);
// Erases what can be erased and passes over the rest silently.
void DeleteAll(AcArray<AcDbObjectId>& ids);
// The entities' extension dictionaries go with them, entries included.
bool EraseAllInModalSpace(AcDbDatabase* database);

}  // namespace cmnAcadDB
