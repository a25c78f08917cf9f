#pragma once
// The circular arc in space: a centre, a radius, a normal about which angles turn, a
// reference vector for angle 0, and start and end angles. The point at angle a is
// centre + radius * (refVec turned by a about the normal); parameters run from the start.

#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Curve3d.h"

namespace kest::geometry {

class CImpCircArc3d;
class CLine3d;
class CLinearEnt3d;
class CPlane;

class CCircArc3d : public CCurve3d {
public:
    // The full unit circle about the origin in the XY plane.
    CCircArc3d();
    // The normal and the reference vector are normalised.
    CCircArc3d(const CPoint3d& centre, const CVector3d& normal, const CVector3d& refVec,
               double radius, double startAngle, double endAngle);
    // Computed by the CAD hook; without one every field stays 0.
    CCircArc3d(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end);
    CCircArc3d(const CCircArc3d& other);
    // Copies every field of the arc.
    CCircArc3d& operator=(const CCircArc3d& other);

    CCircArc3d& set(const CPoint3d& centre, const CVector3d& normal, const CVector3d& refVec,
                    double radius, double startAngle, double endAngle);
    // Computed by the CAD hook; without one nothing changes.
    CCircArc3d& set(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end);
    CCircArc3d& setCenter(const CPoint3d& centre);
    // Both normalised.
    CCircArc3d& setAxes(const CVector3d& normal, const CVector3d& refVec);
    CCircArc3d& setRadius(double radius);
    CCircArc3d& setAngles(double startAngle, double endAngle);

    CPoint3d center() const;
    CVector3d normal() const;
    CVector3d refVec() const;
    double radius() const;
    double startAngle() const;
    double endAngle() const;
    double totalAngle() const;
    CPoint3d start() const;
    CPoint3d middle() const;
    CPoint3d finish() const;
    void getPlane(CPlane& plane) const;

    // Within the sphere of the arc, its surface included.
    bool isInside(const CPoint3d& point, const CTol& tol = CContext::gTol) const;
    // Computed by the CAD hook on the segment from the entity's point along its direction
    // vector: the first point found in `first`, the next in `second`. False without a hook.
    bool intersectWith(const CLinearEnt3d& line, int& count, CPoint3d& first, CPoint3d& second,
                       const CTol& tol = CContext::gTol) const;
    // Not supported: these throw std::logic_error.
    bool intersectWith(const CCircArc3d& other, int& count, CPoint3d& first, CPoint3d& second,
                       const CTol& tol = CContext::gTol) const;
    bool tangent(const CPoint3d& point, CLine3d& line, const CTol& tol = CContext::gTol) const;

private:
    CImpCircArc3d& arc();
    const CImpCircArc3d& arc() const;
};

}  // namespace kest::geometry
