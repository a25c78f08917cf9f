/*
 * Implements a point that has a thickness along its normal and a rotation. Changes go through
 * SetField, while the DWG methods stream the members in a fixed order and the DXF methods share
 * one field table.
 */
#include "platform/db/entities/Point.h"

#include "platform/db/objects/SetField.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbPoint, AcDbEntity, L"POINT")

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
    return SetField(*this, m_position, position);
}
Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
    return SetField(*this, m_thickness, thickness);
}
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
    // A zero vector has no direction, so it is refused before it can be normalized.
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}
Acad::ErrorStatus AcDbPoint::setEcsRotation(double rotation) {
    return SetField(*this, m_rotation, rotation);
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& matrix) {
    m_position.transformBy(matrix);
    // A scaling matrix changes the length of the normal, so it is brought back to unit length.
    m_normal.transformBy(matrix).normalize();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    extents.addPoint(m_position);
    // The thickness makes the point a line: at (1,2,0) with thickness 5 along Z, the extents also
    // take in (1,2,5).
    if (m_thickness != 0.0) extents.addPoint(m_position + m_normal * m_thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_position);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_rotation);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
    // The reads follow the order of dwgOutFields exactly, as the stream carries no names to match
    // values by.
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_position);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_rotation);
    return filer->filerStatus();
}

std::span<const DxfField<AcDbPoint>> AcDbPoint::dxfFields() {
    // One table drives both writing and reading, so a field added here is handled in both
    // directions. Thickness, normal and rotation are left out at their defaults.
    static constexpr DxfField<AcDbPoint> kFields[] = {
        {AcDb::kDxfXCoord, &AcDbPoint::m_position},
        {AcDb::kDxfThickness, &AcDbPoint::m_thickness, DxfForm::kAsIs, DxfOmit::kWhenZero},
        {AcDb::kDxfNormalX, &AcDbPoint::m_normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
        {AcDb::kDxfAngle, &AcDbPoint::m_rotation, DxfForm::kDegrees, DxfOmit::kWhenZero},
    };
    return kFields;
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbPoint");
    return platform::db::WriteFields(filer, *this, dxfFields());
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    filer->atSubclassData(L"AcDbPoint");
    return platform::db::ReadFields(filer, *this, dxfFields());
}
