// The vertex list of the fast polyline: access, edits and recalculation.
#include "geometry/polyline2d/FastPolyline.h"

#include <algorithm>

namespace kest::geometry {

CFastPolyline::CFastPolyline(const std::vector<CPoint2d>& points) { SetPoints(points); }

CFastPolyline::~CFastPolyline() = default;

ILineServices::Type CFastPolyline::GetType() const { return kPolyline; }

unsigned CFastPolyline::GetVertexCount() const { return static_cast<unsigned>(m_vertices->size()); }

bool CFastPolyline::IsEmpty() const { return m_vertices->empty(); }

// With recalc false the segment data stays out of date until a later Recalc. That suits bulk
// filling, since each Recalc walks the whole list: adding 100 vertices one by one with recalc
// visits 5050 vertices in all, a single pass at the end 100.
void CFastPolyline::AddVertex(const CPoint2d& point, const double& bulge, bool recalc) {
    m_vertices->emplace_back(point, bulge);
    if (recalc) Recalc();
}

bool CFastPolyline::GetPointAt(unsigned index, CPoint2d& point) const {
    if (index >= m_vertices->size()) return false;
    point = (*m_vertices)[index].point;
    return true;
}

bool CFastPolyline::SetPointAt(unsigned index, const CPoint2d& point, bool recalc) {
    if (index >= m_vertices->size()) return false;
    (*m_vertices)[index].point = point;
    // Moving a vertex changes the segment that starts there and also the one that ends there,
    // whose data sits in the vertex before.
    if (recalc) Recalc();
    return true;
}

bool CFastPolyline::GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const {
    if (index >= m_vertices->size()) return false;
    point = (*m_vertices)[index].point;
    bulge = (*m_vertices)[index].bulge;
    return true;
}

bool CFastPolyline::SetVertexInfo(unsigned index, const CPoint2d& point, double bulge) {
    if (index >= m_vertices->size()) return false;
    (*m_vertices)[index].point = point;
    (*m_vertices)[index].bulge = bulge;
    // Recalculates without a choice, unlike SetPointAt.
    Recalc();
    return true;
}

bool CFastPolyline::GetStartPoint(CPoint2d& point) const {
    if (m_vertices->empty()) return false;
    point = m_vertices->front().point;
    return true;
}

bool CFastPolyline::GetEndPoint(CPoint2d& point) const {
    if (m_vertices->empty()) return false;
    point = m_vertices->back().point;
    return true;
}

// A lone vertex is both start and end. An empty line leaves both outputs untouched.
bool CFastPolyline::GetStartEndPnts(CPoint2d& start, CPoint2d& end) const {
    if (m_vertices->empty()) return false;
    start = m_vertices->front().point;
    end = m_vertices->back().point;
    return true;
}

void CFastPolyline::GetPoints(std::vector<CPoint2d>& points) const {
    points.clear();
    points.reserve(m_vertices->size());
    for (const FastPolylineVertex& v : *m_vertices) points.push_back(v.point);
}

void CFastPolyline::SetPoints(const std::vector<CPoint2d>& points) {
    // Starts from default vertices, so no bulge or segment data of the former line carries over.
    m_vertices->assign(points.size(), FastPolylineVertex());
    for (std::size_t i = 0; i < points.size(); ++i) (*m_vertices)[i].point = points[i];
    Recalc();
}

void CFastPolyline::Clear() { m_vertices->clear(); }

bool CFastPolyline::RemoveVertexAt(unsigned index) {
    if (index >= m_vertices->size()) return false;
    // The vertex takes its own bulge with it, while the one before keeps its bulge for a segment
    // that now runs to the next vertex. That new end is why Recalc must follow.
    m_vertices->erase(m_vertices->begin() + index);
    Recalc();
    return true;
}

void CFastPolyline::Reverse() {
    const std::size_t n = m_vertices->size();
    if (n < 2) return;
    // The segment that now runs from vertex j to j + 1 is the old one from n - 1 - j back to
    // n - 2 - j, run the other way.
    std::vector<double> bulges(n, 0.0);
    // Read before the list is reversed, while the old indices still hold. Three vertices with
    // bulges 0.5, 0.2 and 0 end up with -0.2, -0.5 and 0: the sign flips with the direction, and
    // the last vertex starts no segment.
    for (std::size_t j = 0; j + 1 < n; ++j) bulges[j] = -(*m_vertices)[n - 2 - j].bulge;
    std::reverse(m_vertices->begin(), m_vertices->end());
    // The reversed vertices still carry data of the segments they used to start, so it is dropped
    // before the new bulge is set.
    for (std::size_t j = 0; j < n; ++j) {
        (*m_vertices)[j].dropSegment();
        (*m_vertices)[j].bulge = bulges[j];
    }
    Recalc();
}

void CFastPolyline::Recalc() {
    // Needed because back() on an empty list is undefined.
    if (m_vertices->empty()) return;
    // Each vertex holds the segment to its successor, so the last is left out, and no segment is
    // made from it back to the first.
    for (std::size_t i = 0; i + 1 < m_vertices->size(); ++i) {
        (*m_vertices)[i].rebuild((*m_vertices)[i + 1].point);
    }
    // Also for a lone vertex, so that one left by a removal keeps no numbers of a segment.
    m_vertices->back().dropSegment();
}

// Nothing here keeps hold of the new object, so the caller owns it.
ILineServices* CFastPolyline::Clone() const { return new CFastPolyline(*this); }

}  // namespace kest::geometry
