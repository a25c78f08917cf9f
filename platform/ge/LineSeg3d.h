#pragma once
// A bounded 3D segment from a start point to an end point.

#include "platform/ge/Plane.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"
#include "platform/ge/Vector3d.h"

class AcGeLineSeg3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    AcGePoint3d midPoint() const;
    double length() const { return m_start.distanceTo(m_end); }
    // The unit direction from start to end; zero for a segment of no length.
    AcGeVector3d direction() const;

    // The nearest point of the segment, or of its carrier line with `extend`.
    AcGePoint3d closestPointTo(const AcGePoint3d& point, bool extend = false) const;
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // The one point where the segment meets the plane; false for a segment parallel to the
    // plane (lying in it too) or ending short of it.
    bool intersectWith(const AcGePlane& plane, AcGePoint3d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end = AcGePoint3d(1.0, 0.0, 0.0);
};
