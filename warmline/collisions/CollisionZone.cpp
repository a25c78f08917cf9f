/*
 * Builds the closed outline around a straight segment within which objects are tested for
 * collisions. The two long sides come from offsetting the axis to the left and to the right, and
 * the ends are pushed out by the same distance.
 */
#include "warmline/collisions/CollisionZone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/network/HeatMainSegment.h"

namespace wl {

namespace {

// A positive angle turns counterclockwise: (1, 0) by a quarter turn becomes (0, 1), the left side
// of the direction.
AcGeVector2d Turned(const AcGeVector2d& direction, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

}  // namespace

bool OffsetPolyline(double angle, double distance, const AcGePoint2dArray& points,
                    AcGePoint2dArray& offset) {
    if (points.length() < 2) return false;
    offset.setLogicalLength(0);
    const int count = points.length();
    AcGeVector2d previous;
    for (int i = 0; i + 1 < count; ++i) {
        const AcGeVector2d chord = points[i + 1] - points[i];
        // Repeated neighbouring points have no direction; the offset may then be partly filled.
        if (chord.length() == 0.0) return false;
        const AcGeVector2d outgoing = chord / chord.length();
        if (i == 0) previous = outgoing;
        AcGeVector2d shift;
        // Also true for opposite directions, so a path that doubles back never reaches the
        // bisector, whose length would be zero.
        if (outgoing.isParallelTo(previous)) {
            shift = Turned(outgoing, angle) * distance;
        } else {
            // A mitred corner: along the bisector, D / sin of half the angle between the
            // incoming and the outgoing direction.
            const AcGeVector2d bisector = Turned(previous + outgoing, angle);
            const double half =
                std::acos(std::clamp(-previous.dotProduct(outgoing), -1.0, 1.0)) / 2.0;
            // For directions (1, 0) and (0, 1), a left offset of 1 has a half angle of 45 degrees
            // and a shift of (-1, 1): the corner (10, 0) moves to (9, 1).
            shift = bisector / bisector.length() * (distance / std::sin(half));
        }
        offset.append(points[i] + shift);
        previous = outgoing;
    }
    offset.append(points[count - 1] + Turned(previous, angle) * distance);
    return true;
}

bool BuildCollisionZone(double distance, const CHeatMainSegment& segment, AcGePoint2dArray& ring) {
    ring.setLogicalLength(0);
    const AcGePoint2d start(segment.GetStart().x, segment.GetStart().y);
    const AcGePoint2d end(segment.GetEnd().x, segment.GetEnd().y);
    const AcGeVector2d along = end - start;
    if (along.length() == 0.0) return false;
    const AcGeVector2d u = along / along.length();
    const AcGeVector2d n(-u.y, u.x);
    AcGePoint2dArray axis;
    axis.append(start);
    axis.append(end);
    AcGePoint2dArray left;
    AcGePoint2dArray right;
    if (!OffsetPolyline(std::numbers::pi / 2.0, distance, axis, left) ||
        !OffsetPolyline(-std::numbers::pi / 2.0, distance, axis, right))
        return false;
    // The corners run clockwise and the first is not repeated. From (0, 0) to (10, 0) with
    // distance 2 they span (-2, -2) to (12, 2).
    ring.append(start - u * distance - n * distance);
    ring.append(start - u * distance + n * distance);
    ring.append(left[0]);
    ring.append(left[1]);
    ring.append(end + u * distance + n * distance);
    ring.append(end + u * distance - n * distance);
    ring.append(right[1]);
    ring.append(right[0]);
    return true;
}

}  // namespace wl
