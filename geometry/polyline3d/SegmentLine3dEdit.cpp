// Edits of the 3D segment line's vertex list.
#include <algorithm>

#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/imp/VertexListEdits.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

void CSegmentLine3d::Append(const std::vector<CPoint3d>& points) {
    AppendVertices(*m_points, points);
}

void CSegmentLine3d::Append(const CSegmentLine3d& other) { Append(*other.m_points); }

void CSegmentLine3d::Append(const CPoint3d& point) { m_points->push_back(point); }

void CSegmentLine3d::Clear() { m_points->clear(); }

bool CSegmentLine3d::SetPointAt(std::uint32_t index, const CPoint3d& point) {
    return ReplaceVertex(*m_points, index, point);
}

bool CSegmentLine3d::InsertVertexAt(std::uint32_t index, const CPoint3d& point) {
    return InsertVertex(*m_points, index, point);
}

bool CSegmentLine3d::RemoveVertexAt(std::uint32_t index) { return RemoveVertex(*m_points, index); }

// Puts the point into the segment that GetSegmentIndexByPoint finds within the global tolerance.
// When none is found the result is false and the list stays as it is.
bool CSegmentLine3d::InsertPoint(const CPoint3d& point) {
    std::int32_t k = 0;
    if (!GetSegmentIndexByPoint(point, k, CContext::gTol)) return false;
    const std::vector<CPoint3d>& v = *m_points;
    // Segment k runs from vertex k to k + 1, so a point on segment 0 goes in at index 1. A point
    // equal to either end adds no vertex, yet the call still succeeds.
    const auto next = static_cast<std::size_t>(k) + 1;
    if (!point.isEqualTo(v[next - 1]) && !point.isEqualTo(v[next])) {
        InsertVertex(*m_points, next, point);
    }
    return true;
}

void CSegmentLine3d::Reverse() { std::reverse(m_points->begin(), m_points->end()); }

bool CSegmentLine3d::RemoveDuplicate(const CTol& tol) {
    return RemoveRepeatedVertices(*m_points, tol);
}

bool CSegmentLine3d::Simplify(const CTol& tol) {
    if (!RemoveDuplicate(tol)) return false;
    const std::vector<CPoint3d>& v = *m_points;
    if (v.size() == 2) return true;
    // v refers to the line's own list, so the result is built apart and moved in only after the
    // last read of v.
    std::vector<CPoint3d> kept{v.front()};
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
        // Neighbours come from v, not from kept: for (0,0,0), (1,0,0), (2,0,0), (2,1,0) the second
        // vertex goes, and the third is still tested against it and stays.
        if (!IsPointOnLine(v[k - 1], v[k + 1], v[k], tol.equalPoint())) kept.push_back(v[k]);
    }
    kept.push_back(v.back());
    *m_points = std::move(kept);
    return true;
}

}  // namespace kest::geometry
