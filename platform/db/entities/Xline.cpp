/*
 * Implements the construction line and the ray on top of one shared value, a base point with a
 * unit direction. Each class files its base-class data first and then delegates to that value,
 * passing its own subclass name for DXF. Setting a direction and transforming both restore unit
 * length. The two kinds differ in their shadows: the line continues both ways, the ray only
 * forward from its base point.
 */
#include "platform/db/entities/Xline.h"

#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/objects/SetField.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbXline, AcDbCurve, L"XLINE")
ACDB_DEFINE_CLASS(AcDbRay, AcDbCurve, L"RAY")

namespace platform::db {

namespace {
// Used for both DXF directions and by both classes, so a change here alters the two entity formats
// together.
constexpr DxfField<BaseAndDirection> kFields[] = {
    {AcDb::kDxfXCoord, &BaseAndDirection::basePoint},
    {11, &BaseAndDirection::unitDir},
};
}  // namespace

// The owner is passed in because this struct is not itself a database object, and SetField needs
// the object whose field changes. A direction of (3, 4, 0) is stored as (0.6, 0.8, 0).
Acad::ErrorStatus BaseAndDirection::setUnitDir(AcDbObject& owner, const AcGeVector3d& direction) {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(owner, unitDir, direction.normal());
}

// The base point goes before the direction, and dwgIn must read them in that order.
Acad::ErrorStatus BaseAndDirection::dwgOut(AcDbDwgFiler* filer) const {
    filer->writePoint3d(basePoint);
    filer->writeVector3d(unitDir);
    return filer->filerStatus();
}

Acad::ErrorStatus BaseAndDirection::dwgIn(AcDbDwgFiler* filer) {
    filer->readPoint3d(&basePoint);
    filer->readVector3d(&unitDir);
    return filer->filerStatus();
}

Acad::ErrorStatus BaseAndDirection::dxfOut(AcDbDxfFiler* filer, const wchar_t* subclass) const {
    return WriteSubclassFields(filer, subclass, *this, kFields);
}

Acad::ErrorStatus BaseAndDirection::dxfIn(AcDbDxfFiler* filer, const wchar_t* subclass) {
    return ReadSubclassFields(filer, subclass, *this, kFields);
}

void BaseAndDirection::transformBy(const AcGeMatrix3d& matrix) {
    basePoint.transformBy(matrix);
    // A vector ignores the matrix's translation but takes its scale: scaling by 3 would leave a
    // length of 3, hence the normalising.
    unitDir.transformBy(matrix).normalize();
}

}  // namespace platform::db

Acad::ErrorStatus AcDbXline::setBasePoint(const AcGePoint3d& point) {
    return SetField(*this, m_line.basePoint, point);
}
Acad::ErrorStatus AcDbXline::setUnitDir(const AcGeVector3d& direction) {
    return m_line.setUnitDir(*this, direction);
}
// The base class's data comes first in the file, and dwgInFields consumes it in the same order.
Acad::ErrorStatus AcDbXline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    return m_line.dwgOut(filer);
}
Acad::ErrorStatus AcDbXline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    return m_line.dwgIn(filer);
}
Acad::ErrorStatus AcDbXline::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    return m_line.dxfOut(filer, L"AcDbXline");
}
Acad::ErrorStatus AcDbXline::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    return m_line.dxfIn(filer, L"AcDbXline");
}
Acad::ErrorStatus AcDbXline::subTransformBy(const AcGeMatrix3d& matrix) {
    m_line.transformBy(matrix);
    return Acad::eOk;
}
// An unbounded line has no box.
Acad::ErrorStatus AcDbXline::subGetGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbRay::setBasePoint(const AcGePoint3d& point) {
    return SetField(*this, m_line.basePoint, point);
}
Acad::ErrorStatus AcDbRay::setUnitDir(const AcGeVector3d& direction) {
    return m_line.setUnitDir(*this, direction);
}
Acad::ErrorStatus AcDbRay::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    return m_line.dwgOut(filer);
}
Acad::ErrorStatus AcDbRay::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    return m_line.dwgIn(filer);
}
Acad::ErrorStatus AcDbRay::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    return m_line.dxfOut(filer, L"AcDbRay");
}
Acad::ErrorStatus AcDbRay::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    return m_line.dxfIn(filer, L"AcDbRay");
}
Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& matrix) {
    m_line.transformBy(matrix);
    return Acad::eOk;
}
// A ray runs without end.
Acad::ErrorStatus AcDbRay::subGetGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

namespace platform::db {

// Drops the Z of the base point and of the point one unit along, and passes those two elevations
// with the flat segment. From the origin with direction (0.6, 0, 0.8), the segment runs from (0,
// 0) to (0.6, 0) with elevations 0 and 0.8. The segment is therefore shorter than one unit
// whenever the direction is inclined.
Acad::ErrorStatus BaseAndDirection::planShadow(std::vector<ShadowPiece>& pieces,
                                               bool beyondStart) const {
    const AcGePoint3d end = basePoint + unitDir;
    const AcGePoint2d from(basePoint.x, basePoint.y);
    const AcGePoint2d to(end.x, end.y);
    // A vertical direction projects to a single point, which gives no segment to extend. The list
    // is left as it was.
    if ((to - from).isZeroLength()) return Acad::eNotApplicable;
    // The piece is appended, so entries already in the list remain. Its last flag is fixed at true
    // because both kinds run on forward.
    pieces.push_back({PlanSegment(from, to, 0.0), basePoint.z, end.z, beyondStart, true});
    return Acad::eOk;
}

}  // namespace platform::db

Acad::ErrorStatus AcDbXline::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    return m_line.planShadow(pieces, true);
}

// False stops the shadow at the base point, where the ray begins.
Acad::ErrorStatus AcDbRay::subGetPlanShadow(std::vector<platform::db::ShadowPiece>& pieces) const {
    return m_line.planShadow(pieces, false);
}
