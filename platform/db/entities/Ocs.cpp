#include "platform/db/entities/Ocs.h"

#include <cmath>
#include <numbers>

namespace platform::db {

AcGePoint3d OcsToWcs(const AcGePoint3d& point, const AcGeVector3d& normal) {
    return AcGeMatrix3d::planeToWorld(normal) * point;
}

AcGePoint3d WcsToOcs(const AcGePoint3d& point, const AcGeVector3d& normal) {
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

}  // namespace platform::db
