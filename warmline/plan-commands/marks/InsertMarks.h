#pragma once
// Elevation marks where a 3D segment or triangle the user enters crosses the picked trace
// segments.

#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "terrain/marks/MarkPoint.h"

namespace wl::plan {

// "поОтрезку" or "поТреугольнику", under a document lock with the locked layers open.
void InsertMarkCommand();
void InsertMarksBySegment();
void InsertMarksByTriangle();

// The crossings with each pair of `ends` appended as marks, red ones on the design surface;
// a crossing that cannot be computed prints why and the next segment is taken.
void MarksAlongSegment(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends,
                       const AcGePoint3d& p1, const AcGePoint3d& p2, bool red);
void MarksInTriangle(std::vector<dtm::MarkPoint>& marks, const AcGePoint2dArray& ends,
                     const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, bool red);

// One mark a point appended.
void ToMarkPoints(const AcArray<AcGePoint3d>& points, std::vector<dtm::MarkPoint>& marks, bool red);

}  // namespace wl::plan
