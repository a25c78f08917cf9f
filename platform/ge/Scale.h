/*
 * Holds per-axis scale factors for two and three dimensions as small value types that start out as
 * the identity. Multiplying two scales combines them factor by factor, so the order does not
 * matter, and multiplying by a number scales every factor. Comparisons are tolerant by default.
 */
#pragma once
// Scale factors along the axes.

#include "platform/ge/Tol.h"

class AcGeScale2d {
public:
    AcGeScale2d() = default;
    // Explicit, so that a bare number is not silently taken for a scale, for instance in a
    // comparison.
    explicit AcGeScale2d(double factor) : sx(factor), sy(factor) {}
    AcGeScale2d(double x, double y) : sx(x), sy(y) {}

    static const AcGeScale2d kIdentity;

    AcGeScale2d operator*(const AcGeScale2d& other) const { return {sx * other.sx, sy * other.sy}; }
    AcGeScale2d operator*(double factor) const { return {sx * factor, sy * factor}; }
    AcGeScale2d& set(double x, double y);
    // Multiplying by the result undoes the scale: (2, 4) gives (0.5, 0.25). A zero factor has no
    // finite reciprocal.
    AcGeScale2d inverse() const { return {1.0 / sx, 1.0 / sy}; }
    bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeScale2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeScale2d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeScale2d& other) const { return !isEqualTo(other); }

    // Factors of 1 make a default-constructed scale the identity, which `kIdentity` relies on.
    double sx = 1.0;
    double sy = 1.0;
};

class AcGeScale3d {
public:
    AcGeScale3d() = default;
    explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    static const AcGeScale3d kIdentity;

    AcGeScale3d operator*(const AcGeScale3d& o) const { return {sx * o.sx, sy * o.sy, sz * o.sz}; }
    AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
    AcGeScale3d& set(double x, double y, double z);
    AcGeScale3d inverse() const { return {1.0 / sx, 1.0 / sy, 1.0 / sz}; }
    // True when one factor serves all three axes, within the tolerance.
    bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeScale3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeScale3d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeScale3d& other) const { return !isEqualTo(other); }
    // Indexes beyond 1 all select sz.
    double operator[](unsigned int i) const { return i == 0 ? sx : i == 1 ? sy : sz; }
    double& operator[](unsigned int i) { return i == 0 ? sx : i == 1 ? sy : sz; }

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
