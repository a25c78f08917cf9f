#pragma once
// An ellipse or elliptical arc in world coordinates: a centre, the major axis as a vector
// from it, the normal of its plane and the ratio of the minor axis to the major. The
// parameter runs from the major axis towards the minor one.

#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/imp/Tabled.h"

namespace platform::db {

struct EllipseFields {
    AcGePoint3d center;
    AcGeVector3d majorAxis = AcGeVector3d::kXAxis;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double radiusRatio = 1.0;
    double startParam = 0.0;
    double endParam = 6.283185307179586;
};

}  // namespace platform::db

class AcDbEllipse : public platform::db::Tabled<AcDbCurve, platform::db::EllipseFields> {
    ACRX_DECLARE_MEMBERS(AcDbEllipse);

public:
    AcDbEllipse() = default;
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal,
                const AcGeVector3d& majorAxis, double radiusRatio, double startParam = 0.0,
                double endParam = 6.283185307179586);

    AcGePoint3d center() const { return m_fields.center; }
    AcGeVector3d normal() const { return m_fields.normal; }
    AcGeVector3d majorAxis() const { return m_fields.majorAxis; }
    AcGeVector3d minorAxis() const;
    double radiusRatio() const { return m_fields.radiusRatio; }
    // eInvalidInput for a value that is not finite, a zero axis or normal, a normal not at
    // right angles to the major axis or a ratio outside (0, 1]; the ellipse then unchanged.
    Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& normal,
                          const AcGeVector3d& majorAxis, double radiusRatio,
                          double startParam = 0.0, double endParam = 6.283185307179586);

    bool isClosed() const override;
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;

protected:
    std::span<const platform::db::DxfSubclass<platform::db::EllipseFields>> dxfSubclasses()
        const override;
    // Any transform that keeps the axes perpendicular: eCannotScaleNonUniformly otherwise.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // Chords within a millionth of the major radius of the curve, from the start parameter
    // to the end.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;
};
