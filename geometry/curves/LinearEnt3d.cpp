/*
 * Forwards the questions asked of a straight 3D curve (intersection, overlap, parallelism, carrier
 * line) to its implementation object. The public class adds no data: linear() takes the object
 * held by the curve base, views it as a CImpLinearEnt3d, and each query passes its arguments and
 * tolerance on unchanged. Results come back as return values or through the reference parameters.
 */
#include "geometry/curves/LinearEnt3d.h"

#include "geometry/curves/imp/ImpLinearEnt3d.h"

namespace kest::geometry {

CLinearEnt3d::CLinearEnt3d() = default;

// A derived class must pass a CImpLinearEnt3d or something derived from it, because linear() later
// casts without a check.
CLinearEnt3d::CLinearEnt3d(CEntity3dImpl* imp) : CCurve3d(imp) {}

CLinearEnt3d::CLinearEnt3d(const CLinearEnt3d& other) = default;

CLinearEnt3d::~CLinearEnt3d() = default;

// There are no members to copy at this level, so the curve base alone decides what assignment
// does.
CLinearEnt3d& CLinearEnt3d::operator=(const CLinearEnt3d& other) {
    CCurve3d::operator=(other);
    return *this;
}

// Every straight class installs a CImpLinearEnt3d (or a class derived from it).
const CImpLinearEnt3d& CLinearEnt3d::linear() const {
    // A static_cast costs nothing at run time but cannot detect a wrong type: with an
    // implementation of another kind the behaviour would be undefined.
    return static_cast<const CImpLinearEnt3d&>(imp());
}

bool CLinearEnt3d::intersectWith(const CLinearEnt3d& other, CPoint3d& point,
                                 const CTol& tol) const {
    return linear().intersectWith(other, point, tol);
}

bool CLinearEnt3d::intersectWith(const CPlanarEnt& plane, CPoint3d& point, const CTol& tol) const {
    return linear().intersectWith(plane, point, tol);
}

bool CLinearEnt3d::projIntersectWith(const CLinearEnt3d& other, const CVector3d& direction,
                                     CPoint3d& pointOnThis, CPoint3d& pointOnOther,
                                     const CTol& tol) const {
    return linear().projIntersectWith(other, direction, pointOnThis, pointOnOther, tol);
}

bool CLinearEnt3d::overlap(const CLinearEnt3d& other, CLinearEnt3d*& common,
                           const CTol& tol) const {
    // The pointer is passed by reference so that the implementation can hand the new entity back
    // through it.
    return linear().overlap(other, common, tol);
}

bool CLinearEnt3d::isOn(const CPlane& plane, const CTol& tol) const {
    return linear().isOn(plane, tol);
}

bool CLinearEnt3d::isParallelTo(const CLinearEnt3d& other, const CTol& tol) const {
    return linear().isParallelTo(other, tol);
}

bool CLinearEnt3d::isParallelTo(const CPlanarEnt& plane, const CTol& tol) const {
    return linear().isParallelTo(plane, tol);
}

bool CLinearEnt3d::isPerpendicularTo(const CLinearEnt3d& other, const CTol& tol) const {
    return linear().isPerpendicularTo(other, tol);
}

bool CLinearEnt3d::isPerpendicularTo(const CPlanarEnt& plane, const CTol& tol) const {
    return linear().isPerpendicularTo(plane, tol);
}

bool CLinearEnt3d::isColinearTo(const CLinearEnt3d& other, const CTol& tol) const {
    return linear().isColinearTo(other, tol);
}

void CLinearEnt3d::getPerpPlane(const CPoint3d& point, CPlane& plane) const {
    linear().getPerpPlane(point, plane);
}

CPoint3d CLinearEnt3d::pointOnLine() const { return linear().pointOnLine(); }

CVector3d CLinearEnt3d::direction() const { return linear().direction(); }

void CLinearEnt3d::getLine(CLine3d& line) const { linear().getLine(line); }

}  // namespace kest::geometry
