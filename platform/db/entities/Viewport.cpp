/*
 * Keeps a sheet window and the view shown through it, and files both in DWG and DXF form. Setters
 * check their input where a bad value would make the window or view meaningless, then store
 * through SetField. The DWG pair relies on a matching order of reads and writes, while the DXF
 * pair shares one table of group codes. Transforms and extents concern the window alone and leave
 * the view untouched.
 */
#include "platform/db/entities/Viewport.h"

#include "platform/db/objects/SetField.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbViewport, AcDbEntity, L"VIEWPORT")

namespace {

// Written as a negated comparison so that NaN is refused along with zero and negative values. The
// field is unchanged on refusal.
Acad::ErrorStatus SetPositive(AcDbObject& object, double& field, double value) {
    if (!(value > 0.0)) return Acad::eInvalidInput;
    return SetField(object, field, value);
}

}  // namespace

Acad::ErrorStatus AcDbViewport::setCenterPoint(const AcGePoint3d& center) {
    return SetField(*this, m_center, center);
}
Acad::ErrorStatus AcDbViewport::setWidth(double width) {
    return SetPositive(*this, m_width, width);
}
Acad::ErrorStatus AcDbViewport::setHeight(double height) {
    return SetPositive(*this, m_height, height);
}
Acad::ErrorStatus AcDbViewport::setViewCenter(const AcGePoint2d& center) {
    return SetField(*this, m_viewCenter, center);
}
Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
    return SetPositive(*this, m_viewHeight, height);
}
Acad::ErrorStatus AcDbViewport::setViewTarget(const AcGePoint3d& target) {
    return SetField(*this, m_viewTarget, target);
}
// Only the zero vector is refused, since it points nowhere; the length of any other vector is kept
// as given, not normalised.
Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_viewDirection, direction);
}
Acad::ErrorStatus AcDbViewport::setTwistAngle(double angle) {
    return SetField(*this, m_twist, angle);
}
// A nonzero status already means on and is kept, so a viewport with status 3 stays at 3. One that
// was off gets 1; setOff does not remember the earlier value.
Acad::ErrorStatus AcDbViewport::setOn() {
    return SetField(*this, m_status, static_cast<Adesk::Int16>(m_status != 0 ? m_status : 1));
}
Acad::ErrorStatus AcDbViewport::setOff() {
    return SetField(*this, m_status, static_cast<Adesk::Int16>(0));
}
// The upper bound is the largest value the 16-bit field holds, so the cast below cannot overflow:
// 32767 is accepted and 32768 refused.
Acad::ErrorStatus AcDbViewport::setNumber(int number) {
    if (number < 1 || number > 0x7FFF) return Acad::eInvalidInput;
    return SetField(*this, m_number, static_cast<Adesk::Int16>(number));
}

// The window moves and scales with the sheet; the view it shows stays as it is.
Acad::ErrorStatus AcDbViewport::subTransformBy(const AcGeMatrix3d& matrix) {
    // Width and height share one factor, so a matrix that scales the axes differently is refused
    // before any field changes.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    const double factor = matrix.scale();
    m_center.transformBy(matrix);
    m_width *= factor;
    m_height *= factor;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subGetGeomExtents(AcDbExtents& extents) const {
    // The box lies flat at the centre's elevation. A 40 by 20 window centred at (100, 50) spans
    // (80, 40) to (120, 60).
    const AcGeVector3d half(m_width / 2.0, m_height / 2.0, 0.0);
    extents = AcDbExtents();
    extents.addPoint(m_center - half);
    extents.addPoint(m_center + half);
    return Acad::eOk;
}

// DWG fields carry no tags, so this sequence is the format: a field added or moved here must be
// added or moved identically in dwgInFields.
Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeDouble(m_width);
    filer->writeDouble(m_height);
    filer->writePoint2d(m_viewCenter);
    filer->writeDouble(m_viewHeight);
    filer->writePoint3d(m_viewTarget);
    filer->writeVector3d(m_viewDirection);
    filer->writeDouble(m_twist);
    filer->writeInt16(m_status);
    filer->writeInt16(m_number);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readDouble(&m_width);
    filer->readDouble(&m_height);
    filer->readPoint2d(&m_viewCenter);
    filer->readDouble(&m_viewHeight);
    filer->readPoint3d(&m_viewTarget);
    filer->readVector3d(&m_viewDirection);
    filer->readDouble(&m_twist);
    filer->readInt16(&m_status);
    filer->readInt16(&m_number);
    return filer->filerStatus();
}

// Pairs each group code with its field for both reading and writing, so a new entry serves both
// directions. The table is static because the returned span only refers to it. The twist is marked
// as filed in degrees.
std::span<const DxfField<AcDbViewport>> AcDbViewport::dxfFields() {
    using R = AcDbViewport;
    static constexpr DxfField<R> kFields[] = {
        {10, &R::m_center},        {40, &R::m_width},
        {41, &R::m_height},        {68, &R::m_status},
        {69, &R::m_number},        {12, &R::m_viewCenter},
        {16, &R::m_viewDirection}, {17, &R::m_viewTarget},
        {45, &R::m_viewHeight},    {51, &R::m_twist, DxfForm::kDegrees},
    };
    return kFields;
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbViewport");
    return platform::db::WriteFields(filer, *this, dxfFields());
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    // Moves to this class's own section first, because group codes are reused with other meanings
    // in other subclasses.
    filer->atSubclassData(L"AcDbViewport");
    return platform::db::ReadFields(filer, *this, dxfFields());
}
