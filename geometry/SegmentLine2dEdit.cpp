// Editing, transforms and comparison of the segment line.
#include <algorithm>

#include "geometry/Line2d.h"
#include "geometry/Matrix2d.h"
#include "geometry/SegmentLine2d.h"

namespace kest::geometry {

CSegmentLine2d& CSegmentLine2d::operator=(const CSegmentLine2d& other) {
    // Without this test, assigning a line to itself would clear the vertices before they were
    // copied.
    if (this != &other) {
        Clear();
        m_points->insert(m_points->end(), other.m_points->begin(), other.m_points->end());
    }
    return *this;
}

// The caller owns the new object and must delete it.
ILineServices* CSegmentLine2d::Clone() const { return new CSegmentLine2d(*this); }

void CSegmentLine2d::AddVertex(const CPoint2d& point, const double&, bool) { Append(point); }

void CSegmentLine2d::Append(const CPoint2d& point) { m_points->push_back(point); }

bool CSegmentLine2d::SetPointAt(unsigned index, const CPoint2d& point, bool) {
    if (index >= m_points->size()) return false;
    (*m_points)[index] = point;
    return true;
}

bool CSegmentLine2d::SetVertexInfo(unsigned index, const CPoint2d& point, double) {
    // The flag passed here has no effect, as SetPointAt ignores it.
    return SetPointAt(index, point, true);
}

bool CSegmentLine2d::RemoveVertexAt(unsigned index) {
    if (index >= m_points->size()) return false;
    // Later vertices move down by one index, and the neighbours of a removed inner vertex are then
    // joined directly.
    m_points->erase(m_points->begin() + index);
    return true;
}

void CSegmentLine2d::SetPoints(const std::vector<CPoint2d>& points) { *m_points = points; }

void CSegmentLine2d::SetSize(unsigned count) {
    m_points->clear();
    m_points->reserve(count);
}

void CSegmentLine2d::Clear() { m_points->clear(); }

// Distances and parameters now count from the other end: with n vertices, the vertex at parameter
// p moves to n - 1 - p.
void CSegmentLine2d::Reverse() { std::reverse(m_points->begin(), m_points->end()); }

bool CSegmentLine2d::CloseLine() {
    if (m_points->size() < 3) return false;
    // The test keeps a repeated call from adding another closing vertex: A, B, C becomes A, B, C,
    // A and then stays so.
    if (!IsClosed()) m_points->push_back(m_points->front());
    return true;
}

bool CSegmentLine2d::IsEqualTo(const ILineServices& other, const CTol& tol) const {
    const auto* line = dynamic_cast<const CSegmentLine2d*>(&other);
    // Another kind of line is never equal, whatever its shape. The sizes must match before
    // std::equal runs, because it reads as many vertices from the second list as the first one
    // holds.
    if (line == nullptr || line->m_points->size() != m_points->size()) return false;
    // Vertices are compared by position, so the same route listed in reverse generally differs.
    return std::equal(m_points->begin(), m_points->end(), line->m_points->begin(),
                      [&](const CPoint2d& a, const CPoint2d& b) { return a.isEqualTo(b, tol); });
}

// This and the edits below change the vertices in place, keeping their number and order.
void CSegmentLine2d::DoTransformBy(const CMatrix2d& m) {
    for (CPoint2d& p : *m_points) p.transformBy(m);
}

void CSegmentLine2d::DoTranslateBy(const CVector2d& v) {
    for (CPoint2d& p : *m_points) p += v;
}

void CSegmentLine2d::DoRotateBy(double angle, const CPoint2d& centre) {
    for (CPoint2d& p : *m_points) p.rotateBy(angle, centre);
}

void CSegmentLine2d::DoMirror(const CLine2d& line) {
    for (CPoint2d& p : *m_points) p.mirror(line);
}

void CSegmentLine2d::DoScaleBy(double factor, const CPoint2d& centre) {
    for (CPoint2d& p : *m_points) p.scaleBy(factor, centre);
}

}  // namespace kest::geometry
