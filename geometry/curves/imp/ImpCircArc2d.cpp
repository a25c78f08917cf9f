/*
 * Implements a circular arc as a centre, a radius, a reference vector and two angles in radians
 * measured from that vector, in the sense set by clockWise. Points are found by turning the
 * reference vector and scaling it by the radius. Curve parameters are counted from the start
 * angle, so evaluation adds the two, while setNormalised orders the angles that the other methods
 * read.
 */
#include "geometry/curves/imp/ImpCircArc2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/core/CadInterface.h"
#include "geometry/core/Interval.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Line2d.h"

namespace kest::geometry {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

void CImpCircArc2d::assign(const CImpCircArc2d& other) {
    setKind(other.kind());
    centre = other.centre;
    radius = other.radius;
    startAngle = other.startAngle;
    endAngle = other.endAngle;
    refVec = other.refVec;
    clockWise = other.clockWise;
}

// Lifts the end angle by whole turns so that it follows the start, for angles within one turn.
// Start 3π/2 and end π/2 become 3π/2 and 5π/2, a sweep of half... a turn of π. Equal angles stay
// equal and give no sweep.
void CImpCircArc2d::setNormalised(const CPoint2d& newCentre, double newRadius, double start,
                                  double end, const CVector2d& reference, bool isClockWise) {
    if (start > 0.0 && end > 0.0) {
        if (start > end) end += kTwoPi;
    } else {
        if (start > 0.0 && end < 0.0) end += kTwoPi;
        // The second lift is still needed after the first in some cases: start 3π/2 and end -π
        // give π, then 3π.
        if (start > end) end += kTwoPi;
    }
    centre = newCentre;
    radius = newRadius;
    startAngle = start;
    endAngle = end;
    refVec = reference;
    // pointAt multiplies this vector by the radius, so any other length would put points off the
    // circle.
    refVec.normalize(CContext::gTol);
    clockWise = isClockWise;
}

// With centre (0, 0), radius 2 and reference (1, 0), an angle of π/2 gives (0, 2)
// counter-clockwise and (0, -2) clockwise.
CPoint2d CImpCircArc2d::pointAt(double angle, const CVector2d& reference) const {
    CVector2d radial = reference;
    radial.rotateBy(clockWise ? -angle : angle);
    return centre + radial * radius;
}

double CImpCircArc2d::angleFromRef(const CPoint2d& point, const CTol& tol) const {
    const CVector2d radial = point - centre;
    const double unsignedAngle = refVec.angleTo(radial);
    // The cross product tells on which side of the reference the point lies, which the unsigned
    // angle cannot. For reference (1, 0) and a point straight below the centre it is negative:
    // counter-clockwise the result is 2π - π/2 = 3π/2, clockwise it is π/2.
    const double side = refVec.x * radial.y - refVec.y * radial.x;
    // Within this band a point counts as lying on the reference line, so rounding does not turn an
    // angle near 0 into one near 2π.
    const double band = std::max(std::fabs(refVec.x), std::fabs(refVec.y)) * tol.equalPoint();
    const bool beyondHalfTurn = clockWise ? side > band : side < -band;
    return beyondHalfTurn ? kTwoPi - unsignedAngle : unsignedAngle;
}

bool CImpCircArc2d::isCircle() const {
    return std::fabs(std::fabs(endAngle - startAngle) - kTwoPi) < CContext::gTol.equalAngle();
}

bool CImpCircArc2d::isKindOf(KeGe::EntityId kind) const {
    return kind == KeGe::kCircArc2d || CImpCurve2d::isKindOf(kind);
}

bool CImpCircArc2d::isEqualTo(const CImpEntity2d* other, const CTol&) const {
    if (other == nullptr || other->kind() != KeGe::kCircArc2d) return false;
    throwNotImplemented2d();
}

void CImpCircArc2d::transformBy(const CMatrix2d& m) {
    ICadInterface* cad = GetCADInterface();
    if (cad == nullptr) return;
    // The fields go by address, so the call can rewrite the whole arc.
    cad->TransformArc2d(&centre, &radius, &startAngle, &endAngle, &refVec, &clockWise, m);
}

void CImpCircArc2d::translateBy(const CVector2d& v) { centre += v; }

void CImpCircArc2d::mirror(const CLine2d& line) {
    centre.mirror(line);
    refVec.mirror(line.direction());
    // A reflection reverses the sense of turning.
    clockWise = !clockWise;
}

void CImpCircArc2d::scaleBy(double factor, const CPoint2d& point) {
    centre.scaleBy(factor, point);
    radius *= factor;
}

bool CImpCircArc2d::isOn(const CPoint2d& point, const CTol& tol) const {
    const double t = tol.equalPoint();
    // Also keeps the division below from dividing by zero.
    if (radius == 0.0) return false;
    const double ring = centre.distanceTo0(point) / (radius * radius) - 1.0;
    if (!(ring > -t && ring < t)) return false;
    // The arc's angular range seen from the X axis.
    const double b = refVec.angle();
    // Clockwise angles run downwards from the reference, so the ends swap to keep lo below hi.
    // With b = 0 and angles 0 to π/2 the range is -π/2 to 0, which the shift below turns into 3π/2
    // to 2π.
    double lo = clockWise ? b - endAngle : b + startAngle;
    double hi = clockWise ? b - startAngle : b + endAngle;
    // Whole turns do not move the arc; an end before the start wraps once round.
    const double turns = std::floor(lo / kTwoPi) * kTwoPi;
    lo -= turns;
    hi -= turns;
    if (hi < lo) hi += kTwoPi;
    const CInterval range(lo, hi, CContext::gTol.equalAngle());
    const double a = (point - centre).angle();
    // The range may reach past one turn, so the angle is also tried a turn up and down: for 3π/2
    // to 5π/2, π/4 matches as 9π/4.
    return range.contains(a) || range.contains(a + kTwoPi) || range.contains(a - kTwoPi);
}

void CImpCircArc2d::getInterval(CInterval&, CPoint2d&, CPoint2d&) const { throwNotImplemented2d(); }

void CImpCircArc2d::getInterval(CInterval&) const { throwNotImplemented2d(); }

// Projects the point radially onto the full circle and keeps the result if the arc covers it.
// Otherwise the nearer end is taken, and a tie goes to the end point.
CPoint2d CImpCircArc2d::closestPointTo(const CPoint2d& point, const CTol& tol) const {
    const CPoint2d projected = centre + (point - centre).normal(tol) * radius;
    if (isOn(projected, CContext::gTol)) return projected;
    const CPoint2d start = pointAt(startAngle, refVec);
    const CPoint2d end = pointAt(endAngle, refVec);
    return point.distanceTo(start) < point.distanceTo(end) ? start : end;
}

bool CImpCircArc2d::isLinear(CLine2d&, const CTol&) const { return false; }

double CImpCircArc2d::length(double fromParam, double toParam, double) const {
    // Arc length is angle times radius: from 0 to π/2 at radius 2 it is π. Reversed parameters
    // give a negative length.
    return (toParam - fromParam) * radius;
}

CPoint2d CImpCircArc2d::evalPoint(double, int, std::vector<CVector2d>&) const {
    return CPoint2d::kOrigin;
}

CPoint2d CImpCircArc2d::evalPoint(double param) const {
    return pointAt(startAngle + param, refVec.normal(CContext::gTol));
}

void CImpCircArc2d::getSamplePoints(int count, std::vector<CPoint2d>& points) const {
    points.clear();
    // A negative count would convert to a huge unsigned size here.
    points.reserve(std::max(count, 0));
    // Spacing includes both ends: three points over a half turn fall at 0, π/2 and π. A single
    // point has no spacing and lands on the start.
    const double step = count > 1 ? std::fabs(endAngle - startAngle) / (count - 1) : 0.0;
    for (int i = 0; i < count; ++i) points.push_back(evalPoint(i * step));
}

}  // namespace kest::geometry
