// Edits and cutting of the 3D segment line.
#include "geometry/SegmentLine3d.h"

namespace kest::geometry {

void CSegmentLine3d::Append(const std::vector<CPoint3d>& points) {
    // One allocation covers all the new vertices; the order of the given points is kept.
    m_points->reserve(m_points->size() + points.size());
    m_points->insert(m_points->end(), points.begin(), points.end());
}

void CSegmentLine3d::Append(const CSegmentLine3d& other) {
    // Copied first: the other line may be this one.
    const std::vector<CPoint3d> points = *other.m_points;
    Append(points);
}

void CSegmentLine3d::Append(const CPoint3d& point) { m_points->push_back(point); }

void CSegmentLine3d::Clear() { m_points->clear(); }

bool CSegmentLine3d::CutByPoints(const CPoint3d& first, const CPoint3d& second, CSegmentLine3d& out,
                                 const CTol& tol) const {
    double from = 0.0;
    double to = 0.0;
    if (!GetParamAtPoint(first, from, tol) || !GetParamAtPoint(second, to, tol)) return false;
    // The piece is gathered in a local list because `out` may be this very line, whose vertices
    // are still being read.
    std::vector<CPoint3d> piece{first};
    for (std::size_t i = 0; i < m_points->size(); ++i) {
        const auto index = static_cast<double>(i);
        // Strict on both sides, so a vertex at either cut point is not doubled. Parameters 1.0 and
        // 3.5 keep vertices 2 and 3 between the two points.
        if (from < index && index < to) piece.push_back((*m_points)[i]);
    }
    piece.push_back(second);
    *out.m_points = std::move(piece);
    // `out` has already been replaced here, even when the result is false.
    return out.GetLength() != 0.0;
}

}  // namespace kest::geometry
