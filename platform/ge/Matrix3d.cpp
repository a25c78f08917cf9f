/*
 * Builds and combines space transformations in a 4 x 4 array, with the general arithmetic left to
 * the SquareMatrix templates. Rotation, scaling, mirroring and projection share one path: reset to
 * identity, write the 3 x 3 linear block, then derive the translation that holds a chosen point
 * still. Plane frames get their x axis from AcGeArbitraryXAxis, and the world-to-plane matrices
 * are the inverses of those frames. The static makers at the end run the matching setTo function
 * on a local matrix and return it by value.
 */
#include "platform/ge/Matrix3d.h"

#include <cmath>
#include <cstring>

#include "platform/ge/Plane.h"
#include "platform/ge/Scale.h"
#include "platform/ge/SquareMatrix.h"

using namespace platform::ge;

namespace {

// Compared with the x and y components of the unit normal separately, so components of 0.015 each
// still count as near Z (the limit is 0.015625).
constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

// Sets the linear 3 x 3 block from a row-major array; the translation stays.
void SetLinear(AcGeMatrix3d& m, const double (&linear)[3][3]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.entry[r][c] = linear[r][c];
}

// The translation that keeps `fixed` in place under the linear block.
void KeepFixed(AcGeMatrix3d& m, const AcGePoint3d& fixed) {
    // Solves fixed = linear * fixed + translation, so the linear block must already be in place.
    // Doubling about (1, 0, 0) gives an x translation of 1 - 2 = -1.
    for (int r = 0; r < 3; ++r)
        m.entry[r][3] = fixed[r] - (m.entry[r][0] * fixed.x + m.entry[r][1] * fixed.y +
                                    m.entry[r][2] * fixed.z);
}

}  // namespace

// The normal is brought to unit length first, so its length does not sway the choice of axis. The
// normal (0, 0, 1) gives (1, 0, 0), and (1, 0, 0) gives (0, 1, 0).
AcGeVector3d AcGeArbitraryXAxis(const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    // Near the Z axis Z x N would shrink towards zero and lose its direction, so Y takes its place
    // there.
    const AcGeVector3d ax =
        std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit
            ? AcGeVector3d::kYAxis.crossProduct(n)
            : AcGeVector3d::kZAxis.crossProduct(n);
    // The cross product of unit vectors is as long as the sine of their angle, hence the second
    // normalization.
    return ax.normal();
}

// This constructor call copies from the table defined below it; that works because the table is a
// constexpr and filled before any dynamic initialization.
const AcGeMatrix3d AcGeMatrix3d::kIdentity;

// Copied rather than set entry by entry: a drawing's open makes matrices by the thousand.
constexpr double kIdentityEntries[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// The size is that of the whole member array, so the table must keep the same element type and
// dimensions.
AcGeMatrix3d::AcGeMatrix3d() { std::memcpy(entry, kIdentityEntries, sizeof entry); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    std::memcpy(entry, kIdentityEntries, sizeof entry);
    return *this;
}

// Gives left * this: the transformation held so far acts first, then left.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
    Multiply<4>(left.entry, entry, entry);
    return *this;
}

// Gives this * right: right acts first, then the transformation held so far. As in preMultBy,
// Multiply reads and writes the same array.
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
    Multiply<4>(entry, right.entry, entry);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
    Multiply<4>(a.entry, b.entry, entry);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& right) const {
    AcGeMatrix3d result;
    return result.setToProduct(*this, right);
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& right) { return postMultBy(right); }

AcGeMatrix3d& AcGeMatrix3d::invert() {
    Invert<4>(entry, entry, 0.0);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    AcGeMatrix3d result = *this;
    return result.invert();
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
    // The determinant is a volume factor, so a uniform scaling by 0.01 is tested as 0.000001.
    return std::fabs(det()) <= tol.equalPoint();
}

double AcGeMatrix3d::det() const { return Determinant<4>(entry); }

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
    Transpose<4>(entry);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
    AcGeMatrix3d result = *this;
    return result.transposeIt();
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol) const {
    return AllClose<4>(entry, other.entry, tol.equalVector());
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    // Both conditions are needed: factors 2, 2, 2 satisfy them, while 1, 2, 1 leave the columns
    // perpendicular but of unequal length.
    return isScaledOrtho(tol) && ColumnsEqualLength<4>(entry, tol.equalVector());
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
    return ColumnsOrthogonal<4>(entry, tol.equalVector());
}

double AcGeMatrix3d::scale() const { return LargestColumnLength<4>(entry); }

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    // Sets the bottom row, which the loop leaves alone. The axes are taken as given, so their
    // lengths become scale factors and a left-handed set gives a mirroring matrix.
    setToIdentity();
    for (unsigned int r = 0; r < 3; ++r) {
        entry[r][0] = xAxis[r];
        entry[r][1] = yAxis[r];
        entry[r][2] = zAxis[r];
        entry[r][3] = origin[r];
    }
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    for (unsigned int r = 0; r < 3; ++r) {
        xAxis[r] = entry[r][0];
        yAxis[r] = entry[r][1];
        zAxis[r] = entry[r][2];
        origin[r] = entry[r][3];
    }
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin,
                                               const AcGeVector3d& fromX, const AcGeVector3d& fromY,
                                               const AcGeVector3d& fromZ,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                               const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    AcGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromX, fromY, fromZ);
    AcGeMatrix3d to;
    to.setCoordSystem(toOrigin, toX, toY, toZ);
    // World to first frame, then second frame to world. With equal axes and origins (1, 0, 0) and
    // (0, 5, 0), the point (1, 0, 0) becomes local (0, 0, 0) and ends at (0, 5, 0).
    return setToProduct(to, from.inverse());
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& vector) {
    setToIdentity();
    return setTranslation(vector);
}

