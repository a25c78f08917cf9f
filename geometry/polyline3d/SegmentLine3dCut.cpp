// Cutting the 3D segment line at points in space and in plan.
#include <algorithm>
#include <cmath>

#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

CLineSegment2d planOf(const CPoint3d& a, const CPoint3d& b) {
    return CLineSegment2d(a.convert2dXY(), b.convert2dXY());
}

// The fractions along segment k at which its plan passes the points, in order. A point at
// the segment's start is the previous segment's cut (or the line's start) and one at the end of
// the last segment is the line's end, so neither cuts here; a point at any other end cuts at
// the vertex itself. Distances, not fractions, place a point at a vertex, so that both
// segments at the vertex agree.
std::vector<double> planCutsOnSegment(const std::vector<CPoint3d>& v, std::size_t k,
                                      const std::vector<CPoint2d>& at, const CTol& tol) {
    const double e = tol.equalPoint();
    const CLineSegment2d plan = planOf(v[k], v[k + 1]);
    const bool last = k + 2 == v.size();
    std::vector<double> cuts;
    for (const CPoint2d& p : at) {
        if (!plan.isOn(p, tol) || plan.startPoint().distanceTo(p) < e) continue;
        if (plan.endPoint().distanceTo(p) < e) {
            if (!last) cuts.push_back(1.0);
            continue;
        }
        cuts.push_back(plan.paramOf(p, tol));
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// Walks the whole line and starts a new piece at every plan cut.
std::vector<CSegmentLine3d> cutInPlan(const std::vector<CPoint3d>& v,
                                      const std::vector<CPoint2d>& at, const CTol& tol) {
    std::vector<CSegmentLine3d> pieces;
    CSegmentLine3d current(std::vector<CPoint3d>{v.front()});
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const CLineSegment3d segment(v[k], v[k + 1]);
        const std::vector<double> cuts = planCutsOnSegment(v, k, at, tol);
        for (const double f : cuts) {
            const CPoint3d q = segment.evalPoint(f);
            current.Append(q);
            pieces.push_back(current);
            current = CSegmentLine3d(std::vector<CPoint3d>{q});
        }
        if (cuts.empty() || cuts.back() != 1.0) current.Append(v[k + 1]);
    }
    pieces.push_back(current);
    return pieces;
}

}  // namespace

bool CSegmentLine3d::CutByPoint(const CPoint3d& point, CSegmentLine3d& before,
                                CSegmentLine3d& after, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    double t = 0.0;
    if (!GetParamAtPoint(point, t, tol)) return false;
    const double e = tol.equalPoint();
    const auto last = static_cast<double>(v.size() - 1);
    if (std::fabs(t) < e || std::fabs(t - last) < e) {
        const CSegmentLine3d whole(*this);
        after = whole;
        before = whole;
        return true;
    }
    std::vector<CPoint3d> head;
    std::vector<CPoint3d> tail;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (static_cast<double>(i) < t) {
            head.push_back(v[i]);
            continue;
        }
        if (tail.empty() && !v[i].isEqualTo(point)) tail.push_back(point);
        tail.push_back(v[i]);
    }
    head.push_back(point);
    *before.m_points = std::move(head);
    *after.m_points = std::move(tail);
    return true;
}

bool CSegmentLine3d::CutByPoint(const CPoint2d& point, CSegmentLine3d& before,
                                CSegmentLine3d& after, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const CLineSegment2d plan = planOf(v[k], v[k + 1]);
        if (!plan.isOn(point, tol)) continue;
        const CPoint3d above = CLineSegment3d(v[k], v[k + 1]).evalPoint(plan.paramOf(point, tol));
        return CutByPoint(above, before, after, tol);
    }
    return false;
}

bool CSegmentLine3d::CutByPoint(const CPoint2d& point, std::vector<CSegmentLine3d>& pieces,
                                const CTol& tol) const {
    if (m_points->size() < 2) {
        pieces.clear();
        return false;
    }
    // Assigned only when complete: this line may be one of the pieces.
    pieces = cutInPlan(*m_points, {point}, tol);
    return true;
}

bool CSegmentLine3d::CutByPoints(const CPoint3d& first, const CPoint3d& second, CSegmentLine3d& out,
                                 const CTol& tol) const {
    double from = 0.0;
    double to = 0.0;
    if (!GetParamAtPoint(first, from, tol) || !GetParamAtPoint(second, to, tol)) return false;
    std::vector<CPoint3d> piece{first};
    for (std::size_t i = 0; i < m_points->size(); ++i) {
        const auto index = static_cast<double>(i);
        if (from < index && index < to) piece.push_back((*m_points)[i]);
    }
    piece.push_back(second);
    *out.m_points = std::move(piece);
    return out.GetLength() != 0.0;
}

bool CSegmentLine3d::CutByPoints(const CPoint2d& first, const CPoint2d& second,
                                 std::vector<CSegmentLine3d>& pieces, const CTol& tol) const {
    if (m_points->size() < 2) {
        pieces.clear();
        return false;
    }
    // Assigned only when complete: this line may be one of the pieces.
    pieces = cutInPlan(*m_points, {first, second}, tol);
    return true;
}

}  // namespace kest::geometry
