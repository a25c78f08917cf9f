/*
 * Builds circular arcs in space and finds where they meet lines, segments, planes and other arcs.
 * An intersection first collects at most two candidate points by plane geometry, and Report then
 * keeps those that pass the caller's membership test, usually isOn. The overloads lean on each
 * other: a segment is handled as its carrier line, and two arcs in tilted planes go through the
 * plane overload. Angles are measured in the frame of m_refVec and m_normal x m_refVec, so both
 * vectors must stay unit length and perpendicular.
 */
#include "platform/ge/CircArc3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/ge/Matrix3d.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Up to two candidate points, before the arcs and segments have their say.
struct Candidates {
    std::array<AcGePoint3d, 2> points;
    int count = 0;
    // There is no bounds check: a caller may add two points at most.
    void add(const AcGePoint3d& point) { points[count++] = point; }
};

// The crossings of a full circle with a line that lies in the circle's plane; `direction`
// is a unit vector.
Candidates CircleWithLineInPlane(const AcGePoint3d& center, double radius,
                                 const AcGePoint3d& linePoint, const AcGeVector3d& direction,
                                 const AcGeTol& tol) {
    Candidates found;
    // The foot of the perpendicular from the centre. The dot product is a distance along the line
    // only because `direction` has unit length.
    const AcGePoint3d foot = linePoint + direction * (center - linePoint).dotProduct(direction);
    const double offset = center.distanceTo(foot);
    if (offset > radius + tol.equalPoint()) return found;
    // Tangency is settled before the square root, so what reaches the root is a positive
    // difference. With radius 5 and offset 3, `half` is 4 and the points lie 4 either side of the
    // foot; with offset 5 the foot is the single point.
    if (std::abs(offset - radius) <= tol.equalPoint()) {
        found.add(foot);
        return found;
    }
    const double half = std::sqrt(radius * radius - offset * offset);
    found.add(foot - direction * half);
    found.add(foot + direction * half);
    return found;
}

// Packs the surviving candidates to the front: if only the second passes `keep`, it is written to
// `first`. Outputs beyond `count` are left untouched, so callers must read `count` before using
// them.
template <class Keep>
bool Report(const Candidates& candidates, Keep keep, int& count, AcGePoint3d& first,
            AcGePoint3d& second) {
    count = 0;
    for (int i = 0; i < candidates.count; ++i) {
        if (!keep(candidates.points[i])) continue;
        (count == 0 ? first : second) = candidates.points[i];
        ++count;
    }
    return count > 0;
}

}  // namespace

