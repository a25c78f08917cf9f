#include "bom/construction/creators/CurveGeometry.h"

#include <cmath>
#include <numbers>

namespace construct_geometry {

namespace {

constexpr double kPi = std::numbers::pi;
// Below this squared sine of their angle the three points count as lying on one line.
constexpr double kCollinear = 1e-12;

// Not finite for a zero vector, so that a degenerate arc is refused.
AcGeVector2d ScaledTo(const AcGeVector2d& vector, double length) {
    return vector * (length / vector.length());
}

AcGeVector2d Turned(AcGeVector2d vector, double angle) { return vector.rotateBy(angle); }

ArcShape AroundCenter(const AcGePoint2d& center, const AcGePoint2d& start, const AcGePoint2d& end) {
    return {center, center.distanceTo(start), (start - center).angle(), (end - center).angle()};
}

// The sweep counter-clockwise from one angle to another, in [0, 2 pi).
double SweepBetween(double from, double to) {
    const double sweep = std::fmod(to - from, 2 * kPi);
    return sweep < 0 ? sweep + 2 * kPi : sweep;
}

}  // namespace

ArcShape ByStartCenterEnd(const AcGePoint2d& start, const AcGePoint2d& center,
                          const AcGePoint2d& end) {
    return AroundCenter(center, start, end);
}

ArcShape ByStartCenterAngle(const AcGePoint2d& start, const AcGePoint2d& center, double angle) {
    const double startAngle = (start - center).angle();
    return {center, center.distanceTo(start), startAngle, startAngle + angle};
}

ArcShape ByStartCenterChord(const AcGePoint2d& start, const AcGePoint2d& center, double chord) {
    const double radius = center.distanceTo(start);
    const double twiceSquare = 2 * radius * radius;
    const double startAngle = (start - center).angle();
    return {center, radius, startAngle,
            startAngle + std::acos((twiceSquare - chord * chord) / twiceSquare)};
}

ArcShape ByStartEndAngle(const AcGePoint2d& start, const AcGePoint2d& end, double angle) {
    const double chord = start.distanceTo(end);
    double radius = 0.0;
    double turn = 0.0;
    if (kPi - angle > kHalfDegree) {
        turn = (kPi - angle) / 2;
        radius = chord * std::sin(turn) / std::sin(angle);
    } else if (std::abs(angle - kPi) < kHalfDegree) {
        radius = chord / 2;
    } else {
        const double rest = 2 * kPi - angle;
        radius = chord * std::sin((kPi - rest) / 2) / std::sin(rest);
        turn = -(kPi - rest) / 2;
    }
    const AcGePoint2d center = start + Turned(ScaledTo(end - start, radius), turn);
    return AroundCenter(center, start, end);
}

ArcShape ByStartEndTangent(const AcGePoint2d& start, const AcGePoint2d& end,
                           const AcGeVector2d& tangent) {
    const double chord = start.distanceTo(end);
    AcGeVector2d towardsCenter = Turned(tangent, -kPi / 2);
    const AcGeVector2d along = end - start;
    if (towardsCenter.angleTo(along) > kPi / 2) towardsCenter = -towardsCenter;
    const double between = towardsCenter.angleTo(along);
    double radius = chord / 2;
    if (between > kHalfDegree)
        radius = std::abs(std::sin(between) * chord / std::sin(kPi - 2 * between));
    const AcGePoint2d center = start + ScaledTo(towardsCenter, radius);
    const double startSide = (start - center).angle();
    const double endSide = (end - center).angle();
    if (tangent.angle() < kPi) return {center, radius, endSide, startSide};
    return {center, radius, startSide, endSide};
}

ArcShape ByStartEndRadius(const AcGePoint2d& start, const AcGePoint2d& end, double radius) {
    const double chord = start.distanceTo(end);
    const AcGePoint2d center =
        start + Turned(ScaledTo(end - start, radius), std::acos(chord / (2 * radius)));
    return AroundCenter(center, start, end);
}

std::optional<ArcShape> ByThreePoints(const AcGePoint2d& first, const AcGePoint2d& second,
                                      const AcGePoint2d& third) {
    const AcGeVector2d a = first - third;
    const AcGeVector2d b = second - third;
    const double cross = a.x * b.y - a.y * b.x;
    if (cross * cross <= kCollinear * a.lengthSqrd() * b.lengthSqrd()) {
        return std::nullopt;
    }
    // The meeting point of the perpendicular bisectors.
    const double aa = a.lengthSqrd();
    const double bb = b.lengthSqrd();
    const AcGeVector2d offset((b.y * aa - a.y * bb) / (2 * cross),
                              (a.x * bb - b.x * aa) / (2 * cross));
    const AcGePoint2d center = third + offset;
    const double firstAngle = (first - center).angle();
    const double secondAngle = (second - center).angle();
    const double thirdAngle = (third - center).angle();
    const bool secondOnForwardSweep =
        SweepBetween(firstAngle, secondAngle) <= SweepBetween(firstAngle, thirdAngle);
    if (secondOnForwardSweep)
        return ArcShape{center, center.distanceTo(first), firstAngle, thirdAngle};
    return ArcShape{center, center.distanceTo(first), thirdAngle, firstAngle};
}

std::optional<CircleShape> CircleThrough(const AcGePoint3d& first, const AcGePoint3d& second,
                                         const AcGePoint3d& third) {
    const AcGeVector3d a = first - second;
    const AcGeVector3d b = third - second;
    const AcGeVector3d cross = a.crossProduct(b);
    const double crossSquare = cross.lengthSqrd();
    if (crossSquare <= kCollinear * a.lengthSqrd() * b.lengthSqrd()) return std::nullopt;
    const AcGeVector3d offset =
        (b.crossProduct(cross) * a.lengthSqrd() + cross.crossProduct(a) * b.lengthSqrd()) /
        (2 * crossSquare);
    const AcGePoint3d center = second + offset;
    // The plane's normal runs along (third - second) x (first - second).
    return CircleShape{center, center.distanceTo(second), (-cross).normal()};
}

}  // namespace construct_geometry
