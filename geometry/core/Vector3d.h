#pragma once
// 3D vector value.

#include <cmath>
#include <cstdint>

#include "geometry/core/KeGe.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

class CMatrix3d;
class CPlanarEnt;
class CPoint3d;

class CVector3d {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static const CVector3d kXAxis;
    static const CVector3d kYAxis;
    static const CVector3d kZAxis;
    static const CVector3d kIdentity;  // the zero vector: identity of addition

    constexpr CVector3d() = default;
    constexpr CVector3d(double xValue, double yValue, double zValue)
        : x(xValue), y(yValue), z(zValue) {}
    // From plane coordinates: u and v times the unit axes of the plane.
    CVector3d(const CPlanarEnt& plane, const CVector2d& uv);

    CVector3d& set(double xValue, double yValue, double zValue) {
        x = xValue;
        y = yValue;
        z = zValue;
        return *this;
    }

    // No range check: 0 is x, 1 is y, anything else z.
    double operator[](std::int64_t i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](std::int64_t i) { return i == 0 ? x : i == 1 ? y : z; }

    // The same storage seen as a point.
    CPoint3d& asPoint() { return reinterpret_cast<CPoint3d&>(*this); }
    const CPoint3d& asPoint() const { return reinterpret_cast<const CPoint3d&>(*this); }

    CVector3d operator+(const CVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    CVector3d& operator+=(const CVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
    CVector3d operator-(const CVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    CVector3d& operator-=(const CVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
    CVector3d operator-() const { return {-x, -y, -z}; }
    CVector3d& negate() { return set(-x, -y, -z); }
    CVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    CVector3d& operator*=(double s) { return set(x * s, y * s, z * s); }
    CVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    CVector3d& operator/=(double s) { return set(x / s, y / s, z / s); }
    CVector3d& setToSum(const CVector3d& a, const CVector3d& b) {
        return set(a.x + b.x, a.y + b.y, a.z + b.z);
    }
    CVector3d& setToProduct(const CVector3d& v, double s) { return set(v.x * s, v.y * s, v.z * s); }
    // Only the upper-left 3x3 part: a vector is not translated.
    CVector3d& setToProduct(const CMatrix3d& m, const CVector3d& v);

    double dotProduct(const CVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    CVector3d crossProduct(const CVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSqrd()); }
    // A unit vector perpendicular to this one.
    CVector3d perpVector() const;
    // Index of the component of largest magnitude; the lower index wins ties.
    int largestElement() const;

    bool isEqualTo(const CVector3d& v, const CTol& tol = CContext::gTol) const;
    bool operator==(const CVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const CVector3d& v) const { return !isEqualTo(v); }

    bool isZeroLength(const CTol& tol = CContext::gTol) const;
    // Every component inside the equal-vector tolerance.
    bool isZeroVec(const CTol& tol = CContext::gTol) const;
    bool isUnitLength(const CTol& tol = CContext::gTol) const;
    // Scales every vector longer than the reciprocal of the largest double, however short
    // against the tolerance; only the zero vector (in practice) stays as it is.
    CVector3d& normalize(const CTol& tol = CContext::gTol);
    CVector3d& normalize(const CTol& tol, KeGe::ErrorCondition& flag);
    // A unit copy when longer than the tolerance, else an unchanged copy.
    CVector3d normal(const CTol& tol = CContext::gTol) const;

    bool isParallelTo(const CVector3d& v, const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CVector3d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;
    bool isCodirectionalTo(const CVector3d& v, const CTol& tol = CContext::gTol) const;
    bool isCodirectionalTo(const CVector3d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;
    bool isPerpendicularTo(const CVector3d& v, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CVector3d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;

    // The part of this vector perpendicular to `v`; `v` must not be zero.
    CVector3d orthoProject(const CVector3d& v) const;
    CVector3d orthoProject(const CVector3d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;
    // Projected along `direction` onto the plane through the origin with normal `planeNormal`.
    CVector3d project(const CVector3d& planeNormal, const CVector3d& direction, const CTol& tol,
                      KeGe::ErrorCondition& flag) const;
    // The same with the default tolerance and no report.
    CVector3d project(const CVector3d& planeNormal, const CVector3d& direction) const;
    // The components along the unit axes of the plane.
    CVector2d convert2d(const CPlanarEnt& plane) const;
    // Anticlockwise about the plane's normal, from its first axis to the vector's projection
    // on the plane, in [0, 2pi]; 3pi/2 when the projection has no length.
    double angleOnPlane(const CPlanarEnt& plane) const;

    // Unsigned angle, in [0, pi].
    double angleTo(const CVector3d& v) const;
    // Angle in [0, 2pi), anticlockwise seen from the tip of `reference`.
    double angleTo(const CVector3d& v, const CVector3d& reference) const;

    CVector3d& transformBy(const CMatrix3d& m);
    // Anticlockwise about `axis`, which need not be of unit length.
    CVector3d& rotateBy(double angle, const CVector3d& axis);
    // Reflection in the plane through the origin with the unit normal given.
    CVector3d& mirror(const CVector3d& planeNormal);
    // The rotation that turns this direction onto `target`; the identity for vectors that are
    // already (anti)parallel. `secondVector` is not consulted.
    CMatrix3d rotateTo(const CVector3d& target,
                       const CVector3d& secondVector = CVector3d::kIdentity) const;
    // The translation by this vector.
    explicit operator CMatrix3d() const;
};

inline CVector3d operator*(double s, const CVector3d& v) { return v * s; }

inline constexpr CVector3d CVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr CVector3d CVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr CVector3d CVector3d::kZAxis{0.0, 0.0, 1.0};
inline constexpr CVector3d CVector3d::kIdentity{0.0, 0.0, 0.0};

}  // namespace kest::geometry
