#pragma once
// The unbounded construction line and the ray: a base point and a unit direction. The ray
// starts at its base point; the construction line runs both ways. A direction given to
// them is made unit length; a zero direction is refused.

#include "platform/db/entities/Curve.h"

namespace platform::db {

// What both kinds keep and how they file it; `subclass` names the kind in a DXF file.
struct BaseAndDirection {
    AcGePoint3d basePoint;
    AcGeVector3d unitDir = AcGeVector3d::kXAxis;

    Acad::ErrorStatus setUnitDir(AcDbObject& owner, const AcGeVector3d& direction);
    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, const wchar_t* subclass) const;
    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer, const wchar_t* subclass);
    void transformBy(const AcGeMatrix3d& matrix);
    // The shadow from the base point one unit along, running on past its ends as asked.
    Acad::ErrorStatus planShadow(std::vector<ShadowPiece>& pieces, bool beyondStart) const;
};

}  // namespace platform::db

class AcDbXline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbXline);

public:
    AcDbXline() = default;

    AcGePoint3d basePoint() const { return m_line.basePoint; }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d unitDir() const { return m_line.unitDir; }
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // eNotApplicable for a vertical line, whose shadow is a point.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;

private:
    platform::db::BaseAndDirection m_line;
};

class AcDbRay : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbRay);

public:
    AcDbRay() = default;

    AcGePoint3d basePoint() const { return m_line.basePoint; }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d unitDir() const { return m_line.unitDir; }
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // eNotApplicable for a vertical line, whose shadow is a point.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;

private:
    platform::db::BaseAndDirection m_line;
};
