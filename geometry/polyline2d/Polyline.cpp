/*
 * Keeps a plan line as a list of vertices, each with its point, its bulge and the data of the
 * segment that starts there: its length and its line or arc. Queries by index read the list
 * directly, and the distance listings add up the stored lengths. Recalc rebuilds the segment data
 * from neighbouring vertices, so after an edit made without recalculation it must run before
 * lengths, segment types or segments are asked for.
 */
#include "geometry/polyline2d/Polyline.h"

#include <algorithm>

#include "geometry/core/Extents.h"

namespace kest::geometry {

namespace {

double globalTolerance() { return CContext::gTol.equalPoint(); }

}  // namespace

CPolyline::CPolyline() = default;

// The delegated constructor finishes first, so SetPoints works on a complete object; called from a
// constructor, it resolves to this class's version even when a derived object is being built.
CPolyline::CPolyline(const std::vector<CPoint2d>& points) : CPolyline() { SetPoints(points); }

CPolyline::CPolyline(const CPolyline& other) : ILineServices(other), m_vertices(other.m_vertices) {}

CPolyline& CPolyline::operator=(const CPolyline& other) {
    // The assignment goes through to the vertex lists themselves, and the self-check spares a
    // needless copy.
    if (this != &other) *m_vertices = *other.m_vertices;
    return *this;
}

CPolyline::~CPolyline() = default;

ILineServices::Type CPolyline::GetType() const { return kPolyline; }

unsigned CPolyline::GetVertexCount() const { return static_cast<unsigned>(m_vertices->size()); }

bool CPolyline::IsEmpty() const { return m_vertices->empty(); }

bool CPolyline::GetPointAt(unsigned index, CPoint2d& point) const {
    if (index >= m_vertices->size()) return false;
    point = (*m_vertices)[index].point;
    return true;
}

bool CPolyline::GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const {
    if (index >= m_vertices->size()) return false;
    point = (*m_vertices)[index].point;
    bulge = (*m_vertices)[index].bulge;
    return true;
}

bool CPolyline::GetBulgeAt(unsigned index, double& bulge) const {
    if (index >= m_vertices->size()) return false;
    bulge = (*m_vertices)[index].bulge;
    return true;
}

bool CPolyline::GetStartPoint(CPoint2d& point) const {
    if (m_vertices->empty()) return false;
    point = m_vertices->front().point;
    return true;
}

bool CPolyline::GetEndPoint(CPoint2d& point) const {
    if (m_vertices->empty()) return false;
    point = m_vertices->back().point;
    return true;
}

bool CPolyline::GetStartEndPnts(CPoint2d& start, CPoint2d& end) const {
    if (m_vertices->empty()) return false;
    start = m_vertices->front().point;
    end = m_vertices->back().point;
    return true;
}

void CPolyline::GetPoints(std::vector<CPoint2d>& points) const {
    points.clear();
    points.reserve(m_vertices->size());
    for (const PolylineVertex& v : *m_vertices) points.push_back(v.point);
}

bool CPolyline::GetStartParam(double& param) const {
    // This succeeds even for an empty line, unlike GetEndParam, which needs two vertices.
    param = 0.0;
    return true;
}

bool CPolyline::GetEndParam(double& param) const {
    if (m_vertices->size() < 2) return false;
    param = static_cast<double>(m_vertices->size() - 1);
    return true;
}

double CPolyline::GetLength() const {
    if (m_vertices->size() < 2) return 0.0;
    return distanceOfVertex(m_vertices->size() - 1);
}

// The index is not checked here; GetLength asks for the last vertex only once it knows there are
// at least two.
double CPolyline::distanceOfVertex(std::size_t index) const { return m_vertices.lengths()[index]; }

bool CPolyline::GetBounds(CExtents& extents) const { return GetGeomExtents(extents); }

bool CPolyline::GetGeomExtents(CExtents& extents) const {
    // The extents are reset before the vertices are read, so an empty line answers false but still
    // discards what the caller had in them.
    extents.reset();
    for (const PolylineVertex& v : *m_vertices) extents.addPoint(CPoint3d(v.point.x, v.point.y, 0));
    return !m_vertices->empty();
}

bool CPolyline::GetDistances(std::vector<double>& distances) const {
    if (m_vertices->size() < 2) return false;
    // The values are appended to what the caller's list already holds.
    distances.reserve(distances.size() + m_vertices->size());
    double distance = 0.0;
    for (const PolylineVertex& v : *m_vertices) {
        // The distance is stored before the vertex's own length is added: segments of 3 and 4 give
        // 0, 3, 7, and whatever length the last vertex holds has no effect.
        distances.push_back(distance);
        distance += v.length;
    }
    return true;
}

void CPolyline::GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const {
    points.clear();
    if (m_vertices->size() < 2) return;
    double distance = 0.0;
    for (const PolylineVertex& v : *m_vertices) {
        points.emplace_back(distance, v.point);
        distance += v.length;
    }
}

void CPolyline::GetDistPointMap(std::map<double, CPoint2d>& points) const {
    // This check comes before the clearing, so a line of fewer than two vertices leaves the
    // caller's map as it was.
    if (m_vertices->size() < 2) return;
    points.clear();
    double distance = 0.0;
    // Of several vertices at one distance the first stays.
    for (const PolylineVertex& v : *m_vertices) {
        points.emplace(distance, v.point);
        distance += v.length;
    }
}

bool CPolyline::HasBulges() const {
    return std::any_of(m_vertices->begin(), m_vertices->end(),
                       [](const PolylineVertex& v) { return v.bulge != 0.0; });
}

bool CPolyline::IsOnlyLine() const { return !HasBulges(); }

bool CPolyline::HasCoincidentVertex(const CTol& tol) const {
    // The last vertex is left out because it starts no segment; writing i + 1 on the left avoids
    // the wrap of size() - 1 on an empty list.
    for (std::size_t i = 0; i + 1 < m_vertices->size(); ++i) {
        if ((*m_vertices)[i].length <= tol.equalPoint()) return true;
    }
    return false;
}

ILineServices::SegType CPolyline::GetSegType(unsigned index) const {
    const std::size_t n = m_vertices->size();
    if (index >= n) return kEmptySeg;
    // The check above has already returned for n = 0, so n - 1 cannot wrap.
    if (index == n - 1) return kPointSeg;
    const PolylineVertex& v = (*m_vertices)[index];
    // The length is tested before the bulge, so a very short arc is reported as coincident rather
    // than as an arc.
    if (v.length < globalTolerance()) return kCoincidentSeg;
    return v.bulge != 0.0 ? kArcSeg : kLineSeg;
}

bool CPolyline::GetArcSegAt(unsigned index, CCircArc2d& arc) const {
    // On an empty list size() - 1 would wrap to a huge number and let any index through, hence the
    // size check first.
    if (m_vertices->size() < 2 || index >= m_vertices->size() - 1) return false;
    const PolylineVertex& v = (*m_vertices)[index];
    // Bulge and built arc must both be present; otherwise `arc` stays as it was.
    if (v.bulge == 0.0 || !v.arc) return false;
    arc = *v.arc;
    return true;
}

bool CPolyline::GetLineSegAt(unsigned index, CLineSegment2d& segment) const {
    if (m_vertices->size() < 2 || index >= m_vertices->size() - 1) return false;
    const PolylineVertex& v = (*m_vertices)[index];
    if (v.bulge != 0.0 || !v.line) return false;
    segment = *v.line;
    return true;
}

void CPolyline::Recalc() {
    std::vector<PolylineVertex>& v = *m_vertices;
    if (v.empty()) return;
    // Each segment needs the next vertex's point, so with three vertices, 0 is rebuilt towards 1
    // and 1 towards 2.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) v[i].rebuild(v[i + 1].point);
    // The last vertex may still carry a segment from when another vertex followed it.
    v.back().dropSegment();
}

}  // namespace kest::geometry
