#include "geometry/polyline2d/imp/EquidistantPoints.h"

#include <cmath>
#include <numbers>

#include "geometry/core/Vector2d.h"

namespace kest::geometry {

namespace {

// One minute of arc: corners flatter than this count as a straight run.
constexpr double kStraightRun = 0.0002908882086657216;

bool inside(double value, double band) { return value < band && value > -band; }

double cross(const CVector2d& a, const CVector2d& b) { return a.x * b.y - a.y * b.x; }

CPoint3d shifted(const CPoint3d& p, const CVector2d& offset) {
    return {p.x + offset.x, p.y + offset.y, p.z};
}

void placePair(const CPoint3d& p, const CVector2d& offset, bool plusFirst, CPoint3d& first,
               CPoint3d& second) {
    first = shifted(p, plusFirst ? offset : -offset);
    second = shifted(p, plusFirst ? -offset : offset);
}

// The pair at an end vertex p of an edge running along `travel`.
void endPair(const CPoint3d& p, const CVector2d& travel, double d, bool vertical, CPoint3d& first,
             CPoint3d& second) {
    const double a = travel.angleTo(CVector2d::kXAxis);
    // An offset along Y cannot leave a vertical edge: that end is square instead, so that the
    // first point stays on the left whichever way the edge runs.
    if (vertical && !inside(a - std::numbers::pi / 2.0, CContext::gTol.equalPoint())) {
        placePair(p, CVector2d(0.0, d / std::cos(a)), true, first, second);
        return;
    }
    const CVector2d offset = CVector2d(-travel.y, travel.x).normalize(CContext::gTol) * d;
    placePair(p, offset, cross(travel, offset) >= 0.0, first, second);
}

CVector2d planOf(const CVector3d& v) { return {v.x, v.y}; }

}  // namespace

void EquidistantPointsAtStart(const CPoint3d& first, const CPoint3d& next, double distance,
                              CPoint3d& left, CPoint3d& right, bool vertical) {
    endPair(first, planOf(next - first), distance, vertical, left, right);
}

void EquidistantPointsAtEnd(const CPoint3d& last, const CPoint3d& previous, double distance,
                            CPoint3d& left, CPoint3d& right, bool vertical) {
    endPair(last, planOf(last - previous), distance, vertical, left, right);
}

void EquidistantPointsAtVertex(const CPoint3d& previous, const CPoint3d& vertex,
                               const CPoint3d& next, double distance, CPoint3d& first,
                               CPoint3d& second) {
    const CVector2d in = planOf(vertex - previous).normalize(CContext::gTol);
    const CVector2d out = planOf(vertex - next).normalize(CContext::gTol);
    const double between = in.angleTo(out);
    const bool corner = !inside(between, kStraightRun) &&
                        !inside(between - std::numbers::pi, CContext::gTol.equalPoint());
    if (corner) {
        const CVector2d mitre = (in + out) * (distance / std::sin(between));
        placePair(vertex, mitre, distance * cross(in, mitre) >= 0.0, first, second);
        return;
    }
    const CVector2d normal = CVector2d(-in.y, in.x).normalize(CContext::gTol);
    placePair(vertex, normal * distance, true, first, second);
}

}  // namespace kest::geometry
