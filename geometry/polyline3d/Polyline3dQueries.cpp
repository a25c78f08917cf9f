// Membership, comparison and plan-stretch queries of the 3D polyline.
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

// Height of the non-vertical segment's profile at plan distance d.
double HeightAt(const DistMark& p, const DistMark& n, double d) {
    // The distances of p and n must differ; n may lie before p. From (10,2) to (20,6), distance 15
    // gives 2 + 5 * 4 / 10 = 4.
    return p.value + (d - p.dist) * (n.value - p.value) / (n.dist - p.dist);
}

}  // namespace

bool CPolyline3d::IsOn(const DistMark& mark, const CTol& tol) const {
    if (IsEmpty()) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    const double t = tol.equalPoint();
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        if (!IsWithin(mark.dist, p.dist, n.dist, t)) continue;
        // The exact zero test guards the division in HeightAt. A vertical step has no single
        // height, so there the mark's value is tested against the range between its two ends.
        const bool on = n.dist - p.dist != 0.0
                            ? std::fabs(HeightAt(p, n, mark.dist) - mark.value) < t
                            : IsWithin(mark.value, p.value, n.value, t);
        // A miss does not end the search, since several segments can cover one distance, as around
        // a vertical step.
        if (on) return true;
    }
    return false;
}

// Turns the point into a mark, with plan distance from its x and y and height from its z, and
// leaves the rest to the mark overload. A point whose plan position gets no distance from the line
// is not on the polyline.
bool CPolyline3d::IsOn(const CPoint3d& point, const CTol& tol) const {
    if (IsEmpty()) return false;
    double d = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(point.convert2dXY(), d, tol)) return false;
    return IsOn(DistMark(d, point.z), tol);
}

// Vertical steps are passed over, and the index is that of the segment's first mark. At a shared
// mark the earlier segment wins: with (0,0), (10,5), (20,5), the mark (10,5) gives 0. index keeps
// its value on failure.
bool CPolyline3d::GetSegmentIndexByPoint(const DistMark& mark, std::size_t& index,
                                         const CTol& tol) const {
    if (IsEmpty()) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    const double t = tol.equalPoint();
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        if (IsWithin(mark.dist, p.dist, n.dist, t) && n.dist - p.dist != 0.0 &&
            std::fabs(HeightAt(p, n, mark.dist) - mark.value) < t) {
            index = i - 1;
            return true;
        }
    }
    return false;
}

bool CPolyline3d::GetPoint(const DistMark& mark, CPoint3d& point, const CTol& tol) const {
    if (IsEmpty()) return false;
    CPoint2d plan;
    // One plan lookup serves the whole loop, because x and y depend on the distance alone.
    if (!m_imp->planLine->GetPointAtDist(mark.dist, plan)) return false;
    const std::vector<DistMark>& marks = m_imp->marks;
    const double t = tol.equalPoint();
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& p = marks[i - 1];
        const DistMark& n = marks[i];
        // The height range of the segment, not its profile, decides.
        if (IsWithin(mark.dist, p.dist, n.dist, t) && IsWithin(mark.value, p.value, n.value, t)) {
            // z is the height asked for, not the profile's. On a segment (0,0)-(10,10) the mark
            // (5,9) is accepted with z 9, though IsOn rejects it.
            point = CPoint3d(plan.x, plan.y, mark.value);
            return true;
        }
    }
    return false;
}

// Looks at stored marks alone, whereas the point overload also finds corners of the plan line.
bool CPolyline3d::HasVertex(const DistMark& mark, const CTol&) const {
    for (const DistMark& stored : m_imp->marks) {
        if (stored == mark) return true;
    }
    return false;
}

bool CPolyline3d::IsEqual(const CPolyline3d& other) const {
    if (IsEmpty() && other.IsEmpty()) return true;
    const ILineServices* mine = m_imp->planLine.get();
    const ILineServices* theirs = other.m_imp->planLine.get();
    if (!mine || !theirs || !mine->IsEqual(*theirs, CContext::gTol)) return false;
    // Marks are compared one by one in order, so an extra mark on a straight run makes two
    // polylines of the same shape unequal.
    return m_imp->marks == other.m_imp->marks;
}

bool CPolyline3d::GetMiddlePoint(const CPoint3d& first, const CPoint3d& second,
                                 CPoint3d& middle) const {
    if (IsEmpty()) return false;
    CPoint2d plan;
    if (!m_imp->planLine->GetMiddlePoint(first.convert2dXY(), second.convert2dXY(), plan)) {
        return false;
    }
    // The height is the mean of the two given points and takes no account of marks between them: z
    // 0 and z 10 give 5 whatever the profile does.
    middle = CPoint3d(plan.x, plan.y, (first.z + second.z) * 0.5);
    return true;
}

// The plan line alone decides the type; the heights play no part. If it knows no segment between
// the points, the general entity type is returned.
KeGe::EntityId CPolyline3d::GetSegmentType(const CPoint3d& first, const CPoint3d& second) {
    ILineServices::SegType type{};
    if (IsEmpty() ||
        !m_imp->planLine->GetSegmentType(first.convert2dXY(), second.convert2dXY(), type)) {
        return KeGe::kEntity3d;
    }
    return type == ILineServices::kArcSeg ? KeGe::kCircArc3d : KeGe::kLineSeg3d;
}

bool CPolyline3d::IntersectWith(const ILineServices&, std::vector<CPoint3d>&) const {
    throw "Not inmplement";
}

}  // namespace kest::geometry
