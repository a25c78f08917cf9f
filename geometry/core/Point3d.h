#pragma once
// 3D point value.

#include <cstdint>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CMatrix3d;
class CPlanarEnt;
class CPlane;

// Its storage is also handed out as a CPoint2d (the x and y) and as a CVector3d, and read
// back through either type; may_alias keeps the optimiser from assuming those accesses
// touch different objects.
class [[gnu::may_alias]] CPoint3d {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static const CPoint3d kOrigin;

    constexpr CPoint3d() = default;
    constexpr CPoint3d(double xValue, double yValue, double zValue)
        : x(xValue), y(yValue), z(zValue) {}
    // From plane coordinates: the origin plus u and v times the unit axes of the plane.
    CPoint3d(const CPlanarEnt& plane, const CPoint2d& uv);

    CPoint3d& set(double xValue, double yValue, double zValue) {
        x = xValue;
        y = yValue;
        z = zValue;
        return *this;
    }
    CPoint3d& set(const CPlanarEnt& plane, const CPoint2d& uv);

    // No range check: 0 is x, 1 is y, anything else z.
    double operator[](std::int64_t i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](std::int64_t i) { return i == 0 ? x : i == 1 ? y : z; }

    // The x and y of this very point, not a copy.
    CPoint2d& convert2dXY() { return reinterpret_cast<CPoint2d&>(*this); }
    const CPoint2d& convert2dXY() const { return reinterpret_cast<const CPoint2d&>(*this); }
    // The same storage seen as a vector.
    CVector3d& asVector() { return reinterpret_cast<CVector3d&>(*this); }
    const CVector3d& asVector() const { return reinterpret_cast<const CVector3d&>(*this); }

    CPoint3d operator+(const CVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    CPoint3d& operator+=(const CVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
    CPoint3d operator-(const CVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    CPoint3d& operator-=(const CVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
    CVector3d operator-(const CPoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    CPoint3d& setToSum(const CPoint3d& p, const CVector3d& v) {
        return set(p.x + v.x, p.y + v.y, p.z + v.z);
    }
    CPoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    CPoint3d& operator*=(double s) { return set(x * s, y * s, z * s); }
    CPoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    CPoint3d& operator/=(double s) { return set(x / s, y / s, z / s); }

    double distanceTo(const CPoint3d& p) const { return (*this - p).length(); }

    // Each coordinate within the equal-point tolerance (not a distance).
    bool isEqualTo(const CPoint3d& p, const CTol& tol = CContext::gTol) const {
        const double e = tol.equalPoint();
        const double dx = x - p.x;
        const double dy = y - p.y;
        const double dz = z - p.z;
        return dx < e && dx > -e && dy < e && dy > -e && dz < e && dz > -e;
    }
    bool operator==(const CPoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const CPoint3d& p) const { return !isEqualTo(p); }
    // Lexicographic; x and y tie within the global equal-point tolerance, z is compared exactly.
    bool operator<(const CPoint3d& p) const;

    // Rows 0 to 2 of the matrix; the last row is ignored.
    CPoint3d& setToProduct(const CMatrix3d& m, const CPoint3d& p);
    CPoint3d& transformBy(const CMatrix3d& m);
    // Anticlockwise about the axis through `centre`.
    CPoint3d& rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre = kOrigin);
    CPoint3d& scaleBy(double factor, const CPoint3d& centre = kOrigin);
    CPoint3d& mirror(const CPlane& plane);

    // The foot of the perpendicular on the plane.
    CPoint3d orthoProject(const CPlane& plane) const;
    // Along `direction` onto the plane; unchanged for a direction parallel to the plane.
    CPoint3d project(const CPlane& plane, const CVector3d& direction) const;
    // The plane coordinates of the point.
    CPoint2d convert2d(const CPlanarEnt& plane) const;
};

inline constexpr CPoint3d CPoint3d::kOrigin{0.0, 0.0, 0.0};

}  // namespace kest::geometry
