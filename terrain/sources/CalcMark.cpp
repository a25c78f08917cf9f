/*
 * Finds where a plan path meets a segment or a triangle's edges and gives each meeting point a
 * height. The point-list overloads walk the path segment by segment with plan geometry; the
 * polyline overloads lay a temporary polyline along each edge and let the database's own
 * intersection find the points. Heights on an edge come from MarkOnSegment, while the point-list
 * triangle takes them from a CornerPlane, which also serves path points inside it.
 */
#include "terrain/sources/CalcMark.h"

#include <array>
#include <cmath>
#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/geometry2d/SegmentTests.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/marks/PlanGeometry.h"

namespace dtm {

namespace {

AcGePoint2d Plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The plane through three corners, or none when they are on one line in plan.
class CornerPlane {
public:
    CornerPlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
        : m_origin(p1), m_normal((p2 - p1).crossProduct(p3 - p1)) {}

    // The normal's z is twice the signed plan area, and At divides by it, so this must hold before
    // At is called. The test turns down zero as well as subnormal, infinite and NaN values.
    bool Defined() const { return std::isnormal(m_normal.z); }
    // Solves the plane equation for z. Corners (0,0,0), (10,0,10) and (0,10,0) give the normal
    // (-100,0,100), so the point (5,2) gets 0 - (-100 * 5) / 100 = 5.
    AcGePoint3d At(const AcGePoint2d& q) const {
        return AcGePoint3d(
            q.x, q.y,
            m_origin.z -
                (m_normal.x * (q.x - m_origin.x) + m_normal.y * (q.y - m_origin.y)) / m_normal.z);
    }

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_normal;
};

// The heights of the ends are dropped, as the polyline serves only to find crossings in plan and
// is never added to a drawing.
std::unique_ptr<AcDbPolyline> Reference(const AcGePoint3d& a, const AcGePoint3d& b) {
    auto line = std::make_unique<AcDbPolyline>();
    line->addVertexAt(0, Plan(a));
    line->addVertexAt(1, Plan(b));
    return line;
}

// The crossings of the edge a-b with the path, each with its mark along the edge.
bool EdgeMarks(const AcGePoint3d& a, const AcGePoint3d& b, const AcDbPolyline& path,
               AcGePoint3dArray& points, CString& message) {
    if (Reference(a, b)->intersectWith(&path, AcDb::kOnBothOperands, points) != Acad::eOk)
        return false;
    // Replaces the z of every point in the array, not only of new ones, so callers pass an empty
    // array.
    for (AcGePoint3d& point : points) point.z = MarkOnSegment(a, b, Plan(point), message);
    return true;
}

}  // namespace

// Measures from the lower end, so the order of a and b does not matter when their heights differ.
// With (0,0,20) and (10,0,10), the point (3,0) lies 7 from the lower end and gets 10 + 7 / 10 * 10
// = 17. The distance has no sign and is not limited, so q is expected between the ends.
double MarkOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& q,
                     CString& message) {
    const AcGePoint3d& high = a.z >= b.z ? a : b;
    const AcGePoint3d& low = a.z >= b.z ? b : a;
    const double d = Plan(low).distanceTo(Plan(high));
    // Guards the division below; the caller still gets a usable height, the lower one, along with
    // the message.
    if (std::fabs(d) < 1e-6) {
        message = languagePack::txtZeroSegment;
        return low.z;
    }
    return low.z + Plan(low).distanceTo(q) / d * (high.z - low.z);
}

bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcArray<AcGePoint2d>& path, CString& message) {
    message.Empty();
    const PlanSegment reference(Plan(p1), Plan(p2));
    bool found = false;
    // A path of fewer than two points has no segment and ends with the no-crossing message.
    for (int i = 0; i + 1 < path.length(); ++i) {
        if (!geometry::isSegmentAndSegmentIntersect(p1.x, p1.y, p2.x, p2.y, path[i].x, path[i].y,
                                                    path[i + 1].x, path[i + 1].y))
            continue;
        const AcGePoint2d ip = LineIntersection(reference, PlanSegment(path[i], path[i + 1]));
        // MarkOnSegment may set the message here, which makes the result false although the point
        // has been appended.
        out.append(AcGePoint3d(ip.x, ip.y, MarkOnSegment(p1, p2, ip, message)));
        found = true;
    }
    if (!found) message = languagePack::txtNoCrossings;
    return message.IsEmpty();
}

// Appends the edge crossings first and the path points inside the triangle after them, so the
// output does not follow the path's order. Equal points are not merged.
bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcGePoint3d& p3, const AcArray<AcGePoint2d>& path, CString& message) {
    message.Empty();
    const CornerPlane plane(p1, p2, p3);
    if (!plane.Defined()) {
        message = languagePack::txtNoCrossings;
        return false;
    }
    const PlanTriangle triangle(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    const std::array<AcGePoint3d, 3> corners{p1, p2, p3};
    // `out` may hold points of earlier calls, so success is judged by its growth.
    const int before = out.length();
    for (int i = 0; i + 1 < path.length(); ++i) {
        if (!SegmentTouchesTriangle(PlanSegment(path[i], path[i + 1]), triangle)) continue;
        for (size_t e = 0; e < corners.size(); ++e) {
            AcGePoint2dArray common;
            // The remainder closes the ring of edges: 0-1, 1-2, 2-0.
            geometry::intersect(path[i], path[i + 1], Plan(corners[e]),
                                Plan(corners[(e + 1) % corners.size()]), common);
            for (const AcGePoint2d& point : common) out.append(plane.At(point));
        }
    }
    // A path segment wholly inside the triangle crosses no edge; its ends are picked up here.
    for (const AcGePoint2d& point : path)
        if (PointInTriangle(point.x, point.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y))
            out.append(plane.At(point));
    if (out.length() == before) message = languagePack::txtNoCrossings;
    return message.IsEmpty();
}

// A path that merely misses the segment still gives true, with nothing appended. The zero-length
// notice goes to the command line and not into `message`, which is written only on failure.
bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcDbPolyline& path, CString& message) {
    AcGePoint3dArray points;
    CString zeroLength;
    if (!EdgeMarks(p1, p2, path, points, zeroLength)) {
        message = languagePack::txtNoCrossings;
        return false;
    }
    if (!zeroLength.IsEmpty()) acutPrintf(L"%s", zeroLength.GetString());
    out.append(points);
    return true;
}

bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcGePoint3d& p3, const AcDbPolyline& path, CString& message) {
    const std::array<std::array<const AcGePoint3d*, 2>, 3> edges{
        {{&p1, &p2}, {&p2, &p3}, {&p1, &p3}}};
    std::array<AcGePoint3dArray, 3> found;
    bool any = false;
    // EdgeMarks stands left of the `||` so that it runs for each edge; the other way round, the
    // first success would skip the remaining edges.
    for (size_t e = 0; e < edges.size(); ++e)
        any = EdgeMarks(*edges[e][0], *edges[e][1], path, found[e], message) || any;
    if (!any) {
        message = languagePack::txtNoCrossings;
        return false;
    }
    for (const AcGePoint3dArray& points : found) out.append(points);
    return true;
}

}  // namespace dtm
