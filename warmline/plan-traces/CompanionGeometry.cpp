/*
 * Finds where a channel's wall corners and a drainage line lie beside a segment, and tests whether
 * one set of points is contained in another. For a channel, LeavingDirection yields the
 * neighbours' directions at an end, AppendEndCorners turns them into corners through
 * CanalWallCorner, and AppendOrderedAboutMiddle makes one ring of both ends' corners. The offset
 * comes in as an argument, and the Append functions add to the caller's array without clearing it.
 */
#include "warmline/plan-traces/CompanionGeometry.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "platform/ge/Vector3d.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::plan {

namespace {

constexpr double kSameEnd = 1e-6;
constexpr double kHalfTurn = std::numbers::pi / 2.0;

AcGeVector2d Unit(const AcGeVector2d& vector) { return vector.normal(); }

// Counter-clockwise about the Z axis, 0 to 2 pi.
double TurnFrom(const AcGeVector2d& from, const AcGeVector2d& to) {
    // Lifted to 3D because the planar angleTo is unsigned, 0 to pi: from (1,0) to (0,-1) the axis
    // gives 3 pi / 2 instead of pi / 2.
    return AcGeVector3d(from.x, from.y, 0.0)
        .angleTo(AcGeVector3d(to.x, to.y, 0.0), AcGeVector3d::kZAxis);
}

}  // namespace

AcGePoint2d CanalWallCorner(const AcGePoint2d& vertex, const AcGeVector2d& first,
                            const AcGeVector2d& second, double offset, bool swap) {
    AcGeVector2d u1 = Unit(first);
    AcGeVector2d u2 = Unit(second);
    AcGeVector2d bisector = u1 + u2;
    if (swap) std::swap(u1, u2);
    // Opposite directions cancel out, so a normal stands in for the bisector. For first (1,0) and
    // second (-1,0) it is (0,1) with swap and (0,-1) without.
    if (bisector.isZeroLength()) bisector = AcGeVector2d(u2).rotateBy(kHalfTurn);
    const double angle = u1.angleTo(bisector);
    bisector.normalize();
    const double sine = std::sin(angle);
    // The wall offset is measured square to the directions, so the way along the bisector is
    // longer: for (1,0) and (0,1) at offset 1 it is 1 / sin 45° = 1.414, which lands on (1,1) from
    // the vertex. Coinciding directions have a sine near zero and take the plain offset.
    const double length = sine > 1e-6 ? offset / sine : offset;
    return vertex + bisector * length;
}

bool LeavingDirection(const AcGePoint2d& end, const AcGePoint2d& a, const AcGePoint2d& b,
                      AcGeVector2d& direction) {
    bool found = false;
    if (a.distanceTo(end) < kSameEnd) {
        direction = b - a;
        found = true;
    }
    if (b.distanceTo(end) < kSameEnd) {
        direction = a - b;
        found = true;
    }
    return found;
}

void AppendEndCorners(const AcGePoint2d& end, const AcGeVector2d& inward,
                      const std::vector<AcGeVector2d>& neighbours, double offset,
                      AcGePoint2dArray& corners) {
    // Sorted by turn, the first and last entries are the neighbours next to the inward direction
    // on either side. Neighbours at an equal turn merge into one, which can bring the count down
    // to the mitre case.
    std::map<double, AcGeVector2d> byTurn;
    for (const AcGeVector2d& neighbour : neighbours)
        byTurn[TurnFrom(inward, neighbour)] = neighbour;
    if (byTurn.empty()) {
        const AcGeVector2d wall = Unit(inward).rotateBy(kHalfTurn) * offset;
        corners.append(end + wall);
        corners.append(end - wall);
        return;
    }
    if (byTurn.size() == 1) {
        const AcGeVector2d& neighbour = byTurn.begin()->second;
        corners.append(CanalWallCorner(end, inward, neighbour, offset, true));
        // Negating both directions points the bisector the other way, which gives the opposite
        // wall.
        corners.append(CanalWallCorner(end, -inward, -neighbour, offset, true));
        return;
    }
    corners.append(CanalWallCorner(end, inward, byTurn.begin()->second, offset, true));
    corners.append(end);
    corners.append(CanalWallCorner(end, inward, byTurn.rbegin()->second, offset, false));
}

void AppendOrderedAboutMiddle(const AcGePoint2dArray& corners, const AcGePoint2d& start,
                              const AcGePoint2d& end, AcGePoint2dArray& outline) {
    const AcGePoint2d middle = cmnAcadDB::GetMiddlePoint(start, end);
    std::map<double, AcGePoint2d> byAngle;
    // The corners come grouped by end, not in ring order. For (0,0) to (10,0) at offset 1 with
    // open ends the ring is (10,1), (0,1), (0,-1), (10,-1).
    for (int i = 0; i < corners.length(); ++i) byAngle[(corners[i] - middle).angle()] = corners[i];
    for (const auto& [angle, corner] : byAngle) outline.append(corner);
}

void AppendDrainageLine(const AcGePoint2d& start, const AcGePoint2d& end, int side, double offset,
                        AcGePoint2dArray& points) {
    AcGeVector2d shift = Unit(end - start).rotateBy(kHalfTurn) * offset;
    if (side != 0) shift = -shift;
    points.append(start + shift);
    points.append(end + shift);
}

bool AllPointsAmong(const AcGePoint2dArray& points, const AcGePoint2dArray& among) {
    // With no points the loop is skipped and the answer is true, so a caller must rule out an
    // empty set where that matters.
    for (int i = 0; i < points.length(); ++i) {
        bool found = false;
        for (int j = 0; j < among.length() && !found; ++j)
            found = IsEqualPoint(points[i], among[j]);
        if (!found) return false;
    }
    return true;
}

}  // namespace wl::plan
