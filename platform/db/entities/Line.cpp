/*
 * Implements a line entity stored as two endpoints, a thickness and a unit normal, with the curve
 * queries answered straight from the endpoints. The parameter equals the distance along the line,
 * so the distance conversions only check the range through getPointAtParam and hand the value
 * back. getParamAtPoint relies on getClosestPointTo in the same way. Transforming and bounding go
 * through two free functions, PlaceLine and LineExtents, which take plain values instead of a line
 * object. The DWG methods depend on a fixed field order, while the DXF methods share one field
 * table.
 */
#include "platform/db/entities/Line.h"

#include <algorithm>

#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlacedExtents.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/objects/SetField.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::SetField;
using platform::db::SetFinite;

ACDB_DEFINE_CLASS(AcDbLine, AcDbCurve, L"LINE")

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    return SetFinite(*this, m_start, point);
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    return SetFinite(*this, m_end, point);
}
Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
    return SetFinite(*this, m_thickness, thickness);
}
// The finite check comes first, so that infinite or NaN components never reach the normalization.
// A zero vector is refused because it has no direction. What is stored has unit length: (0, 0, 2)
// becomes (0, 0, 1), which LineExtents needs to treat the thickness as a distance.
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    if (!platform::ge::IsFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

// Computed on each call, so it follows changes to the endpoints. It is 0 when they coincide, which
// leaves the line with a single parameter value.
Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
    param = m_start.distanceTo(m_end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
    const double length = m_start.distanceTo(m_end);
    // Rounding may put a parameter just outside the line, so the tolerance is allowed at both
    // ends. Such a value is not clamped, and the point then lies beyond the end by the same tiny
    // amount.
    if (param < -AcGeContext::gTol.equalPoint() || param > length + AcGeContext::gTol.equalPoint())
        return Acad::eInvalidInput;
    // The test for zero length avoids dividing by zero. For a line from (0, 0, 0) to (10, 0, 0),
    // parameter 4 gives the fraction 0.4 and the point (4, 0, 0).
    point = length == 0.0 ? m_start : m_start + (m_end - m_start) * (param / length);
    return Acad::eOk;
}

// Projects the point onto the segment and accepts it only if the projection coincides with it
// within tolerance. The parameter is measured to the projected point, so it stays between 0 and
// the length. On failure param is left untouched.
Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    AcGePoint3d closest;
    getClosestPointTo(point, closest);
    if (!closest.isEqualTo(point)) return Acad::eInvalidInput;
    param = m_start.distanceTo(closest);
    return Acad::eOk;
}

// The point is thrown away; the call serves as the range check. The output is written only when
// that check passes.
Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
    AcGePoint3d ignored;
    if (const Acad::ErrorStatus es = getPointAtParam(param, ignored); es != Acad::eOk) return es;
    dist = param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
    AcGePoint3d ignored;
    if (const Acad::ErrorStatus es = getPointAtParam(dist, ignored); es != Acad::eOk) return es;
    param = dist;
    return Acad::eOk;
}

// Projects onto the line's direction, with t as a fraction of the length: 0 at the start, 1 at the
// end. Unless extend is set, t is clamped, so a point past an end yields that endpoint. From (0,
// 0, 0) to (10, 0, 0), the point (15, 3, 0) gives t = 1.5, hence (10, 0, 0), or (15, 0, 0) when
// extended. A line of zero length yields its start.
Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPoint,
                                              AcGePoint3d& pointOnCurve, bool extend) const {
    const AcGeVector3d direction = m_end - m_start;
    const double squared = direction.lengthSqrd();
    double t = squared == 0.0 ? 0.0 : (givenPoint - m_start).dotProduct(direction) / squared;
    if (!extend) t = std::clamp(t, 0.0, 1.0);
    pointOnCurve = m_start + direction * t;
    return Acad::eOk;
}

void platform::db::PlaceLine(const AcGeMatrix3d& matrix, AcGePoint3d& start, AcGePoint3d& end,
                             AcGeVector3d& normal) {
    start.transformBy(matrix);
    end.transformBy(matrix);
    // Normalizing takes out the scale that the matrix brings into the normal.
    normal.transformBy(matrix).normalize();
}

AcDbExtents platform::db::LineExtents(const AcGePoint3d& start, const AcGePoint3d& end,
                                      const AcGeVector3d& normal, double thickness) {
    AcDbExtents extents;
    extents.addPoint(start);
    extents.addPoint(end);
    // Thickness sweeps the segment along the normal, and a negative one sweeps it the other way.
    // From (0, 0, 0) to (4, 0, 0) with normal Z and thickness 2, the box reaches from (0, 0, 0) to
    // (4, 0, 2).
    if (thickness != 0.0) {
        extents.addPoint(start + normal * thickness);
        extents.addPoint(end + normal * thickness);
    }
    return extents;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& matrix) {
    platform::db::PlaceLine(matrix, m_start, m_end, m_normal);
    return Acad::eOk;
}

// Drops z to get the segment in plan and passes the height of each end beside it, in the same
// order as the points.
Acad::ErrorStatus AcDbLine::subGetPlanShadow(std::vector<platform::db::ShadowPiece>& pieces) const {
    pieces.push_back({platform::db::PlanSegment(AcGePoint2d(m_start.x, m_start.y),
                                                AcGePoint2d(m_end.x, m_end.y), 0.0),
                      m_start.z, m_end.z});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray&) const {
    using platform::db::AppendGrip;
    AppendGrip(gripPoints, osnapModes, m_start, AcDb::kOsModeEnd);
    AppendGrip(gripPoints, osnapModes, m_start + (m_end - m_start) * 0.5, AcDb::kOsModeMid);
    AppendGrip(gripPoints, osnapModes, m_end, AcDb::kOsModeEnd);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& extents) const {
    extents = platform::db::LineExtents(m_start, m_end, m_normal, m_thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

// Reads in exactly the order dwgOutFields writes. The values carry no tags, so a change to one
// method needs the same change in the other.
Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_start);
    filer->readPoint3d(&m_end);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    return filer->filerStatus();
}

// One table drives both DXF directions, so a field added here is written and read alike. A zero
// thickness and a normal along the Z axis are left out of the output.
std::span<const DxfField<AcDbLine>> AcDbLine::dxfFields() {
    static constexpr DxfField<AcDbLine> kFields[] = {
        {AcDb::kDxfThickness, &AcDbLine::m_thickness, DxfForm::kAsIs, DxfOmit::kWhenZero},
        {AcDb::kDxfXCoord, &AcDbLine::m_start},
        {11, &AcDbLine::m_end},
        {AcDb::kDxfNormalX, &AcDbLine::m_normal, DxfForm::kAsIs, DxfOmit::kWhenZAxis},
    };
    return kFields;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbLine");
    return platform::db::WriteFields(filer, *this, dxfFields());
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    filer->atSubclassData(L"AcDbLine");
    return platform::db::ReadFields(filer, *this, dxfFields());
}
