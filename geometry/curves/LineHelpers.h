#pragma once
// Segment helpers on bare points, for the line code that walks many segments without
// building segment objects.

#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

// The point of the segment (x1, y1)-(x2, y2) closest to (x, y). The ends are put in a fixed
// order first, so the answer does not depend on the segment's direction.
CPoint2d ClosestPointTo(const double& x1, const double& y1, const double& x2, const double& y2,
                        const double& x, const double& y);
CPoint3d ClosestPointTo(const double& x1, const double& y1, const double& z1, const double& x2,
                        const double& y2, const double& z2, const double& x, const double& y,
                        const double& z);
// The point of the path through the vertices nearest to the given one, and its distance; the
// first of equally near candidates wins. False for fewer than two vertices.
bool ClosestPointOnPath(const std::vector<CPoint3d>& vertices, const CPoint3d& point,
                        CPoint3d& closest, double& distance);

// ClosestPointOnPath for many points beside one path: each segment's ends put in order and
// its span taken once, the answers the same to the last bit. The order of the ends follows
// the point tolerance at the time of Assign.
class NearestOnPath {
public:
    // Keeps its room for the next path.
    void Assign(const std::vector<CPoint3d>& vertices);
    bool Find(const CPoint3d& point, CPoint3d& closest, double& distance) const;
    // The point of the path whose plan position is nearest to the point's, at the path's
    // height there, and that plan distance: a path whose heights are in other units than its
    // plan is measured in its plan alone.
    bool FindInPlan(const CPoint3d& point, CPoint3d& closest, double& distance) const;

    struct Span {
        CPoint3d start;
        CPoint3d end;
        CVector3d along;
        double squared;
    };

private:
    std::vector<Span> m_spans;
};

// Whether p lies on the segment p1-p2, the ends included. The collinearity threshold grows
// with the size of p's coordinates.
bool IsPointOnLine(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d& p, double tolerance);
// How far outside the box of a segment's ends a point that IsPointOnLine accepts with the
// tolerance can lie, rounding included: a bound for skipping segments by their boxes. `behind`
// is the segment test's allowance for a point just behind the start (0 for IsPointOnLine).
double PointOnLineReach(const CPoint2d& p, double tolerance, double behind = 0.0);
// The 2D test on the x and y of the points.
bool IsPointOnLine2d(const CPoint3d& p1, const CPoint3d& p2, const CPoint3d& p, double tolerance);
bool IsPointOnLine(const CPoint3d& p1, const CPoint3d& p2, const CPoint3d& p, double tolerance);

// The crossing of the segments p1-p2 and p3-p4; the tolerance bounds the determinant and
// widens both parameter ranges by half of it. `point` is written only on success.
bool IntersectSegmentWithSegmentImpl(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d& p3,
                                     const CPoint2d& p4, CPoint2d& point, const double& tolerance);

// The meeting point of the 3D segments p1-p2 and p3-p4: the middle of their closest points
// when those are at most the equal-point value apart. Parallel overlapping segments give one
// point, not the overlap. `point` is written only on success.
bool IntersectSegmentWithSegmentImpl(const CPoint3d& p1, const CPoint3d& p2, const CPoint3d& p3,
                                     const CPoint3d& p4, CPoint3d& point, const CTol& tol);

// The meeting point of the segment start-end with the line through `linePoint` along
// `lineDirection`, when it lies on the segment. `point` is written only on success.
bool IntersectSegmentWithLine(const CPoint2d& start, const CPoint2d& end, const CPoint2d& linePoint,
                              const CVector2d& lineDirection, CPoint2d& point, const CTol& tol);

}  // namespace kest::geometry
