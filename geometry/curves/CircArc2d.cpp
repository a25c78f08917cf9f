/*
 * Builds circular arcs from a centre, three points, a chord with bulge or a chord with height, and
 * answers questions about their angles, lengths and points. All state sits in a CImpCircArc2d
 * reached through arc(), with angles measured from refVec. The builders for points and chords aim
 * refVec at the start point, so their start angle is 0 and their end angle is the included angle.
 * Input that describes no arc is reported only through the radius -1, which callers have to test.
 */
#include "geometry/curves/CircArc2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "geometry/core/Interval.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpCircArc2d.h"

namespace kest::geometry {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

[[maybe_unused]] const bool registered =
    registerEntity2dMaker(KeGe::kCircArc2d, makeDefaultEntity2d<CCircArc2d>);

// Determinant of the rows (a0, a1, 1), (b0, b1, 1) and (c0, c1, 1). For three points it is twice
// the signed area of their triangle, and zero when they are collinear: (0,0), (1,0), (0,1) give 1.
double det3(double a0, double a1, double b0, double b1, double c0, double c1) {
    return a0 * (b1 - c1) - a1 * (b0 - c0) + (b0 * c1 - b1 * c0);
}

// The state of an arc that could not be built: callers test for the radius -1.
void markFailed(CImpCircArc2d& arc) {
    // The full reset has to come first, as it would overwrite the two failure values set after it.
    arc.assign(CImpCircArc2d());
    arc.refVec = CVector2d();
    arc.radius = -1.0;
}

void buildThroughPoints(CImpCircArc2d& arc, const CPoint2d& s, const CPoint2d& m,
                        const CPoint2d& e) {
    const double g = 2.0 * det3(s.x, s.y, m.x, m.y, e.x, e.y);
    // g is four times the signed triangle area and divides below. The limit is absolute, so
    // coincident points and extremely small triangles fail as well as collinear points.
    if (g > -1e-9 && g < 1e-9) {
        markFailed(arc);
        return;
    }
    const double ks = s.x * s.x + s.y * s.y;
    const double km = m.x * m.x + m.y * m.y;
    const double ke = e.x * e.x + e.y * e.y;
    // Circumcentre by Cramer's rule. For (1,0), (0,1), (-1,0), g is 4 and both numerators are 0,
    // which puts the centre at the origin.
    arc.centre.set(det3(ks, s.y, km, m.y, ke, e.y) / g, -det3(ks, s.x, km, m.x, ke, e.x) / g);
    arc.radius = arc.centre.distanceTo(s);
    const CVector2d u = (s - arc.centre).normal(CContext::gTol);
    const CVector2d w = (e - arc.centre).normal(CContext::gTol);
    // Going from s to e by way of a point left of the chord means turning clockwise.
    arc.clockWise = m.classify(s, e, CContext::gTol) == KeGe::kLeft;
    arc.refVec = u;
    arc.startAngle = 0.0;
    arc.endAngle = u.angleTo(w);
    const double turn = u.x * w.y - u.y * w.x;
    // The angle between u and w is that of the shorter way round, and the sign of turn tells which
    // way that is. If the arc runs the other way, it takes the rest of the circle: from (1,0)
    // through (-1,0) to (0,1) is clockwise, so pi/2 becomes 3*pi/2.
    if (arc.clockWise ? turn >= 0.0 : turn < 0.0) arc.endAngle = kTwoPi - arc.endAngle;
}

// The centre lies on the chord's perpendicular bisector: m + offset * left.
void placeOnChord(CImpCircArc2d& arc, const CPoint2d& s, const CPoint2d& e, double offset,
                  double included, bool isClockWise) {
    const CVector2d u = (e - s).normal(CContext::gTol);
    const CVector2d left = u.perpVector();
    const CPoint2d middle = (s + e.asVector()) * 0.5;
    arc.centre = middle + left * offset;
    // refVec stays unnormalised until its length has been taken as the radius; swapping the two
    // steps would make every radius 1.
    arc.refVec = s - arc.centre;
    arc.radius = arc.refVec.length();
    arc.refVec.normalize(CContext::gTol);
    arc.startAngle = 0.0;
    arc.endAngle = included;
    arc.clockWise = isClockWise;
}

void buildFromBulge(CImpCircArc2d& arc, const CPoint2d& s, const CPoint2d& e, double b) {
    // A zero bulge is a straight chord, and the offset below would divide by it.
    if (b == 0.0) {
        markFailed(arc);
        return;
    }
    // The bulge is the tangent of a quarter of the included angle, so 1 means a half circle. With
    // chord 2 and bulge 0.5 the offset is 2 * 0.75 / 2 = 0.75 and the radius comes out as 1.25.
    const double included = std::fabs(4.0 * std::atan(b));
    const double chord = s.distanceTo(e);
    const double offset = std::fabs(chord * (1.0 - b * b) / (4.0 * b));
    // Positive bulges turn anticlockwise: the centre is left of the chord for the minor arc.
    const bool leftOfChord = (b > 0.0) == (included <= std::numbers::pi);
    placeOnChord(arc, s, e, leftOfChord ? offset : -offset, included, b < 0.0);
}

void buildFromHeight(CImpCircArc2d& arc, const CPoint2d& s, const CPoint2d& e, double value) {
    // The sign of the height is dropped, and the arc is always built anticlockwise.
    const double h = std::fabs(value);
    if (h == 0.0) {
        markFailed(arc);
        return;
    }
    const double chord = s.distanceTo(e);
    // Chord 8 and height 2 give 64 / 16 + 1 = 5, with the centre 3 to the left of the chord.
    // Height 8 also gives 5, but radius - h is then -3, which moves the centre to the right.
    const double radius = chord * chord / (8.0 * h) + h / 2.0;
    // Near a half circle rounding can lift the ratio above 1, where asin would return NaN.
    double included = 2.0 * std::asin(std::min(1.0, chord / (2.0 * radius)));
    // Higher than the radius: the arc passes beyond the centre and turns more than halfway.
    if (h > radius) included = kTwoPi - included;
    placeOnChord(arc, s, e, radius - h, included, false);
}

}  // namespace

