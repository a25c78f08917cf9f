/*
 * Holds a point of the plane as two coordinates, with inline arithmetic that keeps points and
 * vectors apart: the difference of two points is a vector, and a point moved by a vector is a
 * point. Comparison goes through a tolerance, and the matrix-based operations are only declared
 * here.
 */
#pragma once
// 2D point value.

#include <cstdint>

#include "geometry/core/KeGe.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

class CLine2d;
// A forward declaration is enough for reference parameters. The matrix header includes this one,
// so including it here would make a cycle.
class CMatrix2d;

class CPoint2d {
public:
    double x = 0.0;
    double y = 0.0;

    // Only declared here because the class is still incomplete; the constexpr definition follows
    // the class.
    static const CPoint2d kOrigin;

    constexpr CPoint2d() = default;
    constexpr CPoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    // The values arrive as copies, so the compound operators can pass expressions built from the
    // old x and y.
    CPoint2d& set(double xValue, double yValue) {
        x = xValue;
        y = yValue;
        return *this;
    }

    // No range check: 0 is x, anything else y.
    double operator[](std::int64_t i) const { return i == 0 ? x : y; }
    double& operator[](std::int64_t i) { return i == 0 ? x : y; }

    CPoint2d operator+(const CVector2d& v) const { return {x + v.x, y + v.y}; }
    CPoint2d& operator+=(const CVector2d& v) { return set(x + v.x, y + v.y); }
    CPoint2d operator-(const CVector2d& v) const { return {x - v.x, y - v.y}; }
    CPoint2d& operator-=(const CVector2d& v) { return set(x - v.x, y - v.y); }
    CVector2d operator-(const CPoint2d& p) const { return {x - p.x, y - p.y}; }
    CPoint2d& setToSum(const CPoint2d& p, const CVector2d& v) { return set(p.x + v.x, p.y + v.y); }
    CPoint2d operator*(double s) const { return {x * s, y * s}; }
    CPoint2d& operator*=(double s) { return set(x * s, y * s); }
    CPoint2d operator/(double s) const { return {x / s, y / s}; }
    CPoint2d& operator/=(double s) { return set(x / s, y / s); }

    CVector2d asVector() const { return {x, y}; }
    double distanceTo(const CPoint2d& p) const { return (*this - p).length(); }
    // The squared distance.
    double distanceTo0(const CPoint2d& p) const { return (*this - p).lengthSqrd(); }

    // Each coordinate within the equal-point tolerance (not a distance).
    bool isEqualTo(const CPoint2d& p, const CTol& tol = CContext::gTol) const {
        // The bounds are strict: a difference of exactly the tolerance counts as unequal. Equality
        // does not carry over either: with tolerance 0.1, 0 equals 0.06 and 0.06 equals 0.12, but
        // 0 does not equal 0.12.
        const double e = tol.equalPoint();
        const double dx = x - p.x;
        const double dy = y - p.y;
        return dx < e && dx > -e && dy < e && dy > -e;
    }
    bool operator==(const CPoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const CPoint2d& p) const { return !isEqualTo(p); }

    // Against the directed segment from `start` to `end`. The tolerance is not consulted:
    // the test scales its own with the size of this point's coordinates.
    KeGe::KeGeClassifySide classify(const CPoint2d& start, const CPoint2d& end,
                                    const CTol& tol = CContext::gTol) const;

    CPoint2d& setToProduct(const CMatrix2d& m, const CPoint2d& p);
    CPoint2d& transformBy(const CMatrix2d& m);
    CPoint2d& rotateBy(double angle, const CPoint2d& centre = kOrigin);
    CPoint2d& mirror(const CLine2d& line);
    CPoint2d& scaleBy(double factor, const CPoint2d& centre = kOrigin);
};

inline constexpr CPoint2d CPoint2d::kOrigin{0.0, 0.0};

}  // namespace kest::geometry