// Overwrites the last column and keeps the linear block, which setToPlaneToWorld relies on.
AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& vector) {
    for (unsigned int r = 0; r < 3; ++r) entry[r][3] = vector[r];
    return *this;
}

AcGeVector3d AcGeMatrix3d::translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis,
                                          const AcGePoint3d& center) {
    const AcGeVector3d u = axis.normal();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // The axis-angle rotation formula, valid for a unit axis. A quarter turn about Z has c = 0, s
    // = 1 and t = 1, giving rows (0, -1, 0), (1, 0, 0), (0, 0, 1), so X goes to Y.
    const double linear[3][3] = {
        {t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
        {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
        {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}};
    // The order matters: the reset clears the old translation and bottom row, SetLinear fills the
    // block, and KeepFixed reads it.
    setToIdentity();
    SetLinear(*this, linear);
    KeepFixed(*this, center);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
    return setToScaling(AcGeScale3d(factor), center);
}

// Each factor acts along a world axis; a factor of zero flattens that axis and makes the matrix
// singular.
AcGeMatrix3d& AcGeMatrix3d::setToScaling(const AcGeScale3d& factors, const AcGePoint3d& center) {
    const double linear[3][3] = {{factors.sx, 0, 0}, {0, factors.sy, 0}, {0, 0, factors.sz}};
    setToIdentity();
    SetLinear(*this, linear);
    KeepFixed(*this, center);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
    // The formula I - 2 * n * n^T needs a unit normal. For the plane z = 5 it gives a z factor of
    // -1 and a translation of 10, so z = 7 goes to 3.
    const AcGeVector3d n = plane.normal().normal();
    double linear[3][3];
    for (unsigned int r = 0; r < 3; ++r)
        for (unsigned int c = 0; c < 3; ++c)
            linear[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * n[r] * n[c];
    setToIdentity();
    SetLinear(*this, linear);
    KeepFixed(*this, plane.pointOnPlane());
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
    // Scaling by -1 sends p to 2 * point - p. In space this also reverses handedness.
    return setToScaling(-1.0, point);
}

AcGeMatrix3d& AcGeMatrix3d::setToProjection(const AcGePlane& plane, const AcGeVector3d& direction) {
    const AcGeVector3d n = plane.normal().normal();
    const double along = direction.dotProduct(n);
    setToIdentity();
    // A direction parallel to the plane never reaches it, so the result is the identity. The
    // direction is not normalized, and a very short one ends here too.
    if (std::fabs(along) <= AcGeContext::gTol.equalVector()) return *this;
    double linear[3][3];
    for (unsigned int r = 0; r < 3; ++r)
        for (unsigned int c = 0; c < 3; ++c)
            linear[r][c] = (r == c ? 1.0 : 0.0) - direction[r] * n[c] / along;
    // Each point slides along the direction until its offset from the plane is gone; the
    // direction's length cancels out. Onto z = 0 along (1, 0, -1), the point (0, 0, 2) goes to (2,
    // 0, 0). The matrix is singular, so invert leaves it unchanged.
    SetLinear(*this, linear);
    KeepFixed(*this, plane.pointOnPlane());
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d ax = AcGeArbitraryXAxis(n);
    // Taking N x X in this order makes the frame right-handed. The normal (0, 0, -1) gives the
    // axes (-1, 0, 0), (0, 1, 0) and (0, 0, -1).
    const AcGeVector3d ay = n.crossProduct(ax).normal();
    return setCoordSystem(AcGePoint3d::kOrigin, ax, ay, n);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
    // The axes come first because this call resets the translation to zero.
    setToPlaneToWorld(plane.normal());
    // The frame's origin is the plane's point nearest the world origin, not its stored base point,
    // so planes that coincide and share a normal get the same frame.
    return setTranslation(plane.closestPointTo(AcGePoint3d::kOrigin).asVector());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
    return setToPlaneToWorld(normal).invert();
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
    // Inverts the frame just built in place. Points on the plane come out with z = 0, and z is
    // otherwise the signed distance along the normal.
    return setToPlaneToWorld(plane).invert();
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& vector) {
    AcGeMatrix3d m;
    return m.setToTranslation(vector);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
    AcGeMatrix3d m;
    return m.setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    AcGeMatrix3d m;
    return m.setToScaling(factor, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(const AcGeScale3d& factors, const AcGePoint3d& center) {
    AcGeMatrix3d m;
    return m.setToScaling(factors, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
    AcGeMatrix3d m;
    return m.setToMirroring(plane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) {
    AcGeMatrix3d m;
    return m.setToMirroring(point);
}

// Returns the identity when the direction runs parallel to the plane, so a caller who must know
// has to test that beforehand.
AcGeMatrix3d AcGeMatrix3d::projection(const AcGePlane& plane, const AcGeVector3d& direction) {
    AcGeMatrix3d m;
    return m.setToProjection(plane, direction);
}

// With a normal alone the frame sits at the world origin; the overload for a plane also moves it
// onto the plane.
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    AcGeMatrix3d m;
    return m.setToPlaneToWorld(normal);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) {
    AcGeMatrix3d m;
    return m.setToPlaneToWorld(plane);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    AcGeMatrix3d m;
    return m.setToWorldToPlane(normal);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) {
    AcGeMatrix3d m;
    return m.setToWorldToPlane(plane);
}

// The from axes must be independent, because the first frame is inverted; both sets are used
// without normalization, so differing lengths add scaling.
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                         const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                         const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    AcGeMatrix3d m;
    return m.setToAlignCoordSys(fromOrigin, fromX, fromY, fromZ, toOrigin, toX, toY, toZ);
}
