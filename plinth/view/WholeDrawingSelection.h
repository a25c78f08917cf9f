#pragma once
// The selection of the whole working drawing ("_X") through a filter chain, for searches
// whose filter the helpers of EntitySearch.h do not build.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "plinth/common/FilterChain.h"

namespace cmnAcadDB {

// Appends the ids in selection order; false when nothing matches.
bool SelectWholeDrawing(const FilterChain& filter, AcDbObjectIdArray& ids);

}  // namespace cmnAcadDB
