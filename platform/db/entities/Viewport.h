#pragma once
// A viewport of a layout: a window on the sheet through which model space is shown.

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/ge/Point2d.h"

class AcDbViewport : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbViewport);

public:
    AcDbViewport() = default;

    // Where the window sits on the sheet and how large it is, in sheet units.
    AcGePoint3d centerPoint() const { return m_center; }
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center);
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);

    // What the window shows: the view centre in display coordinates, the model height
    // that fills the window, the target, the direction towards the viewer and the twist.
    AcGePoint2d viewCenter() const { return m_viewCenter; }
    Acad::ErrorStatus setViewCenter(const AcGePoint2d& center);
    double viewHeight() const { return m_viewHeight; }
    Acad::ErrorStatus setViewHeight(double height);
    AcGePoint3d viewTarget() const { return m_viewTarget; }
    Acad::ErrorStatus setViewTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const { return m_viewDirection; }
    Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
    double twistAngle() const { return m_twist; }
    Acad::ErrorStatus setTwistAngle(double angle);

    bool isOn() const { return m_status != 0; }
    Acad::ErrorStatus setOn();
    Acad::ErrorStatus setOff();
    // 1 is the layout's own sheet view; the windows a user adds count from 2.
    int number() const { return m_number; }
    Acad::ErrorStatus setNumber(int number);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_center;
    double m_width = 1.0;
    double m_height = 1.0;
    AcGePoint2d m_viewCenter;
    double m_viewHeight = 1.0;
    AcGePoint3d m_viewTarget;
    AcGeVector3d m_viewDirection = AcGeVector3d::kZAxis;
    double m_twist = 0.0;
    Adesk::Int16 m_status = 1;
    Adesk::Int16 m_number = 2;

    static std::span<const platform::db::DxfField<AcDbViewport>> dxfFields();
};
