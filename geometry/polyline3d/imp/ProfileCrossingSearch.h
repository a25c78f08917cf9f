#pragma once
// The crossings of every pair among many profiles over one common line. A profile is cut into
// runs along which its distances never go back, and each run into pieces of a few segments;
// two profiles whose extents meet are walked forward together, piece by piece and then segment
// by segment where pieces meet, so the time grows with the segments the walks pass and the
// pairs of segments whose boxes meet, and no segment's pairs are sorted.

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
