#pragma once
// Angles are filed in degrees and held in radians.

#include <numbers>

namespace platform::db {

// The radians of an angle filed in degrees, as the files are read; the writer writes degrees
// that this brings back to the radians it was given.
inline double RadiansOfDxfDegrees(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace platform::db
