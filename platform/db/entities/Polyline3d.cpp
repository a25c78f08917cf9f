/*
 * Keeps a 3D polyline as a list of vertex entities and answers the curve questions from it. Nearly
 * all geometry starts from path(), which collects the live vertex positions afresh on each call,
 * so nothing has to be refreshed after a vertex moves. Parameters count segments: the whole part
 * picks the segment, the fraction the place along it. The type and the closed flag are the only
 * other state; the type reaches the files but does not change the path. The filing methods write
 * and read the type, the flag and the vertices in matching order.
 */
#include "platform/db/entities/Polyline3d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"
#include "platform/ge/LineSeg3d.h"

ACDB_DEFINE_CLASS(AcDb3dPolyline, AcDbCurve, L"POLYLINE")

namespace {

// Bits of the one flags value written to DXF: a closed, splined polyline writes 1 + 8 + 4 = 13.
constexpr Adesk::Int16 kClosedFlag = 1;
constexpr Adesk::Int16 k3dPolylineFlag = 8;
// The curve-fit and spline flags of the file form.
constexpr Adesk::Int16 kSplineFitFlag = 4;
// This one is a group code, while the two below are values that stand in that group.
constexpr Adesk::Int16 kSplineTypeCode = 75;
constexpr Adesk::Int16 kQuadSplineType = 5;
constexpr Adesk::Int16 kCubicSplineType = 6;

// How far a point may lie off a segment and still be on it: the tolerance, or what
// doubles resolve at such coordinates.
double PointTolerance(const AcGePoint3d& point) {
    // The largest coordinate sets the rounding error: at 1,000,000 the second term below is about
    // 3.6e-9, which takes over wherever the general tolerance is finer than that.
    const double magnitude = std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
    return std::max(AcGeContext::gTol.equalPoint(), 16.0 * DBL_EPSILON * magnitude);
}

}  // namespace

// Each position becomes a new vertex entity handed to appendVertex, so the vertices keep the order
// of the array.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed)
    : m_type(type), m_closed(closed) {
    for (int i = 0; i < vertices.length(); ++i) appendVertex(new AcDb3dPolylineVertex(vertices[i]));
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
    AcDbObjectId ignored;
    return appendVertex(ignored, vertex);
}

// The list needs the polyline itself to file the vertex under its owner; id carries the new
// vertex's identity back.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex) {
    return m_vertices.append(*this, id, vertex);
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const { return m_vertices.iterator(*this); }

Acad::ErrorStatus AcDb3dPolyline::makeClosed() {
    return platform::db::SetField(*this, m_closed, true);
}
Acad::ErrorStatus AcDb3dPolyline::makeOpen() {
    return platform::db::SetField(*this, m_closed, false);
}

std::vector<AcGePoint3d> AcDb3dPolyline::path() const {
    std::vector<AcGePoint3d> points;
    m_vertices.forEach([&](const AcDbEntity& member) {
        points.push_back(static_cast<const AcDb3dPolylineVertex&>(member).position());
    });
    // A lone vertex is not repeated, so a path of one point means one vertex, closed or not. Three
    // vertices give three points when open and four when closed.
    if (m_closed && points.size() > 1) points.push_back(points.front());
    return points;
}

Acad::ErrorStatus AcDb3dPolyline::getStartParam(double& param) const {
    if (path().empty()) return Acad::eDegenerateGeometry;
    param = 0.0;
    return Acad::eOk;
}

