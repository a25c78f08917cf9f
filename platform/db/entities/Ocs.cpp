#include "platform/db/entities/Ocs.h"

#include <cmath>
#include <numbers>

namespace {

// Most entities lie in the world plane, whose frame is the identity: the product with it,
// which turns a negative zero positive, is had without building the frame.
bool InWorldFrame(const AcGePoint3d& point, const AcGeVector3d& normal) {
    return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0 && std::isfinite(point.x) &&
           std::isfinite(point.y) && std::isfinite(point.z);
}

bool HasNegativeZero(const AcGePoint3d& point) {
    const auto negativeZero = [](double c) { return c == 0.0 && std::signbit(c); };
    return negativeZero(point.x) || negativeZero(point.y) || negativeZero(point.z);
}

AcGePoint3d ByIdentity(const AcGePoint3d& point) {
    return AcGePoint3d(point.x + 0.0, point.y + 0.0, point.z + 0.0);
}

}  // namespace

namespace platform::db {

AcGePoint3d OcsToWcs(const AcGePoint3d& point, const AcGeVector3d& normal) {
    if (InWorldFrame(point, normal)) return ByIdentity(point);
    return AcGeMatrix3d::planeToWorld(normal) * point;
}

AcGePoint3d WcsToOcs(const AcGePoint3d& point, const AcGeVector3d& normal) {
    if (InWorldFrame(point, normal)) return ByIdentity(point);
    // The frame is orthonormal: its inverse is its transpose.
    return AcGeMatrix3d::planeToWorld(normal).transpose() * point;
}

double OcsAngleOf(const AcGeVector3d& direction, const AcGeVector3d& normal) {
    const AcGeVector3d x = AcGeArbitraryXAxis(normal);
    const AcGeVector3d y = normal.normal().crossProduct(x);
    double angle = std::atan2(direction.dotProduct(y), direction.dotProduct(x));
    if (angle < 0.0) angle += 2.0 * std::numbers::pi;
    return angle;
}

AcGeVector3d OcsDirection(double angle, const AcGeVector3d& normal) {
    const AcGeVector3d x = AcGeArbitraryXAxis(normal);
    const AcGeVector3d y = normal.normal().crossProduct(x);
    return x * std::cos(angle) + y * std::sin(angle);
}

AcGePoint3d MovedInOcs(const AcGePoint3d& point, const AcGeVector3d& normal,
                       const AcGeMatrix3d& matrix, const AcGeVector3d& movedNormal) {
    AcGePoint3d world = OcsToWcs(point, normal);
    world.transformBy(matrix);
    return WcsToOcs(world, movedNormal);
}

double LinearDeterminant(const AcGeMatrix3d& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

AcGeVector3d MovedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& matrix) {
    const AcGeMatrix3d frame = AcGeMatrix3d::planeToWorld(normal);
    AcGeVector3d moved = (matrix * (frame * AcGeVector3d::kXAxis))
                             .crossProduct(matrix * (frame * AcGeVector3d::kYAxis));
    if (moved.isZeroLength()) return moved;
    moved.normalize();
    return LinearDeterminant(matrix) < 0.0 ? -moved : moved;
}

namespace {

// A point or a vector with the very same coordinates, not within a tolerance.
template <class Coordinates>
bool SameBits(const Coordinates& a, const Coordinates& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

AcGePoint3d OcsPointAsRead::read(const AcGePoint3d& point, const AcGeVector3d& normal) {
    const AcGePoint3d world = OcsToWcs(point, normal);
    // In the world plane a point equal to the one read goes back with the bits of its
    // coordinates, zeros positive: only a negative zero needs keeping there.
    if (InWorldFrame(point, normal) && !HasNegativeZero(point))
        m_given.reset();
    else
        m_given = std::make_unique<Given>(Given{point, world, normal});
    return world;
}

AcGePoint3d OcsPointAsRead::written(const AcGePoint3d& world, const AcGeVector3d& normal) const {
    if (m_given && SameBits(world, m_given->world) && SameBits(normal, m_given->normal))
        return m_given->point;
    return WcsToOcs(world, normal);
}

}  // namespace platform::db
