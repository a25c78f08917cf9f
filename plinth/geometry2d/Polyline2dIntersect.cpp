// Where plan polylines meet each other and the sides of triangles.

#include "plinth/geometry2d/PlanSegment2d.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace geometry {

namespace {

using detail::PlanSegment2d;

// Compared with a squared length, so points up to 1e-6 apart are the same: 5e-7 apart gives
// 2.5e-13 and passes.
constexpr double kSamePointSquared = 1e-12;

bool Same(const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a - b).lengthSqrd() <= kSamePointSquared;
}

void AddOnce(AcGePoint2dArray& points, const AcGePoint2d& point) {
    if (!points.contains(point)) points.append(point);
}

// `count` is what the arc intersection reported. With 0 neither point was found, so neither may be
// read.
void AddArcPoints(AcGePoint2dArray& points, int count, const AcGePoint2d& first,
                  const AcGePoint2d& second) {
    if (count >= 1) AddOnce(points, first);
    if (count == 2) AddOnce(points, second);
}

// The bulge of the last vertex is never used, as no segment starts there. Writing k + 1 < size()
// keeps an empty list from wrapping below zero. A return inside `visit` ends only that visit, not
// the walk.
template <class Visit>
void ForEachSegment(const polyline2d::Vertexes& vertexes, Visit visit) {
    for (size_t k = 0; k + 1 < vertexes.size(); ++k)
        visit(PlanSegment2d(vertexes[k].first, vertexes[k + 1].first, vertexes[k].second));
}

}  // namespace

bool intersect(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& b0,
               const AcGePoint2d& b1, AcGePoint2d& point) {
    // Shared ends are settled before the determinant, so segments that continue each other still
    // meet: (0,0)-(1,0) and (1,0)-(2,0) have h = 0 but give (1,0).
    if (Same(a0, b0) || Same(a0, b1) || Same(a1, b0) || Same(a1, b1)) {
        point = Same(a1, b0) || Same(a1, b1) ? a1 : a0;
        return true;
    }
    const double h = (b1.y - b0.y) * (a1.x - a0.x) - (b1.x - b0.x) * (a1.y - a0.y);
    // Parallel lines, collinear ones included, leave `point` untouched.
    if (h == 0.0) return false;
    // ua and ub are the positions of the crossing along a and b. For (0,0)-(4,0) and (1,-1)-(1,3),
    // h is 16 and both come to 4 / 16 = 0.25, so the point is (1,0).
    const double ua = ((b1.x - b0.x) * (a0.y - b0.y) - (b1.y - b0.y) * (a0.x - b0.x)) / h;
    const double ub = ((a1.x - a0.x) * (a0.y - b0.y) - (a1.y - a0.y) * (a0.x - b0.x)) / h;
    point = a0 + (a1 - a0) * ua;
    return ua >= 0.0 && ua <= 1.0 && ub >= 0.0 && ub <= 1.0;
}

bool polyline2d::intersectWith(const polyline2d& other, AcGePoint2dArray& points) const {
    points.removeAll();
    if (GetVertexCount() < 2 || other.GetVertexCount() < 2) return false;
    const AcGeTol& tol = AcGeContext::gTol;
    ForEachSegment(m_vertexes, [&](const PlanSegment2d& mine) {
        ForEachSegment(other.m_vertexes, [&](const PlanSegment2d& theirs) {
            int count = 0;
            AcGePoint2d first, second;
            if (!mine.isBulged() && !theirs.isBulged()) {
                if (intersect(mine.start(), mine.end(), theirs.start(), theirs.end(), first))
                    AddOnce(points, first);
                return;
            }
            // The arc is always the one asked, so a straight segment of either polyline is passed
            // as the argument.
            if (mine.isBulged() && theirs.isBulged())
                mine.arc().intersectWith(theirs.arc(), count, first, second, tol);
            else if (mine.isBulged())
                mine.arc().intersectWith(theirs.chord(), count, first, second, tol);
            else
                theirs.arc().intersectWith(mine.chord(), count, first, second, tol);
            AddArcPoints(points, count, first, second);
        });
    });
    return !points.isEmpty();
}

bool polyline2d::intersectWith(const polyline2d& other, AcGePoint2dArray& points,
                               const AcGeTol& tol) const {
    points.removeAll();
    if (GetVertexCount() < 2 || other.GetVertexCount() < 2) return false;
    // Bulges play no part here: a half circle is met where its diameter is.
    ForEachSegment(m_vertexes, [&](const PlanSegment2d& mine) {
        ForEachSegment(other.m_vertexes, [&](const PlanSegment2d& theirs) {
            AcGePoint2d point;
            if (mine.chord().intersectWith(theirs.chord(), point, tol)) AddOnce(points, point);
        });
    });
    return !points.isEmpty();
}

// `sides` must hold three elements. `points` is not cleared, so one array can gather the hits of
// many triangles; threads sharing the polyline each need an array of their own.
bool polyline2d::intersectWithTriang(const AcGeLineSeg2d* sides, AcGePoint2dArray& points,
                                     const AcGeTol& tol) const {
    if (GetVertexCount() < 2) return false;
    ForEachSegment(m_vertexes, [&](const PlanSegment2d& segment) {
        AcGePoint2dArray found;
        for (int side = 0; side < 3; ++side) {
            AcGePoint2d first, second;
            if (segment.isBulged()) {
                int count = 0;
                segment.arc().intersectWith(sides[side], count, first, second, tol);
                if (count >= 1) found.append(first);
                if (count == 2) found.append(second);
            } else if (segment.chord().intersectWith(sides[side], first, tol)) {
                found.append(first);
            }
        }
        for (int i = 0; i < found.length(); ++i) AddOnce(points, found[i]);
    });
    return !points.isEmpty();
}

}  // namespace geometry
