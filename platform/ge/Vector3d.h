/*
 * Space vector arithmetic on three doubles, the counterpart of the plane vector, to which
 * convert2d leads. Short operators and products are defined inline and return new values; the
 * methods that return a reference modify the vector in place. Comparisons and normalization take a
 * tolerance that defaults to AcGeContext::gTol, and the equality operators use that default too.
 */
#pragma once
// A direction and length in space.

#include "platform/ge/Tol.h"
#include "platform/ge/Vector2d.h"

// Both types appear only in reference parameters here, so this header does not pull in their
// definitions.
class AcGeMatrix3d;
class AcGePlane;

class AcGeVector3d {
public:
    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    // One definition of each constant stands in the source file, since the type is incomplete
    // until the class ends.
    static const AcGeVector3d kIdentity;
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    AcGeVector3d& set(double xx, double yy, double zz);
    AcGeVector3d& setToProduct(const AcGeMatrix3d& matrix, const AcGeVector3d& vector);
    AcGeVector3d& setToProduct(const AcGeVector3d& vector, double scale);
    AcGeVector3d& setToSum(const AcGeVector3d& a, const AcGeVector3d& b);
    // As a vector: the matrix's translation does not enter.
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);
    // Right-handed about `axis`.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
    AcGeVector3d& negate();

    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d& operator*=(double s);
    // There is no test for a zero divisor; normalize checks the length before it divides.
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator/=(double s);
    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v);
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d& operator-=(const AcGeVector3d& v);
    AcGeVector3d operator-() const { return {-x, -y, -z}; }

    // 0 to pi.
    double angleTo(const AcGeVector3d& other) const;
    // 0 to 2 pi, counter-clockwise when seen from the tip of `reference`.
    double angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const;
    // Gives the unit vector as a copy, while normalize alters this vector. Both return a vector
    // within the tolerance of zero length unscaled.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    double length() const;
    // Avoids the square root; compare it with the square of a limit, not with the limit itself.
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const;
    // Some unit vector at right angles to this one.
    AcGeVector3d perpVector() const;
    // The normal need not be of unit length, as it is normalized first.
    AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
    // The coordinates in the plane's own axes.
    AcGeVector2d convert2d(const AcGePlane& plane) const;
    // The index of the coordinate with the largest absolute value, 0 to 2, which fits operator[].
    unsigned int largestElement() const;

    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    // Equality within a tolerance is not transitive: in steps of 0.8 of the tolerance, a equals b
    // and b equals c, but a and c are 1.6 apart and differ. Do not use it for hashing or for
    // sorting into groups.
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }
    // Not range-checked: 0 is x, 1 is y, and any other index is z.
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    // The initializers make a default-constructed vector equal to kIdentity, the zero vector.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
AcGeVector3d operator*(const AcGeMatrix3d& matrix, const AcGeVector3d& vector);
