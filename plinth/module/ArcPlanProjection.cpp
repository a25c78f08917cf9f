#include "plinth/module/ArcPlanProjection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ge/Vector2d.h"

namespace kest::cad {
namespace {

// The shadow as centre + cos t * along + sin t * across, for t over the arc's angles.
struct Shadow {
    AcGePoint2d centre;
    AcGeVector2d along;
    AcGeVector2d across;

    explicit Shadow(const AcGeCircArc3d& arc) {
        const AcGeVector3d u = arc.refVec() * arc.radius();
        const AcGeVector3d w = arc.normal().crossProduct(arc.refVec()) * arc.radius();
        centre = AcGePoint2d(arc.center().x, arc.center().y);
        along = AcGeVector2d(u.x, u.y);
        across = AcGeVector2d(w.x, w.y);
    }
    AcGePoint2d at(double t) const { return centre + along * std::cos(t) + across * std::sin(t); }
    double speed(double t) const { return (across * std::cos(t) - along * std::sin(t)).length(); }
};

// The angles whose shadow may fall on the point: solving centre + cos t a + sin t b = p.
std::vector<double> CandidateAngles(const Shadow& shadow, const AcGePoint2d& point) {
    const AcGeVector2d offset = point - shadow.centre;
    const AcGeVector2d& a = shadow.along;
    const AcGeVector2d& b = shadow.across;
    const double det = a.x * b.y - a.y * b.x;
    const double scale = std::max(a.lengthSqrd(), b.lengthSqrd());
    if (scale == 0.0) return {0.0};
    if (std::abs(det) > 1e-12 * scale) {
        const double c = (offset.x * b.y - offset.y * b.x) / det;
        const double s = (a.x * offset.y - a.y * offset.x) / det;
        return {std::atan2(s, c)};
    }
    // Edge-on: the shadow runs to and fro along one line; R cos(t - phi) = offset along it.
    const AcGeVector2d line = (a.lengthSqrd() >= b.lengthSqrd() ? a : b).normal();
    const double pa = a.dotProduct(line);
    const double pb = b.dotProduct(line);
    const double reach = std::hypot(pa, pb);
    const double phi = std::atan2(pb, pa);
    const double turn = std::acos(std::clamp(offset.dotProduct(line) / reach, -1.0, 1.0));
    return {phi + turn, phi - turn};
}

}  // namespace

bool IsOnPlanProjection(const AcGeCircArc3d& arc, const AcGePoint2d& point, const AcGeTol& tol) {
    const Shadow shadow(arc);
    for (double angle : CandidateAngles(shadow, point)) {
        const AcGePoint3d above = arc.evalPoint(angle);
        if (shadow.at(angle).distanceTo(point) <= tol.equalPoint() && arc.isOn(above, tol))
            return true;
    }
    return false;
}

AcGePoint2d NearestOnPlanProjection(const AcGeCircArc3d& arc, const AcGePoint2d& point) {
    const Shadow shadow(arc);
    const double start = arc.startAng();
    const double sweep = arc.endAng() - start;
    auto distance = [&](double t) { return shadow.at(t).distanceTo(point); };
    // A coarse walk finds the basin, a golden-section search the bottom of it.
    constexpr int kSteps = 512;
    const double step = sweep / kSteps;
    int best = 0;
    for (int i = 1; i <= kSteps; ++i)
        if (distance(start + i * step) < distance(start + best * step)) best = i;
    double low = start + std::max(best - 1, 0) * step;
    double high = start + std::min(best + 1, kSteps) * step;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 100 && high - low > 1e-15; ++i) {
        const double left = high - ratio * (high - low);
        const double right = low + ratio * (high - low);
        if (distance(left) < distance(right))
            high = right;
        else
            low = left;
    }
    return shadow.at((low + high) / 2.0);
}

double PlanProjectionLength(const AcGeCircArc3d& arc) {
    const Shadow shadow(arc);
    // Simpson's rule over many panels: the speed is smooth, so this is exact to rounding.
    constexpr int kPanels = 1024;
    const double start = arc.startAng();
    const double width = (arc.endAng() - start) / kPanels;
    double sum = shadow.speed(start) + shadow.speed(arc.endAng());
    for (int i = 1; i < kPanels; ++i) sum += shadow.speed(start + i * width) * (i % 2 ? 4.0 : 2.0);
    return sum * width / 3.0;
}

}  // namespace kest::cad
