/*
 * Implements the circle, and the arc as a circle with two angles. The parameter of both is an
 * angle in radians in the coordinate system of the normal; pointAtAngle turns it into a world
 * point and angleOf does the reverse, and the curve queries, grips and plan shadows build on the
 * two. An arc's length comes from sweep, which lets an arc whose end angle is below its start run
 * on through zero. When filing, the arc lets the circle handle its fields first and then adds its
 * own.
 */
#include "platform/db/entities/Circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlacedExtents.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/objects/SetField.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbCircle, AcDbCurve, L"CIRCLE")
ACDB_DEFINE_CLASS(AcDbArc, AcDbCircle, L"ARC")

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Brings an angle into one turn. fmod keeps the sign of its argument, so a negative remainder is
// raised by a turn: -pi/2 becomes 3 pi/2, while 5 pi becomes pi.
double Normalized(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

using platform::db::DxfForm;
using platform::db::DxfOmit;

// The circle as the file has it: the centre in the coordinate system of the normal.
struct CircleForm {
    double thickness = 0.0;
    AcGePoint3d center;
    double radius = 1.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
};

constexpr platform::db::DxfField<CircleForm> kCircleFields[] = {
    {AcDb::kDxfThickness, &CircleForm::thickness},
    {AcDb::kDxfXCoord, &CircleForm::center},
    {AcDb::kDxfReal, &CircleForm::radius},
    {AcDb::kDxfNormalX, &CircleForm::normal, DxfForm::kUnit},
};
constexpr platform::db::DxfSubclass<CircleForm> kCircle[] = {{L"AcDbCircle", kCircleFields}};

// The angles in radians, brought into one turn, and the degrees the file gave them in.
struct ArcForm {
    // The radians serve writing. Reading fills in just the degrees, and AcDbArc::dxfInFields works
    // out the radians from them.
    double startAngle = 0.0;
    double endAngle = 0.0;
    double startDegrees = 0.0;
    double endDegrees = 0.0;
};

// An angle given past a full turn is written with the degrees it was read with while it
// stays the angle they stand for.
template <double ArcForm::*Radians, double ArcForm::*Degrees>
void WriteArcAngle(AcDbDxfFiler* filer, const ArcForm& form, AcDb::DxfCode code) {
    // An arc read with a start of 450 degrees holds pi/2, and as long as it does, 450 is written
    // again. Once the angle is set to 1.0 the comparison fails and the radians are converted
    // instead. Exact equality is good enough because dxfInFields gets the stored angle by this
    // same expression.
    if (Normalized(platform::db::RadiansOfDxfDegrees(form.*Degrees)) == form.*Radians)
        filer->writeDouble(code, form.*Degrees);
    else
        filer->writeAngle(code, form.*Radians);
}

template <double ArcForm::*Degrees>
void ReadArcAngle(AcDbDxfFiler*, const resbuf& item, ArcForm& form) {
    form.*Degrees = item.resval.rreal;
}

using ArcAngle = platform::db::DxfField<ArcForm>::Custom;
// The angles need a writer and reader of their own, because the choice of what to write looks at
// two members of the form at once.
constexpr platform::db::DxfField<ArcForm> kArcFields[] = {
    {AcDb::kDxfAngle, ArcAngle{&WriteArcAngle<&ArcForm::startAngle, &ArcForm::startDegrees>,
                               &ReadArcAngle<&ArcForm::startDegrees>}},
    {AcDb::kDxfViewportTwist, ArcAngle{&WriteArcAngle<&ArcForm::endAngle, &ArcForm::endDegrees>,
                                       &ReadArcAngle<&ArcForm::endDegrees>}},
};
constexpr platform::db::DxfSubclass<ArcForm> kArc[] = {{L"AcDbArc", kArcFields}};

}  // namespace

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_radius(radius), m_normal(normal.normal()) {}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    return platform::db::SetFinite(*this, m_center, center);
}
Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    // The test is negated so that NaN, for which every comparison is false, is refused along with
    // zero and negative values.
    if (!(radius > 0.0)) return Acad::eInvalidInput;
    return platform::db::SetFinite(*this, m_radius, radius);
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    // Neither a zero nor a non-finite vector can be brought to unit length, so both are refused
    // before normal() is taken.
    if (!platform::ge::IsFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}
Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
    return platform::db::SetFinite(*this, m_thickness, thickness);
}

// The angle counts from the x axis that belongs to the normal. For the default normal this is the
// world x axis: with centre (5,5,0) and radius 2, angle 0 gives (7,5,0).
AcGePoint3d AcDbCircle::pointAtAngle(double angle) const {
    return m_center + platform::db::OcsDirection(angle, m_normal) * m_radius;
}

