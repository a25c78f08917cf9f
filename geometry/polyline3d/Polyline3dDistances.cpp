// Lengths, ends and lookups by distance of the 3D polyline.
#include <limits>

#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

bool MarkPoint(const ILineServices& plan, const DistMark& mark, CPoint3d& point) {
    CPoint2d p;
    if (!plan.GetPointAtDist(mark.dist, p)) return false;
    point = CPoint3d(p.x, p.y, mark.value);
    return true;
}

}  // namespace

double CPolyline3d::GetLength() const {
    if (IsEmpty()) return 0.0;
    const std::vector<DistMark>& marks = m_imp->marks;
    double length = 0.0;
    for (std::size_t i = 1; i < marks.size(); ++i)
        length += SegmentLength3d(marks[i - 1], marks[i]);
    return length;
}

bool CPolyline3d::GetMinMaxDist(double& minDist, double& maxDist) const {
    if (IsEmpty()) return false;
    // Marks may run in either direction, so the ends of the list need not be the extremes and the
    // whole list is scanned.
    minDist = std::numeric_limits<double>::max();
    maxDist = 0.0;
    for (const DistMark& mark : m_imp->marks) {
        if (mark.dist < minDist) minDist = mark.dist;
        if (mark.dist > maxDist) maxDist = mark.dist;
    }
    return true;
}

bool CPolyline3d::GetStartPoint(CPoint3d& point) const {
    return !IsEmpty() && MarkPoint(*m_imp->planLine, m_imp->marks.front(), point);
}

bool CPolyline3d::GetEndPoint(CPoint3d& point) const {
    return !IsEmpty() && MarkPoint(*m_imp->planLine, m_imp->marks.back(), point);
}

// Walks the segments with c as the 3D length before the current one and g as the length after it.
// For marks (0, 0) and (3, 4) the segment is 5 long; a distance of 2.5 gives q = 0.5, so plan
// distance 1.5 and height 2. A single mark forms no segment and gives false.
bool CPolyline3d::GetPointAtDist(const CDist3d& dist, CPoint3d& point, const CTol& tol) const {
    if (IsEmpty()) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    const double h = dist;
    double c = 0.0;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        const double f = SegmentLength3d(p, n);
        const double g = c + f;
        if (IsWithin(h, c, g, tol.equalPoint())) {
            // A segment of no length stands for its first mark instead of dividing 0 by 0.
            const double q = f > 0.0 ? (h - c) / f : 0.0;
            CPoint2d plan;
            if (!m_imp->planLine->GetPointAtDist(p.dist + (n.dist - p.dist) * q, plan))
                return false;
            point = CPoint3d(plan.x, plan.y, p.value + q * (n.value - p.value));
            return true;
        }
        c = g;
    }
    return false;
}

bool CPolyline3d::GetMarkAtDist(const CDist3d& dist, double& height, const CTol& tol) const {
    CPoint3d point;
    if (!GetPointAtDist(dist, point, tol)) return false;
    height = point.z;
    return true;
}

bool CPolyline3d::GetMarkAtDist(double planDist, std::vector<double>& heights,
                                const CTol& tol) const {
    if (IsEmpty()) return false;
    heights.clear();
    const std::vector<DistMark>& marks = m_imp->marks;
    const double t = tol.equalPoint();
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        // Segments with almost no plan run are skipped because the division below needs a usable
        // run. Marks (0, 2) and (10, 6) give height 4 at plan distance 5.
        if (!IsWithin(planDist, p.dist, n.dist, t) || std::fabs(n.dist - p.dist) < t) continue;
        heights.push_back(p.value + (planDist - p.dist) / (n.dist - p.dist) * (n.value - p.value));
    }
    return !heights.empty();
}

// Combines the plan tangent at the point with the slope of the first segment that covers its plan
// distance; the point's own height is not looked at.
bool CPolyline3d::GetFirstDeriv(const CPoint3d& point, CVector3d& deriv, const CTol& tol) const {
    if (IsEmpty()) return false;
    const ILineServices& plan = *m_imp->planLine;
    double s = 0.0;
    if (!plan.GetDistAtPoint(point.convert2dXY(), s, tol)) return false;
    CVector2d v;
    if (!plan.GetFirstDeriv(point.convert2dXY(), v, CContext::gTol)) return false;
    // The plan tangent must have unit length before it is multiplied by the plan run, or the
    // proportion of run to height change would be wrong.
    v.normalize(CContext::gTol);
    const std::vector<DistMark>& marks = m_imp->marks;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        if (!IsWithin(s, p.dist, n.dist, tol.equalPoint())) continue;
        const double run = n.dist - p.dist;
        // With v = (1, 0), a run of 3 and a rise of 4, the vector (3, 0, 4) becomes (0.6, 0, 0.8).
        // A negative run turns the plan direction round, so the tangent follows the order of the
        // marks.
        deriv = CVector3d(v.x * run, v.y * run, n.value - p.value);
        deriv.normalize(CContext::gTol);
        return true;
    }
    return false;
}

bool CPolyline3d::GetFirstDeriv(const CDist3d& dist, CVector3d& deriv, const CTol& tol) const {
    CPoint3d point;
    return GetPointAtDist(dist, point, tol) && GetFirstDeriv(point, deriv, tol);
}

bool CPolyline3d::GetDistAtPoint(const CPoint3d& point, CDist3d& dist, const CTol& tol) const {
    if (IsEmpty()) return false;
    const double t = tol.equalPoint();
    const auto& cache = m_imp->vertexCache;
    double s3 = 0.0;
    // A filled cache over a segment line allows a 3D test against straight edges; with an empty
    // cache or another kind of plan line the marks are searched by plan distance instead.
    if (!cache.empty() && m_imp->planLine->GetType() == ILineServices::kSegmentLine) {
        // The cached vertices are the 3D line's corners: the point's height counts here.
        for (std::size_t i = 1; i < cache.size(); ++i) {
            const auto& a = cache[i - 1];
            const auto& b = cache[i];
            if (IsPointOnLine(a.second, b.second, point, t)) {
                dist = s3 + a.second.distanceTo(point);
                return true;
            }
            // Adds up the edges already passed, so that the result counts from the first mark.
            s3 += SegmentLength3d(a.first, b.first);
        }
        return false;
    }
    // From here on the height of the point plays no part; the first segment with some plan run
    // that covers x decides.
    double x = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(point.convert2dXY(), x, CContext::gTol)) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        const double run = std::fabs(n.dist - p.dist);
        if (IsWithin(x, p.dist, n.dist, t) && run != 0.0) {
            dist = s3 + (x - std::fmin(p.dist, n.dist)) * SegmentLength3d(p, n) / run;
            return true;
        }
        // Segments without plan run are not chosen above, to avoid dividing by 0, but their height
        // still counts towards the length.
        s3 += SegmentLength3d(p, n);
    }
    return false;
}

}  // namespace kest::geometry
