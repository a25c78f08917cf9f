/*
 * Answers plan questions largely through the platform's own curve functions: crossings come from
 * intersecting temporary lines or polylines, and stations from projecting a point onto a polyline
 * and measuring along it to the projection. Helpers in the unnamed namespace carry the shared
 * steps, and no state is kept between calls. The versions that take an object id read the
 * drawing's polyline, close it and convert what they read to the current UCS. Results come back
 * through reference parameters, some of which are written even when the function returns false.
 */
#include "plinth/common/PlaneGeometry.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>

#include "common/text/MathDefs.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/PointTransforms.h"

namespace cmnCommonFuncs {

namespace {

constexpr double kDirection = 0.01;
constexpr double kInterpolation = 0.001;
constexpr double kPi = std::numbers::pi;

// The angle of the plan segment from the X axis, folded so that a segment running back
// along X counts as 0.
double FoldedAngle(const AcGePoint3d& first, const AcGePoint3d& second) {
    // Without a reference vector angleTo gives 0 to pi, so segments running up and down both yield
    // pi/2. From (10,0) to (0,0) it gives pi, which is folded to 0; angles just short of pi end
    // slightly below 0, hence the absolute values in the callers.
    double angle =
        AcGeVector3d(second.x - first.x, second.y - first.y, 0.0).angleTo(AcGeVector3d::kXAxis);
    if (std::fabs(angle - kPi) < kDirection) angle -= kPi;
    return angle;
}

// Takes the first of several crossings and drops its z; point stays untouched on failure.
bool FirstPoint(const AcDbEntity& a, const AcDbEntity& b, AcDb::Intersect mode,
                AcGePoint2d& point) {
    AcGePoint3dArray points;
    if (a.intersectWith(&b, mode, points) != Acad::eOk || points.isEmpty()) return false;
    point.set(points[0].x, points[0].y);
    return true;
}

void TwoVertices(AcDbPolyline& polyline, const AcGePoint2d& from, const AcGePoint2d& to) {
    // A bulge of 0.0 makes the segment straight, and -1.0 stands for the default width.
    polyline.addVertexAt(0, from, 0.0, -1.0, -1.0);
    polyline.addVertexAt(1, to, 0.0, -1.0, -1.0);
}

void AppendPoints(AcDbPolyline& polyline, const AcGePoint2dArray& points) {
    for (int i = 0; i < points.length(); ++i)
        polyline.addVertexAt(polyline.numVerts(), points[i], 0.0, -1.0, -1.0);
}

// The station when the closest point lies within the offset of the point.
bool StationOf(const AcDbPolyline& polyline, const AcGePoint3d& point, double& station,
               double largestOffset) {
    AcGePoint3d closest;
    double dist = 0.0;
    // The projection comes first because getDistAtPoint needs a point on the curve. The offset is
    // measured in space, a point exactly at largestOffset still counts, and station is written
    // only on success.
    if (polyline.getClosestPointTo(point, closest, false) != Acad::eOk ||
        polyline.getDistAtPoint(closest, dist) != Acad::eOk)
        return false;
    if (point.distanceTo(closest) > largestOffset) return false;
    station = dist;
    return true;
}

}  // namespace

bool isSegmentParalelToXorY(const AcGePoint3d& first, const AcGePoint3d& second) {
    const double a = FoldedAngle(first, second);
    return !(std::fabs(a - kPi / 2) > kDirection && std::fabs(a) > kDirection);
}

bool isSegmentParalelToX(const AcGePoint3d& first, const AcGePoint3d& second) {
    const double a = FoldedAngle(first, second);
    return std::fabs(a - kPi) < kDirection || std::fabs(a) < kDirection;
}

bool isSegmentParalelToY(const AcGePoint3d& first, const AcGePoint3d& second) {
    const double a = FoldedAngle(first, second);
    return std::fabs((a - kPi / 2) + kPi) < kDirection || std::fabs(a - kPi / 2) < kDirection;
}

double CalcMiddlePointMark(const double& x1, const double& y1, const double& x2, const double& y2,
                           const double& x) {
    // The mean avoids dividing by a difference near zero. Otherwise (0,10) and (4,18) with x = 1
    // give 10 + 8 * 1 / 4 = 12; x is not clamped, so x = 5 extrapolates to 20.
    if (std::fabs(x2 - x1) < kInterpolation) return (y1 + y2) / 2.0;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double CalcMiddlePointY(double& x1, double& y1, double& x2, double& y2, double& y) {
    if (std::fabs(y2 - y1) < kInterpolation) return (x1 + x2) / 2.0;
    return x1 + (x2 - x1) * (y - y1) / (y2 - y1);
}

bool getPointDistanceByPoly(const AcDbPolyline* polyline, const AcGePoint2d& point, double& station,
                            double largestOffset) {
    if (polyline == nullptr) return false;
    // Lifting the point keeps a height difference out of the offset test.
    return StationOf(*polyline, AcGePoint3d(point.x, point.y, polyline->elevation()), station,
                     largestOffset);
}

bool getPointDistanseByPoly(const AcDbPolyline* polyline, const AcGePoint3d& point, double& station,
                            double largestOffset) {
    if (polyline == nullptr) return false;
    AcGePoint3d start;
    // The start point succeeds whatever largestOffset is; other points keep their own z, so a
    // height difference counts towards the offset.
    if (polyline->getStartPoint(start) == Acad::eOk && start.isEqualTo(point)) {
        station = 0.0;
        return true;
    }
    return StationOf(*polyline, point, station, largestOffset);
}

bool GetClosestPoint(const AcDbPolyline* polyline, const AcGePoint2d& point, AcGePoint3d& closest,
                     double largestOffset) {
    if (polyline == nullptr ||
        polyline->getClosestPointTo(AcGePoint3d(point.x, point.y, polyline->elevation()), closest,
                                    false) != Acad::eOk)
        return false;
    // closest is already written here, so it holds the nearest point even when this test fails.
    return point.distanceTo(AcGePoint2d(closest.x, closest.y)) <= largestOffset;
}

bool getIntersectPoint(AcGePoint2d& point, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3,
                       AcGePoint2d p4) {
    AcDbXline first;
    AcDbXline second;
    if (first.setUnitDir(AcGeVector3d(p2.x - p1.x, p2.y - p1.y, 0.0)) != Acad::eOk ||
        second.setUnitDir(AcGeVector3d(p4.x - p3.x, p4.y - p3.y, 0.0)) != Acad::eOk)
        return false;
    first.setBasePoint(AcGePoint3d(p1.x, p1.y, 0.0));
    second.setBasePoint(AcGePoint3d(p3.x, p3.y, 0.0));
    return FirstPoint(first, second, AcDb::kExtendBoth, point);
}

bool getIntersectPointNotExt(AcGePoint2d& point, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3,
                             AcGePoint2d p4) {
    AcDbPolyline first;
    AcDbPolyline second;
    // Nothing is extended: (0,0)-(1,0) and (2,-1)-(2,1) do not meet here, while getIntersectPoint
    // finds (2,0) for them.
    TwoVertices(first, p1, p2);
    TwoVertices(second, p3, p4);
    return FirstPoint(first, second, AcDb::kOnBothOperands, point);
}

bool getXIntersect(double& x, AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3, AcGePoint2d p4) {
    if (p2.x == p1.x || p4.x == p3.x) return false;
    const double k1 = (p2.y - p1.y) / (p2.x - p1.x);
    const double k2 = (p4.y - p3.y) / (p4.x - p3.x);
    if (k1 == k2) return false;
    // With both lines written as y = k * x + b, x is (b2 - b1) / (k1 - k2). For (0,0)-(4,4) and
    // (0,4)-(4,0) that is (4 - 0) / (1 + 1) = 2. The result may lie outside both segments.
    x = ((p3.y - k2 * p3.x) - (p1.y - k1 * p1.x)) / (k1 - k2);
    return true;
}

bool getVertexPoly(AcGePoint2dArray& points, const AcDbPolyline& polyline, bool skipRepeats) {
    points.removeAll();
    // Starts at a value far from real coordinates, so that the first vertex is not taken for a
    // repeat.
    AcGePoint2d previous(-DBL_MAX, -DBL_MAX);
    AcGePoint2d vertex;
    for (unsigned int i = 0; polyline.getPointAt(i, vertex) == Acad::eOk; ++i) {
        // The comparison is with the last vertex kept: A, A, B, A becomes A, B, A.
        if (skipRepeats && vertex.isEqualTo(previous)) continue;
        points.append(vertex);
        previous = vertex;
    }
    return !points.isEmpty();
}

bool getVertexPoly(AcGePoint2dArray& points, const AcDbObjectId& polylineId, bool skipRepeats) {
    points.removeAll();
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk) return false;
    const bool found = getVertexPoly(points, *polyline.object(), skipRepeats);
    polyline.close();
    cmnTransformFuncs::wcsToUcs(points);
    return found;
}

bool getNeighbourPointsPoly(AcGePoint3d& snapped, AcGePoint2dArray& neighbours, AcGePoint3d point,
                            const AcDbPolyline& polyline, const double& tolerance) {
    AcGePoint2dArray vertices;
    if (!getVertexPoly(vertices, polyline, true) || vertices.length() < 2) return false;
    AcDbPolyline chords;
    // The chords have no bulges, so arcs count as straight segments; with repeats gone,
    // consecutive parameters stand for distinct vertices.
    AppendPoints(chords, vertices);
    AcGePoint3d closest;
    if (chords.getClosestPointTo(point, closest, false) != Acad::eOk) return false;
    // Set before the tolerance test, so a point that is too far away still gets its nearest chord
    // point.
    snapped = closest;
    if (closest.distanceTo(point) > tolerance) return false;
    double param = 0.0;
    if (chords.getParamAtPoint(closest, param) != Acad::eOk) return false;
    const int nearest = cmnMathDefs::roundToInt(param);
    AcGePoint3d vertex;
    if (chords.getPointAtParam(nearest, vertex) != Acad::eOk) return false;
    // Vertex i has parameter i, so 2.4 lies between vertices 2 and 3. If vertex 2 is within the
    // tolerance, the point snaps to it and the neighbours become 1 and 3.
    double around[2] = {std::trunc(param), std::trunc(param) + 1.0};
    if (vertex.distanceTo(closest) < tolerance) {
        snapped = vertex;
        around[0] = nearest - 1.0;
        around[1] = nearest + 1.0;
    }
    for (double neighbour : around) {
        AcGePoint3d at;
        // Parameters beyond either end are skipped, so snapping to the first or last vertex adds a
        // single neighbour.
        if (neighbour < 0.0 || chords.getPointAtParam(neighbour, at) != Acad::eOk) continue;
        neighbours.append(AcGePoint2d(at.x, at.y));
    }
    return !neighbours.isEmpty();
}

bool getNeighbourPointsPoly(AcGePoint3d& snapped, AcGePoint2dArray& neighbours, AcGePoint3d point,
                            const AcDbObjectId& polylineId, const double& tolerance) {
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk) return false;
    // The conversion to the UCS works on this copy, because the drawing's own polyline is open for
    // read only.
    AcDbPolyline copy;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d vertex;
        double bulge = 0.0;
        polyline->getPointAt(i, vertex);
        polyline->getBulgeAt(i, bulge);
        copy.addVertexAt(i, vertex, bulge, -1.0, -1.0);
    }
    polyline.close();
    cmnTransformFuncs::transformToUcs(&copy, acdbHostApplicationServices()->workingDatabase());
    return getNeighbourPointsPoly(snapped, neighbours, point, copy, tolerance);
}

