#include "platform/db/entities/Spline.h"

ACDB_DEFINE_CLASS(AcDbSpline, AcDbCurve, L"SPLINE")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::SplineFields;

Adesk::Int32 KnotCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.knots.size());
}
Adesk::Int32 ControlPointCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.controlPoints.size());
}
Adesk::Int32 FitPointCount(const SplineFields& fields) {
    return static_cast<Adesk::Int32>(fields.fitPoints.size());
}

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

Acad::ErrorStatus PointAt(const std::vector<AcGePoint3d>& points, int index, AcGePoint3d& point) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return Acad::eInvalidIndex;
    point = points[static_cast<size_t>(index)];
    return Acad::eOk;
}

}  // namespace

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
    for (const AcGePoint3d& point : m_fields.fitPoints) extents.addPoint(point);
    return m_fields.controlPoints.empty() && m_fields.fitPoints.empty() ? Acad::eInvalidExtents
                                                                        : Acad::eOk;
}

std::span<const platform::db::DxfSubclass<SplineFields>> AcDbSpline::dxfSubclasses() const {
    return kSubclasses;
}
