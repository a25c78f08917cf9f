/*
 * Compares points with a tolerance of a millionth: equality measures the distance per coordinate,
 * while the plan ordering compares cells of a grid.
 */
#include "plinth/geometry2d/Points.h"

#include <cmath>

namespace geometry {

namespace {

constexpr double kEqual = 1e-6;

bool Near(double a, double b) { return std::fabs(a - b) < kEqual; }

// Floors to whole cell numbers, so the 1.0 test in the plan ordering means the same cell: X of
// 0.0000012 and 0.0000018 both give 1, and Y decides.
double Quantised(double value) { return std::floor(value * 1000000.0); }

}  // namespace

bool point2d::operator==(const point2d& other) const {
    return Near(x, other.x) && Near(y, other.y);
}

bool point2d::operator<(const point2d& other) const {
    const double mineX = Quantised(x);
    const double theirX = Quantised(other.x);
    if (std::fabs(mineX - theirX) < 1.0) return Quantised(y) < Quantised(other.y);
    return mineX < theirX;
}

point3d& point3d::operator=(const point2d& other) {
    x = other.x;
    y = other.y;
    z = 0.0;
    return *this;
}

bool point3d::operator==(const point3d& other) const {
    return Near(x, other.x) && Near(y, other.y) && Near(z, other.z);
}

bool point3d::operator<(const point3d& other) const {
    if (!Near(x, other.x)) return x < other.x;
    if (!Near(y, other.y)) return y < other.y;
    return z < other.z;
}

}  // namespace geometry
