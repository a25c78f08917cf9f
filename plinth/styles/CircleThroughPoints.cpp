#include "plinth/styles/CircleThroughPoints.h"

#include <algorithm>
#include <cmath>

#include "platform/ge/Tol.h"

namespace cmnAcadDraw {
namespace {

double Det3(double a1, double a2, double a3, double b1, double b2, double b3, double c1, double c2,
            double c3) {
    return a1 * (b2 * c3 - b3 * c2) - a2 * (b1 * c3 - b3 * c1) + a3 * (b1 * c2 - b2 * c1);
}

}  // namespace

bool CircleThroughPoints(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                         AcGePoint2d& centre, double& radius) {
    // Signed area of the triangle: rows (x1, x2, x3), (y1, y2, y3), (1, 1, 1).
    const double area = 0.5 * Det3(p1.x, p2.x, p3.x, p1.y, p2.y, p3.y, 1.0, 1.0, 1.0);
    // The area is compared with the square of the triangle's size, so the test does not
    // depend on the drawing units.
    const double size = std::max({p1.distanceTo(p2), p2.distanceTo(p3), p3.distanceTo(p1)});
    if (size <= AcGeContext::gTol.equalPoint() ||
        std::abs(area) <= AcGeContext::gTol.equalVector() * size * size)
        return false;
    const double a1 = p1.x * p1.x + p1.y * p1.y;
    const double a2 = p2.x * p2.x + p2.y * p2.y;
    const double a3 = p3.x * p3.x + p3.y * p3.y;
    const double dx = Det3(a1, p1.y, 1.0, a2, p2.y, 1.0, a3, p3.y, 1.0);
    const double dy = Det3(a1, p1.x, 1.0, a2, p2.x, 1.0, a3, p3.x, 1.0);
    centre = AcGePoint2d(dx / (4.0 * area), -dy / (4.0 * area));
    radius = centre.distanceTo(p1);
    return true;
}

}  // namespace cmnAcadDraw