// The other constructors that take values delegate here first, so that arc() already has a
// CImpCircArc2d to cast to when they fill it in.
CCircArc2d::CCircArc2d() { replaceImp(std::make_unique<CImpCircArc2d>()); }

CCircArc2d::CCircArc2d(const CPoint2d& centre, double radius) : CCircArc2d() {
    set(centre, radius);
}

CCircArc2d::CCircArc2d(const CPoint2d& centre, double radius, double startAngle, double endAngle,
                       const CVector2d& refVec, bool isClockWise)
    : CCircArc2d() {
    set(centre, radius, startAngle, endAngle, refVec, isClockWise);
}

CCircArc2d::CCircArc2d(const CPoint2d& start, const CPoint2d& onArc, const CPoint2d& end)
    : CCircArc2d() {
    // Calls the builder directly, because the three-point set throws.
    buildThroughPoints(arc(), start, onArc, end);
}

CCircArc2d::CCircArc2d(const CPoint2d& start, const CPoint2d& end, double value, bool isHeight)
    : CCircArc2d() {
    set(start, end, value, isHeight);
}

// Goes through setNormalised, so angles or a refVec stored raw by the setters may differ in the
// copy; assignment keeps them as they are.
CCircArc2d::CCircArc2d(const CCircArc2d& other) : CCurve2d(other) {
    auto imp = std::make_unique<CImpCircArc2d>();
    const CImpCircArc2d& source = other.arc();
    imp->setNormalised(source.centre, source.radius, source.startAngle, source.endAngle,
                       source.refVec, source.clockWise);
    replaceImp(std::move(imp));
}

CCircArc2d& CCircArc2d::operator=(const CCircArc2d& other) {
    if (this != &other) arc().assign(other.arc());
    return *this;
}

CImpCircArc2d& CCircArc2d::arc() { return static_cast<CImpCircArc2d&>(imp()); }

const CImpCircArc2d& CCircArc2d::arc() const { return static_cast<const CImpCircArc2d&>(imp()); }

CPoint2d CCircArc2d::center() const { return arc().centre; }

double CCircArc2d::radius() const { return arc().radius; }

double CCircArc2d::startAng() const { return arc().startAngle; }

double CCircArc2d::endAng() const { return arc().endAngle; }

double CCircArc2d::totalAngle() const { return std::fabs(arc().endAngle - arc().startAngle); }

double CCircArc2d::lengthArc() const { return totalAngle() * arc().radius; }

bool CCircArc2d::isClockWise() const { return arc().clockWise; }

CVector2d CCircArc2d::refVec() const { return arc().refVec; }

CPoint2d CCircArc2d::startPoint() const { return arc().pointAt(arc().startAngle, arc().refVec); }

CPoint2d CCircArc2d::endPoint() const { return arc().pointAt(arc().endAngle, arc().refVec); }

bool CCircArc2d::isCircle() const { return arc().isCircle(); }

// Inverse of the bulge builder: a half circle gives tan(pi/4) = 1, or -1 when clockwise.
double CCircArc2d::bulge() const {
    const double magnitude = std::tan(totalAngle() / 4.0);
    return arc().clockWise ? -magnitude : magnitude;
}

double CCircArc2d::distanceByPoint(const CPoint2d& point, const CTol& tol) const {
    double swept = arc().angleFromRef(point, tol) - arc().startAngle;
    // floor wraps negative angles upwards, where fmod would keep their sign. With the start at
    // 3*pi/2 and the point at pi/2, -pi becomes pi.
    swept -= std::floor(swept / kTwoPi) * kTwoPi;
    // Rounding can put the start point itself a hair before the start.
    if (kTwoPi - swept < CContext::gTol.equalAngle()) swept = 0.0;
    return length(0.0, swept);
}