// The end parameter is the number of segments: a closed polyline of three vertices ends at 3, an
// open one at 2.
Acad::ErrorStatus AcDb3dPolyline::getEndParam(double& param) const {
    const std::vector<AcGePoint3d> points = path();
    if (points.empty()) return Acad::eDegenerateGeometry;
    param = static_cast<double>(points.size() - 1);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    const std::vector<AcGePoint3d> points = path();
    const double end = points.empty() ? 0.0 : static_cast<double>(points.size() - 1);
    // Written as a negated range test so that a NaN parameter is refused too. The small slack lets
    // in values that rounding has pushed just past either end.
    if (points.empty() || !(param >= -1e-12 && param <= end + 1e-12)) return Acad::eInvalidInput;
    if (points.size() == 1) {
        point = points.front();
        return Acad::eOk;
    }
    // The end parameter has no segment of its own and is taken as the far end of the last one:
    // with four points, 3.0 gives index 2 and fraction 1. Holding the index at size - 2 also keeps
    // index + 1 inside the vector.
    const size_t index = std::min(static_cast<size_t>(std::max(param, 0.0)), points.size() - 2);
    point = points[index] + (points[index + 1] - points[index]) * (param - index);
    return Acad::eOk;
}

// The first segment that passes within the tolerance wins. A shared corner is therefore found as
// the end of the earlier segment, and the start of a closed polyline gives 0 rather than its end
// parameter.
Acad::ErrorStatus AcDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const std::vector<AcGePoint3d> points = path();
    if (points.empty()) return Acad::eDegenerateGeometry;
    const double slack = PointTolerance(point);
    if (points.size() == 1) {
        if (points.front().distanceTo(point) > slack) return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const AcGeLineSeg3d segment(points[i], points[i + 1]);
        const AcGePoint3d nearest = segment.closestPointTo(point);
        if (nearest.distanceTo(point) > slack) continue;
        const double length = segment.length();
        // A segment of no length has no fraction to work out, so its start index is the answer and
        // the division by zero is avoided.
        param =
            static_cast<double>(i) + (length == 0.0 ? 0.0 : nearest.distanceTo(points[i]) / length);
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getDistAtParam(double param, double& dist) const {
    AcGePoint3d ignored;
    // Called only for its checks: it refuses an empty path and a parameter out of range, so the
    // walk below need not.
    if (const Acad::ErrorStatus es = getPointAtParam(param, ignored); es != Acad::eOk) return es;
    const std::vector<AcGePoint3d> points = path();
    dist = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double length = points[i].distanceTo(points[i + 1]);
        // With segments 3 and 4 long, parameter 1.5 adds the whole 3 and then 4 * 0.5, giving 5.
        // The max keeps a parameter a hair below zero from giving a negative distance.
        if (param <= i + 1) {
            dist += length * std::max(param - i, 0.0);
            return Acad::eOk;
        }
        dist += length;
    }
    // Reached with a single vertex, where the distance is 0, or with a parameter a hair past the
    // end, where it is the full length.
    return Acad::eOk;
}

// The inverse of getDistAtParam: with segments 3 and 4 long, distance 5 passes the first and gives
// 1 + (5 - 3) / 4 = 1.5.
Acad::ErrorStatus AcDb3dPolyline::getParamAtDist(double dist, double& param) const {
    const std::vector<AcGePoint3d> points = path();
    if (points.empty() || dist < 0.0) return Acad::eInvalidInput;
    double walked = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double length = points[i].distanceTo(points[i + 1]);
        if (dist <= walked + length) {
            param = static_cast<double>(i) + (length == 0.0 ? 0.0 : (dist - walked) / length);
            return Acad::eOk;
        }
        walked += length;
    }
    // A distance just beyond the summed length still counts as the end, since the sum carries
    // rounding. A single vertex comes here as well and takes distance 0 as parameter 0.
    if (dist <= walked + AcGeContext::gTol.equalPoint()) {
        param = static_cast<double>(points.size() - 1);
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                    AcGePoint3d& pointOnCurve, bool) const {
    const std::vector<AcGePoint3d> points = path();
    if (points.empty()) return Acad::eDegenerateGeometry;
    // Starting from the first point gives a lone vertex an answer without any segment. The strict
    // comparison below keeps the earliest of equally near points. The last argument is not used,
    // so the result stays on the polyline.
    AcGePoint3d best = points.front();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const AcGePoint3d candidate =
            AcGeLineSeg3d(points[i], points[i + 1]).closestPointTo(givenPoint);
        if (candidate.distanceTo(givenPoint) < best.distanceTo(givenPoint)) best = candidate;
    }
    pointOnCurve = best;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    // Each segment is laid flat by dropping its heights, which travel beside it as the heights of
    // its two ends. An empty path adds nothing and still succeeds.
    const std::vector<AcGePoint3d> points = path();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        pieces.push_back(
            {platform::db::PlanSegment(AcGePoint2d(points[i].x, points[i].y),
                                       AcGePoint2d(points[i + 1].x, points[i + 1].y), 0.0),
             points[i].z, points[i + 1].z});
    return Acad::eOk;
}

