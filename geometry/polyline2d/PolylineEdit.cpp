// Vertex edits and equality of the polyline.
#include <algorithm>
#include <cmath>

#include "geometry/polyline2d/Polyline.h"

namespace kest::geometry {

// Without recalc the new vertex has only the empty curve its constructor makes, with length 0, and
// the vertex before it gets no segment to it. A run of additions can therefore pass false and
// recalculate once at the end.
void CPolyline::AddVertex(const CPoint2d& point, const double& bulge, bool recalc) {
    m_vertices->emplace_back(point, bulge);
    if (recalc) Recalc();
}

bool CPolyline::InsertVertexAt(unsigned index, const CPoint2d& point, double bulge, bool recalc) {
    if (index > m_vertices->size()) return false;
    // An index equal to the size gives end(), so the vertex is appended. The segment that starts
    // at the previous vertex still ends at its old neighbour until the recalculation.
    m_vertices->emplace(m_vertices->begin() + index, point, bulge);
    if (recalc) Recalc();
    return true;
}

void CPolyline::Append(const CPolyline& other, bool recalc) {
    // A copy first, so that appending a polyline to itself reads what it held before.
    const std::vector<PolylineVertex> copies = *other.m_vertices;
    // The segment that joins the two runs takes its bulge from the vertex that was last here, and
    // has its curve only after a recalculation.
    m_vertices->insert(m_vertices->end(), copies.begin(), copies.end());
    if (recalc) Recalc();
}

bool CPolyline::GetSegmentPoly(unsigned index, CPolyline& out) const {
    // The last vertex starts no segment: with 3 vertices, index 1 is the highest accepted. `out`
    // has to be another polyline, because it is cleared before the two vertices are read.
    if (index + 1 >= m_vertices->size()) return false;
    out.Clear();
    for (unsigned k = index; k <= index + 1; ++k) {
        const PolylineVertex& v = (*m_vertices)[k];
        out.AddVertex(v.point, v.bulge, false);
    }
    out.Recalc();
    return true;
}

bool CPolyline::SetPointAt(unsigned index, const CPoint2d& point, bool recalc) {
    if (index >= m_vertices->size()) return false;
    (*m_vertices)[index].point = point;
    if (recalc) Recalc();
    return true;
}

bool CPolyline::SetVertexInfo(unsigned index, const CPoint2d& point, double bulge) {
    if (index >= m_vertices->size()) return false;
    (*m_vertices)[index].point = point;
    (*m_vertices)[index].bulge = bulge;
    return true;
}

bool CPolyline::SetBulgeAt(unsigned index, double bulge) {
    if (index >= m_vertices->size()) return false;
    (*m_vertices)[index].bulge = bulge;
    Recalc();
    return true;
}

bool CPolyline::RemoveVertexAt(unsigned index) {
    if (index >= m_vertices->size()) return false;
    // The vertex before the removed one keeps its bulge, which now shapes the segment to the
    // vertex that follows the gap.
    m_vertices->erase(m_vertices->begin() + index);
    Recalc();
    return true;
}

void CPolyline::Clear() { m_vertices->clear(); }

void CPolyline::SetSize(unsigned count) {
    // Clearing first makes resize construct every vertex anew; otherwise the leading ones would
    // keep their old points and bulges.
    m_vertices->clear();
    m_vertices->resize(count);
}

void CPolyline::SetPoints(const std::vector<CPoint2d>& points) {
    m_vertices->clear();
    m_vertices->resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) (*m_vertices)[i].point = points[i];
    Recalc();
}

void CPolyline::Reverse() {
    std::vector<PolylineVertex>& v = *m_vertices;
    const std::size_t n = v.size();
    if (n < 2) return;
    // The segment that now runs from vertex j to j + 1 is the old one from n - 1 - j back to
    // n - 2 - j, run the other way.
    std::vector<double> bulges(n, 0.0);
    // Bulges 0.5, 0.2, 0 become -0.2, -0.5, 0. They are worked out before the vertices are
    // reversed, because the indices refer to the old order, and the new last vertex keeps the 0 it
    // was given.
    for (std::size_t j = 0; j + 1 < n; ++j) bulges[j] = -v[n - 2 - j].bulge;
    std::reverse(v.begin(), v.end());
    for (std::size_t j = 0; j < n; ++j) {
        // The curves travelled with their vertices and still run the old way, so they are dropped
        // before the new ones are made.
        v[j].dropSegment();
        v[j].bulge = bulges[j];
    }
    Recalc();
}

ILineServices* CPolyline::Clone() const { return new CPolyline(*this); }

bool CPolyline::IsEqualTo(const ILineServices& other, const CTol& tol) const {
    const auto* polyline = dynamic_cast<const CPolyline*>(&other);
    // The sizes must match before std::equal runs, since it reads as many vertices from the other
    // polyline as this one has. Vertices are compared pairwise in order, so the same shape run the
    // other way is not equal; stored curves and lengths play no part.
    if (polyline == nullptr || polyline->m_vertices->size() != m_vertices->size()) return false;
    return std::equal(m_vertices->begin(), m_vertices->end(), polyline->m_vertices->begin(),
                      [&](const PolylineVertex& a, const PolylineVertex& b) {
                          return a.point.isEqualTo(b.point, tol) &&
                                 std::fabs(a.bulge - b.bulge) < tol.equalPoint();
                      });
}

}  // namespace kest::geometry
