/*
 * Files and moves the vertex entities of the 2D and 3D polylines. The base class writes and finds
 * the common subclass marker, and each vertex class calls it first and then handles its own data.
 * A 3D vertex is a bare position, while a 2D vertex keeps its values in one struct that a field
 * table maps to DXF groups. The binary form goes without the table and relies on reads and writes
 * in the same order.
 */
#include "platform/db/entities/PolylineVertex.h"

#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/objects/SetField.h"

// Both concrete classes go by the DXF name VERTEX, so their subclass markers are what tells their
// data apart.
ACDB_DEFINE_ABSTRACT_CLASS(AcDbVertex, AcDbEntity)
ACDB_DEFINE_CLASS(AcDb3dPolylineVertex, AcDbVertex, L"VERTEX")
ACDB_DEFINE_CLASS(AcDb2dVertex, AcDbVertex, L"VERTEX")

namespace {

// The vertex flag of a 3D polyline's vertex.
constexpr Adesk::Int16 k3dPolylineVertexFlag = 32;

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::Vertex2dFields;

// One table serves writing and reading, so a field added here takes part in both. Widths, bulge
// and tangent are left out when zero: a plain straight vertex writes just its position and flags.
// The tangent goes out in degrees.
constexpr platform::db::DxfField<Vertex2dFields> k2dFields[] = {
    {AcDb::kDxfXCoord, &Vertex2dFields::position},
    {40, &Vertex2dFields::startWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {41, &Vertex2dFields::endWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {42, &Vertex2dFields::bulge, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfInt16, &Vertex2dFields::flags},
    {AcDb::kDxfAngle, &Vertex2dFields::tangent, DxfForm::kDegrees, DxfOmit::kWhenZero},
};

}  // namespace

Acad::ErrorStatus AcDbVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    return filer->writeString(AcDb::kDxfSubclass, L"AcDbVertex");
}

Acad::ErrorStatus AcDbVertex::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    // Steps to the common marker before a derived class looks for its own, matching the order in
    // which they are written.
    filer->atSubclassData(L"AcDbVertex");
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
    return platform::db::SetField(*this, m_position, position);
}

Acad::ErrorStatus AcDb3dPolylineVertex::subTransformBy(const AcGeMatrix3d& matrix) {
    m_position.transformBy(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::subGetGeomExtents(AcDbExtents& extents) const {
    // The box is emptied first, so whatever the caller passed in does not widen it; it ends up as
    // the single point.
    extents = AcDbExtents();
    extents.addPoint(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbVertex::dwgOutFields(filer);
    filer->writePoint3d(m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer) {
    AcDbVertex::dwgInFields(filer);
    filer->readPoint3d(&m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbVertex::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDb3dPolylineVertex");
    filer->writePoint3d(AcDb::kDxfXCoord, m_position);
    // The flag is a constant written for readers of the file; it is not kept in the vertex, and
    // dxfInFields passes over it.
    filer->writeInt16(AcDb::kDxfInt16, k3dPolylineVertexFlag);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
    AcDbVertex::dxfInFields(filer);
    filer->atSubclassData(L"AcDb3dPolylineVertex");
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        // Groups other than the position are ignored, and a file without one leaves the position
        // as it was.
        if (item.restype == AcDb::kDxfXCoord) m_position = platform::db::PointOf(item);
    });
}

// The value is taken as it stands, in the polyline's coordinate system; nothing is converted from
// world coordinates.
Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
    return platform::db::SetField(*this, m_fields.position, position);
}

Acad::ErrorStatus AcDb2dVertex::subTransformBy(const AcGeMatrix3d& matrix) {
    m_fields.position.transformBy(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    // Adds the stored point without applying the polyline's normal, so for a tilted polyline this
    // is not the box in world coordinates.
    extents.addPoint(m_fields.position);
    return Acad::eOk;
}

// The values go out in a fixed order without any tag, and four doubles stand in a row: swapping
// two here without doing so in dwgInFields would mix up widths, bulge and tangent unnoticed.
Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbVertex::dwgOutFields(filer);
    filer->writePoint3d(m_fields.position);
    filer->writeDouble(m_fields.startWidth);
    filer->writeDouble(m_fields.endWidth);
    filer->writeDouble(m_fields.bulge);
    filer->writeDouble(m_fields.tangent);
    filer->writeInt16(m_fields.flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler* filer) {
    AcDbVertex::dwgInFields(filer);
    filer->readPoint3d(&m_fields.position);
    filer->readDouble(&m_fields.startWidth);
    filer->readDouble(&m_fields.endWidth);
    filer->readDouble(&m_fields.bulge);
    filer->readDouble(&m_fields.tangent);
    filer->readInt16(&m_fields.flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbVertex::dxfOutFields(filer);
    return platform::db::WriteSubclassFields(filer, L"AcDb2dVertex", m_fields, k2dFields);
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
    AcDbVertex::dxfInFields(filer);
    return platform::db::ReadSubclassFields(filer, L"AcDb2dVertex", m_fields, k2dFields);
}
