/*
 * Lays a NURBS curve through fit points, lists its fields for DXF and breaks it into straight
 * pieces for a plan shadow. Both ways of changing the fit points work on a copy of m_fields and
 * replace the original only once interpolation has succeeded, so a refused change leaves the old
 * curve standing. Control points may be absent while fit points are present: the shadow then
 * interpolates a temporary copy, and the extents take in whichever points there are.
 */
#include "platform/db/entities/Spline.h"

#include <cmath>

#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/entities/imp/SplineFit.h"
#include "platform/db/objects/SetField.h"
#include "platform/ge/Finite.h"

ACDB_DEFINE_CLASS(AcDbSpline, AcDbCurve, L"SPLINE")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::SplineFields;

// The counts are functions, not stored members, so they follow the vectors after a refit and can't
// fall out of step with them.
Adesk::Int32 KnotCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.knots.size());
}
Adesk::Int32 ControlPointCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.controlPoints.size());
}
Adesk::Int32 FitPointCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.fitPoints.size());
}

// The values left out here equal the defaults in SplineFields: the Z axis for the normal, zero for
// the tangents. The two must stay alike, or a missing group would stand for another value than the
// one dropped.
constexpr platform::db::DxfField<SplineFields> kFields[] = {
    {AcDb::kDxfNormalX, &SplineFields::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
    {70, &SplineFields::flags},
    {71, &SplineFields::degree},
    {72, &KnotCount},
    {73, &ControlPointCount},
    {74, &FitPointCount},
    {42, &SplineFields::knotTolerance},
    {43, &SplineFields::controlTolerance},
    {44, &SplineFields::fitTolerance},
    {12, &SplineFields::startTangent, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {13, &SplineFields::endTangent, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {40, &SplineFields::knots},
    {41, &SplineFields::weights},
    {10, &SplineFields::controlPoints},
    {11, &SplineFields::fitPoints},
};

constexpr platform::db::DxfSubclass<SplineFields> kSubclasses[] = {{L"AcDbSpline", kFields}};

// Leaves `point` as it was on a bad index. The sign is tested before the cast to size_t, which
// would turn -1 into a huge number.
Acad::ErrorStatus PointAt(const std::vector<AcGePoint3d>& points, int index, AcGePoint3d& point) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return Acad::eInvalidIndex;
    point = points[static_cast<size_t>(index)];
    return Acad::eOk;
}

constexpr int kHighestDegree = 25;
// How far the chords of a plan shadow may stray, as a share of the curve's size.
constexpr double kShadowTolerance = 1e-6;

// The fields laid through their fit points, or eInvalidInput leaving them as they were.
Acad::ErrorStatus Relay(SplineFields& fields, SplineFields laid) {
    if (!platform::db::InterpolateFitPoints(laid)) return Acad::eInvalidInput;
    fields = std::move(laid);
    return Acad::eOk;
}

}  // namespace

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                       const AcGeVector3d& endTangent, int order, double fitTolerance) {
    // Order is degree plus one, so the default order 4 asks for a cubic. The status is dropped
    // here; after a refusal m_fields still has its defaults and numControlPoints() is 0.
    setFitData(fitPoints, order - 1, fitTolerance, startTangent, endTangent);
}

Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int degree,
                                         double fitTolerance, const AcGeVector3d& startTangent,
                                         const AcGeVector3d& endTangent) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // Written as !(x >= 0.0) so that NaN, which fails every such comparison, is refused too;
    // infinity passes that test and is caught by isfinite. The degree is checked as an int, before
    // it is narrowed to 16 bits.
    if (degree < 1 || degree > kHighestDegree || !(fitTolerance >= 0.0) ||
        !std::isfinite(fitTolerance) || !platform::ge::IsFinite(startTangent) ||
        !platform::ge::IsFinite(endTangent)) {
        return Acad::eInvalidInput;
    }
    // Starting from m_fields carries over what the arguments don't give, such as the normal and
    // the knot and control tolerances.
    SplineFields laid = m_fields;
    laid.fitPoints.clear();
    for (const AcGePoint3d& point : fitPoints) {
        if (!platform::ge::IsFinite(point)) return Acad::eInvalidInput;
        laid.fitPoints.push_back(point);
    }
    laid.degree = static_cast<Adesk::Int16>(degree);
    laid.fitTolerance = fitTolerance;
    // Tangents are kept as unit directions: (0, 5, 0) is stored as (0, 1, 0). A zero vector has no
    // direction to normalise and stays zero, which leaves that end to its chord.
    laid.startTangent = startTangent.isZeroLength() ? AcGeVector3d() : startTangent.normal();
    laid.endTangent = endTangent.isZeroLength() ? AcGeVector3d() : endTangent.normal();
    // Closed, periodic and rational described the former curve and are cleared; the other bits
    // stay. Flags 11 (1 + 2 + 8) become 8.
    laid.flags = static_cast<Adesk::Int16>(laid.flags & ~(1 | 2 | 4));
    return Relay(m_fields, std::move(laid));
}

Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // The limit is the number of fit points, so a spline that has control points only refuses
    // every index.
    if (index < 0 || index >= numFitPoints()) return Acad::eInvalidIndex;
    if (!platform::ge::IsFinite(point)) return Acad::eInvalidInput;
    SplineFields laid = m_fields;
    laid.fitPoints[static_cast<size_t>(index)] = point;
    return Relay(m_fields, std::move(laid));
}

