#pragma once
// The collection of ground marks along the task's contour: a chain of straight segments and
// circular arcs, measured by its length from its start.

#include <optional>
#include <vector>

#include "platform/ge/CompositeCurve2d.h"
#include "platform/ge/LinearEnt2d.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/path/PathRecords.h"
#include "terrain/task/DtmTask.h"

namespace dtm {

bool ContourStartPoint(const AcGeCompositeCurve2d& contour, AcGePoint2d& point);
bool ContourEndPoint(const AcGeCompositeCurve2d& contour, AcGePoint2d& point);
// -1 without pieces, or when the first or last is neither a segment nor an arc.
double ContourLength(const AcGeCompositeCurve2d& contour);
// The length from the start to a point on the contour; none for a point off it.
std::optional<double> ContourLengthAt(const AcGeCompositeCurve2d& contour,
                                      const AcGePoint2d& point);
bool PointAtContourLength(const AcGeCompositeCurve2d& contour, double length, AcGePoint2d& point);
// Where the contour meets one side of a face; false at a piece of another kind.
bool ContourIntersections(const AcGeCompositeCurve2d& contour, const AcGeLineSeg2d& side,
                          AcGePoint2dArray& points);
void RegularPointsAlongContour(double step, const AcGeCompositeCurve2d& contour,
                               AcGePoint2dArray& points);

// The whole collection for one surface along the task's contour, appended to `marks`.
void MarksAlongContour(const Surface& surface, const CDTMTask& task, std::vector<MarkPoint>& marks,
                       bool isProject, bool hideProgress);

}  // namespace dtm
