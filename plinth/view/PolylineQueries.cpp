#include "plinth/view/PolylineQueries.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "common/text/MathDefs.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"

namespace cmnAcadDB {

namespace {

constexpr Acad::ErrorStatus kNotAPolyline = Acad::eIllegalEntityType;
constexpr Acad::ErrorStatus kNoEnd = Acad::eDegenerateGeometry;

// The first vertex of the walk, forwards or backwards, that opens as a vertex.
Acad::ErrorStatus WalkToEnd(const AcDb3dPolyline& polyline, bool backwards, AcGePoint3d& point) {
    const std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
    for (it->start(backwards); !it->done(); it->step(backwards, true)) {
        const AcDbObjectId id = it->objectId();
        if (!id.isValid() || id.isErased()) continue;
        const AcDbObjectPointer<AcDb3dPolylineVertex> vertex(id, AcDb::kForRead);
        if (vertex.openStatus() != Acad::eOk) continue;
        point = vertex->position();
        return Acad::eOk;
    }
    return kNoEnd;
}

}  // namespace

bool getPolySegment(const AcDbPolyline* polyline, const AcGePoint2d& point, AcGePoint2d& start,
                    AcGePoint2d& end) {
    if (polyline == nullptr) return false;
    AcGePoint3d closest;
    double param = 0.0;
    if (polyline->getClosestPointTo(AcGePoint3d(point.x, point.y, polyline->elevation()), closest,
                                    false) != Acad::eOk ||
        polyline->getParamAtPoint(closest, param) != Acad::eOk)
        return false;
    const int n = static_cast<int>(polyline->numVerts());
    int lo = static_cast<int>(std::floor(param));
    int hi = static_cast<int>(std::ceil(param));
    if (lo == hi) {
        if (lo < n - 1) {
            hi = lo + 1;
        } else {
            lo = n - 2;
            hi = n - 1;
        }
    }
    // The closing segment of a closed polyline ends at the first vertex.
    if (hi == n && polyline->isClosed()) hi = 0;
    if (lo < 0 || hi < 0) return false;
    return polyline->getPointAt(static_cast<unsigned int>(lo), start) == Acad::eOk &&
           polyline->getPointAt(static_cast<unsigned int>(hi), end) == Acad::eOk;
}

double length(const AcDbPolyline* polyline) {
    double param = 0.0;
    double dist = 0.0;
    if (polyline == nullptr || polyline->getEndParam(param) != Acad::eOk ||
        polyline->getDistAtParam(param, dist) != Acad::eOk)
        return 0.0;
    return dist;
}

Acad::ErrorStatus GetVertexAtPoint(AcDbObjectId id, AcGePoint3d point, AcGePoint3d& vertex,
                                   int& index) {
    const AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return entity.openStatus();
    const auto* polyline = AcDbPolyline::cast(entity.object());
    if (polyline == nullptr) return kNotAPolyline;
    AcGePoint3d closest;
    double closestDist = 0.0;
    if (const Acad::ErrorStatus es = polyline->getClosestPointTo(point, closest, false);
        es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = polyline->getDistAtPoint(closest, closestDist);
        es != Acad::eOk)
        return es;
    std::map<double, std::pair<AcGePoint3d, int>> byOffset;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d at;
        double dist = 0.0;
        if (polyline->getPointAt(i, at) != Acad::eOk ||
            polyline->getDistAtPoint(at, dist) != Acad::eOk)
            continue;
        byOffset[std::fabs(dist - closestDist)] = {at, static_cast<int>(i)};
    }
    if (byOffset.empty()) return Acad::eInvalidInput;
    vertex = byOffset.begin()->second.first;
    index = byOffset.begin()->second.second;
    return Acad::eOk;
}

bool IsOnSegment(const AcGePoint2d& point, const AcGePoint2d& first, const AcGePoint2d& second,
                 const AcGeTol& tol) {
    return AcGeLine2d(first, second).isOn(point, tol);
}

bool IsParallelVectors(const AcGeVector2d& first, const AcGeVector2d& second, double tolerance) {
    const double allowed = cmnMathDefs::degreesToRadiands(tolerance);
    const double angle = first.angleTo(second);
    return allowed > angle || allowed > std::fabs(angle - std::numbers::pi);
}

bool IsCodirectionalVectors(const AcGeVector2d& first, const AcGeVector2d& second,
                            double tolerance) {
    return cmnMathDefs::degreesToRadiands(tolerance) > first.angleTo(second);
}