Acad::ErrorStatus AcDbSpline::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    // A copy, because interpolation fills in the shape and this method must not change the spline.
    SplineFields shape = m_fields;
    if (shape.controlPoints.empty() && !platform::db::InterpolateFitPoints(shape)) {
        return Acad::eNotImplementedYet;
    }
    AcDbExtents extents;
    for (const AcGePoint3d& point : shape.controlPoints) extents.addPoint(point);
    const double size = extents.maxPoint().distanceTo(extents.minPoint());
    // The tolerance grows with the box of the control points but not below that of size 1: a size
    // of 500 allows 0.0005, a size of 0.01 still allows 0.000001.
    const std::vector<AcGePoint3d> points =
        platform::db::SampleSpline(shape, std::max(size, 1.0) * kShadowTolerance);
    std::vector<platform::db::ShadowPiece> chords;
    for (size_t i = 1; i < points.size(); ++i) {
        const AcGePoint3d& start = points[i - 1];
        const AcGePoint3d& end = points[i];
        // A chord that runs straight up or down is a single point in plan and has no direction
        // there, so it gives no piece.
        if (AcGePoint2d(start.x, start.y) == AcGePoint2d(end.x, end.y)) continue;
        chords.push_back({platform::db::PlanSegment(AcGePoint2d(start.x, start.y),
                                                    AcGePoint2d(end.x, end.y), 0.0),
                          start.z, end.z});
        // Inner chords must not run on past their ends; only the two tangent pieces added below
        // may.
        chords.back().extendsStart = false;
        chords.back().extendsEnd = false;
    }
    // `pieces` is untouched up to here, so a caller gets nothing added on an error. A curve seen
    // as one point in plan ends here.
    if (chords.empty()) return Acad::eDegenerateGeometry;
    // A clamped curve leaves its first control point towards the second and arrives at its
    // last from the one before.
    const std::vector<AcGePoint3d>& control = shape.controlPoints;
    const AcGeVector3d leaving = control[1] - control[0];
    const AcGeVector3d arriving = control[control.size() - 1] - control[control.size() - 2];
    const AcGePoint3d& first = points.front();
    const AcGePoint3d& last = points.back();
    // The piece ends at the curve's first point and stays extendable at its start, away from the
    // curve. With first (0, 0) and leaving (2, 1) it runs from (-2, -1) to (0, 0). It is marked
    // onlyExtended because the curve itself doesn't cover it.
    if (!AcGeVector2d(leaving.x, leaving.y).isZeroLength()) {
        const AcGePoint3d before = first - leaving;
        pieces.push_back({platform::db::PlanSegment(AcGePoint2d(before.x, before.y),
                                                    AcGePoint2d(first.x, first.y), 0.0),
                          before.z, first.z});
        pieces.back().extendsEnd = false;
        pieces.back().onlyExtended = true;
    }
    pieces.insert(pieces.end(), chords.begin(), chords.end());
    // The mirror case at the far end: extendable past its end only. Going last keeps the pieces in
    // order along the curve.
    if (!AcGeVector2d(arriving.x, arriving.y).isZeroLength()) {
        const AcGePoint3d after = last + arriving;
        pieces.push_back({platform::db::PlanSegment(AcGePoint2d(last.x, last.y),
                                                    AcGePoint2d(after.x, after.y), 0.0),
                          last.z, after.z});
        pieces.back().extendsStart = false;
        pieces.back().onlyExtended = true;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
    return PointAt(m_fields.controlPoints, index, point);
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
    return PointAt(m_fields.fitPoints, index, point);
}

// A NURBS curve follows any affine transform of its control points; weights and knots stay.
Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& matrix) {
    AcGeVector3d normal = m_fields.normal;
    normal.transformBy(matrix);
    // A matrix that flattens the normal to zero leaves the former one in place, as a zero vector
    // can't be normalised.
    if (!normal.isZeroLength()) m_fields.normal = normal.normal();
    for (AcGePoint3d& point : m_fields.controlPoints) point.transformBy(matrix);
    for (AcGePoint3d& point : m_fields.fitPoints) point.transformBy(matrix);
    m_fields.startTangent.transformBy(matrix);
    m_fields.endTangent.transformBy(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    for (const AcGePoint3d& point : m_fields.controlPoints) extents.addPoint(point);
    // Fit points are added so that a spline without control points has a box too.
    for (const AcGePoint3d& point : m_fields.fitPoints) extents.addPoint(point);
    return m_fields.controlPoints.empty() && m_fields.fitPoints.empty() ? Acad::eInvalidExtents
                                                                        : Acad::eOk;
}

std::span<const platform::db::DxfSubclass<SplineFields>> AcDbSpline::dxfSubclasses() const {
    return kSubclasses;
}
