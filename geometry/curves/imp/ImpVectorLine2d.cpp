/*
 * Implements what 2D lines and rays share, on a base point and a vector of arbitrary length. Frame
 * operations change both so that the parameter of a point survives the move. Measurements project
 * onto the endless carrier line, and the relations to other linear entities are decided from the
 * vector, with the base point added for colinearity.
 */
#include "geometry/curves/imp/ImpVectorLine2d.h"

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"

namespace kest::geometry {

// The kind is taken over with the data, because isEqualTo compares kinds before it looks at any
// coordinates.
void CImpVectorLine2d::assign(const CImpVectorLine2d& other) {
    setKind(other.kind());
    base = other.base;
    vector = other.vector;
}

bool CImpVectorLine2d::isEqualTo(const CImpEntity2d* other, const CTol& tol) const {
    const auto* line = dynamic_cast<const CImpVectorLine2d*>(other);
    return line != nullptr && line->kind() == kind() && line->base.isEqualTo(base, tol) &&
           line->vector.isEqualTo(vector, tol);
}

void CImpVectorLine2d::transformBy(const CMatrix2d& m) {
    base.transformBy(m);
    vector.transformBy(m);
}

// The vector is a difference of two points, so a shift leaves it alone.
void CImpVectorLine2d::translateBy(const CVector2d& v) { base += v; }

void CImpVectorLine2d::rotateBy(double angle, const CPoint2d& centre) {
    base.rotateBy(angle, centre);
    // A direction has no position, hence no centre here; the mirroring below likewise uses just
    // the direction of the mirror line.
    vector.rotateBy(angle);
}

void CImpVectorLine2d::mirror(const CLine2d& line) {
    base.mirror(line);
    vector.mirror(line.direction());
}

void CImpVectorLine2d::scaleBy(double factor, const CPoint2d& centre) {
    base.scaleBy(factor, centre);
    // Scaling the vector too keeps parameters valid: base (1,0) and vector (2,0), scaled by 3
    // about (0,0), become (3,0) and (6,0), so the point at t = 1 goes from (3,0) to (9,0). A
    // negative factor reverses the direction.
    vector *= factor;
}

double CImpVectorLine2d::distanceTo(const CPoint2d& point, const CTol& tol) const {
    return point.distanceTo(closestPointTo(point, tol));
}

CPoint2d CImpVectorLine2d::closestPointTo(const CPoint2d& point, const CTol&) const {
    // d is the parameter of the foot of the perpendicular, and dividing by the squared length
    // allows for a vector that is not a unit one. The vector must not be zero. Base (1,1), vector
    // (2,0) and point (4,5) give 6 / 4 = 1.5 and the foot (4,1).
    const double d = (point - base).dotProduct(vector) / vector.dotProduct(vector);
    return base + vector * d;
}

bool CImpVectorLine2d::isClosed(const CTol&) const { return false; }

bool CImpVectorLine2d::isPeriodic(double& period) const {
    period = 0.0;
    return false;
}

bool CImpVectorLine2d::isLinear(CLine2d& line, const CTol&) const {
    line.set(base, vector);
    return true;
}

double CImpVectorLine2d::paramAtLength(double, double, bool, double) const { return 0.0; }

bool CImpVectorLine2d::area(double, double, double& value, const CTol&) const {
    value = 0.0;
    return true;
}

bool CImpVectorLine2d::isParallelTo(const CLinearEntity2d& other, const CTol& tol) const {
    return other.direction().isParallelTo(vector, tol);
}

bool CImpVectorLine2d::isPerpendicularTo(const CLinearEntity2d& other, const CTol& tol) const {
    return other.direction().isPerpendicularTo(vector, tol);
}

bool CImpVectorLine2d::isColinearTo(const CLinearEntity2d& other, const CTol& tol) const {
    return sharesCarrier(base, vector, other, tol);
}

void CImpVectorLine2d::getPerpLine(const CPoint2d& point, CLine2d& line) const {
    line.set(point, vector.perpVector());
}

CPoint2d CImpVectorLine2d::pointOnLine() const { return base; }

// Normalised on the way out, unlike getLine and isLinear, which hand over the vector with its
// stored length.
CVector2d CImpVectorLine2d::direction() const { return vector.normal(CContext::gTol); }

void CImpVectorLine2d::getLine(CLine2d& line) const { line.set(base, vector); }

}  // namespace kest::geometry
