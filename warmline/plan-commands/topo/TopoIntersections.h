#pragma once
// Intersections placed where the classified utility lines of the topographic import cross
// the traces: the "Импортировать" branch of WL_INTERSECTION.

#include "import/contract/TopoObject.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

// One intersection at the point, named and sized from the object's attributes; false when
// the point lies on no trace or the object cannot be made.
bool CreateTopoIntersection(const AcGePoint2d& position, const CString& topoClass,
                            const TopoAttributes& attributes, bool traceInChannel);
void ImportTopoIntersections();

}  // namespace wl::plan
