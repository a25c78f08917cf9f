/*
 * Turns a bulge and two end points into centre, radius, included angle and length, and answers
 * point, turn and box queries from these numbers. rebuild has to run again after a change to the
 * vertex, its bulge or the next vertex, because the queries read what it stored. The direction of
 * an arc survives only in the sign of the bulge, as the angle is unsigned. A turn from turnTo goes
 * through sweeps before lengthToTurn makes a length of it.
 */
#include "geometry/polyline2d/FastPolylineVertex.h"

#include <cmath>
#include <numbers>

#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double sweepTolerance() { return CContext::gTol.equalVector(); }

}  // namespace

void FastPolylineVertex::rebuild(const CPoint2d& next) {
    // The exact test keeps zero out of the division by the bulge below; a tiny bulge still counts
    // as an arc.
    if (bulge == 0.0) {
        centre = CPoint2d::kOrigin;
        angle = 0.0;
        radius = 0.0;
        length = point.distanceTo(next);
        return;
    }
    // On the chord's perpendicular bisector; a positive bulge turns anticlockwise, so the
    // centre of its minor arc lies left of the chord.
    angle = std::fabs(4.0 * std::atan(bulge));
    const double chord = point.distanceTo(next);
    // Chord 4 with bulge 0.5 gives 4 * 0.75 / 2 = 1.5, hence radius 2.5 and an angle of about
    // 1.85. With bulge 2 the offset is again 1.5, but the angle exceeds pi and the centre changes
    // sides.
    const double offset = std::fabs(chord * (1.0 - bulge * bulge) / (4.0 * bulge));
    const bool leftOfChord = (bulge > 0.0) == (angle <= std::numbers::pi);
    const CVector2d left = (next - point).normal(CContext::gTol).perpVector();
    const CPoint2d middle((point.x + next.x) * 0.5, (point.y + next.y) * 0.5);
    centre = middle + left * (leftOfChord ? offset : -offset);
    radius = point.distanceTo(centre);
    length = radius * angle;
}

void FastPolylineVertex::dropSegment() {
    centre = CPoint2d::kOrigin;
    angle = 0.0;
    radius = 0.0;
    length = 0.0;
}

CPoint2d FastPolylineVertex::pointAt(double fraction, const CPoint2d& next) const {
    if (!isArc()) return point + (next - point) * fraction;
    CVector2d radial = point - centre;
    radial.rotateBy(bulge < 0.0 ? -fraction * angle : fraction * angle);
    return centre + radial;
}

double FastPolylineVertex::turnTo(const CPoint2d& target) const {
    const CVector2d from = point - centre;
    const CVector2d to = target - centre;
    const double cross = from.x * to.y - from.y * to.x;
    // Flipping the cross product makes the turn grow along a clockwise arc too: from (1,0) to
    // (0,-1) about the origin it is pi/2, not -pi/2.
    double turn = std::atan2(bulge < 0.0 ? -cross : cross, from.dotProduct(to));
    if (turn < 0.0) turn += kTwoPi;
    return turn;
}

bool FastPolylineVertex::sweeps(double turn) const {
    const double e = sweepTolerance();
    // A point just before the start has wrapped round to nearly a full turn, hence the second
    // test.
    return turn <= angle + e || turn >= kTwoPi - e;
}

double FastPolylineVertex::lengthToTurn(double turn) const {
    return turn <= angle + sweepTolerance() ? radius * turn : 0.0;
}

SegmentBox FastPolylineVertex::box(const CPoint2d& next) const {
    SegmentBox bounds;
    // Beyond a half circle the arc bulges past the ends of its chord, so the box of the whole
    // circle is taken.
    if (isArc() && angle > std::numbers::pi) {
        bounds.add(CPoint2d(centre.x - radius, centre.y - radius));
        bounds.add(CPoint2d(centre.x + radius, centre.y + radius));
    } else {
        // Up to a half circle the arc lies over its chord, no further from it than the
        // sagitta.
        bounds.add(point);
        bounds.add(next);
        if (isArc()) bounds.widen(radius * (1.0 - std::cos(angle / 2.0)));
    }
    bounds.radius = isArc() ? radius : 0.0;
    return bounds;
}

double FastPolylineVertex::reachPerRadius(double tolerance) {
    // A squared distance within t of the squared radius lies less than t radii off the circle, and
    // passing an end by e radians adds about e radii; doubling leaves room over their sum.
    return 2.0 * (std::fabs(tolerance) + sweepTolerance());
}

}  // namespace kest::geometry
