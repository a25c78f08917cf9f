/*
 * Computes the offset lines and offset points on both sides by handing the vertices to the free
 * functions for equidistant lines.
 */
#include <vector>

#include "geometry/polyline2d/EquidistantLines.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

bool CSegmentLine2d::GetAequidistans(double d, CSegmentLine2d& left, CSegmentLine2d& right,
                                     int endMode) const {
    // Collected apart from the targets, so a failure leaves both unchanged, and `left` or `right`
    // may even be this line.
    std::vector<CPoint2d> leftPoints;
    std::vector<CPoint2d> rightPoints;
    if (!GetEqidistancePoints(GetPoints(), d, leftPoints, rightPoints, endMode)) return false;
    left.SetPoints(leftPoints);
    right.SetPoints(rightPoints);
    return true;
}

bool CSegmentLine2d::GetEquidistanPoint(double d, const CPoint2d& point, CPoint2d& left,
                                        CPoint2d& right, int endMode) const {
    return GetEqidistancePoint(GetPoints(), d, point, left, right, endMode);
}

}  // namespace kest::geometry
