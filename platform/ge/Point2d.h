/*
 * Defines a 2D point as two public coordinates, kept apart from vectors by the types of its
 * operators. Adding a vector moves a point, and subtracting two points yields the vector between
 * them. Named methods and compound operators that change the point return it for chaining, while
 * the binary operators leave their operands alone.
 */
#pragma once
// A location in the plane.

#include "platform/ge/Array.h"
#include "platform/ge/Vector2d.h"

class AcGeMatrix2d;

class AcGePoint2d {
public:
    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    // Also the default centre of rotation and scaling.
    static const AcGePoint2d kOrigin;

    AcGePoint2d& set(double xx, double yy);
    AcGePoint2d& setToProduct(const AcGeMatrix2d& matrix, const AcGePoint2d& point);
    AcGePoint2d& setToSum(const AcGePoint2d& point, const AcGeVector2d& vector);
    AcGePoint2d& transformBy(const AcGeMatrix2d& matrix);
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
    AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin);

    AcGePoint2d operator*(double scale) const { return {x * scale, y * scale}; }
    AcGePoint2d& operator*=(double scale);
    AcGePoint2d operator/(double scale) const { return {x / scale, y / scale}; }
    AcGePoint2d& operator/=(double scale);
    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v);
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGePoint2d& operator-=(const AcGeVector2d& v);
    // The vector runs from `p` to this point.
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGeVector2d asVector() const { return {x, y}; }

    double distanceTo(const AcGePoint2d& p) const;
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // Equality is within the global tolerance and therefore not transitive: a may equal b and b
    // equal c while a differs from c. That makes it unsuitable for ordering or hashing.
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
    // Every index other than 0 reads y; there is no range check.
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }

    double x = 0.0;
    double y = 0.0;
};

// Returns a new point, unlike `transformBy`, which overwrites the one it is called on.
AcGePoint2d operator*(const AcGeMatrix2d& matrix, const AcGePoint2d& point);

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
