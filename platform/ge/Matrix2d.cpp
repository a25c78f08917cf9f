/*
 * Builds, combines and inverts plane transformations held in a 3 x 3 array, leaving the general
 * matrix arithmetic to the SquareMatrix templates. The setTo functions overwrite the whole matrix
 * and return it for chaining, and the static makers run them on a fresh local. Rotation, scaling
 * and mirroring fill the linear block and then choose a translation that keeps a given point in
 * place.
 */
#include "platform/ge/Matrix2d.h"

#include <cmath>

#include "platform/ge/SquareMatrix.h"

using namespace platform::ge;

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d::AcGeMatrix2d() { SetIdentity<3>(entry); }

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
    SetIdentity<3>(entry);
    return *this;
}

// The result is left * this, so on a column vector the old transformation acts first and left
// second.
AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) {
    // Here entry is both an input and the output, so this relies on Multiply coping with that
    // overlap.
    Multiply<3>(left.entry, entry, entry);
    return *this;
}

// The result is this * right, so right now acts before the old transformation.
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) {
    Multiply<3>(entry, right.entry, entry);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) {
    Multiply<3>(a.entry, b.entry, entry);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& right) const {
    AcGeMatrix2d result;
    return result.setToProduct(*this, right);
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& right) { return postMultBy(right); }

AcGeMatrix2d& AcGeMatrix2d::invert() {
    Invert<3>(entry, entry, 0.0);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
    AcGeMatrix2d result = *this;
    return result.invert();
}

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const {
    // The determinant is an area factor: a uniform scaling by 0.001 is tested as 0.000001, not as
    // 0.001.
    return std::fabs(det()) <= tol.equalPoint();
}

double AcGeMatrix2d::det() const { return Determinant<3>(entry); }

AcGeMatrix2d& AcGeMatrix2d::transposeIt() {
    // The whole array is transposed, so a translation moves from the last column into the bottom
    // row and the result is no longer affine.
    Transpose<3>(entry);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::transpose() const {
    AcGeMatrix2d result = *this;
    return result.transposeIt();
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& other, const AcGeTol& tol) const {
    // The vector tolerance is the one passed for the whole matrix; the point tolerance plays no
    // part, even for the translation.
    return AllClose<3>(entry, other.entry, tol.equalVector());
}

bool AcGeMatrix2d::isUniScaledOrtho(const AcGeTol& tol) const {
    return isScaledOrtho(tol) && ColumnsEqualLength<3>(entry, tol.equalVector());
}

bool AcGeMatrix2d::isScaledOrtho(const AcGeTol& tol) const {
    return ColumnsOrthogonal<3>(entry, tol.equalVector());
}

double AcGeMatrix2d::scale() const { return LargestColumnLength<3>(entry); }

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                           const AcGeVector2d& yAxis) {
    // Restores the bottom row to 0, 0, 1, which the assignments below do not touch.
    setToIdentity();
    // Axes are stored as columns without being normalized, so an x axis of (2, 0) doubles lengths
    // along x.
    entry[0][0] = xAxis.x;
    entry[1][0] = xAxis.y;
    entry[0][1] = yAxis.x;
    entry[1][1] = yAxis.y;
    entry[0][2] = origin.x;
    entry[1][2] = origin.y;
    return *this;
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& origin, AcGeVector2d& xAxis,
                                  AcGeVector2d& yAxis) const {
    origin.set(entry[0][2], entry[1][2]);
    xAxis.set(entry[0][0], entry[1][0]);
    yAxis.set(entry[0][1], entry[1][1]);
}

AcGeMatrix2d& AcGeMatrix2d::setToAlignCoordSys(const AcGePoint2d& fromOrigin,
                                               const AcGeVector2d& fromX, const AcGeVector2d& fromY,
                                               const AcGePoint2d& toOrigin, const AcGeVector2d& toX,
                                               const AcGeVector2d& toY) {
    AcGeMatrix2d from;
    from.setCoordSystem(fromOrigin, fromX, fromY);
    AcGeMatrix2d to;
    to.setCoordSystem(toOrigin, toX, toY);
    // The inverse takes a point to its coordinates in the first frame, and the second frame places
    // those coordinates anew. The first frame needs independent axes, since inverting a singular
    // matrix leaves it unchanged.
    return setToProduct(to, from.inverse());
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& vector) {
    setToIdentity();
    return setTranslation(vector);
}

// Replaces the last column alone and keeps any rotation or scaling, whereas setToTranslation
// discards them.
AcGeMatrix2d& AcGeMatrix2d::setTranslation(const AcGeVector2d& vector) {
    entry[0][2] = vector.x;
    entry[1][2] = vector.y;
    return *this;
}

AcGeVector2d AcGeMatrix2d::translation() const { return {entry[0][2], entry[1][2]}; }

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    setToIdentity();
    entry[0][0] = c;
    entry[0][1] = -s;
    entry[1][0] = s;
    entry[1][1] = c;
    // The translation is the center minus its rotated image. A quarter turn about (1, 0) gets (1,
    // -1), so (1, 0) stays put and (2, 0) goes to (1, 1).
    entry[0][2] = center.x - (c * center.x - s * center.y);
    entry[1][2] = center.y - (s * center.x + c * center.y);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double factor, const AcGePoint2d& center) {
    setToIdentity();
    entry[0][0] = factor;
    entry[1][1] = factor;
    // Same idea in short form: doubling about x = 3 gives a translation of -3, so 3 stays at 3 and
    // 4 goes to 5.
    entry[0][2] = center.x * (1.0 - factor);
    entry[1][2] = center.y * (1.0 - factor);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& point,
                                           const AcGeVector2d& direction) {
    const AcGeVector2d d = direction.normal();
    setToIdentity();
    // Twice the projection onto the unit direction, minus the identity. The direction (1, 1) gives
    // rows (0, 1) and (1, 0), which swap x and y; reversing the direction changes nothing.
    entry[0][0] = 2.0 * d.x * d.x - 1.0;
    entry[0][1] = 2.0 * d.x * d.y;
    entry[1][0] = 2.0 * d.x * d.y;
    entry[1][1] = 2.0 * d.y * d.y - 1.0;
    // Uses the linear entries just written, so it must follow them; it keeps the given point, and
    // with it the mirror line, fixed.
    entry[0][2] = point.x - (entry[0][0] * point.x + entry[0][1] * point.y);
    entry[1][2] = point.y - (entry[1][0] * point.x + entry[1][1] * point.y);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& vector) {
    AcGeMatrix2d m;
    return m.setToTranslation(vector);
}

AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
    AcGeMatrix2d m;
    return m.setToRotation(angle, center);
}

AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& center) {
    AcGeMatrix2d m;
    return m.setToScaling(factor, center);
}

AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                         const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toX, const AcGeVector2d& toY) {
    AcGeMatrix2d m;
    return m.setToAlignCoordSys(fromOrigin, fromX, fromY, toOrigin, toX, toY);
}
