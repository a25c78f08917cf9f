/*
 * Turns segments and drops into a depth at each station where the pipe's depth may change.
 * Segments write the map first and drops then shift the depth at their own stations, so the
 * segments' channel heights must be up to date beforehand.
 */
#include "warmline/profile-trace/arranger/DepthMap.h"

#include <array>
#include <iterator>

#include "warmline/options/OptionVariables.h"

namespace wl::profile {

namespace {

bool InChannel(int laying) {
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

// The depth holding at the station, the first laying's without one before it.
double DepthBefore(const DepthMap& depths, double station, double first) {
    auto after = depths.upper_bound(station);
    return after == depths.begin() ? first : std::prev(after)->second;
}

}  // namespace

double GetLayingDepth(int laying) {
    constexpr std::array<const wchar_t*, 7> kByLaying{
        L"no-canal-depth",  L"canal-pass-depth", L"canal-no-pass-depth", L"low-sups-depth",
        L"high-sups-depth", L"wall-sups-depth",  L"trestle-depth"};
    if (laying < 0 || laying >= static_cast<int>(kByLaying.size())) return 0.0;
    return OptionValue<double>(L"pipe-layout", kByLaying[laying]);
}

void BuildDepthMap(const std::vector<CHeatMainSegment>& segments,
                   const std::vector<OverfallInfo>& drops, DepthMap& depths) {
    if (segments.empty()) return;
    const double first = GetLayingDepth(segments.front().GetLaying());
    depths[0.0] = first;
    double last = first;
    for (const CHeatMainSegment& segment : segments) {
        // A segment laid nowhere writes no key, so the depth before it carries on through it.
        if (segment.GetLaying() == HeatingMainType::kNoLaying) continue;
        last = GetLayingDepth(segment.GetLaying()) +
               (InChannel(segment.GetLaying()) ? segment.GetChanelHeight() : 0.0);
        depths[segment.GetProfStart().x] = last;
    }
    depths[segments.back().GetProfEnd().x] = last;
    // A drop rewrites one key only, so it holds up to the next key: over a depth of 1.2 a
    // deepening drop of 0.5 gives 1.7. Drops at one station add up.
    for (const OverfallInfo& drop : drops) {
        const double station = drop.GetProfPos().x;
        const double base = DepthBefore(depths, station, first);
        depths[station] = drop.GetDirection() ? base - drop.GetHeight() : base + drop.GetHeight();
    }
}

}  // namespace wl::profile
