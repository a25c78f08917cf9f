#pragma once
// A point of a 3D line: the distance along its plan line and the value (height) there.

namespace kest::geometry {

struct DistMark {
    double dist = 0.0;
    double value = 0.0;

    DistMark() = default;
    DistMark(double distance, double markValue) : dist(distance), value(markValue) {}
};

// Both fields within the global equal-point tolerance (strictly).
bool operator==(const DistMark& a, const DistMark& b);
bool operator!=(const DistMark& a, const DistMark& b);

}  // namespace kest::geometry
