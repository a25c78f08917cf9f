#pragma once
// The 3D segment from a start point (parameter 0) to an end point (parameter 1). Its
// distanceTo of a point is the distance from the start point, and paramOf an unsigned ratio
// of distances: other operations rely on these meanings.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/LinearEnt3d.h"

namespace kest::geometry {

class CImpLineSeg3d;

class CLineSegment3d : public CLinearEnt3d {
public:
    // From (0, 0, 0) to (1, 0, 0).
    CLineSegment3d();
    CLineSegment3d(const CPoint3d& start, const CPoint3d& end);
    // From the point to the point plus the vector.
    CLineSegment3d(const CPoint3d& point, const CVector3d& vector);
    CLineSegment3d(const CLineSegment3d& other);
    CLineSegment3d& operator=(const CLineSegment3d& other);

    CLineSegment3d& set(const CPoint3d& start, const CPoint3d& end);
    CLineSegment3d& set(const CPoint3d& point, const CVector3d& vector);

    CPoint3d startPoint() const;
    CPoint3d endPoint() const;
    // The stored ends, valid as long as the segment lives and is not changed.
    const CPoint3d& startPointRef() const;
    const CPoint3d& endPointRef() const;
    CPoint3d midPoint() const;

    // Not supported: these throw std::logic_error.
    void getBisector(CPlane& plane) const;
    CPoint3d baryComb(double param) const;

private:
    CImpLineSeg3d& segment();
    const CImpLineSeg3d& segment() const;
};

}  // namespace kest::geometry