int verifyIds(AcArray<AcDbObjectId>& ids) {
    int removed = 0;
    for (int i = 0; i < ids.length();) {
        if (ids[i].isValid() && !ids[i].isErased()) {
            ++i;
            continue;
        }
        ids.removeAt(i);
        ++removed;
    }
    return removed;
}

Acad::ErrorStatus get3dPolyStartPoint(const AcDb3dPolyline* polyline, AcGePoint3d& point) {
    if (polyline == nullptr) return Acad::eNullObjectPointer;
    if (polyline->getStartPoint(point) == Acad::eOk) return Acad::eOk;
    return WalkToEnd(*polyline, false, point);
}

Acad::ErrorStatus get3dPolyEndPoint(const AcDb3dPolyline* polyline, AcGePoint3d& point) {
    if (polyline == nullptr) return Acad::eNullObjectPointer;
    if (polyline->getEndPoint(point) == Acad::eOk) return Acad::eOk;
    return WalkToEnd(*polyline, true, point);
}

void getPolyPoints(const AcDbPolyline* polyline, AcGePoint2dArray& points) {
    points.removeAll();
    if (polyline == nullptr) return;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d point;
        if (polyline->getPointAt(i, point) != Acad::eOk) point = AcGePoint2d();
        points.append(point);
    }
}

bool IsExtInExt(const AcDbExtents& outer, const AcDbExtents& inner) {
    return isPointInExtents(outer, inner.minPoint()) && isPointInExtents(outer, inner.maxPoint());
}

bool GetBlockRefExtents(AcDbExtents& extents, const AcDbBlockReference* reference) {
    if (reference == nullptr || reference->getGeomExtents(extents) != Acad::eOk) return false;
    AcGeMatrix3d ucs;
    if (acedGetCurrentUCS(ucs) != Acad::eOk) return false;
    extents.transformBy(ucs.inverse());
    return true;
}

bool isPointInExtents(const AcDbExtents& extents, const AcGePoint3d& point) {
    return isPointInExtents(extents, AcGePoint2d(point.x, point.y));
}

bool isPointInExtents(const AcDbExtents& extents, const AcGePoint2d& point) {
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    return !(low.x > point.x || point.x > high.x || low.y > point.y || point.y > high.y);
}

bool isPolyLineInExtents(const AcDbExtents& extents, const AcDbPolyline* polyline) {
    if (polyline == nullptr) return false;
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    AcDbPolyline box;
    const AcGePoint2d corners[] = {
        {low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    for (unsigned int i = 0; i < 4; ++i)
        if (box.addVertexAt(i, corners[i]) != Acad::eOk) return false;
    box.setClosed(true);
    AcGePoint3d start, end;
    if (polyline->getStartPoint(start) != Acad::eOk || polyline->getEndPoint(end) != Acad::eOk)
        return false;
    AcGePoint3dArray crossings;
    if (box.intersectWith(polyline, AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings) ==
            Acad::eOk &&
        !crossings.isEmpty())
        return true;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d vertex;
        if (polyline->getPointAt(i, vertex) == Acad::eOk && isPointInExtents(extents, vertex))
            return true;
    }
    return false;
}

bool isExtentsIntersect(const AcDbExtents& first, const AcDbExtents& second) {
    if (IsExtInExt(first, second) || IsExtInExt(second, first)) return false;
    const AcGePoint3d min1 = first.minPoint();
    const AcGePoint3d max1 = first.maxPoint();
    const AcGePoint3d min2 = second.minPoint();
    const AcGePoint3d max2 = second.maxPoint();
    return max2.x >= min1.x && max1.x >= min2.x && max2.y >= min1.y && max1.y >= min2.y;
}

AcGePoint2d GetMiddlePoint(const AcGePoint2d& first, const AcGePoint2d& second) {
    return AcGePoint2d((first.x + second.x) / 2.0, (first.y + second.y) / 2.0);
}

AcGePoint3d GetMiddlePoint(const AcGePoint3d& first, const AcGePoint3d& second) {
    return AcGePoint3d((first.x + second.x) / 2.0, (first.y + second.y) / 2.0,
                       (first.z + second.z) / 2.0);
}

AcGePoint3d As3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

AcGePoint3d AdsTo3d(const ads_point point) { return AcGePoint3d(point[0], point[1], point[2]); }

}  // namespace cmnAcadDB
