/*
 * Implements a polyline whose vertices are separate objects held in m_vertices, while plane,
 * elevation, widths and flags sit in m_fields. Vertex positions are kept in the frame of the
 * normal, and code that needs world points lifts them through the shared elevation. Extents,
 * exploding and plan shadow all walk the corner list built by segmentCorners, where each corner's
 * bulge shapes the segment to the next one. A transform rewrites the vertices first and the shared
 * plane last, because the old plane is needed to read them. Filing sends m_fields in a fixed order
 * for DWG and through one field table for DXF.
 */
#include "platform/db/entities/Polyline2d.h"

#include <vector>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/imp/DxfFields.h"

ACDB_DEFINE_CLASS(AcDb2dPolyline, AcDbCurve, L"POLYLINE")

namespace {

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::Polyline2dFields;

// One table drives both writing and reading, so a group added here takes part in both directions.
// Thickness, the default widths and the curve type are left out when zero, and the normal when it
// is the Z axis.
constexpr DxfField<Polyline2dFields> kFields[] = {
    {AcDb::kDxfXCoord, &Polyline2dFields::elevationPoint},
    {AcDb::kDxfThickness, &Polyline2dFields::thickness, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfInt16, &Polyline2dFields::flags},
    {40, &Polyline2dFields::defaultStartWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {41, &Polyline2dFields::defaultEndWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {75, &Polyline2dFields::curveType, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfNormalX, &Polyline2dFields::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
};

}  // namespace

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
    AcDbObjectId ignored;
    return appendVertex(ignored, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex) {
    return m_vertices.append(*this, id, vertex);
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const { return m_vertices.iterator(*this); }

// The vertex's own z is ignored in favour of the polyline's elevation: with elevation 5 and a Z
// axis normal, a vertex stored as (1, 2, 9) lies at (1, 2, 5).
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
    AcGePoint3d local = vertex.position();
    local.z = elevation();
    return platform::db::OcsToWcs(local, m_fields.normal);
}

// The base class makes the copy, then the vertices are copied into its list as a separate step; a
// null copy is returned as it is.
AcDbObject* AcDb2dPolyline::clone() const {
    auto* copy = static_cast<AcDb2dPolyline*>(AcDbCurve::clone());
    if (copy != nullptr) m_vertices.copyInto(copy->m_vertices);
    return copy;
}

// The vertices go through world coordinates into the frame of the new normal.
Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& matrix) {
    AcGeVector3d normal = m_fields.normal;
    normal.transformBy(matrix);
    // This exit comes before anything is written, so a matrix that flattens the normal leaves the
    // polyline unchanged.
    if (normal.isZeroLength()) return Acad::eCannotScaleNonUniformly;
    normal.normalize();
    // A mirror turns the plane over: seen from the other side the bulges run as before.
    if (platform::db::LinearDeterminant(matrix) < 0.0) normal.negate();
    // The lambda holds m_fields.normal by reference as the old frame, so that field must keep its
    // old value until the last vertex has been moved.
    auto moved = [&](const AcGePoint3d& local) {
        return platform::db::MovedInOcs(local, m_fields.normal, matrix, normal);
    };
    // The new elevation is the height of the old plane's point on its normal through the origin.
    // Mirroring x at elevation 5 turns the normal to (0, 0, -1), so the elevation becomes -5 while
    // the world height stays 5.
    AcGePoint3d base = m_fields.elevationPoint;
    base.x = base.y = 0.0;
    const double newElevation = moved(base).z;
    m_vertices.forEachForWrite([&](AcDbEntity& member) {
        auto& vertex = static_cast<AcDb2dVertex&>(member);
        AcGePoint3d local = vertex.position();
        local.z = elevation();
        AcGePoint3d placed = moved(local);
        // Giving each vertex the identical z keeps them all on one plane despite rounding.
        placed.z = newElevation;
        vertex.setPosition(placed);
    });
    // Set only after the loop, which reads the old normal and the old elevation for each vertex.
    m_fields.normal = normal;
    m_fields.elevationPoint.z = newElevation;
    return Acad::eOk;
}

// For a closed polyline the first vertex is repeated at the end, so three vertices give four
// corners and three segments, the last one using the third vertex's bulge. A single vertex is not
// repeated and gives no segment. The pointers refer to the polyline's own vertices and are not
// owned by the caller.
std::vector<const AcDb2dVertex*> AcDb2dPolyline::segmentCorners() const {
    std::vector<const AcDb2dVertex*> corners;
    m_vertices.forEach([&](const AcDbEntity& member) {
        corners.push_back(&static_cast<const AcDb2dVertex&>(member));
    });
    if (isClosed() && corners.size() > 1) corners.push_back(corners.front());
    return corners;
}

// An arc's extents reach past its ends: a half circle's lowest point lies off its chord.
Acad::ErrorStatus AcDb2dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const std::vector<const AcDb2dVertex*> corners = segmentCorners();
    if (corners.empty()) return Acad::eInvalidExtents;
    // Adding the first corner by itself gives a polyline of one vertex valid extents, since the
    // loop then has no segment to visit.
    extents.addPoint(vertexPosition(*corners.front()));
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const AcGePoint3d from = corners[i]->position();
        const AcGePoint3d to = corners[i + 1]->position();
        const platform::db::PlanSegment segment(AcGePoint2d(from.x, from.y),
                                                AcGePoint2d(to.x, to.y), corners[i]->bulge());
        for (const AcGePoint2d& point : segment.boundingPoints())
            extents.addPoint(platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, elevation()),
                                                    m_fields.normal));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    const std::vector<const AcDb2dVertex*> corners = segmentCorners();
    // The caller's array may already hold entities, so success is judged by growth, not by length.
    // Segments that yield no entity are skipped, and the call fails only if none yields one.
    const int before = entitySet.length();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const AcGePoint3d from = corners[i]->position();
        const AcGePoint3d to = corners[i + 1]->position();
        if (AcDbEntity* part = platform::db::NewBulgedSegment(
                AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), corners[i]->bulge(),
                elevation(), m_fields.normal, *this))
            entitySet.append(part);
    }
    return entitySet.length() > before ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                                   AcDbIntArray& osnapModes, AcDbIntArray&) const {
    // Walks the vertices rather than the corners, so a closed polyline does not get its first grip
    // twice.
    m_vertices.forEach([&](const AcDbEntity& member) {
        platform::db::AppendGrip(gripPoints, osnapModes,
                                 vertexPosition(static_cast<const AcDb2dVertex&>(member)),
                                 AcDb::kOsModeEnd);
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    // A tilted plane is refused before any piece is added; normals along either direction of Z
    // pass.
    if (!m_fields.normal.isParallelTo(AcGeVector3d::kZAxis)) return Acad::eNotImplementedYet;
    const std::vector<const AcDb2dVertex*> corners = segmentCorners();
    // Seen from above, a plane whose normal points down runs its arcs the other way.
    const double sense = m_fields.normal.z < 0.0 ? -1.0 : 1.0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const AcGePoint3d start = vertexPosition(*corners[i]);
        const AcGePoint3d end = vertexPosition(*corners[i + 1]);
        // The end points are already in world coordinates, so the bulge must follow the same view:
        // a bulge of 1 under a normal of (0, 0, -1) is passed on as -1.
        pieces.push_back(
            {platform::db::PlanSegment(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y),
                                       sense * corners[i]->bulge()),
             start.z, end.z});
    }
    return Acad::eOk;
}

void AcDb2dPolyline::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbCurve::ownedObjects(owned);
    owned.insert(owned.end(), m_vertices.ids().begin(), m_vertices.ids().end());
}

// The values carry no labels, so their order and types must match dwgInFields exactly, with the
// vertex list last.
Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writeInt16(m_fields.flags);
    filer->writePoint3d(m_fields.elevationPoint);
    filer->writeDouble(m_fields.defaultStartWidth);
    filer->writeDouble(m_fields.defaultEndWidth);
    filer->writeDouble(m_fields.thickness);
    filer->writeVector3d(m_fields.normal);
    filer->writeInt16(m_fields.curveType);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readInt16(&m_fields.flags);
    filer->readPoint3d(&m_fields.elevationPoint);
    filer->readDouble(&m_fields.defaultStartWidth);
    filer->readDouble(&m_fields.defaultEndWidth);
    filer->readDouble(&m_fields.thickness);
    filer->readVector3d(&m_fields.normal);
    filer->readInt16(&m_fields.curveType);
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDb2dPolyline");
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    return platform::db::WriteFields(filer, m_fields, kFields);
}

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    filer->atSubclassData(L"AcDb2dPolyline");
    return platform::db::ReadFields(filer, m_fields, kFields);
}