// The point need not lie on the circle: getClosestPointTo passes points at any distance and uses
// just their direction from the centre.
double AcDbCircle::angleOf(const AcGePoint3d& point) const {
    return platform::db::OcsAngleOf(point - m_center, m_normal);
}

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const {
    param = kTwoPi;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
    point = pointAtAngle(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    AcGePoint3d closest;
    // A point counts as on the circle if its closest point equals it within the tolerance; any
    // other point has no parameter.
    getClosestPointTo(point, closest);
    if (!closest.isEqualTo(point)) return Acad::eInvalidInput;
    param = angleOf(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
    dist = Normalized(param) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
    // A distance beyond the circumference is refused and not wrapped round: radius 2 allows 0 to
    // about 12.57.
    if (dist < 0.0 || dist > kTwoPi * m_radius) return Acad::eInvalidInput;
    param = dist / m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                AcGePoint3d& pointOnCurve, bool) const {
    // The point is moved onto the circle along its direction from the centre: with radius 2 about
    // the world origin, (10,0,0) gives (2,0,0). The unnamed flag changes nothing, as a closed
    // circle has no ends to extend.
    pointOnCurve = pointAtAngle(angleOf(givenPoint));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
    area = std::numbers::pi * m_radius * m_radius;
    return Acad::eOk;
}

bool platform::db::PlaceCircle(const AcGeMatrix3d& matrix, AcGePoint3d& center,
                               AcGeVector3d& normal, double& radius) {
    // Under uneven scaling or skew a circle would stop being one. The test precedes the changes,
    // which are made in place, so on false the caller's values are untouched.
    if (!matrix.isUniScaledOrtho()) return false;
    center.transformBy(matrix);
    // The matrix scales the normal too, so it is brought back to unit length; the scale belongs in
    // the radius.
    normal.transformBy(matrix).normalize();
    radius *= matrix.scale();
    return true;
}

// Along a world axis a circle reaches its radius times the sine of the angle between that axis and
// the normal, which is the root of 1 - n * n for the normal's component n. With radius 5 and
// normal (0, 0.6, 0.8) the reach is (5, 4, 3). The max keeps the root from a negative number when
// rounding lifts a component just above 1.
AcDbExtents platform::db::CircleExtents(const AcGePoint3d& center, const AcGeVector3d& normal,
                                        double radius, double thickness) {
    AcDbExtents extents;
    AcGeVector3d reach;
    for (unsigned int axis = 0; axis < 3; ++axis)
        reach[axis] = radius * std::sqrt(std::max(0.0, 1.0 - normal[axis] * normal[axis]));
    extents.addPoint(center - reach);
    extents.addPoint(center + reach);
    // Thickness pushes the circle along its normal, so the box of the far rim is added. A negative
    // thickness puts that rim on the other side.
    if (thickness != 0.0) {
        extents.addPoint(center - reach + normal * thickness);
        extents.addPoint(center + reach + normal * thickness);
    }
    return extents;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& matrix) {
    return platform::db::PlaceCircle(matrix, m_center, m_normal, m_radius)
               ? Acad::eOk
               : Acad::eCannotScaleNonUniformly;
}

Acad::ErrorStatus AcDbCircle::planShadowOf(double startAngle, double sweep,
                                           std::vector<platform::db::ShadowPiece>& pieces) const {
    // A tilted circle looks like an ellipse from above, which a segment with a bulge cannot
    // describe.
    if (!m_normal.isParallelTo(AcGeVector3d::kZAxis)) return Acad::eNotImplementedYet;
    // Seen from above, a circle whose normal points down runs clockwise.
    const double bulge = std::tan(sweep / 8.0) * (m_normal.z > 0.0 ? 1.0 : -1.0);
    // Two halves are used because the ends of a full circle coincide and would leave a single
    // segment without a chord. A bulge is the tangent of a quarter of the segment's angle, hence
    // an eighth of the sweep: for a full circle tan(pi/4) = 1, a half circle on each side.
    for (int half = 0; half < 2; ++half) {
        const AcGePoint3d from = pointAtAngle(startAngle + sweep * half / 2.0);
        const AcGePoint3d to = pointAtAngle(startAngle + sweep * (half + 1) / 2.0);
        pieces.push_back(
            {platform::db::PlanSegment(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), bulge),
             from.z, to.z});
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    return planShadowOf(0.0, 2.0 * std::numbers::pi, pieces);
}

Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                               AcDbIntArray& osnapModes, AcDbIntArray&) const {
    platform::db::AppendGrip(gripPoints, osnapModes, m_center, AcDb::kOsModeCen);
    for (int quarter = 0; quarter < 4; ++quarter)
        platform::db::AppendGrip(gripPoints, osnapModes,
                                 pointAtAngle(quarter * std::numbers::pi / 2.0), AcDb::kOsModeQuad);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetGeomExtents(AcDbExtents& extents) const {
    extents = platform::db::CircleExtents(m_center, m_normal, m_radius, m_thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    // dwgInFields reads the fields in this order, so the two have to be changed together.
    filer->writePoint3d(m_center);
    filer->writeDouble(m_radius);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_thickness);
    platform::db::WriteKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readDouble(&m_radius);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_thickness);
    platform::db::ReadKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    // The values follow the member order of CircleForm, where thickness comes before the centre.
    const CircleForm form{m_thickness, m_centerAsRead.written(m_center, m_normal), m_radius,
                          m_normal};
    return platform::db::WriteSubclasses(filer, form, kCircle, m_kept);
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    CircleForm form;
    // The last argument is false for an arc, whose own subclass data is still to be read after the
    // circle's.
    const Acad::ErrorStatus es =
        platform::db::ReadSubclasses(filer, form, kCircle, m_kept, isA() == desc());
    m_thickness = form.thickness;
    m_radius = form.radius;
    m_normal = form.normal;
    // Needs the new m_normal, since the file's centre is given in the coordinate system of that
    // normal.
    m_center = m_centerAsRead.read(form.center, m_normal);
    return es;
}

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                 double startAngle, double endAngle)
    : AcDbCircle(center, normal, radius),
      m_startAngle(Normalized(startAngle)),
      m_endAngle(Normalized(endAngle)) {}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    // An infinite angle becomes NaN in Normalized, so it is still not finite when SetFinite gets
    // it.
    return platform::db::SetFinite(*this, m_startAngle, Normalized(angle));
}
Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    return platform::db::SetFinite(*this, m_endAngle, Normalized(angle));
}

