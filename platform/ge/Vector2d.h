/*
 * Plane vector arithmetic on two doubles, with comparisons that take a tolerance instead of
 * testing for exact equality. The plain operators and the const queries return new values and
 * leave their operands alone, while the set, compound and transform methods change the vector they
 * are called on and are declared to return a reference, so calls can be chained. A tolerance that
 * is not passed comes from AcGeContext::gTol, read at the moment of the call.
 */
#pragma once
// A direction and length in the plane.

#include "platform/ge/Tol.h"

// The matrix is only taken by reference here, so the name is enough; code that builds one needs
// its full definition.
class AcGeMatrix2d;

class AcGeVector2d {
public:
    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    // The constants can only be declared inside the class, whose type is still incomplete here;
    // each needs one definition in a source file.
    static const AcGeVector2d kIdentity;
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    AcGeVector2d& set(double xx, double yy);
    AcGeVector2d& setToProduct(const AcGeMatrix2d& matrix, const AcGeVector2d& vector);
    AcGeVector2d& setToProduct(const AcGeVector2d& vector, double scale);
    AcGeVector2d& setToSum(const AcGeVector2d& a, const AcGeVector2d& b);
    AcGeVector2d& transformBy(const AcGeMatrix2d& matrix);
    // Counter-clockwise by `angle` radians.
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate();

    AcGeVector2d operator*(double scale) const { return {x * scale, y * scale}; }
    AcGeVector2d& operator*=(double scale);
    // Divides as is, so the caller must rule out a zero scale.
    AcGeVector2d operator/(double scale) const { return {x / scale, y / scale}; }
    AcGeVector2d& operator/=(double scale);
    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v);
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d& operator-=(const AcGeVector2d& v);
    AcGeVector2d operator-() const { return {-x, -y}; }

    // The angle from the X axis, 0 to 2 pi.
    double angle() const;
    // The angle between the two, 0 to pi.
    double angleTo(const AcGeVector2d& other) const;
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // The vector turned a quarter counter-clockwise.
    AcGeVector2d perpVector() const { return {-y, x}; }

    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    // Uses the default tolerance; call isEqualTo directly to pass another.
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }
    // There is no range check: 0 reads x and every other index reads y.
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }

    // A default-constructed vector is the zero vector, not an undefined one.
    double x = 0.0;
    double y = 0.0;
};

// Lets the scale stand on the left, with the same result as the member operator.
inline AcGeVector2d operator*(double scale, const AcGeVector2d& v) { return v * scale; }
AcGeVector2d operator*(const AcGeMatrix2d& matrix, const AcGeVector2d& vector);
