#pragma once
// A NURBS curve in world coordinates: its degree, knots, control points and their weights,
// and the fit points and end tangents it was drawn through, as far as the file gives them.

#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/imp/Tabled.h"

namespace platform::db {

struct SplineFields {
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    // 1 closed, 2 periodic, 4 rational, 8 planar, 16 linear.
    Adesk::Int16 flags = 0;
    Adesk::Int16 degree = 3;
    double knotTolerance = 1e-10;
    double controlTolerance = 1e-10;
    double fitTolerance = 1e-10;
    AcGeVector3d startTangent;
    AcGeVector3d endTangent;
    std::vector<double> knots;
    // Empty where every weight is 1.
    std::vector<double> weights;
    std::vector<AcGePoint3d> controlPoints;
    std::vector<AcGePoint3d> fitPoints;
};

}  // namespace platform::db

class AcDbSpline : public platform::db::Tabled<AcDbCurve, platform::db::SplineFields> {
    ACRX_DECLARE_MEMBERS(AcDbSpline);

public:
    AcDbSpline() = default;

    int degree() const { return m_fields.degree; }
    bool isRational() const { return (m_fields.flags & 4) != 0; }
    bool isClosed() const override { return (m_fields.flags & 1) != 0; }
    bool isPeriodic() const override { return (m_fields.flags & 2) != 0; }
    int numControlPoints() const { return static_cast<int>(m_fields.controlPoints.size()); }
    Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
    int numFitPoints() const { return static_cast<int>(m_fields.fitPoints.size()); }
    Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // The control points bound the curve.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    std::span<const platform::db::DxfSubclass<platform::db::SplineFields>> dxfSubclasses()
        const override;
};
