/*
 * Defines a 3D point as three public coordinates, with operators that keep locations and
 * displacements as separate types. Points and planes refer to each other: the plane stores a
 * point, while the point only takes planes by reference. The projection methods return new points,
 * whereas the named transformations change the point and return it.
 */
#pragma once
// A location in space.

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector3d.h"

class AcGeMatrix3d;
// Must remain a forward declaration: Plane.h includes this header because it holds a point by
// value, and including it back would form a cycle.
class AcGePlane;

class AcGePoint3d {
public:
    constexpr AcGePoint3d() = default;
    // Being constexpr lets constants such as `kOrigin` be initialized before any dynamic
    // initialization runs.
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const AcGePoint3d kOrigin;

    AcGePoint3d& set(double xx, double yy, double zz);
    AcGePoint3d& setToProduct(const AcGeMatrix3d& matrix, const AcGePoint3d& point);
    AcGePoint3d& setToSum(const AcGePoint3d& point, const AcGeVector3d& vector);
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);
    // The axis passes through `wrtPoint`, which defaults to the world origin.
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                          const AcGePoint3d& wrtPoint = kOrigin);
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
    AcGePoint3d& mirror(const AcGePlane& plane);

    AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGePoint3d& operator*=(double s);
    AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGePoint3d& operator/=(double s);
    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v);
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGePoint3d& operator-=(const AcGeVector3d& v);
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    // The displacement from the world origin to this point, which lets a location enter dot
    // products.
    AcGeVector3d asVector() const { return {x, y, z}; }

    double distanceTo(const AcGePoint3d& p) const;
    // Moves along the plane's normal, giving the nearest point on the plane.
    AcGePoint3d orthoProject(const AcGePlane& plane) const;
    // Along `direction` onto the plane; the point itself when the direction lies in it.
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& direction) const;
    // The coordinates in the plane's own frame.
    AcGePoint2d convert2d(const AcGePlane& plane) const;

    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // Uses the global tolerance, so points a tiny distance apart compare equal. Where exact bits
    // matter, use `SameBits` instead.
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
    // Indexes 0 and 1 select x and y; every other value selects z, without a range check.
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

AcGePoint3d operator*(const AcGeMatrix3d& matrix, const AcGePoint3d& point);

using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
