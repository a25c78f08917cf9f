#pragma once
// Parallelepiped b + r*d1 + s*d2 + t*d3, r, s and t in [0, 1].

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Entity3d.h"

namespace kest::geometry {

class CImpBoundBox3d;

class CBoundBlock3d : public CEntity3d {
public:
    // The unit cube at the origin.
    CBoundBlock3d();
    CBoundBlock3d(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                  const CVector3d& dir3);
    CBoundBlock3d(const CBoundBlock3d& other);
    CBoundBlock3d& operator=(const CBoundBlock3d& other);

    CBoundBlock3d& set(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                       const CVector3d& dir3);
    // The axis-aligned block from `first` towards `second`.
    CBoundBlock3d& set(const CPoint3d& first, const CPoint3d& second);
    void get(CPoint3d& base, CVector3d& dir1, CVector3d& dir2, CVector3d& dir3) const;
    // Per coordinate the least and greatest over the eight corners.
    void getMinMaxPoints(CPoint3d& minPoint, CPoint3d& maxPoint) const;

    // Not supported: throw std::logic_error.
    CBoundBlock3d& extend(const CPoint3d& point);
    CBoundBlock3d& swell(double distance);

private:
    const CImpBoundBox3d& box() const;
};

}  // namespace kest::geometry
