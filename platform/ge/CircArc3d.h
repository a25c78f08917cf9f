#pragma once
// A circular arc in space: centre, unit normal, a unit reference vector in its plane,
// radius, and start and end angles measured from the reference vector anticlockwise about
// the normal (0 <= start < end <= start + 2 pi). The intersections consider the arc itself,
// not its full circle; a full circle is the arc from 0 to 2 pi.

#include "platform/ge/GeError.h"
#include "platform/ge/Line3d.h"
#include "platform/ge/LineSeg3d.h"
#include "platform/ge/Plane.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"
#include "platform/ge/Vector3d.h"

class AcGeMatrix3d;

class AcGeCircArc3d {
public:
    // The unit circle about the origin in the XY plane.
    AcGeCircArc3d();
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAngle, double endAngle);

    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal,
                       const AcGeVector3d& refVec, double radius, double startAngle,
                       double endAngle);
    // The arc from `start` through `onArc` to `end`. Collinear or coincident points span no
    // circle: the error is kDegenerateGeometry and the arc stays as it was.
    AcGeCircArc3d& set(const AcGePoint3d& start, const AcGePoint3d& onArc, const AcGePoint3d& end,
                       AcGe::ErrorCondition& error);

    AcGePoint3d center() const { return m_center; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    AcGePoint3d startPoint() const { return evalPoint(m_startAngle); }
    AcGePoint3d endPoint() const { return evalPoint(m_endAngle); }
    AcGePlane plane() const { return AcGePlane(m_center, m_normal); }

    // The point of the circle at the angle.
    AcGePoint3d evalPoint(double angle) const;
    // The angle of the point's projection on the arc's plane, in [0, 2 pi).
    double angleOf(const AcGePoint3d& point) const;

    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

    // True when there is at least one point; `count` is 0, 1 or 2. A tangent gives one
    // point; overlapping geometry (a line in the circle's plane is fine, a coincident circle
    // is not) counts as no point.
    bool intersectWith(const AcGeLine3d& line, int& count, AcGePoint3d& first, AcGePoint3d& second,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeLineSeg3d& segment, int& count, AcGePoint3d& first,
                       AcGePoint3d& second, const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc3d& other, int& count, AcGePoint3d& first,
                       AcGePoint3d& second, const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGePlane& plane, int& count, AcGePoint3d& first, AcGePoint3d& second,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    // Rigid motions and uniform scalings keep a circle a circle; the angles stay.
    AcGeCircArc3d& transformBy(const AcGeMatrix3d& matrix);

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_refVec = AcGeVector3d::kXAxis;
    double m_radius = 1.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
