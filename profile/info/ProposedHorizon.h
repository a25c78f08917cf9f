#pragma once
// The horizon a new profile's dialog offers: the smallest whole mark not below the path's
// lowest mark less the options' room under it.

#include <cmath>

// A lowest mark a rounding above a whole number (read from a surface at a survey's
// coordinates or along a turned route) counts as that number, or the frame would lose a whole
// metre of its room for the rounding.
inline double ProposedHorizon(double lowestMark, double bottomOffset) {
    constexpr double kMarkRounding = 1e-6;
    return std::ceil(lowestMark - bottomOffset - kMarkRounding);
}
