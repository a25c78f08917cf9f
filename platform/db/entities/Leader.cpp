/*
 * Ties the leader's fields to their DXF groups through a constant table and gives its vertices,
 * transform and extents. The table is handed out by dxfSubclasses(), while the other methods work
 * on the same fields directly. A new field therefore needs a row in the table and, if it is a
 * point or a direction, a line in subTransformBy() as well.
 */
#include "platform/db/entities/Leader.h"

ACDB_DEFINE_CLASS(AcDbLeader, AcDbCurve, L"LEADER")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::LeaderFields;

// Derived from the vertices rather than stored, so group 76 cannot disagree with the points.
Adesk::Int32 VertexCount(const LeaderFields& fields) {
    return static_cast<Adesk::Int32>(fields.vertices.size());
}

constexpr platform::db::DxfField<LeaderFields> kFields[] = {
    {3, &LeaderFields::dimensionStyle},
    {71, &LeaderFields::hasArrowHead},
    {72, &LeaderFields::pathType},
    {73, &LeaderFields::annotationType},
    {74, &LeaderFields::hookDirection},
    {75, &LeaderFields::hasHookLine},
    {40, &LeaderFields::textHeight, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {41, &LeaderFields::textWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {76, &VertexCount},
    {10, &LeaderFields::vertices},
    {77, &LeaderFields::colorIndex, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {340, &LeaderFields::annotation, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfNormalX, &LeaderFields::normal, DxfForm::kUnit},
    {211, &LeaderFields::horizontalDirection},
    {212, &LeaderFields::blockOffset, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {213, &LeaderFields::annotationOffset, DxfForm::kAsIs, DxfOmit::kWhenZero},
};

constexpr platform::db::DxfSubclass<LeaderFields> kSubclasses[] = {{L"AcDbLeader", kFields}};

}  // namespace

// An index out of range gives the origin, which could also be a real vertex, so callers should
// keep to numVertices().
AcGePoint3d AcDbLeader::vertexAt(int index) const {
    if (index < 0 || index >= numVertices()) return AcGePoint3d::kOrigin;
    return m_fields.vertices[static_cast<size_t>(index)];
}

// The normal is tried on a copy first, so a matrix that flattens it to nothing leaves the leader
// unchanged. Vertices are points and take the translation, the directions and offsets do not: a
// move by (5, 0, 0) shifts the vertices only.
Acad::ErrorStatus AcDbLeader::subTransformBy(const AcGeMatrix3d& matrix) {
    AcGeVector3d normal = m_fields.normal;
    normal.transformBy(matrix);
    if (normal.isZeroLength()) return Acad::eCannotScaleNonUniformly;
    m_fields.normal = normal.normal();
    for (AcGePoint3d& vertex : m_fields.vertices) vertex.transformBy(matrix);
    m_fields.horizontalDirection.transformBy(matrix);
    m_fields.blockOffset.transformBy(matrix);
    m_fields.annotationOffset.transformBy(matrix);
    return Acad::eOk;
}

// The caller's box is reset, not extended, and covers the vertices alone. One vertex gives a box
// of no size and still eOk.
Acad::ErrorStatus AcDbLeader::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    for (const AcGePoint3d& vertex : m_fields.vertices) extents.addPoint(vertex);
    return m_fields.vertices.empty() ? Acad::eInvalidExtents : Acad::eOk;
}

// The span points at the constant table, so it stays valid after the call.
std::span<const platform::db::DxfSubclass<LeaderFields>> AcDbLeader::dxfSubclasses() const {
    return kSubclasses;
}
