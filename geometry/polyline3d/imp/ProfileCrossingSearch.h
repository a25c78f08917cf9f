#pragma once
// The crossings of every pair among many profiles over one common line, found through one box
// index over all of their segments: the time grows with the segments (n log n) and the pairs
// of segments whose boxes meet, however many profiles lie over the same stretch.

#include <vector>

#include "geometry/polyline3d/UpdateByIntersection.h"
#include "geometry/polyline3d/imp/Polyline3dIntersectCommon.h"

namespace kest::geometry {

// The crossings of every pair of profiles (a null entry has none) that has any, in pair order
// (by first, then second), each pair's points as CrossCommonLineProfiles gives them. Threads
// share the work on large sets; the result is the same at any thread count.
std::vector<IntersectionPair> CrossAllCommonLineProfiles(
    const std::vector<const CommonLineProfile*>& profiles, const ILineServices& line);

}  // namespace kest::geometry
