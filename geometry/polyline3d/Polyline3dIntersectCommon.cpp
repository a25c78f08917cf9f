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

// Ranges that touch, or miss each other by less than the tolerance, still meet: 0 to 5 and 5 to 9
// give from = to = 5. For 0 to 5 and 5.1 to 9 the gap of 0.1 is too wide.
bool RangesMeet(double low1, double high1, double low2, double high2, double tolerance) {
    const double from = std::max(low1, low2);
    const double to = std::min(high1, high2);
    return from < to || std::fabs(from - to) < tolerance;
}

// The segments whose distance range meets the other profile's.
std::vector<ProfileSegment> SegmentsMeeting(const CommonLineProfile& profile,
                                            const CommonLineProfile& other) {
    // Drops segments beyond the reach of the whole other profile once, before the pairs are
    // formed, so that the double loop in CrossCommonLineProfiles has less to do.
    std::vector<ProfileSegment> segments;
    for (std::size_t i = 1; i < profile.points.size(); ++i) {
        const ProfileSegment s = ProfileSegmentAt(profile, i - 1);
        if (SegmentMeetsProfile(s, other)) segments.push_back(s);
    }
    return segments;
}

// Two coordinates count as equal within the tolerance; otherwise the smaller comes first.
int CompareWithin(double a, double b, double t) {
    if (std::fabs(a - b) < t) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

// Orders by x, then y, then z, so (1, 2, 5) comes after (1, 2, 3). The result follows the
// coordinates and not the course of the polyline.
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
    // std::unique compares neighbours only, so it depends on the sort having brought equal points
    // together. The first of each group stays.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CPoint3d& kept, const CPoint3d& next) {
                                 return kept.isEqualTo(next, CContext::gTol);
                             }),
                 points.end());
}

// Fails when the polyline has no plan line, when that line has no start point, or when the start
// is not on the common line within the global tolerance.
bool StartOnCommonLine(const CPolyline3d& polyline, const ILineServices& line, double& start) {
    CPoint2d p;
    return polyline.GetPoly() && polyline.GetPoly()->GetStartPoint(p) &&
           line.GetDistAtPoint(p, start, CContext::gTol);
}

CommonLineProfile MakeCommonLineProfile(const std::vector<CPolyline3d::Vertex>& vertices,
                                        double start) {
    // A start within the tolerance of zero counts as zero, which leaves the distances exactly as
    // they were. Otherwise a start of 12 moves a vertex at distance 3 to 15.
    const double shift = std::fabs(start) < CContext::gTol.equalPoint() ? 0.0 : start;
    CommonLineProfile profile;
    profile.points.reserve(vertices.size());
    for (const CPolyline3d::Vertex& v : vertices) {
        profile.points.emplace_back(v.first.dist + shift, v.first.value);
    }
    if (!profile.points.empty()) {
        // The marks may run backwards or turn, so the first and last points need not be the
        // extremes and all of them are searched.
        const auto [low, high] =
            std::minmax_element(profile.points.begin(), profile.points.end(),
                                [](const CPoint2d& a, const CPoint2d& b) { return a.x < b.x; });
        profile.low = low->x;
        profile.high = high->x;
    }
    return profile;
}

// The check for points comes first because a profile without any never had its bounds computed.
bool CommonLineProfilesMeet(const CommonLineProfile& a, const CommonLineProfile& b) {
    return !a.points.empty() && !b.points.empty() &&
           RangesMeet(a.low, a.high, b.low, b.high, kRangeTolerance);
}

// Needs i + 1 to be a valid index, which is not checked here. The bounds are sorted apart from the
// ends, since a segment may run towards smaller distances.
ProfileSegment ProfileSegmentAt(const CommonLineProfile& profile, std::size_t i) {
    const CPoint2d& start = profile.points[i];
    const CPoint2d& end = profile.points[i + 1];
    return {start, end, std::min(start.x, end.x), std::max(start.x, end.x)};
}

bool SegmentMeetsProfile(const ProfileSegment& s, const CommonLineProfile& other) {
    return RangesMeet(s.low, s.high, other.low, other.high, kRangeTolerance);
}

// A cheap comparison of the segments' boxes, in distance and in height, ahead of the exact tests.
// The margin lets boxes that just touch through, so that the exact tests decide on them.
bool SegmentsCouldMeet(const ProfileSegment& r, const ProfileSegment& s) {
    const auto apart = [](double a0, double a1, double b0, double b1) {
        return std::min(a0, a1) > std::max(b0, b1) + kMeetingMargin ||
               std::min(b0, b1) > std::max(a0, a1) + kMeetingMargin;
    };
    return !apart(r.low, r.high, s.low, s.high) && !apart(r.start.y, r.end.y, s.start.y, s.end.y);
}

// The scratch list belongs to the caller only to save an allocation for each pair; its contents do
// not outlast the call. Crossings are added to the points already collected.
void AppendCommonLineMeetings(const ProfileSegment& r, const ProfileSegment& s,
                              const ILineServices& line, std::vector<CPoint2d>& scratch,
                              std::vector<CPoint3d>& points) {
    const double t = CContext::gTol.equalPoint();
    const auto isOn = [t](const CPoint2d& s0, const CPoint2d& e, const CPoint2d& p) {
        return IsPointOnLine(s0, e, p, t);
    };
    const auto cross = [t](const CPoint2d& r0, const CPoint2d& r1, const CPoint2d& s0,
                           const CPoint2d& s1, CPoint2d& p) {
        return IntersectSegmentWithSegmentImpl(r0, r1, s0, s1, p, t);
    };
    scratch.clear();
    AppendSegmentMeetings(r.start, r.end, s.start, s.end, isOn, cross, scratch);
    for (const CPoint2d& p : scratch) {
        CPoint2d plan;
        // Distances in these profiles are measured along the common line, so that line, and not
        // either plan line, must supply the plan position.
        if (line.GetPointAtDist(p.x, plan)) points.emplace_back(plan.x, plan.y, p.y);
    }
}

void CrossCommonLineProfiles(const CommonLineProfile& a, const CommonLineProfile& b,
                             const ILineServices& line, std::vector<CPoint3d>& points) {
    if (CommonLineProfilesMeet(a, b)) {
        const std::vector<ProfileSegment> mine = SegmentsMeeting(a, b);
        const std::vector<ProfileSegment> theirs = SegmentsMeeting(b, a);
        std::vector<CPoint2d> scratch;
        for (const ProfileSegment& r : mine) {
            for (const ProfileSegment& s : theirs) {
                if (SegmentsCouldMeet(r, s)) AppendCommonLineMeetings(r, s, line, scratch, points);
            }
        }
    }
    // Runs even when the profiles do not meet, so the caller gets an ordered list in either case,
    // including points that were there before.
    SortAndThinPoints(points);
}

}  // namespace kest::geometry
