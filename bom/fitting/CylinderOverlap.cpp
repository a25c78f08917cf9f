/*
 * Measures how far two parallel cylinders share space by plane geometry: the lens of their
 * cross-sections is found first, then drawn out over the common length. The result is a surface,
 * not a volume, so the lengths passed in must share one unit.
 */
#include "bom/fitting/CylinderOverlap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tracing {

namespace {

// The half angle at a disc's centre over the chord the other disc cuts.
double HalfAngle(double radius, double other, double distance) {
    const double cosine =
        (distance * distance + radius * radius - other * other) / (2 * distance * radius);
    // Rounding near contact can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

}  // namespace

Lens DiscsLens(double radius1, double radius2, double distance) {
    if (radius1 <= 0 || radius2 <= 0 || distance >= radius1 + radius2) return {};
    const double smaller = std::min(radius1, radius2);
    // One disc lies inside the other. This also catches distance 0, which HalfAngle would divide
    // by.
    if (distance <= std::abs(radius1 - radius2))
        return {std::numbers::pi * smaller * smaller, 2 * std::numbers::pi * smaller};
    const double a1 = HalfAngle(radius1, radius2, distance);
    const double a2 = HalfAngle(radius2, radius1, distance);
    // Each disc gives a circular segment of its half angle.
    const double area = radius1 * radius1 * (a1 - std::sin(2 * a1) / 2) +
                        radius2 * radius2 * (a2 - std::sin(2 * a2) / 2);
    // Radii 5 and 5 at distance 6 give half angles of 0.927, an area of 22.4 and a perimeter of
    // 18.5.
    return {area, 2 * radius1 * a1 + 2 * radius2 * a2};
}

double ParallelCylindersOverlapArea(double radius1, double radius2, double axisDistance,
                                    double commonLength) {
    if (commonLength <= 0) return 0.0;
    const Lens lens = DiscsLens(radius1, radius2, axisDistance);
    if (lens.area <= 0) return 0.0;
    return 2 * lens.area + lens.perimeter * commonLength;
}

}  // namespace tracing
