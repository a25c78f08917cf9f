// Cutting the 3D polyline into pieces at points.
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/core/Interval.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

CPoint2d ProfilePoint(const DistMark& m) { return CPoint2d(m.dist, m.value); }

// Ends the piece at q and starts the next one there.
bool CutPieceAt(const CPoint3d& q, const ILineServices& plan, CPolyline3d& piece,
                std::vector<CPolyline3d>& pieces) {
    if (!piece.Append(q)) return false;
    pieces.push_back(piece);
    piece.Clear();
    // Clear has dropped the plan line too, so it is set again before q is appended; with no marks
    // left, the test in SetPoly passes.
    return piece.SetPoly(plan, CContext::gTol) && piece.Append(q);
}

// Cuts the piece at the given ascending parameters of the segment ending at `end`, then
// carries it on to `end`. A cut at the segment's start was made at the end of the segment
// before (or is the polyline's start), and two cuts at one place are one: neither may leave a
// piece of no length.
bool CutSegment(const std::vector<double>& cuts, const CLineSegment3d& segment, const CPoint3d& end,
                double t, const ILineServices& plan, CPolyline3d& piece,
                std::vector<CPolyline3d>& pieces) {
    // The last parameter cut within this segment. For cuts 0.4 and 1, the first ends a piece
    // inside the segment and the second ends the next piece at the end point.
    std::optional<double> last;
    for (const double g : cuts) {
        if (std::fabs(g) < t || (last && std::fabs(g - *last) < t)) continue;
        // Returns at once because CutPieceAt has already started the next piece at the end point;
        // the Append after the loop would put it in twice.
        if (std::fabs(g - 1.0) < t) return CutPieceAt(end, plan, piece, pieces);
        if (!CutPieceAt(segment.evalPoint(g), plan, piece, pieces)) return false;
        last = g;
    }
    return piece.Append(end);
}

}  // namespace

// Copies marks to first until a segment passes through the cut, then to second; a later pass
// through the same place is not cut. For marks (0, 0), (10, 5), (20, 5) and a cut at (4, 2), first
// receives (0, 0), (4, 2) and second (4, 2), (10, 5), (20, 5), before the plan lines are trimmed.
bool CPolyline3d::CutByPoint(const DistMark& at, CPolyline3d& first, CPolyline3d& second,
                             const CTol& tol) const {
    if (IsEmpty()) return false;
    const ILineServices& plan = *m_imp->planLine;
    if (!first.SetPoly(plan, tol) || !second.SetPoly(plan, tol)) return false;
    first.ClearPoints();
    second.ClearPoints();
    const std::vector<DistMark>& marks = m_imp->marks;
    bool cut = false;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& a = marks[i - 1];
        if (cut) {
            second.Append(a);
        } else if (IsPointOnLine(ProfilePoint(a), ProfilePoint(marks[i]), ProfilePoint(at),
                                 tol.equalPoint())) {
            if (first.m_imp->marks.empty() || first.m_imp->marks.back() != a) first.Append(a);
            first.Append(at);
            second.Append(at);
            cut = true;
        } else {
            first.Append(a);
        }
    }
    if (cut) {
        // The loop appends only the start mark of each segment, so the last mark is still owed.
        second.Append(marks.back());
        // A cut at an inner mark is found on the segment ending there, so second receives that
        // mark as the cut and again as the start of the next segment.
        first.RemoveDuplicate(tol);
        second.RemoveDuplicate(tol);
    }
    // Without a cut, first holds all marks but the last and second holds none; the call then
    // returns false whatever the trimming gives, with both outputs already changed.
    const bool trimmed = first.OptimizeBasePoly() && second.OptimizeBasePoly();
    return cut && trimmed;
}

bool CPolyline3d::CutByPoint(const CPoint3d& at, CPolyline3d& first, CPolyline3d& second,
                             const CTol& tol) const {
    if (IsEmpty()) return false;
    double d = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(at.convert2dXY(), d, tol)) return false;
    return CutByPoint(DistMark(d, at.z), first, second, tol);
}

