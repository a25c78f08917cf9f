// Intersections of the polyline with other lines and with linear entities.
#include <algorithm>

#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LinearEntity2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

namespace {

// A crossing at a shared vertex is found on both segments that meet there; the scan keeps the
// first and drops the repeat. Equality here uses the default tolerance of isEqualTo, not the one
// given to the intersection.
void appendOnce(std::vector<CPoint2d>& points, const CPoint2d& point) {
    const bool held = std::any_of(points.begin(), points.end(),
                                  [&](const CPoint2d& p) { return p.isEqualTo(point); });
    if (!held) points.push_back(point);
}

// The meeting points of one segment curve with another curve, an arc or a straight entity.
void meet(const CCurve2d& curve, const CCurve2d& other, std::vector<CPoint2d>& points,
          const CTol& tol) {
    // The casts sort the pair by kind. A pair that no branch below covers leaves the count at 0
    // and adds nothing.
    const auto* arc = dynamic_cast<const CCircArc2d*>(&curve);
    const auto* otherArc = dynamic_cast<const CCircArc2d*>(&other);
    const auto* straight = dynamic_cast<const CLinearEntity2d*>(&curve);
    const auto* otherStraight = dynamic_cast<const CLinearEntity2d*>(&other);
    int count = 0;
    CPoint2d first;
    CPoint2d second;
    if (arc != nullptr && otherArc != nullptr) {
        arc->intersectWith(*otherArc, count, first, second, tol);
    } else if (arc != nullptr && otherStraight != nullptr) {
        arc->intersectWith(*otherStraight, count, first, second, tol);
    } else if (straight != nullptr && otherArc != nullptr) {
        // The arc computes a mixed pair whichever side it is on, so the roles are swapped here.
        otherArc->intersectWith(*straight, count, first, second, tol);
    } else if (straight != nullptr && otherStraight != nullptr) {
        // Two straight entities give at most one point, so `second` is not filled.
        count = straight->intersectWith(*otherStraight, first, tol) ? 1 : 0;
    }
    if (count >= 1) appendOnce(points, first);
    if (count >= 2) appendOnce(points, second);
}

}  // namespace

// `others` is a callable that receives a visitor and calls it for each curve of the other side, so
// one loop serves polylines, segment lines and single entities. Every segment here is paired with
// every curve there, and the points follow the order of this polyline's segments. The result only
// tells whether the list holds anything, which is why each caller empties it first.
template <class Segments>
bool CPolyline::intersectSegments(const Segments& others, std::vector<CPoint2d>& points,
                                  const CTol& tol) const {
    const std::vector<PolylineVertex>& v = *m_vertices;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const CCurve2d* curve = v[i].curve();
        // A segment that has no curve yet is passed over.
        if (curve == nullptr) continue;
        others([&](const CCurve2d& other) { meet(*curve, other, points, tol); });
    }
    return !points.empty();
}

bool CPolyline::IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                              const CTol&) const {
    points.clear();
    if (IsEmpty() || line.IsEmpty()) return false;
    const std::vector<PolylineVertex>& others = *line.m_vertices;
    return intersectSegments(
        [&](auto visit) {
            for (std::size_t j = 0; j + 1 < others.size(); ++j) {
                // The last vertex is outside the loop, and a vertex without a curve is not
                // visited.
                if (const CCurve2d* other = others[j].curve()) visit(*other);
            }
        },
        points, CContext::gTol);
}

bool CPolyline::IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                              const CTol& tol) const {
    points.clear();
    if (m_vertices->size() < 2) return false;
    const std::vector<CPoint2d>& others = line.GetPoints();
    return intersectSegments(
        [&](auto visit) {
            for (std::size_t j = 0; j + 1 < others.size(); ++j) {
                // The temporary segment lasts until the visit returns, which is enough because
                // only points are kept from it. It is built again for each segment of this
                // polyline.
                visit(CLineSegment2d(others[j], others[j + 1]));
            }
        },
        points, tol);
}

bool CPolyline::IntersectWith(const CLinearEntity2d& entity, std::vector<CPoint2d>& points,
                              const CTol& tol) const {
    points.clear();
    if (IsEmpty()) return false;
    // The single entity is visited once per segment, with the caller's tolerance.
    return intersectSegments([&](auto visit) { visit(entity); }, points, tol);
}

}  // namespace kest::geometry
