#pragma once
// The collection of ground marks along a plan path.

#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/geometry2d/PolylineIndex.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/path/PathRecords.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

// The whole collection for one surface, appended to `marks`.
void MarksAlongPath(const Surface& surface, const CDTMTask& task, const geometry::polyline2d& path,
                    std::vector<MarkPoint>& marks, bool isProject, bool hideProgress);

// The faces the path crosses, layer by layer, and the samples on them; `index` is the
// path's.
void CrossFacesWithPath(Surface& crossed, std::vector<LayerSamples>& samples,
                        const Surface& surface, const geometry::polyline2d& path,
                        const geometry::PolylineIndex& index, bool hideProgress);

// Plan points every step from the path's start.
void RegularPointsAlongPath(double step, const geometry::PolylineIndex& path,
                            AcGePoint2dArray& points);

// The path parameter of a plan point: what the path reports, also for a point off it.
double StationOnPath(const geometry::PolylineIndex& path, const AcGePoint3d& point);

}  // namespace dtm
