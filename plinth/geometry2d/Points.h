#pragma once
// Plain plan and space points that compare within a micrometre, so that they can be kept in
// sorted containers, with conversions to and from the kernel's points.

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace geometry {

struct point2d {
    point2d() = default;
    point2d(const point2d& other) = default;
    point2d(const AcGePoint2d& point) : x(point.x), y(point.y) {}
    point2d& operator=(const point2d& other) = default;

    AcGePoint2d AsGe2d() const { return AcGePoint2d(x, y); }
    AcGePoint3d AsGe3d() const { return AcGePoint3d(x, y, 0.0); }
    // Both coordinates strictly within 1e-6.
    bool operator==(const point2d& other) const;
    // By X, then Y, each floored to the micrometre grid.
    bool operator<(const point2d& other) const;

    double x = 0.0;
    double y = 0.0;
};

struct point3d {
    point3d() = default;
    point3d(const point3d& other) = default;
    point3d(const AcGePoint3d& point) : x(point.x), y(point.y), z(point.z) {}
    point3d(const AcGePoint2d& point) : x(point.x), y(point.y) {}
    point3d& operator=(const point3d& other) = default;
    point3d& operator=(const point2d& other);

    AcGePoint3d AsGe3d() const { return AcGePoint3d(x, y, z); }
    AcGePoint2d AsGe2d() const { return AcGePoint2d(x, y); }
    // All coordinates strictly within 1e-6.
    bool operator==(const point3d& other) const;
    // By X, then Y, then Z, coordinates within 1e-6 counting as equal.
    bool operator<(const point3d& other) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

}  // namespace geometry
