#pragma once
// The record behind a CPolyline3d.

#include <memory>
#include <utility>
#include <vector>

#include "geometry/core/DistMark.h"
#include "geometry/core/Point3d.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

struct CImpPolyline3d {
    // Always a private copy made by the line's Clone; null when there is none.
    std::unique_ptr<ILineServices> planLine;
    std::vector<DistMark> marks;
    // Either empty or the vertices computed from the current plan line and marks: every change
    // of either empties it.
    mutable std::vector<std::pair<DistMark, CPoint3d>> vertexCache;

    CImpPolyline3d() = default;
    CImpPolyline3d(const CImpPolyline3d& other);
    CImpPolyline3d& operator=(const CImpPolyline3d& other);

    void setPlanLine(const ILineServices* line);
};

}  // namespace kest::geometry
