#include "platform/db/entities/Ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/db/entities/imp/PlanShadow.h"

ACDB_DEFINE_CLASS(AcDbEllipse, AcDbCurve, L"ELLIPSE")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::EllipseFields;

constexpr platform::db::DxfField<EllipseFields> kFields[] = {
    {10, &EllipseFields::center},
    {11, &EllipseFields::majorAxis},
    {AcDb::kDxfNormalX, &EllipseFields::normal, DxfForm::kUnit},
    {40, &EllipseFields::radiusRatio},
    {41, &EllipseFields::startParam},
    {42, &EllipseFields::endParam},
};

constexpr platform::db::DxfSubclass<EllipseFields> kSubclasses[] = {{L"AcDbEllipse", kFields}};

}  // namespace

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal,
                         const AcGeVector3d& majorAxis, double radiusRatio, double startParam,
                         double endParam) {
    m_fields = {center, majorAxis, normal.normal(), radiusRatio, startParam, endParam};
}

AcGeVector3d AcDbEllipse::minorAxis() const {
    return m_fields.normal.crossProduct(m_fields.majorAxis) * m_fields.radiusRatio;
}

bool AcDbEllipse::isClosed() const {
    return std::abs(m_fields.endParam - m_fields.startParam - 2 * std::numbers::pi) < 1e-10;
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const {
    param = m_fields.startParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const {
    param = m_fields.endParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
    point = m_fields.center + m_fields.majorAxis * std::cos(param) + minorAxis() * std::sin(param);
    return Acad::eOk;
}

// The axes go through the transform; the new normal is the one that keeps the parameter
// running from the major axis to the minor. Where the minor axis comes out the longer, the
// two change places and the parameters shift by a quarter turn.
Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& matrix) {
    AcGeVector3d major = m_fields.majorAxis;
    AcGeVector3d minor = minorAxis();
    major.transformBy(matrix);
    minor.transformBy(matrix);
    const double majorLength = major.length();
    const double minorLength = minor.length();
    if (majorLength == 0.0 || minorLength == 0.0 ||
        std::abs(major.dotProduct(minor)) > 1e-9 * majorLength * minorLength)
        return Acad::eCannotScaleNonUniformly;
    m_fields.center.transformBy(matrix);
    m_fields.normal = major.crossProduct(minor).normal();
    if (minorLength <= majorLength) {
        m_fields.majorAxis = major;
        m_fields.radiusRatio = minorLength / majorLength;
    } else {
        m_fields.majorAxis = minor;
        m_fields.radiusRatio = majorLength / minorLength;
        m_fields.startParam -= std::numbers::pi / 2;
        m_fields.endParam -= std::numbers::pi / 2;
        if (m_fields.startParam < 0.0) {
            m_fields.startParam += 2 * std::numbers::pi;
            m_fields.endParam += 2 * std::numbers::pi;
        }
    }
    return Acad::eOk;
}

// The bounds of the whole ellipse: along each world axis it reaches sqrt(a² + b²) of the
// axes' components.
Acad::ErrorStatus AcDbEllipse::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const AcGeVector3d minor = minorAxis();
    AcGeVector3d reach;
    for (unsigned int axis = 0; axis < 3; ++axis)
        reach[axis] = std::hypot(m_fields.majorAxis[axis], minor[axis]);
    extents.addPoint(m_fields.center - reach);
    extents.addPoint(m_fields.center + reach);
    return Acad::eOk;
}

// A chord over a parameter step t lies at most a·(1 − cos(t/2)) off the curve, a the major
// radius.
Acad::ErrorStatus AcDbEllipse::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    constexpr double kSag = 1e-6;
    constexpr double kTurn = 2 * std::numbers::pi;
    const double start = m_fields.startParam;
    double sweep = m_fields.endParam - start;
    if (m_fields.majorAxis.isZeroLength() || !std::isfinite(sweep))
        return Acad::eDegenerateGeometry;
    // The parameters are angles: an arc covers at most one turn, however far apart a drawing
    // writes them.
    if (sweep <= 0 || sweep > kTurn) sweep = std::fmod(sweep, kTurn);
    if (sweep <= 0) sweep += kTurn;
    const double step = 2 * std::acos(1 - kSag);
    const int count = std::max(1, static_cast<int>(std::ceil(sweep / step)));
    AcGePoint3d previous;
    getPointAtParam(start, previous);
    for (int i = 1; i <= count; ++i) {
        AcGePoint3d point;
        getPointAtParam(start + sweep * i / count, point);
        pieces.push_back({platform::db::PlanSegment(AcGePoint2d(previous.x, previous.y),
                                                    AcGePoint2d(point.x, point.y), 0.0),
                          previous.z, point.z});
        pieces.back().extendsStart = false;
        pieces.back().extendsEnd = false;
        previous = point;
    }
    return Acad::eOk;
}

std::span<const platform::db::DxfSubclass<EllipseFields>> AcDbEllipse::dxfSubclasses() const {
    return kSubclasses;
}
