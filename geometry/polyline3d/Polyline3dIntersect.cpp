// Crossings of two 3D polylines in the profile plane: over one plan line, over pieces of a
// common line, and over the stretch two plan lines share.
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dIntersectCommon.h"

namespace kest::geometry {
namespace {

using Vertices = std::vector<CPolyline3d::Vertex>;

// Distances closer than this make a segment vertical in the overlap form.
constexpr double kVerticalSegment = 1e-9;

// The cache passed in must be the polyline's own, as CreateCache is called on the polyline and not
// on this reference. A cache that already holds vertices is taken as current.
bool FillCache(const CPolyline3d& line, const Vertices& cache) {
    return !cache.empty() || line.CreateCache();
}

// Works in the profile plane, with the distance as x and the height as y. Neighbouring vertices
// share a segment end, so n vertices give n - 1 segments, and fewer than two give none.
std::vector<CLineSegment2d> ProfileSegments(const Vertices& vertices) {
    std::vector<CLineSegment2d> segments;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        segments.emplace_back(CPoint2d(vertices[i - 1].first.dist, vertices[i - 1].first.value),
                              CPoint2d(vertices[i].first.dist, vertices[i].first.value));
    }
    return segments;
}

// This and CrossSegments are handed to AppendSegmentMeetings as its two tests, both with the
// global tolerance.
bool OnSegment(const CPoint2d& start, const CPoint2d& end, const CPoint2d& p) {
    return CLineSegment2d(start, end).isOn(p, CContext::gTol);
}

bool CrossSegments(const CPoint2d& r0, const CPoint2d& r1, const CPoint2d& s0, const CPoint2d& s1,
                   CPoint2d& p) {
    return CLineSegment2d(r0, r1).intersectWith(CLineSegment2d(s0, s1), p, CContext::gTol);
}

// The interval of the plan line's distances at the two points, the smaller first.
std::optional<CInterval> DistancesAt(const ILineServices& line, const CPoint2d& a,
                                     const CPoint2d& b) {
    double da = 0.0, db = 0.0;
    if (!line.GetDistAtPoint(a, da, CContext::gTol) ||
        !line.GetDistAtPoint(b, db, CContext::gTol)) {
        return std::nullopt;
    }
    // The two points may come in either order along this line, so the distances are sorted before
    // they become bounds.
    return CInterval(std::min(da, db), std::max(da, db), CContext::gTol.equalPoint());
}

// An outside segment is merely skipped by the caller, while a failed one ends the whole query.
enum class Clip { kOutside, kBuilt, kFailed };

// The part of the profile segment a-b within the interval, with distances measured from the
// interval's lower bound.
Clip ClipSegment(const DistMark& a, const DistMark& b, const CInterval& range,
                 CLineSegment2d& clipped) {
    const double t = CContext::gTol.equalPoint();
    CInterval common(t);
    if (!CInterval(std::min(a.dist, b.dist), std::max(a.dist, b.dist), t)
             .intersectWith(range, common)) {
        return Clip::kOutside;
    }
    // The bounds ascend, so the clipped segment runs towards growing distance even when the marks
    // run the other way.
    const double g = common.lowerBound();
    const double h = common.upperBound();
    double hg = a.value, hh = b.value;
    // A vertical segment has no slope to divide by. It keeps its two heights whole, provided the
    // common interval falls on the segment's own distances.
    if (std::fabs(b.dist - a.dist) < kVerticalSegment) {
        if (!(std::fabs(g - a.dist) < kVerticalSegment &&
              std::fabs(h - b.dist) < kVerticalSegment)) {
            return Clip::kFailed;
        }
    } else {
        // For a = (10, 0), b = (20, 10) and the range 15 to 40, the common interval is 15 to 20
        // and the slope 1. The heights are 5 and 10, and the result is (0, 5) to (5, 10).
        const double slope = (b.value - a.value) / (b.dist - a.dist);
        hg = a.value + (g - a.dist) * slope;
        hh = a.value + (h - a.dist) * slope;
    }
    // The two polylines measure the shared stretch from different starts. Subtracting each range's
    // own lower bound puts both profiles on one axis that begins at zero.
    const double origin = range.lowerBound();
    clipped.set(CPoint2d(g - origin, hg), CPoint2d(h - origin, hh));
    return Clip::kBuilt;
}

// The first of: s's start on r, s's end on r, r's start on s, r's end on s.
bool FirstEndOn(const CLineSegment2d& r, const CLineSegment2d& s, CPoint2d& p) {
    for (const auto& [end, other] : {std::pair(s.startPoint(), &r), std::pair(s.endPoint(), &r),
                                     std::pair(r.startPoint(), &s), std::pair(r.endPoint(), &s)}) {
        if (other->isOn(end, CContext::gTol)) {
            p = end;
            return true;
        }
    }
    return false;
}

}  // namespace

// Turns a profile crossing back into space: x is looked up as a distance on the plan line and y
// becomes the height. A distance the line cannot place adds no point.
void CPolyline3d::AddIntersectionPoint(const CPoint2d& at, std::vector<CPoint3d>& points,
                                       const CPolyline3d&) const {
    CPoint2d plan;
    if (m_imp->planLine && m_imp->planLine->GetPointAtDist(at.x, plan)) {
        points.emplace_back(plan.x, plan.y, at.y);
    }
}

