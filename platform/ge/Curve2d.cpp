#include "platform/ge/Curve2d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& point) const {
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    if (!std::isfinite(start)) return false;
    point = evalPoint(start);
    return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& point) const {
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    if (!std::isfinite(end)) return false;
    point = evalPoint(end);
    return true;
}

void AcGeCurve2d::getSamplePoints(int count, AcGePoint2dArray& points) const {
    points.removeAll();
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    if (count < 2 || !std::isfinite(start) || !std::isfinite(end)) return;
    for (int i = 0; i < count; ++i)
        points.append(evalPoint(start + (end - start) * i / (count - 1)));
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, double& param, const AcGeTol& tol) const {
    const AcGePoint2d nearest = closestPointTo(point, tol);
    if (nearest.distanceTo(point) > pointTolerance(tol, point)) return false;
    param = paramOf(nearest, tol);
    return true;
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, const AcGeTol& tol) const {
    // The parameter is not worked out: the test is the same, a distance not past the tolerance.
    return !(closestPointTo(point, tol).distanceTo(point) > pointTolerance(tol, point));
}

double AcGeCurve2d::pointTolerance(const AcGeTol& tol, const AcGePoint2d& point) {
    // A few units in the last place of the coordinates: closer than that no computed
    // point can be told from the curve.
    const double magnitude = std::max(std::fabs(point.x), std::fabs(point.y));
    return std::max(tol.equalPoint(), 16.0 * DBL_EPSILON * magnitude);
}
