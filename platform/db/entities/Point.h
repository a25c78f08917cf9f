/*
 * Declares a point entity whose state is a position, a thickness, a normal and a rotation, read
 * through plain accessors and changed through setters that return a status.
 */
#pragma once
// A point entity, drawn as the drawing's point style (PDMODE, PDSIZE) shows points.

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/imp/DxfFields.h"

class AcDbPoint : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbPoint);

public:
    AcDbPoint() = default;
    explicit AcDbPoint(const AcGePoint3d& position) : m_position(position) {}

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    double thickness() const { return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double ecsRotation() const { return m_rotation; }
    Acad::ErrorStatus setEcsRotation(double rotation);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_position;
    double m_thickness = 0.0;
    // Setting and transforming keep it at unit length, and the extents rely on that when they
    // multiply it by the thickness.
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_rotation = 0.0;

    // A member function because the table it returns holds pointers to the private fields above.
    static std::span<const platform::db::DxfField<AcDbPoint>> dxfFields();
};
