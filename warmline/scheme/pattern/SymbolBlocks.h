#pragma once
// The symbols a diagram object sets on the pipe lines of its net: one reference of the
// kind's block per point, with the kind's options and turned by its angle, drawn over
// everything else, their handles kept under "blockIDs" on the object's own entity.

#include <vector>

#include "core/objects/KestObject.h"
#include "geometry/core/Point2d.h"

namespace wl::scheme {

// Erases what the ids name and empties them; false when one could not be erased.
bool EraseSymbols(AcDbObjectIdArray& ids);
// The symbols' ids are appended. False at the first symbol that cannot be inserted or
// prepared (those before it stay and the list is not stored), else whether the list could
// be stored.
bool PlaceSymbols(const CKestObject& object, const std::vector<kest::geometry::CPoint2d>& points,
                  const CEntOptItem& options, double angle, AcDbObjectIdArray& ids);
// The symbols last stored on the object's entity.
void ReadSymbols(const CKestObject& object, AcDbObjectIdArray& ids);

}  // namespace wl::scheme