AcDbMText::AttachmentPoint HVModeToAttachmentPnt(AcDb::TextHorzMode horizontal,
                                                 AcDb::TextVertMode vertical) {
    using M = AcDbMText;
    // Rows are left, centre, right and columns baseline, bottom, middle, top: right with top is
    // [2][3], kTopRight. Baseline text gets the middle centre, as do modes outside the table,
    // which the range test must catch before the lookup.
    static const M::AttachmentPoint kTable[3][4] = {
        {M::kMiddleCenter, M::kBottomLeft, M::kMiddleLeft, M::kTopLeft},
        {M::kMiddleCenter, M::kBottomCenter, M::kMiddleCenter, M::kTopCenter},
        {M::kMiddleCenter, M::kBottomRight, M::kMiddleRight, M::kTopRight}};
    if (horizontal < AcDb::kTextLeft || horizontal > AcDb::kTextRight ||
        vertical < AcDb::kTextBase || vertical > AcDb::kTextTop)
        return M::kMiddleCenter;
    return kTable[horizontal][vertical];
}

AcDbPolyline* CreatePolyline(const AcGePoint2dArray& points) {
    auto* polyline = new AcDbPolyline;
    AppendPoints(*polyline, points);
    return polyline;
}

void CreatePolyline(AcDbPolyline& polyline, const AcGePoint2dArray& points) {
    // Going from the last index down keeps the remaining indices valid, and i - 1 cannot wrap
    // below zero.
    for (unsigned int i = polyline.numVerts(); i > 0; --i) polyline.removeVertexAt(i - 1);
    AppendPoints(polyline, points);
}

}  // namespace cmnCommonFuncs
