#pragma once
// 2D vector value.

#include <cmath>
#include <cstdint>

#include "geometry/core/KeGe.h"
#include "geometry/core/Tol.h"

namespace kest::geometry {

class CMatrix2d;

class CVector2d {
public:
    double x = 0.0;
    double y = 0.0;

    static const CVector2d kXAxis;
    static const CVector2d kYAxis;
    static const CVector2d kIdentity;  // the zero vector: identity of addition

    constexpr CVector2d() = default;
    constexpr CVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    CVector2d& set(double xValue, double yValue) {
        x = xValue;
        y = yValue;
        return *this;
    }

    // No range check: 0 is x, anything else y.
    double operator[](std::int64_t i) const { return i == 0 ? x : y; }
    double& operator[](std::int64_t i) { return i == 0 ? x : y; }

    CVector2d operator+(const CVector2d& v) const { return {x + v.x, y + v.y}; }
    CVector2d& operator+=(const CVector2d& v) { return set(x + v.x, y + v.y); }
    CVector2d operator-(const CVector2d& v) const { return {x - v.x, y - v.y}; }
    CVector2d& operator-=(const CVector2d& v) { return set(x - v.x, y - v.y); }
    CVector2d operator-() const { return {-x, -y}; }
    CVector2d& negate() { return set(-x, -y); }
    CVector2d operator*(double s) const { return {x * s, y * s}; }
    CVector2d& operator*=(double s) { return set(x * s, y * s); }
    CVector2d operator/(double s) const { return {x / s, y / s}; }
    CVector2d& operator/=(double s) { return set(x / s, y / s); }
    CVector2d& setToSum(const CVector2d& a, const CVector2d& b) {
        return set(a.x + b.x, a.y + b.y);
    }
    CVector2d& setToProduct(const CVector2d& v, double s) { return set(v.x * s, v.y * s); }
    // Applies the whole matrix, translation included, as for a point.
    CVector2d& setToProduct(const CMatrix2d& m, const CVector2d& v);

    double dotProduct(const CVector2d& v) const { return x * v.x + y * v.y; }
    double lengthSqrd() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSqrd()); }
    // Turned by +90 degrees, not normalised.
    CVector2d perpVector() const { return {-y, x}; }

    bool isEqualTo(const CVector2d& v, const CTol& tol = CContext::gTol) const;
    bool operator==(const CVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const CVector2d& v) const { return !isEqualTo(v); }

    bool isZeroLength(const CTol& tol = CContext::gTol) const;
    bool isUnitLength(const CTol& tol = CContext::gTol) const;
    CVector2d& normalize(const CTol& tol = CContext::gTol);
    CVector2d& normalize(const CTol& tol, KeGe::ErrorCondition& flag);
    CVector2d normal(const CTol& tol = CContext::gTol) const;

    bool isParallelTo(const CVector2d& v, const CTol& tol = CContext::gTol) const;
    bool isParallelTo(const CVector2d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;
    bool isCodirectionalTo(const CVector2d& v, const CTol& tol = CContext::gTol) const;
    bool isCodirectionalTo(const CVector2d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;
    bool isPerpendicularTo(const CVector2d& v, const CTol& tol = CContext::gTol) const;
    bool isPerpendicularTo(const CVector2d& v, const CTol& tol, KeGe::ErrorCondition& flag) const;

    // Direction angle from the X axis, anticlockwise, in [0, 2pi].
    double angle() const;
    // Unsigned angle between the two, in [0, pi].
    double angleTo(const CVector2d& v) const;

    // Only the 2x2 part: a vector is not translated.
    CVector2d& transformBy(const CMatrix2d& m);
    CVector2d& rotateBy(double angle);
    // Reflection in the line through the origin with the unit direction given.
    CVector2d& mirror(const CVector2d& lineDirection);
    // The translation by this vector.
    explicit operator CMatrix2d() const;
};

inline CVector2d operator*(double s, const CVector2d& v) { return v * s; }

inline constexpr CVector2d CVector2d::kXAxis{1.0, 0.0};
inline constexpr CVector2d CVector2d::kYAxis{0.0, 1.0};
inline constexpr CVector2d CVector2d::kIdentity{0.0, 0.0};

}  // namespace kest::geometry
