#pragma once
// Lines and lightweight polylines of the drawing taken as raw geometry: the user's selection
// of them, and the vertices of one.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

// LINE and LWPOLYLINE entities that carry extended data of none of the applications; true
// when any was selected.
bool SelectLinesOrPolylines(AcDbObjectIdArray& ids, const std::vector<CString>& excludedApps);
// A line's start and end, or a polyline's vertices in order (bulges left out); true when
// any point was read.
bool GetLinePoints(const AcDbObjectId& id, AcGePoint2dArray& points);

}  // namespace wl::plan
