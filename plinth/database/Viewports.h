#pragma once
// The tiled viewports of the working drawing.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/ErrorStatus.h"

namespace cmnAcadDB {

// Both append to the array; eNoDatabase without a working database.
Acad::ErrorStatus getViewportIdArray(AcArray<AcDbObjectId>& ids);
Acad::ErrorStatus getViewportNumArray(AcArray<int>& numbers);
// 0 when the viewports cannot be listed.
int getViewportCount();

}  // namespace cmnAcadDB
