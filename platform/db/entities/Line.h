/*
 * Declares a line entity that keeps its geometry as two points and derives length, midpoint and
 * parameters on demand. Setters return a status and can refuse a value, while getters return
 * copies. The curve queries, filing methods and protected sub-methods override those of the base
 * classes, so callers can work with a line through AcDbCurve.
 */
#pragma once
// A straight segment between two points. Its parameter is the distance from the start.

#include "platform/db/entities/Curve.h"
#include "platform/db/filing/imp/DxfFields.h"

class AcDbLine : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbLine);

public:
    // Gives a line of zero length until the endpoints are set; the curve queries handle that case.
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d startPoint() const { return m_start; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const { return m_end; }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
    double thickness() const { return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    // With extend false the result stays on the segment; with true it may lie anywhere on the
    // infinite line.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        bool extend = false) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The start, the middle and the end.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    // Distance along m_normal, which may be negative; 0 means a plain segment.
    double m_thickness = 0.0;
    // Kept at unit length by setNormal and by transforms, since the extents multiply it by the
    // thickness.
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;

    // Static because the table holds pointers to members and depends on no single line.
    static std::span<const platform::db::DxfField<AcDbLine>> dxfFields();
};
