// Where two plan lines coincide and where they part.
#include <map>

#include "geometry/polyline2d/DiffPolyHelper.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {
namespace {

using Vertex = std::pair<CPoint2d, double>;

// Finds where two plan lines coincide and where they part, in two separate ways. The interval
// methods go through CollectIntervals, which has a CDiffPolyHelper match the lines and build
// ranges, then keeps the ranges of the wanted kind; GetDifferenceRanges turns such intervals back
// into points and a verdict. FindOverlap does without the helper: it gathers the vertices of
// either line that lie on the other, orders them by distance along this line and checks that
// shared stretches join them.
enum class Kind { kShared, kDiffering };

// Appends the intervals of one kind of the compared lines' ranges.
bool CollectIntervals(const ILineServices& first, const ILineServices& second, Kind kind,
                      std::vector<CInterval>* mine, std::vector<CInterval>* theirs) {
    CDiffPolyHelper helper(first, second);
    // The ranges are read only after both steps succeed, so on false neither output has gained
    // anything.
    if (!helper.MatchLines() || !helper.BuildRanges()) return false;
    const auto collect = [kind](const std::vector<CDiffPolyHelper::Range>& ranges,
                                std::vector<CInterval>& out) {
        for (const CDiffPolyHelper::Range& range : ranges) {
            // For kDiffering the right side is false, so the ranges that are not coincident pass.
            if (range.coincident == (kind == Kind::kShared)) out.push_back(range.GetInterval());
        }
    };
    if (mine) collect(helper.GetFirstRanges(), *mine);
    if (theirs) collect(helper.GetSecondRanges(), *theirs);
    return true;
}

}  // namespace

bool GetDistInterval(const ILineServices& line, const LineRange2d& range, CInterval& interval) {
    double start = 0.0, end = 0.0;
    // Both distances go into locals first, so a failed lookup of either point leaves the interval
    // unchanged.
    if (!line.GetDistAtPoint(range.GetStartPoint(), start, CContext::gTol) ||
        !line.GetDistAtPoint(range.GetEndPoint(), end, CContext::gTol)) {
        return false;
    }
    interval.set(start, end);
    return true;
}

bool LineRange2d::IsOn(const ILineServices& line, const CPoint2d& point) const {
    double d = 0.0;
    return line.GetDistAtPoint(point, d, CContext::gTol) && IsOn(line, d);
}

// Direction counts: a range from A to B differs from one from B to A unless A and B agree within
// the tolerance. Equality within a tolerance is not transitive, so it cannot serve as the equality
// of a hash key.
bool LineRange2d::operator==(const LineRange2d& other) const {
    return m_end.isEqualTo(other.m_end, CContext::gTol) &&
           m_start.isEqualTo(other.m_start, CContext::gTol);
}

bool LineRange3d::operator==(const LineRange3d& other) const {
    return m_end.isEqualTo(other.m_end, CContext::gTol) &&
           m_start.isEqualTo(other.m_start, CContext::gTol);
}

