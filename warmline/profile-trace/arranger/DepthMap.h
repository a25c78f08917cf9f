#pragma once
// The depth rules a profile's pipe is laid by: the depth of each laying from the options
// ("pipe-layout") and the depths along the profile from its segments and drops.

#include <map>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "model/network/records/OverfallInfo.h"

namespace wl::profile {

// Stations less than 1e-9 apart are one key.
struct StationLess {
    bool operator()(double a, double b) const { return b - a >= 1e-9; }
};
// Pipe depth in metres below the ground line, from each key's station to the next key.
using DepthMap = std::map<double, double, StationLess>;

// The option of the laying, 0 for a value of no laying.
double GetLayingDepth(int laying);

// The first segment's depth from the profile's start, each segment's (but one laid nowhere)
// from its start, the last depth at the last segment's end, and each drop deepening or
// raising the pipe from its station; nothing without segments.
void BuildDepthMap(const std::vector<CHeatMainSegment>& segments,
                   const std::vector<OverfallInfo>& drops, DepthMap& depths);

}  // namespace wl::profile
