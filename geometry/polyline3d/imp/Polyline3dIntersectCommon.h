#pragma once
// The profile-plane crossings that the 3D polyline's intersections share, and the common-line
// form in pieces, so that a caller crossing many pairs can prepare each polyline once.

#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {

// Where the profile segments r0-r1 and s0-s1 meet, appended: every end of one that lies on the
// other (so both ends of a collinear overlap), else their crossing point.
template <class OnSegment, class Cross>
void AppendSegmentMeetings(const CPoint2d& r0, const CPoint2d& r1, const CPoint2d& s0,
                           const CPoint2d& s1, OnSegment isOn, Cross cross,
                           std::vector<CPoint2d>& found) {
    const std::size_t before = found.size();
    if (isOn(r0, r1, s0)) found.push_back(s0);
    if (isOn(r0, r1, s1)) found.push_back(s1);
    if (isOn(s0, s1, r0)) found.push_back(r0);
    if (isOn(s0, s1, r1)) found.push_back(r1);
    if (found.size() > before) return;
    CPoint2d p;
    if (cross(r0, r1, s0, s1, p)) found.push_back(p);
}

// Sorted by x, then y, then z, coordinates within the global equal-point value counting as
// equal; then each run of equal points reduced to its first.
void SortAndThinPoints(std::vector<CPoint3d>& points);

// A polyline's vertex list in the profile plane of a common line: (distance along the common
// line, height), with the least and greatest distance.
struct CommonLineProfile {
    std::vector<CPoint2d> points;
    double low = 0.0;
    double high = 0.0;
};

// The distance along the common line of the polyline's plan start.
bool StartOnCommonLine(const CPolyline3d& polyline, const ILineServices& line, double& start);
// The vertex list shifted by the start distance (unless that is within the global tolerance
// of 0).
CommonLineProfile MakeCommonLineProfile(const std::vector<CPolyline3d::Vertex>& vertices,
                                        double start);
// Whether two profiles' distance ranges meet closely enough for any crossing.
bool CommonLineProfilesMeet(const CommonLineProfile& a, const CommonLineProfile& b);

// One segment of a profile, with its distance range.
struct ProfileSegment {
    CPoint2d start;
    CPoint2d end;
    double low;
    double high;
};

// Segment i (from vertex i to i + 1) of the profile.
ProfileSegment ProfileSegmentAt(const CommonLineProfile& profile, std::size_t i);
// Segments whose boxes lie further apart than this on either axis cannot meet: every point the
// segment tests accept lies far closer to both segments.
constexpr double kMeetingMargin = 1e-3;
// Whether a segment of one profile is looked at against the other profile: its distance range
// meets the other's.
bool SegmentMeetsProfile(const ProfileSegment& s, const CommonLineProfile& other);
// Whether the boxes of the two segments lie within the meeting margin of each other.
bool SegmentsCouldMeet(const ProfileSegment& r, const ProfileSegment& s);
// Appends where the two segments meet, as points of the common line; `scratch` holds the
// meetings in the profile plane meanwhile.
void AppendCommonLineMeetings(const ProfileSegment& r, const ProfileSegment& s,
                              const ILineServices& line, std::vector<CPoint2d>& scratch,
                              std::vector<CPoint3d>& points);
// Appends the crossings of the two profiles as points of the common line, then sorts and thins
// the whole list.
void CrossCommonLineProfiles(const CommonLineProfile& a, const CommonLineProfile& b,
                             const ILineServices& line, std::vector<CPoint3d>& points);

}  // namespace kest::geometry
