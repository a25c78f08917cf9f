#pragma once
// The 3D half line from an origin along a direction. Few operations are supported; a caller
// that needs more works on the ray's line (getLine).

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/LinearEnt3d.h"

namespace kest::geometry {

class CImpRay3d;

class CRay3d : public CLinearEnt3d {
public:
    // From the origin along the X axis.
    CRay3d();
    // The direction is kept as passed, not normalised.
    CRay3d(const CPoint3d& origin, const CVector3d& direction);
    CRay3d(const CPoint3d& origin, const CPoint3d& through);
    CRay3d(const CRay3d& other);
    CRay3d& operator=(const CRay3d& other);

    // These normalise the direction.
    CRay3d& set(const CPoint3d& origin, const CVector3d& direction);
    CRay3d& set(const CPoint3d& origin, const CPoint3d& through);

private:
    CImpRay3d& ray();
};

}  // namespace kest::geometry