bool CCircArc2d::GetY(double x, std::vector<double>& values) const {
    const CPoint2d& c = arc().centre;
    const double r = arc().radius;
    const double g = CContext::gTol.equalPoint();
    if (!CInterval(c.x - r, c.x + r, g).contains(x)) return false;
    const double q = r * r - (x - c.x) * (x - c.x);
    if (q < 0.0) return false;
    // The vector may arrive with values in it, so success is judged by growth, not by being
    // non-empty.
    const std::size_t before = values.size();
    // Near the leftmost or rightmost point both roots merge, so one value at centre height is
    // stored instead of two nearly equal ones.
    if (q > -g && q < g) {
        if (isOn(CPoint2d(x, c.y), CContext::gTol)) values.push_back(c.y);
    } else {
        const double h = std::sqrt(q);
        // The roots belong to the full circle, and isOn drops those outside the arc. Centre (0,0),
        // radius 5 and x = 3 give -4 and 4; an upper half circle keeps only 4.
        for (const double y : {c.y - h, c.y + h}) {
            if (isOn(CPoint2d(x, y), CContext::gTol)) values.push_back(y);
        }
    }
    return values.size() > before;
}

CCircArc2d CCircArc2d::cutArcByPoint(const CPoint2d& first, const CPoint2d& second) const {
    CCircArc2d piece(*this);
    // Both points are tested before any angle is taken; if either is off the arc, the copy goes
    // back with its angles untouched.
    if (isOn(first, CContext::gTol) && isOn(second, CContext::gTol)) {
        const auto angle = [&](const CPoint2d& p) {
            return std::fmod(arc().angleFromRef(p, CContext::gTol), kTwoPi);
        };
        piece.setAngles(angle(first), angle(second));
    }
    return piece;
}

CCircArc2d& CCircArc2d::setCenter(const CPoint2d& centre) {
    arc().centre = centre;
    return *this;
}

CCircArc2d& CCircArc2d::setRadius(double radius) {
    arc().radius = radius;
    return *this;
}

CCircArc2d& CCircArc2d::setRefVec(const CVector2d& refVec) {
    arc().refVec = refVec;
    return *this;
}

// Stores the angles as given, without the normalising that set applies to them.
CCircArc2d& CCircArc2d::setAngles(double startAngle, double endAngle) {
    arc().startAngle = startAngle;
    arc().endAngle = endAngle;
    return *this;
}

CCircArc2d& CCircArc2d::setToComplement() {
    std::swap(arc().startAngle, arc().endAngle);
    return *this;
}

CCircArc2d& CCircArc2d::set(const CPoint2d& centre, double radius) {
    return set(centre, radius, 0.0, kTwoPi, CVector2d::kXAxis, false);
}

CCircArc2d& CCircArc2d::set(const CPoint2d& centre, double radius, double startAngle,
                            double endAngle, const CVector2d& refVec, bool isClockWise) {
    arc().setNormalised(centre, radius, startAngle, endAngle, refVec, isClockWise);
    return *this;
}

CCircArc2d& CCircArc2d::set(const CPoint2d& start, const CPoint2d& end, double value,
                            bool isHeight) {
    // The flag decides how value is read: a bulge carries the turning direction in its sign, a
    // height does not.
    if (isHeight) {
        buildFromHeight(arc(), start, end, value);
    } else {
        buildFromBulge(arc(), start, end, value);
    }
    return *this;
}

// This overload and the unsupported ones below throw before touching the arc or their output
// arguments.
CCircArc2d& CCircArc2d::set(const CPoint2d&, const CPoint2d&, const CPoint2d&) {
    throwNotImplemented2d();
}

CCircArc2d& CCircArc2d::set(const CPoint2d&, const CPoint2d&, const CPoint2d&,
                            KeGe::ErrorCondition&) {
    throwNotImplemented2d();
}

CCircArc2d& CCircArc2d::set(const CCurve2d&, const CCurve2d&, double, double&, double&, bool&) {
    throwNotImplemented2d();
}

CCircArc2d& CCircArc2d::set(const CCurve2d&, const CCurve2d&, const CCurve2d&, double&, double&,
                            double&, bool&) {
    throwNotImplemented2d();
}

bool CCircArc2d::tangent(const CPoint2d&, CLine2d&, const CTol&) const { throwNotImplemented2d(); }

bool CCircArc2d::tangent(const CPoint2d&, CLine2d&, const CTol&, KeGe::ErrorCondition&) const {
    throwNotImplemented2d();
}

bool CCircArc2d::isInside(const CPoint2d&, const CTol&) const { throwNotImplemented2d(); }

}  // namespace kest::geometry
