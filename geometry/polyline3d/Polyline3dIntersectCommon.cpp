// Crossings of two profiles measured along one common line, and the ordering of crossing
// points that the intersection queries return.
#include "geometry/polyline3d/imp/Polyline3dIntersectCommon.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/LineHelpers.h"

namespace kest::geometry {
namespace {

// The tolerance with which the profiles' distance ranges are compared.
constexpr double kRangeTolerance = 1e-6;
// Segments whose ranges lie further apart than this on either axis cannot meet: every point
// the segment tests accept lies far closer to both segments.
constexpr double kMeetingMargin = 1e-3;

bool RangesMeet(double low1, double high1, double low2, double high2, double tolerance) {
    const double from = std::max(low1, low2);
    const double to = std::min(high1, high2);
    return from < to || std::fabs(from - to) < tolerance;
}

struct ProfileSegment {
    CPoint2d start;
    CPoint2d end;
    double low;
    double high;
};

ProfileSegment SegmentOf(const CPoint2d& start, const CPoint2d& end) {
    return {start, end, std::min(start.x, end.x), std::max(start.x, end.x)};
}

// The segments whose distance range meets [low, high].
std::vector<ProfileSegment> SegmentsMeeting(const CommonLineProfile& profile, double low,
                                            double high) {
    std::vector<ProfileSegment> segments;
    for (std::size_t i = 1; i < profile.points.size(); ++i) {
        const ProfileSegment s = SegmentOf(profile.points[i - 1], profile.points[i]);
        if (RangesMeet(s.low, s.high, low, high, kRangeTolerance)) segments.push_back(s);
    }
    return segments;
}

bool CouldMeet(const ProfileSegment& r, const ProfileSegment& s) {
    const auto apart = [](double a0, double a1, double b0, double b1) {
        return std::min(a0, a1) > std::max(b0, b1) + kMeetingMargin ||
               std::min(b0, b1) > std::max(a0, a1) + kMeetingMargin;
    };
    return !apart(r.low, r.high, s.low, s.high) && !apart(r.start.y, r.end.y, s.start.y, s.end.y);
}

// Two coordinates count as equal within the tolerance; otherwise the smaller comes first.
int CompareWithin(double a, double b, double t) {
    if (std::fabs(a - b) < t) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

void SortAndThinPoints(std::vector<CPoint3d>& points) {
    const double t = CContext::gTol.equalPoint();
    // Stable, so points that compare equal keep the order in which they were found.
    std::stable_sort(points.begin(), points.end(), [t](const CPoint3d& a, const CPoint3d& b) {
        for (int axis = 0; axis < 3; ++axis) {
            const int order = CompareWithin(a[axis], b[axis], t);
            if (order != 0) return order < 0;
        }
        return false;
    });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CPoint3d& kept, const CPoint3d& next) {
                                 return kept.isEqualTo(next, CContext::gTol);
                             }),
                 points.end());
}

bool StartOnCommonLine(const CPolyline3d& polyline, const ILineServices& line, double& start) {
    CPoint2d p;
    return polyline.GetPoly() && polyline.GetPoly()->GetStartPoint(p) &&
           line.GetDistAtPoint(p, start, CContext::gTol);
}

CommonLineProfile MakeCommonLineProfile(const std::vector<CPolyline3d::Vertex>& vertices,
                                        double start) {
    const double shift = std::fabs(start) < CContext::gTol.equalPoint() ? 0.0 : start;
    CommonLineProfile profile;
    profile.points.reserve(vertices.size());
    for (const CPolyline3d::Vertex& v : vertices) {
        profile.points.emplace_back(v.first.dist + shift, v.first.value);
    }
    if (!profile.points.empty()) {
        const auto [low, high] =
            std::minmax_element(profile.points.begin(), profile.points.end(),
                                [](const CPoint2d& a, const CPoint2d& b) { return a.x < b.x; });
        profile.low = low->x;
        profile.high = high->x;
    }
    return profile;
}

bool CommonLineProfilesMeet(const CommonLineProfile& a, const CommonLineProfile& b) {
    return !a.points.empty() && !b.points.empty() &&
           RangesMeet(a.low, a.high, b.low, b.high, kRangeTolerance);
}

std::vector<std::pair<std::int32_t, std::int32_t>> MeetingProfilePairs(
    const std::vector<const CommonLineProfile*>& profiles) {
    // Ranges that are not numbers do not sort: those profiles are compared with every other.
    std::vector<std::int32_t> sorted, unordered;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const CommonLineProfile* p = profiles[i];
        if (!p || p->points.empty()) continue;
        const bool ordered = !std::isnan(p->low) && !std::isnan(p->high);
        (ordered ? sorted : unordered).push_back(static_cast<std::int32_t>(i));
    }
    const auto low = [&](std::int32_t i) { return profiles[static_cast<std::size_t>(i)]->low; };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::int32_t a, std::int32_t b) { return low(a) < low(b); });
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    const auto test = [&](std::int32_t a, std::int32_t b) {
        if (CommonLineProfilesMeet(*profiles[static_cast<std::size_t>(a)],
                                   *profiles[static_cast<std::size_t>(b)])) {
            pairs.emplace_back(std::min(a, b), std::max(a, b));
        }
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Well past the range tolerance: a later profile starting beyond this cannot meet.
        const double reach =
            profiles[static_cast<std::size_t>(sorted[i])]->high + 2.0 * kRangeTolerance;
        for (std::size_t j = i + 1; j < sorted.size() && !(low(sorted[j]) > reach); ++j) {
            test(sorted[i], sorted[j]);
        }
    }
    for (std::size_t i = 0; i < unordered.size(); ++i) {
        for (const std::int32_t other : sorted) test(unordered[i], other);
        for (std::size_t j = i + 1; j < unordered.size(); ++j) test(unordered[i], unordered[j]);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void CrossCommonLineProfiles(const CommonLineProfile& a, const CommonLineProfile& b,
                             const ILineServices& line, std::vector<CPoint3d>& points) {
    if (CommonLineProfilesMeet(a, b)) {
        const double t = CContext::gTol.equalPoint();
        const std::vector<ProfileSegment> mine = SegmentsMeeting(a, b.low, b.high);
        const std::vector<ProfileSegment> theirs = SegmentsMeeting(b, a.low, a.high);
        const auto isOn = [t](const CPoint2d& s, const CPoint2d& e, const CPoint2d& p) {
            return IsPointOnLine(s, e, p, t);
        };
        const auto cross = [t](const CPoint2d& r0, const CPoint2d& r1, const CPoint2d& s0,
                               const CPoint2d& s1, CPoint2d& p) {
            return IntersectSegmentWithSegmentImpl(r0, r1, s0, s1, p, t);
        };
        std::vector<CPoint2d> found;
        for (const ProfileSegment& r : mine) {
            for (const ProfileSegment& s : theirs) {
                if (!CouldMeet(r, s)) continue;
                found.clear();
                AppendSegmentMeetings(r.start, r.end, s.start, s.end, isOn, cross, found);
                for (const CPoint2d& p : found) {
                    CPoint2d plan;
                    if (line.GetPointAtDist(p.x, plan)) points.emplace_back(plan.x, plan.y, p.y);
                }
            }
        }
    }
    SortAndThinPoints(points);
}

}  // namespace kest::geometry
