#pragma once
// The record behind a CInterval.

#include <cstdint>

namespace kest::geometry {

struct CImpInterval {
    enum : std::int32_t { kBoundedAbove = 1, kBoundedBelow = 2, kBounded = 3 };

    double lower = 0.0;
    double upper = 0.0;
    double tolerance = 0.0;
    std::int32_t state = 0;
};

}  // namespace kest::geometry