bool CPolyline3d::CutByPoints(const CPoint3d& from, const CPoint3d& to, CPolyline3d& piece,
                              const CTol&) const {
    if (IsEmpty() || m_imp->marks.size() < 2) return false;
    // The piece must be another object than this polyline, since clearing it would drop the plan
    // line read next. It stays cleared or partly filled when a later step fails.
    piece.Clear();
    const ILineServices& plan = *m_imp->planLine;
    double d1 = 0.0, d2 = 0.0;
    if (!plan.GetDistAtPoint(from.convert2dXY(), d1, CContext::gTol) ||
        !plan.GetDistAtPoint(to.convert2dXY(), d2, CContext::gTol)) {
        return false;
    }
    // The piece between two points is the same whichever comes first.
    if (d1 > d2) return CutByPoints(to, from, piece, CContext::gTol);
    const double lo = d1;
    const double hi = d2;
    std::unique_ptr<ILineServices> stretch;
    if (!CutPlanLine(plan, lo, hi, stretch) || !piece.SetPoly(*stretch, CContext::gTol)) {
        return false;
    }
    // Plan distances place the ends on the plan line, but inner marks are chosen by 3D length from
    // the first mark, which tells apart two marks at one plan distance with different heights.
    CDist3d s1, s2;
    if (!GetDistAtPoint(from, s1, CContext::gTol) || !GetDistAtPoint(to, s2, CContext::gTol)) {
        return false;
    }
    piece.Append(DistMark(0.0, from.z));
    const std::vector<DistMark>& marks = m_imp->marks;
    // The running length and a point's distance are summed differently; a mark at either end
    // of the piece differs from it by rounding only and is that end, not an inner mark.
    const double t = CContext::gTol.equalPoint();
    double length = 0.0;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        length += SegmentLength3d(marks[i - 1], marks[i]);
        if (!(length > s1 + t)) continue;
        if (length >= s2 - t) break;
        // The stretch counts from 0 where the plan line had lo. On a level profile with marks at
        // 0, 10, 20 and 30, cut from 5 to 25, the marks at 10 and 20 become 5 and 15, between ends
        // at 0 and 20.
        piece.Append(DistMark(marks[i].dist - lo, marks[i].value));
    }
    piece.Append(DistMark(hi - lo, to.z));
    return true;
}

bool CPolyline3d::CutByPoints(const CPoint2d& a, const CPoint2d& b,
                              std::vector<CPolyline3d>& pieces, const CTol& tol) const {
    if (IsEmpty()) return false;
    pieces.clear();
    std::vector<CPoint3d> points;
    if (!GetPoints(points) || points.size() < 2) return false;
    const ILineServices& plan = *m_imp->planLine;
    const double t = tol.equalPoint();
    // Each piece keeps the whole plan line, so its distances stay measured from the start of that
    // line; CutAndSortByPoints relies on this when it compares them with those of a and b.
    CPolyline3d piece(plan);
    if (!piece.Append(points[0])) return false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CLineSegment2d segment(points[i - 1].convert2dXY(), points[i].convert2dXY());
        const CLineSegment3d segment3d(points[i - 1], points[i]);
        const bool onA = segment.isOn(a, tol);
        const bool onB = segment.isOn(b, tol);
        std::vector<double> cuts;
        if (onA) cuts.push_back(segment.paramOf(a, tol));
        if (onB) cuts.push_back(segment.paramOf(b, tol));
        // CutSegment needs ascending parameters, while a and b may come in either order along the
        // segment.
        std::sort(cuts.begin(), cuts.end());
        if (!CutSegment(cuts, segment3d, points[i], t, plan, piece, pieces)) return false;
    }
    // A cut at the last vertex leaves a next piece with only its starting point, which is dropped
    // here.
    if (piece.GetPointsCount() > 1) pieces.push_back(piece);
    return true;
}

bool CPolyline3d::CutAndSortByPoints(const CPoint2d& a, const CPoint2d& b,
                                     std::vector<CPolyline3d>& before,
                                     std::vector<CPolyline3d>& between,
                                     std::vector<CPolyline3d>& after, const CTol& tol) const {
    std::vector<CPolyline3d> pieces;
    if (!CutByPoints(a, b, pieces, tol)) return false;
    before.clear();
    between.clear();
    after.clear();
    double da = 0.0, db = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(a, da, CContext::gTol) ||
        !m_imp->planLine->GetDistAtPoint(b, db, CContext::gTol)) {
        return false;
    }
    const double t = CContext::gTol.equalPoint();
    const CInterval below(false, std::fmin(da, db), t);
    const CInterval middle(std::fmin(da, db), std::fmax(da, db), t);
    const CInterval above(true, std::fmax(da, db), t);
    for (const CPolyline3d& piece : pieces) {
        double least = 0.0, greatest = 0.0;
        if (!piece.GetMinMaxDist(least, greatest)) return false;
        const CInterval range(least, greatest, t);
        // The middle range is tried first, so a piece that the tolerance lets fit more than one
        // range goes there. With a at 7 and b at 3, a piece from 3 to 7 is between, one from 0 to
        // 3 before and one from 7 to 10 after.
        if (middle.contains(range)) {
            between.push_back(piece);
        } else if (below.contains(range)) {
            before.push_back(piece);
        } else if (above.contains(range)) {
            after.push_back(piece);
        } else {
            // A piece that reaches across a limit fits no range; the lists then keep what was
            // sorted so far.
            return false;
        }
    }
    return true;
}

}  // namespace kest::geometry