AcDbObject* AcDb3dPolyline::clone() const {
    auto* copy = static_cast<AcDb3dPolyline*>(AcDbCurve::clone());
    // The vertices are copied over in a step of their own, after the base class has made the new
    // polyline.
    if (copy != nullptr) m_vertices.copyInto(copy->m_vertices);
    return copy;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& matrix) {
    // The polyline holds no coordinates besides those of its vertices, so moving them moves
    // everything.
    return m_vertices.transformBy(matrix);
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    const std::vector<AcGePoint3d> points = path();
    // The array may already hold entities from the caller, so success is judged by what this call
    // adds.
    const int before = entitySet.length();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The comparison works within the point tolerance, so nearly coincident vertices give no
        // line either.
        if (points[i] == points[i + 1]) continue;
        auto* line = new AcDbLine(points[i], points[i + 1]);
        line->setPropertiesFrom(this);
        entitySet.append(line);
    }
    return entitySet.length() > before ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                                   AcDbIntArray& osnapModes, AcDbIntArray&) const {
    // Walks the vertices rather than path(), which would give a closed polyline two grips at its
    // first vertex.
    m_vertices.forEach([&](const AcDbEntity& member) {
        platform::db::AppendGrip(gripPoints, osnapModes,
                                 static_cast<const AcDb3dPolylineVertex&>(member).position(),
                                 AcDb::kOsModeEnd);
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const std::vector<AcGePoint3d> points = path();
    if (points.empty()) return Acad::eInvalidExtents;
    for (const AcGePoint3d& point : points) extents.addPoint(point);
    return Acad::eOk;
}

void AcDb3dPolyline::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbCurve::ownedObjects(owned);
    owned.insert(owned.end(), m_vertices.ids().begin(), m_vertices.ids().end());
}

// The order of type, closed flag and vertices is the format: dwgInFields must read them in the
// same sequence, so a change here needs its match there.
Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writeInt16(static_cast<Adesk::Int16>(m_type));
    filer->writeBool(m_closed);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_type);
    filer->readBool(&m_closed);
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDb3dPolyline");
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    // The vertices carry the real positions; the polyline's own point is written as the origin and
    // is not read back.
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d::kOrigin);
    // A closed cubic polyline writes 8 + 1 + 4 = 13 here and then 6 in group 75; a simple one
    // leaves group 75 out.
    Adesk::Int16 flags = k3dPolylineFlag | (m_closed ? kClosedFlag : 0);
    if (m_type != AcDb::k3dSimplePoly) flags |= kSplineFitFlag;
    filer->writeInt16(AcDb::kDxfInt16, flags);
    if (m_type != AcDb::k3dSimplePoly)
        filer->writeInt16(static_cast<AcDb::DxfCode>(kSplineTypeCode),
                          m_type == AcDb::k3dQuadSplinePoly ? kQuadSplineType : kCubicSplineType);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    filer->atSubclassData(L"AcDb3dPolyline");
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        // Of the flag bits only the closed one is taken; the type comes from group 75, not from
        // the spline flag.
        if (item.restype == AcDb::kDxfInt16) m_closed = (item.resval.rint & kClosedFlag) != 0;
        if (item.restype == kSplineTypeCode)
            m_type = item.resval.rint == kQuadSplineType ? AcDb::k3dQuadSplinePoly
                                                         : AcDb::k3dCubicSplinePoly;
    });
}