// The angle from start to end, anticlockwise about the normal. From 270 to 90 degrees the
// difference of -180 becomes 180. Equal angles stand for a full turn, not for an empty arc.
double AcDbArc::sweep() const {
    const double sweep = Normalized(m_endAngle - m_startAngle);
    return sweep == 0.0 ? kTwoPi : sweep;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const {
    param = m_startAngle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const {
    // May go past one turn, which keeps the range rising: an arc from 270 to 90 degrees has the
    // parameters 3 pi/2 to 5 pi/2.
    param = m_startAngle + sweep();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
    // The small margin lets a rounded end parameter through. Parameters are not wrapped: on an arc
    // from 3 pi/2 to 5 pi/2, the value pi/4 is refused and 9 pi/4 accepted, though both name the
    // same direction.
    if (param < m_startAngle - 1e-12 || param > m_startAngle + sweep() + 1e-12)
        return Acad::eInvalidInput;
    point = pointAtAngle(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    AcGePoint3d closest;
    getClosestPointTo(point, closest);
    if (!closest.isEqualTo(point)) return Acad::eInvalidInput;
    // Counting from the start puts the result into the arc's own range: with the start at 3 pi/2,
    // a point at angle 0 gets 2 pi.
    param = m_startAngle + Normalized(angleOf(point) - m_startAngle);
    if (param > m_startAngle + sweep()) param = m_startAngle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
    if (param < m_startAngle - 1e-12 || param > m_startAngle + sweep() + 1e-12)
        return Acad::eInvalidInput;
    dist = (param - m_startAngle) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
    // The upper margin allows for rounding in a length that the caller worked out as sweep times
    // radius.
    if (dist < 0.0 || dist > sweep() * m_radius + 1e-12) return Acad::eInvalidInput;
    param = m_startAngle + dist / m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPoint,
                                             AcGePoint3d& pointOnCurve, bool extend) const {
    // How far past the start the point's direction lies, within one turn. The arc holds that
    // direction if the offset is no larger than the sweep; with extend the rest of the circle
    // counts as well.
    const double offset = Normalized(angleOf(givenPoint) - m_startAngle);
    if (extend || offset <= sweep()) {
        pointOnCurve = pointAtAngle(m_startAngle + offset);
        return Acad::eOk;
    }
    const AcGePoint3d start = pointAtAngle(m_startAngle);
    const AcGePoint3d end = pointAtAngle(m_startAngle + sweep());
    // Off the arc one of the ends is nearest, and at equal distances the start is taken.
    pointOnCurve = givenPoint.distanceTo(start) <= givenPoint.distanceTo(end) ? start : end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
    // The area between the arc and its chord: the sector less the triangle to the centre. A half
    // circle of radius 2 gives 0.5 * 4 * pi = 2 pi. Beyond half a turn the sine is negative, so
    // the triangle is added.
    area = 0.5 * m_radius * m_radius * (sweep() - std::sin(sweep()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& matrix) {
    // Refusing here, before anything is changed, also means that the circle's own check of the
    // same matrix further down cannot fail, so its result is not looked at.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // Angles recomputed from moved points would differ in their last digits.
    if (AcGeMatrix3d::translation(matrix.translation()).isEqualTo(matrix))
        return AcDbCircle::subTransformBy(matrix);
    // Both ends have to be taken while centre, normal and radius are still the old ones, because
    // pointAtAngle uses them.
    AcGePoint3d start = pointAtAngle(m_startAngle);
    AcGePoint3d end = pointAtAngle(m_startAngle + sweep());
    start.transformBy(matrix);
    end.transformBy(matrix);
    // A mirroring reverses the direction of travel.
    if (platform::db::LinearDeterminant(matrix) < 0.0) std::swap(start, end);
    // The circle moves between taking the points and measuring them, since angleOf must work with
    // the new centre and normal. An arc from 0 to 90 degrees about z, mirrored in x, has its ends
    // at 180 and 90; after the swap it runs from 90 to 180.
    AcDbCircle::subTransformBy(matrix);
    m_startAngle = angleOf(start);
    m_endAngle = angleOf(end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetPlanShadow(std::vector<platform::db::ShadowPiece>& pieces) const {
    return planShadowOf(m_startAngle, sweep(), pieces);
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray&) const {
    using platform::db::AppendGrip;
    AppendGrip(gripPoints, osnapModes, pointAtAngle(m_startAngle), AcDb::kOsModeEnd);
    // Half the sweep on from the start, not the mean of the two angles: for 270 to 90 degrees the
    // mean is 180, on the opposite side, while this gives 360.
    AppendGrip(gripPoints, osnapModes, pointAtAngle(m_startAngle + sweep() / 2.0),
               AcDb::kOsModeMid);
    AppendGrip(gripPoints, osnapModes, pointAtAngle(m_startAngle + sweep()), AcDb::kOsModeEnd);
    AppendGrip(gripPoints, osnapModes, m_center, AcDb::kOsModeCen);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    // The axes from which the arc's angles are measured: a point at angle t is the centre plus the
    // radius times (x cos t + y sin t).
    const AcGeVector3d x = AcGeArbitraryXAxis(m_normal);
    const AcGeVector3d y = m_normal.crossProduct(x);
    extents.addPoint(pointAtAngle(m_startAngle));
    extents.addPoint(pointAtAngle(m_startAngle + sweep()));
    // Where a world coordinate of the arc is extreme: d/dt (x cos t + y sin t)[axis] = 0.
    for (unsigned int axis = 0; axis < 3; ++axis) {
        // This angle and the one half a turn on are the two extremes along the axis, and each
        // counts only if the arc reaches it. For an arc from 0 to 90 degrees about z, the x axis
        // gives 0, which is on the arc, and pi, which is not. The two ends, added above, cover the
        // rest.
        const double base = std::atan2(y[axis], x[axis]);
        for (const double angle : {base, base + std::numbers::pi})
            if (Normalized(angle - m_startAngle) <= sweep()) extents.addPoint(pointAtAngle(angle));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
    // The circle's part comes first, its kept groups included; the arc's kept groups are held
    // apart in m_arcKept. dwgInFields follows the same order.
    AcDbCircle::dwgOutFields(filer);
    filer->writeDouble(m_startAngle);
    filer->writeDouble(m_endAngle);
    platform::db::WriteKeptGroups(filer, m_arcKept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCircle::dwgInFields(filer);
    filer->readDouble(&m_startAngle);
    filer->readDouble(&m_endAngle);
    platform::db::ReadKeptGroups(filer, m_arcKept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCircle::dxfOutFields(filer);
    return platform::db::WriteSubclasses(
        filer, ArcForm{m_startAngle, m_endAngle, m_startDegrees, m_endDegrees}, kArc, m_arcKept);
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCircle::dxfInFields(filer);
    ArcForm form;
    const Acad::ErrorStatus es = platform::db::ReadSubclasses(filer, form, kArc, m_arcKept);
    // The degrees stay beside the radians so that WriteArcAngle can tell later whether the angle
    // is still the one that was read.
    m_startDegrees = form.startDegrees;
    m_endDegrees = form.endDegrees;
    // This must remain the same calculation as in WriteArcAngle. If the two differed in the last
    // digit, the comparison there would fail and an angle such as 450 degrees would be written as
    // 90.
    m_startAngle = Normalized(platform::db::RadiansOfDxfDegrees(form.startDegrees));
    m_endAngle = Normalized(platform::db::RadiansOfDxfDegrees(form.endDegrees));
    return es;
}
