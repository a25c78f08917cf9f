#pragma once
// Axis-aligned 3D box grown point by point.

#include "geometry/core/ErrorStatus.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CExtents {
public:
    // The corners of the empty state, which is not valid.
    static const CPoint3d minPointValue;
    static const CPoint3d maxPointValue;

    CExtents() = default;
    // An invalid pair leaves the extents empty.
    CExtents(const CPoint3d& minPoint, const CPoint3d& maxPoint);

    bool operator==(const CExtents& other) const;

    const CPoint3d& minPoint() const { return m_min; }
    const CPoint3d& maxPoint() const { return m_max; }

    // Refuses, changing nothing, a maximum below the minimum in any coordinate.
    ErrorStatus::Error set(const CPoint3d& minPoint, const CPoint3d& maxPoint);
    bool isValidExtents() const;
    // Inclusive and exact.
    bool contains(const CPoint3d& point) const;
    bool contains(const CPoint2d& point) const;

    void reset();
    void addPoint(const CPoint3d& point);
    // Grows towards `v` only; empty extents stay empty.
    void expandBy(const CVector3d& v);
    // Invalid extents are ignored.
    void addExt(const CExtents& other);
    // Becomes the box of the transformed corners.
    void transformBy(const CMatrix3d& m);

private:
    CPoint3d m_min = minPointValue;
    CPoint3d m_max = maxPointValue;
};

inline constexpr CPoint3d CExtents::minPointValue{1e20, 1e20, 1e20};
inline constexpr CPoint3d CExtents::maxPointValue{-1e20, -1e20, -1e20};

}  // namespace kest::geometry