// The other fields come from their initializers in the class; the end angle there is 0, which
// would leave an arc with no sweep.
AcGeCircArc3d::AcGeCircArc3d() : m_endAngle(kTwoPi) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle,
                             double endAngle) {
    set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  double radius) {
    // The caller gives no reference vector, so where angle 0 falls on this circle is up to
    // perpVector.
    return set(center, normal, normal.perpVector(), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAngle,
                                  double endAngle) {
    m_center = center;
    // Must come before the projection below, which removes the component along the normal
    // correctly only for a unit normal.
    m_normal = normal.normal();
    // The reference vector is kept in the plane even when given slightly off it.
    AcGeVector3d inPlane = refVec - m_normal * refVec.dotProduct(m_normal);
    // A reference vector parallel to the normal has no part in the plane, so a perpendicular one
    // takes its place.
    if (inPlane.isZeroLength()) inPlane = m_normal.perpVector();
    m_refVec = inPlane.normal();
    m_radius = radius;
    double sweep = endAngle - startAngle;
    // Whole turns are added until the end no longer lies before the start. From 270 to 90 degrees
    // the sweep is -180, one turn makes it 180, and the stored end is 450; the end angle may thus
    // exceed 2 pi.
    if (sweep < 0.0) sweep += kTwoPi * std::ceil(-sweep / kTwoPi);
    m_startAngle = startAngle;
    m_endAngle = startAngle + std::min(sweep, kTwoPi);
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& start, const AcGePoint3d& onArc,
                                  const AcGePoint3d& end, AcGe::ErrorCondition& error) {
    const AcGeVector3d a = onArc - start;
    const AcGeVector3d b = end - start;
    const AcGeVector3d n = a.crossProduct(b);
    const double spread = a.length() * b.length();
    // The cross product's length is the product of both lengths times the sine of the angle
    // between them, so dividing out `spread` makes this a test of angle, independent of the size
    // of the triangle.
    if (spread == 0.0 || n.length() <= AcGeContext::gTol.equalVector() * spread) {
        error = AcGe::kDegenerateGeometry;
        return *this;
    }
    error = AcGe::kOk;
    // The circumcentre relative to `start`. For start (0,0,0), onArc (2,0,0) and end (0,2,0), n is
    // (0,0,4) and the result (1,1,0), with radius sqrt(2).
    const AcGeVector3d toCenter =
        (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(n) / (2.0 * n.lengthSqrd());
    const AcGePoint3d center = start + toCenter;
    // Anticlockwise about a x b the points come in the order start, onArc, end.
    set(center, n, start - center, toCenter.length(), 0.0, kTwoPi);
    // angleOf reads the centre, normal and reference vector, so the full circle is set first and
    // its end cut back here. The start sits at angle 0 because the reference vector points to it.
    // In the example above the end comes out at 270 degrees, with onArc at 90.
    m_endAngle = angleOf(end);
    return *this;
}

// The angle is not limited to the arc's range; any angle gives a point of the full circle.
AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
    const AcGeVector3d across = m_normal.crossProduct(m_refVec);
    return m_center + (m_refVec * std::cos(angle) + across * std::sin(angle)) * m_radius;
}

// Height above the plane and distance from the centre do not affect the result, since atan2 sees
// just the two in-plane components.
double AcGeCircArc3d::angleOf(const AcGePoint3d& point) const {
    const AcGeVector3d radial = point - m_center;
    const AcGeVector3d across = m_normal.crossProduct(m_refVec);
    const double angle = std::atan2(radial.dotProduct(across), radial.dotProduct(m_refVec));
    return angle < 0.0 ? angle + kTwoPi : angle;
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    const AcGeVector3d radial = point - m_center;
    const double height = radial.dotProduct(m_normal);
    if (std::abs(height) > tol.equalPoint()) return false;
    const double inPlane = (radial - m_normal * height).length();
    if (std::abs(inPlane - m_radius) > tol.equalPoint()) return false;
    // A circle this small is a point within tolerance: its angles mean nothing, and the division
    // below needs a radius above zero.
    if (m_radius <= tol.equalPoint()) return true;
    // The point tolerance as an angle: 0.01 at radius 100 is 0.0001 radians.
    const double slack = tol.equalPoint() / m_radius;
    const double sweep = m_endAngle - m_startAngle;
    // The inner fmod may be negative, hence the added turn and the second fmod. For a start of 270
    // degrees and a point at 10, -260 becomes 100.
    const double fromStart =
        std::fmod(std::fmod(angleOf(point) - m_startAngle, kTwoPi) + kTwoPi, kTwoPi);
    // A point a hair before the start wraps round to nearly a full turn, so the second test is
    // what applies the slack at that end.
    return fromStart <= sweep + slack || fromStart >= kTwoPi - slack;
}

bool AcGeCircArc3d::intersectWith(const AcGeLine3d& line, int& count, AcGePoint3d& first,
                                  AcGePoint3d& second, const AcGeTol& tol) const {
    count = 0;
    const AcGeVector3d direction = line.direction().normal();
    if (direction.isZeroLength()) return false;
    const AcGePoint3d linePoint = line.pointOnLine();
    const double across = direction.dotProduct(m_normal);
    Candidates candidates;
    // `across` is the sine of the angle between line and plane. A parallel line must also lie in
    // the plane to meet the circle; any other line pierces the plane once and so gives one point
    // at most.
    if (std::abs(across) <= tol.equalVector()) {
        if (std::abs((linePoint - m_center).dotProduct(m_normal)) > tol.equalPoint()) return false;
        candidates = CircleWithLineInPlane(m_center, m_radius, linePoint, direction, tol);
    } else {
        const AcGePoint3d pierce =
            linePoint + direction * ((m_center - linePoint).dotProduct(m_normal) / across);
        if (std::abs(pierce.distanceTo(m_center) - m_radius) <= tol.equalPoint())
            candidates.add(pierce);
    }
    return Report(
        candidates, [&](const AcGePoint3d& p) { return isOn(p, tol); }, count, first, second);
}

bool AcGeCircArc3d::intersectWith(const AcGeLineSeg3d& segment, int& count, AcGePoint3d& first,
                                  AcGePoint3d& second, const AcGeTol& tol) const {
    count = 0;
    int onLine = 0;
    Candidates candidates;
    const AcGeLine3d carrier(segment.startPoint(), segment.endPoint() - segment.startPoint());
    // The line overload has already applied the arc's limits, so just the segment's own test
    // remains. It fills the array directly, which is why the count is set by hand afterwards.
    if (!intersectWith(carrier, onLine, candidates.points[0], candidates.points[1], tol))
        return false;
    candidates.count = onLine;
    return Report(
        candidates, [&](const AcGePoint3d& p) { return segment.isOn(p, tol); }, count, first,
        second);
}

bool AcGeCircArc3d::intersectWith(const AcGePlane& plane, int& count, AcGePoint3d& first,
                                  AcGePoint3d& second, const AcGeTol& tol) const {
    count = 0;
    const AcGeVector3d planeNormal = plane.normal().normal();
    const AcGeVector3d common = m_normal.crossProduct(planeNormal);
    // Parallel planes have no single common line; a plane that contains the arc also ends here
    // with no points.
    if (common.length() <= tol.equalVector()) return false;
    // The common line, reached from the centre along the arc's plane.
    const AcGeVector3d towards = m_normal.crossProduct(common).normal();
    // The divisor is nonzero because the planes are not parallel. For a circle of radius 5 about
    // the origin in XY and the plane x = 3, `towards` is -x, the step is -3, and the crossings are
    // (3,-4,0) and (3,4,0).
    const double step =
        (plane.pointOnPlane() - m_center).dotProduct(planeNormal) / towards.dotProduct(planeNormal);
    const Candidates candidates =
        CircleWithLineInPlane(m_center, m_radius, m_center + towards * step, common.normal(), tol);
    return Report(
        candidates, [&](const AcGePoint3d& p) { return isOn(p, tol); }, count, first, second);
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& other, int& count, AcGePoint3d& first,
                                  AcGePoint3d& second, const AcGeTol& tol) const {
    count = 0;
    Candidates candidates;
    // The length of the cross product ignores sign, so opposite normals count as parallel too.
    if (m_normal.crossProduct(other.m_normal).length() <= tol.equalVector()) {
        const AcGeVector3d between = other.m_center - m_center;
        if (std::abs(between.dotProduct(m_normal)) > tol.equalPoint()) return false;
        const double distance = between.length();
        const double r1 = m_radius;
        const double r2 = other.m_radius;
        // Concentric circles: none, or the same circle, which has no single crossing.
        if (distance <= tol.equalPoint()) return false;
        // Either the circles are too far apart or one lies inside the other.
        if (distance > r1 + r2 + tol.equalPoint() ||
            distance < std::abs(r1 - r2) - tol.equalPoint())
            return false;
        const AcGeVector3d toward = between / distance;
        // Distance from this centre to the chord through both crossings. Radii 4 and 3 with
        // centres 5 apart give 3.2, and `half` 2.4.
        const double along = (r1 * r1 - r2 * r2 + distance * distance) / (2.0 * distance);
        // For circles touching within tolerance the difference can fall slightly below zero, where
        // the root would be NaN.
        const double half = std::sqrt(std::max(r1 * r1 - along * along, 0.0));
        const AcGePoint3d base = m_center + toward * along;
        if (half <= tol.equalPoint()) {
            candidates.add(base);
        } else {
            const AcGeVector3d side = m_normal.crossProduct(toward);
            candidates.add(base + side * half);
            candidates.add(base - side * half);
        }
    } else {
        // The full circle is enough here, as Report below checks both arcs' limits.
        const AcGeCircArc3d fullCircle(m_center, m_normal, m_radius);
        int onPlane = 0;
        Candidates inPlane;
        fullCircle.intersectWith(other.plane(), onPlane, inPlane.points[0], inPlane.points[1], tol);
        // These points already lie in the other arc's plane, so their distance from its centre
        // decides whether they are on its circle.
        for (int i = 0; i < onPlane; ++i)
            if (std::abs(inPlane.points[i].distanceTo(other.m_center) - other.m_radius) <=
                tol.equalPoint())
                candidates.add(inPlane.points[i]);
    }
    return Report(
        candidates, [&](const AcGePoint3d& p) { return isOn(p, tol) && other.isOn(p, tol); }, count,
        first, second);
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& matrix) {
    AcGeVector3d alongRef = m_refVec * m_radius;
    // Both radius-long axes are taken before any field changes. The new normal is their cross
    // product rather than the transformed old normal, so a mirroring flips it and each angle still
    // gives the image of its former point.
    AcGeVector3d across = m_normal.crossProduct(m_refVec) * m_radius;
    alongRef.transformBy(matrix);
    across.transformBy(matrix);
    m_center.transformBy(matrix);
    m_radius = alongRef.length();
    m_refVec = alongRef.normal();
    m_normal = alongRef.crossProduct(across).normal();
    return *this;
}
