#pragma once
// An unbounded 3D line: a point on it and its direction.

#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

class AcGeLine3d {
public:
    AcGeLine3d() = default;
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction)
        : m_point(point), m_direction(direction) {}

    AcGePoint3d pointOnLine() const { return m_point; }
    AcGeVector3d direction() const { return m_direction; }

private:
    AcGePoint3d m_point;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
};
