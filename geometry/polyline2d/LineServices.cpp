/*
 * Builds the shared line operations from the virtual queries that each kind of line supplies. The
 * cuts by points and by distances first convert to parameters and then meet in CutByParams, which
 * does the work. The middle point, the interval and the range go through distances along the line.
 * Code that adds vertices here passes false for recalculation and calls Recalc once at the end.
 */
#include "geometry/polyline2d/LineServices.h"

#include <algorithm>

namespace kest::geometry {

ILineServices::~ILineServices() = default;

bool ILineServices::GetSegmentType(const CPoint2d&, const CPoint2d&, SegType& type) const {
    type = kLineSeg;
    return false;
}

bool ILineServices::AppendLine(const ILineServices& other) {
    // The count is taken before anything is added, so appending a line to itself stops after its
    // original vertices.
    const unsigned count = other.GetVertexCount();
    for (unsigned i = 0; i < count; ++i) {
        CPoint2d point;
        double bulge = 0.0;
        other.GetVertexInfo(i, point, bulge);
        AddVertex(point, bulge, false);
    }
    Recalc();
    return true;
}

bool ILineServices::CutByParams(double startParam, double endParam, ILineServices& out) const {
    // Equal parameters pass; a reversed pair is refused, not swapped.
    if (startParam > endParam) return false;
    CPoint2d start;
    double startBulge = 0.0;
    if (!GetPointAtParam(startParam, start)) return false;
    if (!GetBulgeToPoint(start, startBulge, CContext::gTol)) return false;
    // Looked up before `out` is touched, so that a parameter past the end changes nothing.
    CPoint2d end;
    if (!GetPointAtParam(endParam, end)) return false;
    out.Clear();
    out.AddVertex(start, startBulge, false);
    const unsigned count = GetVertexCount();
    for (unsigned i = 0; i < count; ++i) {
        // Only vertices strictly between the parameters are copied, as the cut ends are added
        // separately. From 0.5 to 2.0 that is vertex 1; vertex 2 is the end point itself.
        if (i <= startParam) continue;
        if (i >= endParam) break;
        CPoint2d point;
        double bulge = 0.0;
        if (GetVertexInfo(i, point, bulge)) out.AddVertex(point, bulge, false);
    }
    CPoint2d last;
    // The last inner vertex, or the start when none lies between.
    out.GetEndPoint(last);
    double closing = 0.0;
    // A shortened arc needs a bulge of its own: half of a half circle has about 0.414 instead of
    // 1. If both lookups fail, `out` already holds the start and inner vertices, so its contents
    // count only on true.
    if (!GetBulgeBetweenPoints(last, end, closing, CContext::gTol) &&
        !GetBulgeAtPoint(end, closing, CContext::gTol)) {
        return false;
    }
    // A bulge belongs to the vertex where its segment starts, so it is set before the end point is
    // added and becomes the last vertex.
    out.SetBulgeAt(out.GetVertexCount() - 1, closing);
    out.AddVertex(end, closing, false);
    out.Recalc();
    return true;
}

bool ILineServices::CutByPoints(const CPoint2d& first, const CPoint2d& second, ILineServices& out,
                                const CTol& tol) const {
    double startParam = 0.0;
    double endParam = 0.0;
    // The first point must not come after the second along the line, or CutByParams refuses the
    // pair.
    return GetParamAtPoint(first, startParam, tol) && GetParamAtPoint(second, endParam, tol) &&
           CutByParams(startParam, endParam, out);
}

bool ILineServices::CutByDist(double startDist, double endDist, ILineServices& out) const {
    double startParam = 0.0;
    double endParam = 0.0;
    return GetParamAtDist(startDist, startParam) && GetParamAtDist(endDist, endParam) &&
           CutByParams(startParam, endParam, out);
}

bool ILineServices::IsEqual(const ILineServices& other, const CTol& tol) const {
    const Type type = GetType();
    if (type != other.GetType() || (type != kSegmentLine && type != kPolyline)) return false;
    return IsEqualTo(other, tol);
}

bool ILineServices::GetMiddlePoint(const CPoint2d& first, const CPoint2d& second,
                                   CPoint2d& middle) const {
    double d1 = 0.0;
    double d2 = 0.0;
    if (!GetDistAtPoint(first, d1, CContext::gTol) || !GetDistAtPoint(second, d2, CContext::gTol)) {
        return false;
    }
    // Halfway along the line, not along the chord: distances 2 and 8 give the point at 5, in
    // whichever order the points come.
    return GetPointAtDist((d1 + d2) * 0.5, middle);
}

bool ILineServices::GetIntervalByPoints(const CPoint2d& first, const CPoint2d& second,
                                        CInterval& interval) const {
    double d1 = 0.0;
    double d2 = 0.0;
    if (!GetDistAtPoint(first, d1, CContext::gTol) || !GetDistAtPoint(second, d2, CContext::gTol)) {
        return false;
    }
    // Sorted, so points given against the line's direction still make a valid interval.
    interval.set(std::min(d1, d2), std::max(d1, d2));
    return true;
}

bool ILineServices::GetRangeByInterval(const CInterval& interval, LineRange2d& range) const {
    if (!interval.isBounded() || interval.lowerBound() > interval.upperBound()) return false;
    CPoint2d start;
    CPoint2d end;
    if (!GetPointAtDist(interval.lowerBound(), start) ||
        !GetPointAtDist(interval.upperBound(), end)) {
        return false;
    }
    // Written only after both ends are found, so a failure leaves the range unchanged.
    range.SetStartPoint(start);
    range.SetEndPoint(end);
    return true;
}

bool ILineServices::FindOverlapEx(const ILineServices&, std::vector<CInterval>&) const {
    return true;
}

}  // namespace kest::geometry
