/*
 * Tells whether plan segments, polylines and chains of points touch, cross or overlap. The segment
 * test that returns points looks first for ends lying on the other segment and only then for an
 * inner crossing, while the test on bare coordinates compares sides and yields no point. Polylines
 * are handed to their own intersectWith, and the chain tests compare neighbouring points or every
 * pair of segments. No state is kept between calls; tolerances are either fixed here or given by
 * the caller.
 */
#include "plinth/geometry2d/SegmentTests.h"

#include <cmath>
#include <memory>

namespace geometry {

namespace {

// A point is on the segment when going through it adds less than 1e-6 to the length. Sideways this
// is looser: on a segment of length 10, a point 0.001 off the middle adds only 2e-7 and is
// accepted.
bool OnSegment(const AcGePoint2d& point, const AcGePoint2d& start, const AcGePoint2d& end) {
    return std::fabs(start.distanceTo(end) - point.distanceTo(start) - point.distanceTo(end)) <
           1e-6;
}

// The extents of the two segments meet on one axis (A = p1 - p0, B = q0 - q1).
bool ExtentsMeet(double p0, double p1, double q0, double q1, double a, double b) {
    const double low = a < 0.0 ? p1 : p0;
    const double high = a < 0.0 ? p0 : p1;
    // The sign of b tells which end of q is lower. Extents that merely touch count as meeting.
    if (b > 0.0) return !(high < q1 || q0 < low);
    return !(high < q0 || q1 < low);
}

bool Within(double value, double from, double to) { return value >= from && value <= to; }

}  // namespace

bool intersect(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& q0,
               const AcGePoint2d& q1, AcGePoint2dArray& points) {
    points.removeAll();
    const struct {
        const AcGePoint2d& point;
        const AcGePoint2d& start;
        const AcGePoint2d& end;
    } ends[] = {{p0, q0, q1}, {p1, q0, q1}, {q0, p0, p1}, {q1, p0, p1}};
    // Collinear overlaps are answered here, with up to two distinct ends: 0 to 10 and 5 to 15 on
    // one axis give 10, then 5. They must come before the parallel test, which would reject them.
    for (const auto& end : ends)
        if (OnSegment(end.point, end.start, end.end) && !points.contains(end.point))
            points.append(end.point);
    if (!points.isEmpty()) return true;
    if (std::fabs((p0.y - p1.y) * (q0.x - q1.x) - (q0.y - q1.y) * (p0.x - p1.x)) <= 1e-5)
        return false;
    const AcGeVector2d a = p1 - p0;
    const AcGeVector2d b = q0 - q1;
    const AcGeVector2d c = p0 - q0;
    if (!ExtentsMeet(p0.x, p1.x, q0.x, q1.x, a.x, b.x) ||
        !ExtentsMeet(p0.y, p1.y, q0.y, q1.y, a.y, b.y))
        return false;
    const double d = b.y * c.x - b.x * c.y;
    const double e = a.x * c.y - a.y * c.x;
    const double f = a.y * b.x - a.x * b.y;
    // d / f and e / f are the positions along p and q; testing against f avoids dividing, but its
    // sign swaps the bounds. For (0,0)-(4,0) and (1,-1)-(1,3), d = e = 4 and f = 16, so the point
    // is a quarter along p, (1,0).
    const bool crosses =
        f > 0.0 ? Within(d, 0.0, f) && Within(e, 0.0, f) : Within(d, f, 0.0) && Within(e, f, 0.0);
    if (!crosses) return false;
    points.append(p0 + a * (d / f));
    return true;
}

bool intersect(const polyline2d& first, const polyline2d& second) {
    AcGePoint2dArray scratch;
    return first.intersectWith(second, scratch);
}

bool isSegmentAndSegmentIntersect(const double& x1, const double& y1, const double& x2,
                                  const double& y2, const double& x3, const double& y3,
                                  const double& x4, const double& y4) {
    // Each product compares the sides on which two ends lie of the other segment's line. Collinear
    // segments make all four values zero and give false.
    const double c1 = (x2 - x1) * (y4 - y1) - (y2 - y1) * (x4 - x1);
    const double c2 = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (c1 * c2 > 0.0) return false;
    const double c3 = (x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3);
    const double c4 = (x4 - x3) * (y2 - y3) - (y4 - y3) * (x2 - x3);
    return c3 * c4 < 0.0;
}

// Only neighbours are compared, not the last point with the first.
bool HasOverlapedVertex(const AcGePoint2dArray& points, double tol) {
    for (int i = 0; i + 1 < points.length(); ++i)
        if (points[i].distanceTo(points[i + 1]) < tol) return true;
    return false;
}

// `start` and `end` are also written for pairs that are then rejected, so they mean something only
// when the result is true.
bool HasOverlapedSegment(const AcGePoint2dArray& first, const AcGePoint2dArray& second,
                         AcGePoint2d& start, AcGePoint2d& end, double tol) {
    AcGeTol tolerance;
    tolerance.setEqualPoint(tol);
    for (int i = 0; i + 1 < first.length(); ++i) {
        const AcGeLineSeg2d mine(first[i], first[i + 1]);
        for (int j = 0; j + 1 < second.length(); ++j) {
            AcGeLinearEnt2d* shared = nullptr;
            if (!mine.overlap(AcGeLineSeg2d(second[j], second[j + 1]), shared, tolerance)) continue;
            // The overlap arrives as an object to be deleted here, on every way out of the loop
            // body.
            const std::unique_ptr<AcGeLinearEnt2d> owned(shared);
            if (shared == nullptr || !shared->hasStartPoint(start) || !shared->hasEndPoint(end))
                continue;
            // Segments that share no more than a point, such as two laid end to end, do not count.
            if (start.distanceTo(end) > tol) return true;
        }
    }
    return false;
}

}  // namespace geometry
