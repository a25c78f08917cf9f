/*
 * Implements the viewport entity: a window on the sheet, given by centre, width and height, and
 * the view shown in it, given by its own centre, height, target, direction and twist. Setters
 * check their value before handing it to SetField. The DWG pair must keep the same order of
 * fields, while the DXF pair matches them by group code. Transformation and extents touch only the
 * window.
 */
#include "platform/db/Viewport.h"

#include <numbers>

#include "platform/db/DxfGroupReader.h"
#include "platform/db/SetField.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbViewport, AcDbEntity, L"VIEWPORT")

namespace {

// Stores a size only if it is above zero. The test is written as a negated comparison so that NaN,
// for which every comparison is false, is refused too.
Acad::ErrorStatus SetPositive(AcDbObject& object, double& field, double value) {
    if (!(value > 0.0)) return Acad::eInvalidInput;
    return SetField(object, field, value);
}

// Degrees in one radian; the DXF reader divides by it to get radians.
constexpr double kDegrees = 180.0 / std::numbers::pi;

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
// A view needs a direction to look along, so a zero-length vector is refused.
Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_viewDirection, direction);
}
Acad::ErrorStatus AcDbViewport::setTwistAngle(double angle) {
    return SetField(*this, m_twist, angle);
}
// A status that is already non-zero is kept, since it can hold more than on or off: 3 stays 3,
// while 0 becomes 1. Turning the viewport off overwrites the earlier value, so turning it on again
// gives 1.
Acad::ErrorStatus AcDbViewport::setOn() {
    return SetField(*this, m_status, static_cast<Adesk::Int16>(m_status != 0 ? m_status : 1));
}
Acad::ErrorStatus AcDbViewport::setOff() {
    return SetField(*this, m_status, static_cast<Adesk::Int16>(0));
}
Acad::ErrorStatus AcDbViewport::setNumber(int number) {
    // The upper limit, 32767, is the largest value of the 16-bit field, so the cast below cannot
    // change the number.
    if (number < 1 || number > 0x7FFF) return Acad::eInvalidInput;
    return SetField(*this, m_number, static_cast<Adesk::Int16>(number));
}

// The window moves and scales with the sheet; the view it shows stays as it is.
Acad::ErrorStatus AcDbViewport::subTransformBy(const AcGeMatrix3d& matrix) {
    // Tested before anything is changed, so a refused matrix leaves the viewport as it was. Width
    // and height share a single factor, which an uneven scale could not supply.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    const double factor = matrix.scale();
    m_center.transformBy(matrix);
    // Sizes take only the scale, not the movement: a 4 by 3 window under a factor of 2 becomes 8
    // by 6.
    m_width *= factor;
    m_height *= factor;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subGetGeomExtents(AcDbExtents& extents) const {
    // Half sizes are laid along X and Y from the centre: centre (5,5,0) with width 4 and height 2
    // gives (3,4,0) to (7,6,0).
    const AcGeVector3d half(m_width / 2.0, m_height / 2.0, 0.0);
    // Starts from fresh extents, so whatever the caller passed in does not widen the result.
    extents = AcDbExtents();
    extents.addPoint(m_center - half);
    extents.addPoint(m_center + half);
    return Acad::eOk;
}

// Values are written without tags; dwgInFields must read them in this same sequence.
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

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbViewport");
    filer->writePoint3d(AcDb::kDxfXCoord, m_center);
    // The constants' names do not match their use here: the first code carries the window's width
    // and the next its height. The reader takes 40 as width and 41 as height to match.
    filer->writeDouble(AcDb::kDxfViewportHeight, m_width);
    filer->writeDouble(AcDb::kDxfViewWidth, m_height);
    filer->writeInt16(AcDb::kDxfViewportActive, m_status);
    filer->writeInt16(AcDb::kDxfViewportNumber, m_number);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(12), m_viewCenter);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(16), m_viewDirection);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(17), m_viewTarget);
    // The height of the view is separate from the height of the window and has its own code, read
    // back as 45.
    filer->writeDouble(AcDb::kDxfViewHeight, m_viewHeight);
    filer->writeAngle(AcDb::kDxfViewportTwist, m_twist);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    filer->atSubclassData(L"AcDbViewport");
    // Items may come in any order, and a field whose code is absent keeps its present value.
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                m_center = platform::db::PointOf(item);
                break;
            case 40:
                m_width = item.resval.rreal;
                break;
            case 41:
                m_height = item.resval.rreal;
                break;
            case 68:
                m_status = item.resval.rint;
                break;
            case 69:
                m_number = item.resval.rint;
                break;
            case 12:
                m_viewCenter = platform::db::Point2dOf(item);
                break;
            case 16:
                m_viewDirection = platform::db::VectorOf(item);
                break;
            case 17:
                m_viewTarget = platform::db::PointOf(item);
                break;
            case 45:
                m_viewHeight = item.resval.rreal;
                break;
            case 51:
                // The file gives degrees: 90 becomes about 1.571.
                m_twist = item.resval.rreal / kDegrees;
                break;
            default:
                break;
        }
    });
}