bool ILineServices::FindOverlap(const ILineServices& other, ILineServices& out) const {
    const CTol& tol = CContext::gTol;
    // Keyed by distance along this line; a repeated distance keeps the first vertex.
    std::map<double, Vertex> found;
    std::vector<CPoint2d> points;
    other.GetPoints(points);
    for (const CPoint2d& p : points) {
        double d = 0.0, bulge = 0.0;
        // A vertex off this line is merely skipped, while one on the line that yields no bulge
        // ends the whole search.
        if (!GetDistAtPoint(p, d, tol)) continue;
        if (!GetBulgeAtPoint(p, bulge, tol)) return false;
        found.emplace(d, Vertex(p, bulge));
    }
    points.clear();
    GetPoints(points);
    // The second pass adds this line's own vertices in the shared stretch, where the other line
    // may run straight through without a vertex.
    for (const CPoint2d& p : points) {
        if (!other.IsOn(p, tol)) continue;
        double d = 0.0, bulge = 0.0;
        if (!GetDistAtPoint(p, d, tol) || !GetBulgeAtPoint(p, bulge, tol)) return false;
        found.emplace(d, Vertex(p, bulge));
    }
    // The loop below starts at the second entry, and stepping past the first is undefined for an
    // empty map.
    if (found.empty()) return false;
    // Points that the other line only touches or crosses do not make one shared stretch.
    for (auto it = std::next(found.begin()); it != found.end(); ++it) {
        CPoint2d middle;
        // With this line from (0,0) to (10,0) and the other through (2,0), (2,5), (8,5), (8,0),
        // the distances found are 2 and 8; the middle at 5 is (5,0), which is not on the other
        // line, so the answer is false.
        if (!GetPointAtDist((std::prev(it)->first + it->first) * 0.5, middle) ||
            !other.IsOn(middle, tol)) {
            return false;
        }
    }
    // A single shared point is written here and again by the loop, so `out` gains two equal
    // vertices.
    if (found.size() == 1)
        out.AddVertex(found.begin()->second.first, found.begin()->second.second, false);
    for (const auto& [d, vertex] : found) out.AddVertex(vertex.first, vertex.second, false);
    // The vertices were added without recalculation, so one pass here serves them all.
    out.Recalc();
    return true;
}

bool ILineServices::GetOverlapIntervals(const ILineServices& other,
                                        std::vector<CInterval>& intervals) const {
    return CollectIntervals(*this, other, Kind::kShared, &intervals, nullptr);
}

bool ILineServices::GetOverlapIntervalsEx(const ILineServices& other, std::vector<CInterval>& mine,
                                          std::vector<CInterval>& theirs) const {
    return CollectIntervals(*this, other, Kind::kShared, &mine, &theirs);
}

bool ILineServices::GetDifferenceIntervals(const ILineServices& other,
                                           std::vector<CInterval>& intervals) const {
    return CollectIntervals(*this, other, Kind::kDiffering, &intervals, nullptr);
}

bool ILineServices::GetDifferenceIntervalsEx(const ILineServices& other,
                                             std::vector<CInterval>& mine,
                                             std::vector<CInterval>& theirs) const {
    return CollectIntervals(*this, other, Kind::kDiffering, &mine, &theirs);
}

DifferenceResult::Res ILineServices::GetDifferenceRanges(const ILineServices& other,
                                                         std::vector<LineRange2d>& ranges) const {
    ranges.clear();
    if (GetVertexCount() < 2 || other.GetVertexCount() < 2) return DifferenceResult::kDiffFailed;
    std::vector<CInterval> intervals;
    if (!GetDifferenceIntervals(other, intervals)) return DifferenceResult::kDiffFailed;
    if (intervals.empty()) return DifferenceResult::kDiffNone;
    for (const CInterval& interval : intervals) {
        CPoint2d low, high;
        if (!GetPointAtDist(interval.lowerBound(), low) ||
            !GetPointAtDist(interval.upperBound(), high)) {
            // Ranges converted before the failing one stay in `ranges`, so the list has a meaning
            // only with another verdict.
            return DifferenceResult::kDiffFailed;
        }
        ranges.emplace_back(low, high);
    }
    // On a line of length 10, one differing interval from 0 to 10 is the whole line, while a
    // single one from 4 to 10 misses the start point and counts as partial.
    if (ranges.size() == 1) {
        CPoint2d start, end;
        if (!GetStartEndPnts(start, end)) return DifferenceResult::kDiffFailed;
        if (ranges[0].GetStartPoint().isEqualTo(start, CContext::gTol) &&
            ranges[0].GetEndPoint().isEqualTo(end, CContext::gTol)) {
            return DifferenceResult::kDiffWhole;
        }
    }
    return DifferenceResult::kDiffPartial;
}

}  // namespace kest::geometry
