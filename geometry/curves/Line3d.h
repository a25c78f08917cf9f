#pragma once
// The infinite 3D line through a point along a vector; the vector also sets the parameter
// scale (the point of parameter t is point + t*vector).

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/LinearEnt3d.h"

namespace kest::geometry {

class CImpLine3d;

class CLine3d : public CLinearEnt3d {
public:
    static const CLine3d kXAxis;
    static const CLine3d kYAxis;
    static const CLine3d kZAxis;

    // Through the origin along the X axis.
    CLine3d();
    // The vector is kept as passed, not normalised.
    CLine3d(const CPoint3d& point, const CVector3d& vector);
    CLine3d(const CPoint3d& first, const CPoint3d& second);
    CLine3d(const CLine3d& other);
    CLine3d& operator=(const CLine3d& other);

    CLine3d& set(const CPoint3d& point, const CVector3d& vector);
    CLine3d& set(const CPoint3d& first, const CPoint3d& second);

private:
    CImpLine3d& line();
};

}  // namespace kest::geometry
