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
    // Through the fit points with the end tangents; a spline without shape when
    // `setFitData` refuses them.
    AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
               const AcGeVector3d& endTangent, int order = 4, double fitTolerance = 0.0);

    // The curve through the points, leaving them along the tangents (a zero one follows the
    // end chord). eInvalidInput for fewer than two distinct points, a degree outside 1 to
    // 25, a negative tolerance or a value that is not finite. The fit tolerance is kept;
    // the curve passes through the points.
    Acad::ErrorStatus setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                 const AcGeVector3d& startTangent, const AcGeVector3d& endTangent);
    // Moves one fit point and lays the curve through the points again; eInvalidIndex for
    // no such point, eInvalidInput for a point that is not finite or one that leaves the
    // points too few distinct ones.
    Acad::ErrorStatus setFitPointAt(int index, const AcGePoint3d& point);
    double fitTolerance() const { return m_fields.fitTolerance; }
    AcGeVector3d startFitTangent() const { return m_fields.startTangent; }
    AcGeVector3d endFitTangent() const { return m_fields.endTangent; }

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
    // Chords close to the curve; an extended spline runs on past its ends along its end
    // tangents.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;
    // The control points bound the curve.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    std::span<const platform::db::DxfSubclass<platform::db::SplineFields>> dxfSubclasses()
        const override;
};
