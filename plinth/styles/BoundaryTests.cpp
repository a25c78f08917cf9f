/*
 * Answers two kinds of question: where points lie relative to a closed outline, and how a stretch
 * of 3D polyline divides at a level. IsPointInPolygon does its own arithmetic on the vertices,
 * while IsInBoundary and IsPointInBounds share AskBoundary, which builds a region and queries the
 * kernel's solid model. getLength reads the polyline from the database, copies the stretch into a
 * list of points and then works on that list alone.
 */
#include "plinth/styles/BoundaryTests.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/db/entities/Brep.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Open.h"
#include "platform/ge/LineSeg3d.h"

namespace cmnAcadDB {

namespace {

// How far off an edge a point still lies on the outline.
const double kOutlineSlack = 1e-10;

// Counts the edges crossed by a ray from p towards +x; an odd number means inside. For the square
// (0,0), (4,0), (4,4), (0,4) and p = (1,2), only the edge at x = 4 lies to the right, so the flag
// flips once.
bool CrossingTest(const AcGePoint2d& p, const AcGePoint2dArray& v) {
    bool inside = false;
    const int n = v.length();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // Each edge includes its lower end and excludes its upper one, so a ray through a shared
        // vertex is not counted twice. Horizontal edges are skipped, which also keeps the division
        // below from meeting zero.
        if (!((v[i].y <= p.y && p.y < v[j].y) || (v[j].y <= p.y && p.y < v[i].y))) continue;
        if (p.x < v[i].x + (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y)) inside = !inside;
    }
    return inside;
}

double DistanceToLine(const AcGePoint2d& x, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d along = b - a;
    const double squared = along.lengthSqrd();
    // With a and b at the same place there is no line, so the distance to that place is used.
    if (squared == 0.0) return x.distanceTo(a);
    const AcGePoint2d foot = a + along * ((x - a).dotProduct(along) / squared);
    return x.distanceTo(foot);
}

bool WithinBox(double value, double a, double b) {
    return value >= std::min(a, b) - kOutlineSlack && value <= std::max(a, b) + kOutlineSlack;
}

// The height of the triangle (p1, p2, p) on its longest side is the test: it does not
// divide by a short side.
bool OnEdge(const AcGePoint2d& p, const AcGePoint2d& p1, const AcGePoint2d& p2) {
    // Being near the endless line is not enough; the box keeps out points beyond the edge's ends.
    if (!WithinBox(p.x, p1.x, p2.x) || !WithinBox(p.y, p1.y, p2.y)) return false;
    const double g = (p2 - p1).lengthSqrd();
    const double a = (p - p2).lengthSqrd();
    const double b = (p - p1).lengthSqrd();
    double height = 0.0;
    if (g >= a)
        height = g >= b ? DistanceToLine(p, p1, p2) : DistanceToLine(p2, p, p1);
    else
        height = a >= b ? DistanceToLine(p1, p2, p) : DistanceToLine(p2, p, p1);
    return height <= kOutlineSlack;
}

bool OutlineTest(const AcGePoint2d& p, const AcGePoint2dArray& v) {
    const int n = v.length();
    // The closing edge, from the last vertex to the first, is not reached by the loop. It reads
    // v[0], so the polygon must not be empty; IsPointInPolygon ensures that.
    if (OnEdge(p, v[0], v[n - 1])) return true;
    for (int i = 1; i < n; ++i)
        if (OnEdge(p, v[i], v[i - 1])) return true;
    return false;
}

// Asks the region of the closed boundary about each point, from `start`, until one
// answers otherwise; false when the boundary makes no region.
bool AskBoundary(const AcGePoint2dArray& boundary, const AcGePoint2dArray& points, bool start,
                 bool& result) {
    auto outline = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < boundary.length(); ++i)
        outline->addVertexAt(static_cast<unsigned int>(i), boundary[i], 0.0, -1.0, -1.0);
    outline->setClosed(true);
    AcDbVoidPtrArray curves;
    // The array holds a bare pointer while `outline` keeps ownership, so the polyline must live
    // until the regions are made.
    curves.append(outline.get());
    AcDbVoidPtrArray regions;
    const bool made =
        AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && !regions.isEmpty();
    // The created regions belong to the caller. They are wrapped before the failure return, so
    // they are freed on every path.
    std::vector<std::unique_ptr<AcDbRegion>> owned;
    for (int i = 0; i < regions.length(); ++i)
        owned.emplace_back(static_cast<AcDbRegion*>(regions[i]));
    if (!made) return false;
    AcBrBrep brep;
    brep.set(*owned.front());
    result = start;
    for (int i = 0; i < points.length(); ++i) {
        AcBr::Relation relation = AcBr::kUnknown;
        const bool accepted =
            brep.getPointRelationToBrep(AcGePoint3d(points[i].x, points[i].y, 0.0), relation) ==
                AcBr::eOk &&
            (relation == AcBr::kInside || relation == AcBr::kBoundary);
        // The first answer that differs from `start` settles the matter. With start = true,
        // inside, inside, outside ends at the third point with false; with start = false, outside,
        // inside ends at the second with true.
        if (accepted != start) {
            result = !start;
            break;
        }
    }
    return true;
}

}  // namespace