// With equal plan lines the distances of both profiles can be compared directly, so each segment
// of one is tried against each segment of the other. False means the polylines could not be
// compared; two that do not cross give true and add nothing.
bool CPolyline3d::IntersectWith(const CPolyline3d& other, std::vector<CPoint3d>& points) const {
    const ILineServices* mine = m_imp->planLine.get();
    const ILineServices* theirs = other.m_imp->planLine.get();
    if (!mine || !theirs || !mine->IsEqualTo(*theirs, CContext::gTol)) return false;
    if (!FillCache(*this, m_imp->vertexCache) || !FillCache(other, other.m_imp->vertexCache)) {
        return false;
    }
    const std::vector<CLineSegment2d> rs = ProfileSegments(m_imp->vertexCache);
    const std::vector<CLineSegment2d> ss = ProfileSegments(other.m_imp->vertexCache);
    std::vector<CPoint2d> found;
    for (const CLineSegment2d& r : rs) {
        for (const CLineSegment2d& s : ss) {
            // The list is shared by all pairs, so it is emptied first, or the meetings of earlier
            // pairs would be added again.
            found.clear();
            AppendSegmentMeetings(r.startPointRef(), r.endPointRef(), s.startPointRef(),
                                  s.endPointRef(), OnSegment, CrossSegments, found);
            for (const CPoint2d& p : found) AddIntersectionPoint(p, points, other);
        }
    }
    // A crossing at a vertex is met by both segments that share it, so duplicates are expected
    // here. The points were not cleared at the start, so those the caller passed in are sorted and
    // thinned as well.
    SortAndThinPoints(points);
    return true;
}

// Both profiles are moved onto the common line by the distance at which each plan line starts on
// it. Only that start is checked; the rest of the plan line is taken to follow the common line
// towards growing distance.
bool CPolyline3d::IntersectWith(const CPolyline3d& other, const ILineServices* line,
                                std::vector<CPoint3d>& points) const {
    if (!m_imp->planLine || !other.m_imp->planLine || !line) return false;
    double mineStart = 0.0, theirStart = 0.0;
    if (!StartOnCommonLine(*this, *line, mineStart) ||
        !StartOnCommonLine(other, *line, theirStart)) {
        return false;
    }
    if (!FillCache(*this, m_imp->vertexCache) || !FillCache(other, other.m_imp->vertexCache)) {
        return false;
    }
    CrossCommonLineProfiles(MakeCommonLineProfile(m_imp->vertexCache, mineStart),
                            MakeCommonLineProfile(other.m_imp->vertexCache, theirStart), *line,
                            points);
    // Unlike the overload for equal plan lines, this one returns false when there is no crossing.
    // Points the caller left in the vector count too, so it should be empty on entry if the result
    // is to tell of new crossings.
    return !points.empty();
}

// Returns marks, not points: each distance counts from the lower bound of the shared stretch, not
// from the start of either plan line. The marks are neither sorted nor thinned, and those added
// before a failed clip remain.
bool CPolyline3d::IntersectWith(const CPolyline3d& other, std::vector<DistMark>& marks) const {
    if (!m_imp->planLine || !other.m_imp->planLine) return false;
    CPolyline overlap;
    if (!m_imp->planLine->FindOverlap(*other.m_imp->planLine, overlap)) return false;
    CPoint2d start, end;
    if (!overlap.GetStartPoint(start) || !overlap.GetEndPoint(end)) return false;
    const std::optional<CInterval> mineRange = DistancesAt(*m_imp->planLine, start, end);
    const std::optional<CInterval> theirRange = DistancesAt(*other.m_imp->planLine, start, end);
    if (!mineRange || !theirRange) return false;
    if (!FillCache(*this, m_imp->vertexCache) || !FillCache(other, other.m_imp->vertexCache)) {
        return false;
    }
    const Vertices& mine = m_imp->vertexCache;
    const Vertices& theirs = other.m_imp->vertexCache;
    CLineSegment2d r, s;
    for (std::size_t i = 1; i < mine.size(); ++i) {
        const Clip rClip = ClipSegment(mine[i - 1].first, mine[i].first, *mineRange, r);
        if (rClip == Clip::kFailed) return false;
        if (rClip == Clip::kOutside) continue;
        for (std::size_t j = 1; j < theirs.size(); ++j) {
            const Clip sClip = ClipSegment(theirs[j - 1].first, theirs[j].first, *theirRange, s);
            if (sClip == Clip::kFailed) return false;
            if (sClip == Clip::kOutside) continue;
            CPoint2d p;
            // The end test runs when no crossing is reported, and catches segments that touch at
            // an end. Either way a pair adds at most one mark.
            const bool found = r.intersectWith(s, p, CContext::gTol) || FirstEndOn(r, s, p);
            if (found) marks.emplace_back(p.x, p.y);
        }
    }
    return true;
}

}  // namespace kest::geometry
