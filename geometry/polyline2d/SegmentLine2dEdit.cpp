// Editing and comparison of the segment line.
#include <algorithm>

#include "geometry/polyline2d/PointList.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline2d/imp/VertexListEdits.h"

namespace kest::geometry {

CSegmentLine2d& CSegmentLine2d::operator=(const CSegmentLine2d& other) {
    // Without this test, assigning a line to itself would clear the vertices before they are read.
    if (this != &other) {
        Clear();
        Append(other);
    }
    return *this;
}

// The caller owns the returned object.
ILineServices* CSegmentLine2d::Clone() const { return new CSegmentLine2d(*this); }

void CSegmentLine2d::AddVertex(const CPoint2d& point, const double&, bool) { Append(point); }

void CSegmentLine2d::Append(const CPoint2d& point) { m_points->push_back(point); }

void CSegmentLine2d::Append(const std::vector<CPoint2d>& points) {
    AppendVertices(*m_points, points);
}

void CSegmentLine2d::Append(const CSegmentLine2d& other) { Append(*other.m_points); }

bool CSegmentLine2d::InsertVertexAt(unsigned index, const CPoint2d& point) {
    return InsertVertex(*m_points, index, point);
}

bool CSegmentLine2d::SetPointAt(unsigned index, const CPoint2d& point, bool) {
    return ReplaceVertex(*m_points, index, point);
}

// The bulge is dropped; the result for a bad index is that of SetPointAt.
bool CSegmentLine2d::SetVertexInfo(unsigned index, const CPoint2d& point, double) {
    return SetPointAt(index, point, true);
}

bool CSegmentLine2d::RemoveVertexAt(unsigned index) { return RemoveVertex(*m_points, index); }

void CSegmentLine2d::SetPoints(const std::vector<CPoint2d>& points) { *m_points = points; }

void CSegmentLine2d::SetSize(unsigned count) {
    m_points->clear();
    m_points->reserve(count);
}

void CSegmentLine2d::Clear() { m_points->clear(); }

// Distances and parameters count from the other end afterwards: d becomes the length minus d.
void CSegmentLine2d::Reverse() { std::reverse(m_points->begin(), m_points->end()); }

bool CSegmentLine2d::CloseLine() {
    if (m_points->size() < 3) return false;
    // push_back may be given an element of its own vector, even when it has to reallocate. Because
    // of the test, a second call adds nothing.
    if (!IsClosed()) m_points->push_back(m_points->front());
    return true;
}

bool CSegmentLine2d::RemoveDuplicate(const CTol& tol) {
    return RemoveDuplicatePnts(*m_points, tol);
}

bool CSegmentLine2d::Simplify(double factor, const CTol& tol) {
    return SimplifyPnts(*m_points, factor, tol);
}

void CSegmentLine2d::RemoveLinearVertexes(const CTol& tol) {
    // Each test reads the unedited list, so a vertex is compared with its original two
    // predecessors even if one of them was dropped. In (0,0), (4,0), (2,0) the last vertex lies
    // between the first two and goes. The first two vertices always stay.
    const std::vector<CPoint2d>& v = *m_points;
    if (v.size() < 3) return;
    std::vector<CPoint2d> kept{v[0], v[1]};
    for (std::size_t i = 2; i < v.size(); ++i) {
        if (v[i].classify(v[i - 2], v[i - 1], tol) != KeGe::kBetween) kept.push_back(v[i]);
    }
    *m_points = std::move(kept);
}

// Another kind of line is never equal, even with the same vertices, and neither is the same line
// reversed. The sizes must be compared first, since std::equal reads as many vertices from the
// second list as the first one holds.
bool CSegmentLine2d::IsEqualTo(const ILineServices& other, const CTol& tol) const {
    const auto* line = dynamic_cast<const CSegmentLine2d*>(&other);
    if (line == nullptr || line->m_points->size() != m_points->size()) return false;
    return std::equal(m_points->begin(), m_points->end(), line->m_points->begin(),
                      [&](const CPoint2d& a, const CPoint2d& b) { return a.isEqualTo(b, tol); });
}

}  // namespace kest::geometry