bool IsPointInPolygon(const AcGePoint2d& point, const AcGePoint2dArray& polygon) {
    if (polygon.length() < 3) return false;
    return CrossingTest(point, polygon) || OutlineTest(point, polygon);
}

// With no points to ask about, the starting answer stands: true here for a boundary that makes a
// region, false in IsPointInBounds.
bool IsInBoundary(const AcGePoint2dArray& boundary, const AcGePoint2dArray& points) {
    bool result = false;
    return AskBoundary(boundary, points, true, result) && result;
}

bool IsPointInBounds(const AcGePoint2dArray& boundary, const AcGePoint2dArray& points) {
    bool result = false;
    return AskBoundary(boundary, points, false, result) && result;
}

Acad::ErrorStatus getLength(AcGePoint3d first, AcGePoint3d second, double elevation,
                            AcDbObjectId id, double& above, double& below,
                            AcGePoint3dArray& crossings) {
    above = 0.0;
    below = 0.0;
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return entity.openStatus();
    const auto* polyline = AcDb3dPolyline::cast(entity.object());
    if (polyline == nullptr) return Acad::eNullObjectPointer;
    double firstDist = 0.0;
    double secondDist = 0.0;
    // Both points must lie on the polyline, since their distances along it define the stretch;
    // otherwise the kernel's error status is returned.
    Acad::ErrorStatus es = polyline->getDistAtPoint(first, firstDist);
    if (es == Acad::eOk) es = polyline->getDistAtPoint(second, secondDist);
    if (es != Acad::eOk) return es;
    // Puts the stretch in the polyline's own direction, so the crossings are appended in that
    // order whichever point was passed first. The points are copies, so the caller's stay as they
    // were.
    if (firstDist > secondDist) {
        std::swap(first, second);
        std::swap(firstDist, secondDist);
    }
    std::vector<AcGePoint3d> path{first};
    {
        const std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
        for (it->start(); !it->done(); it->step()) {
            const AcDbObjectPointer<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead);
            if (vertex.openStatus() != Acad::eOk) continue;
            const AcGePoint3d position = vertex->position();
            double dist = 0.0;
            // The strict limits leave out vertices that coincide with an end, which is in the path
            // already. For ends at 3 and 12 and vertices at 0, 5, 10 and 15, only those at 5 and
            // 10 are added.
            if (polyline->getDistAtPoint(position, dist) == Acad::eOk && dist > firstDist &&
                dist < secondDist)
                path.push_back(position);
        }
    }
    path.push_back(second);
    entity.close();

    const AcGePlane level(AcGePoint3d(0.0, 0.0, elevation), AcGeVector3d::kZAxis);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const AcGePoint3d& a = path[i];
        const AcGePoint3d& b = path[i + 1];
        const double whole = a.distanceTo(b);
        AcGePoint3d crossing;
        if (AcGeLineSeg3d(a, b).intersectWith(level, crossing, AcGeContext::gTol)) {
            crossings.append(crossing);
            const AcGePoint3d& higher = a.z > b.z ? a : b;
            // The piece from the higher end to the crossing lies above, the rest below. A vertical
            // segment from z = 0 to z = 10 with the level at 4 adds 6 above and 4 below.
            const double up = higher.distanceTo(crossing);
            above += up;
            below += whole - up;
        } else if (a.z > elevation && b.z > elevation) {
            above += whole;
        } else {
            // Takes whatever has no reported crossing and not both ends strictly above the level.
            below += whole;
        }
    }
    return Acad::eOk;
}

}  // namespace cmnAcadDB
