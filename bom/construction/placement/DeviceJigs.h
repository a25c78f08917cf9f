#pragma once
// The jigs that let the user place a device: its insertion point and turn in the current
// coordinate system, or its turn about the axis of the device it joins.

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Scale.h"
#include "plinth/jigs/BlockRefJig.h"

class CDeviceJig : public CBlockRefJig {
public:
    // A point is asked first, then the turn.
    explicit CDeviceJig(AcDbBlockReference* reference);
    // Only the turn about the point.
    CDeviceJig(AcDbBlockReference* reference, const AcGePoint3d& point);

    // The reference placed in world coordinates; null when a prompt ended otherwise.
    AcDbBlockReference* Drag(AcGePoint3d& point);

protected:
    DragStatus sampler() override;
    Adesk::Boolean update() override;

private:
    double m_angle = 0.0;
    bool m_rotationOnly;
};

class CDeviceJig3D : public CBlockRefJig {
public:
    // The coordinate system has its origin at the connection point and its Z axis along the
    // connection; the scale is the same on all three axes.
    CDeviceJig3D(AcDbBlockReference* reference, const AcGePoint3d& point,
                 const AcGeMatrix3d& coordinateSystem, double scale);

    // Asks the turn with the connection axis as the current Z axis, which is given back
    // afterwards; null when the prompt ended otherwise.
    AcDbBlockReference* Drag(AcGePoint3d& point);

protected:
    DragStatus sampler() override;
    Adesk::Boolean update() override;

private:
    double m_angle = 0.0;
    AcGeMatrix3d m_coordinateSystem;
    AcGeScale3d m_scale;
};
