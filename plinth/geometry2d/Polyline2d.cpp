/*
 * Holds an open run of plan vertices in one vector, each paired with the bulge of the segment it
 * starts, and converts it to and from drawing polylines. Indexed access goes through hasIndex, so
 * a bad index returns false and changes nothing. A run of n vertices has n - 1 segments, and the
 * last vertex's bulge belongs to none of them. Drawing builds a fresh entity from the vector and
 * passes it on to be styled and added.
 */
#include "plinth/geometry2d/Polyline2d.h"

#include <algorithm>
#include <memory>

#include "plinth/geometry2d/StyledDrawing.h"

namespace geometry {

polyline2d::polyline2d(const AcGePoint2dArray& points) { setPoints(points); }

polyline2d::polyline2d(const AcDbPolyline* polyline) { setPoints(polyline); }

void polyline2d::AddVertex(AcGePoint2d point, const double& bulge) {
    m_vertexes.emplace_back(point, bulge);
}

void polyline2d::Clear() { m_vertexes.clear(); }

void polyline2d::setPoints(const AcGePoint2dArray& points) {
    m_vertexes.clear();
    m_vertexes.reserve(static_cast<std::size_t>(points.length()));
    for (int i = 0; i < points.length(); ++i) m_vertexes.emplace_back(points[i], 0.0);
}

void polyline2d::setPoints(const AcDbPolyline* polyline) {
    m_vertexes.clear();
    if (polyline == nullptr) return;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        // A vertex that cannot be read is passed over, so the count may be lower than the
        // polyline's and indices may shift.
        if (polyline->getPointAt(i, point) == Acad::eOk &&
            polyline->getBulgeAt(i, bulge) == Acad::eOk)
            m_vertexes.emplace_back(point, bulge);
    }
}

void polyline2d::getPoints(AcGePoint2dArray& points) const {
    points.removeAll();
    for (const Vertex& vertex : m_vertexes) points.append(vertex.first);
}

void polyline2d::Append(const polyline2d& other) {
    // The copy lets a line be appended to itself; inserting a vector's own range into it is not
    // allowed.
    const Vertexes copied = other.m_vertexes;
    m_vertexes.insert(m_vertexes.end(), copied.begin(), copied.end());
}

int polyline2d::GetVertexCount() const { return static_cast<int>(m_vertexes.size()); }

int polyline2d::segmentCount() const { return std::max(GetVertexCount() - 1, 0); }

bool polyline2d::hasIndex(int index) const { return index >= 0 && index < GetVertexCount(); }

bool polyline2d::GetPointAt(int index, AcGePoint2d& point) const {
    if (!hasIndex(index)) return false;
    point = m_vertexes[index].first;
    return true;
}

bool polyline2d::SetPointAt(int index, const AcGePoint2d& point) {
    if (!hasIndex(index)) return false;
    m_vertexes[index].first = point;
    return true;
}

bool polyline2d::GetBulgeAt(int index, double& bulge) const {
    if (!hasIndex(index)) return false;
    bulge = m_vertexes[index].second;
    return true;
}

bool polyline2d::SetBulgeAt(int index, const double& bulge) {
    if (!hasIndex(index)) return false;
    m_vertexes[index].second = bulge;
    return true;
}

bool polyline2d::RemoveVertexAt(int index) {
    if (!hasIndex(index)) return false;
    m_vertexes.erase(m_vertexes.begin() + index);
    return true;
}

bool polyline2d::GetStartPoint(AcGePoint2d& point) const { return GetPointAt(0, point); }

bool polyline2d::GetEndPoint(AcGePoint2d& point) const {
    // An empty line asks for index -1, which GetPointAt refuses.
    return GetPointAt(GetVertexCount() - 1, point);
}

void polyline2d::Reverse() {
    const int n = GetVertexCount();
    if (n < 2) return;
    // Each arc's bulge moves to the vertex that starts it once the order is turned round.
    for (int k = n - 1; k >= 1; --k) {
        // Goes from the back so that each bulge moves one place only; from the front, the first
        // would be carried along to the end. The sign flips because the arc is now run the other
        // way. Bulges 0.5, 0, 0 become 0, -0.5, 0 and stay so after the reversal: first the
        // straight segment, then the arc.
        double& before = m_vertexes[k - 1].second;
        double& after = m_vertexes[k].second;
        if (before == 0.0) continue;
        const double oldBefore = before;
        before = -after;
        after = -oldBefore;
    }
    std::reverse(m_vertexes.begin(), m_vertexes.end());
}

void polyline2d::transformBy(const AcGeMatrix2d& matrix) {
    // Bulges are left alone, since moving, turning and uniform scaling keep an arc's included
    // angle.
    for (Vertex& vertex : m_vertexes) vertex.first.transformBy(matrix);
}

AcDbPolyline* polyline2d::GetAcDbPolyline() const {
    auto made = std::make_unique<AcDbPolyline>();
    if (!GetAcDbPolyline(made.get())) return nullptr;
    return made.release();
}

bool polyline2d::GetAcDbPolyline(AcDbPolyline* target) const {
    if (target == nullptr) return false;
    // Old vertices are removed before the count is checked, so a line of fewer than two vertices
    // returns false with the target already changed.
    for (unsigned int i = target->numVerts(); i > 0; --i) target->removeVertexAt(0);
    if (GetVertexCount() < 2) return false;
    for (int i = 0; i < GetVertexCount(); ++i)
        if (target->addVertexAt(static_cast<unsigned int>(i), m_vertexes[i].first,
                                m_vertexes[i].second, -1.0, -1.0) != Acad::eOk)
            return false;
    return true;
}

Acad::ErrorStatus polyline2d::Draw(AcDbObjectId& id, int color, const CString& layer) const {
    AcDbPolyline* drawn = GetAcDbPolyline();
    // Reached for a line of fewer than two vertices or a vertex that could not be added; id is
    // then left unset.
    if (drawn == nullptr) return Acad::eInvalidInput;
    return detail::AddStyled(drawn, color, layer, id);
}

}  // namespace geometry
