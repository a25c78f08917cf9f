// Building and editing the marks and the plan line of the 3D polyline. Rebuilds are computed
// aside and committed only when complete, so a failure leaves the polyline as it was.
#include <algorithm>

#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/LineFactory.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

// Measures each point along the line and keeps its height, so a point at distance 12 with z 5
// becomes the mark (12, 5). One point off the line by more than the tolerance fails the whole
// list. The marks are built in a local vector, so the caller's are untouched on failure, and no
// points give no marks and success.
bool MarksOfPoints(const ILineServices& line, const std::vector<CPoint3d>& points, const CTol& tol,
                   std::vector<DistMark>& marks) {
    std::vector<DistMark> result;
    result.reserve(points.size());
    for (const CPoint3d& p : points) {
        double d = 0.0;
        if (!line.GetDistAtPoint(p.convert2dXY(), d, tol)) return false;
        result.emplace_back(d, p.z);
    }
    marks = std::move(result);
    return true;
}

// Appends to the vector without clearing it. Append relies on this to join the points of two
// polylines in one list. Points added before a failure stay there, which is why callers pass a
// local vector.
bool PointsOfMarks(const ILineServices& line, const std::vector<DistMark>& marks,
                   std::vector<CPoint3d>& points) {
    for (const DistMark& m : marks) {
        CPoint2d p;
        if (!line.GetPointAtDist(m.dist, p)) return false;
        points.emplace_back(p.x, p.y, m.value);
    }
    return true;
}

}  // namespace

// Creates an empty line of the plan line's own type and lets the plan line cut itself into it. The
// raw pointer goes into a unique_ptr at once, so a failed cut releases it, and the output changes
// on success alone.
bool CutPlanLine(const ILineServices& plan, double low, double high,
                 std::unique_ptr<ILineServices>& piece) {
    ILineServices* created = nullptr;
    if (!CreateLineOfType(plan.GetType(), created)) return false;
    std::unique_ptr<ILineServices> cut(created);
    if (!plan.CutByDist(low, high, *cut)) return false;
    piece = std::move(cut);
    return true;
}

// The marks are measured before the plan line is replaced, so a point that is not on the new line
// leaves both the old line and the old marks in place.
bool CPolyline3d::Set(const ILineServices& line, const std::vector<CPoint3d>& points,
                      const CTol& tol) {
    std::vector<DistMark> marks;
    if (!MarksOfPoints(line, points, tol, marks)) return false;
    m_imp->setPlanLine(&line);
    m_imp->marks = std::move(marks);
    return true;
}

// Unlike Set, this accepts vertices beside the line: each is moved in plan to its closest point
// and keeps its height. Over a line along the x axis from the origin, the vertex (3, 2, 7) gives
// the mark (3, 7). The marks follow the order of the vertices and are not sorted by distance.
bool CPolyline3d::SetMarkByClosestPoint(const ILineServices& line, const CSegmentLine3d& points,
                                        const CTol&) {
    const std::unique_ptr<ILineServices> plan(line.Clone());
    const std::vector<CPoint3d>& vertices = points.GetPoints();
    if (plan->IsEmpty() || vertices.size() < 2) return false;
    std::vector<DistMark> marks;
    marks.reserve(vertices.size());
    for (const CPoint3d& p : vertices) {
        CPoint2d closest;
        double d = 0.0;
        if (!plan->GetClosestPointTo(p.convert2dXY(), closest, false) ||
            !plan->GetDistAtPoint(closest, d, CContext::gTol)) {
            return false;
        }
        marks.emplace_back(d, p.z);
    }
    m_imp->setPlanLine(plan.get());
    m_imp->marks = std::move(marks);
    return true;
}

// The plan line is not extended: the point must already lie on it within the global tolerance.
bool CPolyline3d::Append(const CPoint3d& point) {
    if (!m_imp->planLine) return false;
    double d = 0.0;
    if (!m_imp->planLine->GetDistAtPoint(point.convert2dXY(), d, CContext::gTol)) return false;
    Append(DistMark(d, point.z));
    return true;
}

// Joins two polylines over a new plan line. The marks of each are distances on its own plan line,
// so both are first turned into points and then measured again on the given line. An empty
// polyline simply takes over the other one, and the line and the optimize flag then play no part.
bool CPolyline3d::Append(const ILineServices& line, const CPolyline3d& other, bool optimize) {
    if (other.IsEmpty()) return true;
    if (IsEmpty()) {
        *this = other;
        return true;
    }
    CPoint3d end, start;
    // The ends must meet in height as well as in plan. The shared point is kept from both sides,
    // so 3 marks and 2 marks give 5.
    if (!GetEndPoint(end) || !other.GetStartPoint(start) || !end.isEqualTo(start, CContext::gTol)) {
        return false;
    }
    std::vector<CPoint3d> points;
    if (!PointsOfMarks(*m_imp->planLine, m_imp->marks, points) ||
        !PointsOfMarks(*other.m_imp->planLine, other.m_imp->marks, points)) {
        return false;
    }
    std::vector<DistMark> marks;
    if (!IsMarksOnLine(line, m_imp->marks, CContext::gTol) ||
        !MarksOfPoints(line, points, CContext::gTol, marks)) {
        return false;
    }
    m_imp->setPlanLine(&line);
    m_imp->marks = std::move(marks);
    // The result is not passed on: if the trim cannot be made, the polyline stays joined over the
    // whole line and the call still succeeds.
    if (optimize) OptimizeBasePoly();
    return true;
}

// An index equal to the number of marks appends. The mark's distance is not compared with its
// neighbours, so keeping the marks in distance order is up to the caller.
bool CPolyline3d::InsertVertexAt(std::size_t index, const DistMark& mark) {
    if (IsEmpty() || index > m_imp->marks.size()) return false;
    m_imp->marks.insert(m_imp->marks.begin() + static_cast<std::ptrdiff_t>(index), mark);
    // The intersection queries use a non-empty cache as it is, so an edit of the marks has to
    // empty it or they would work with the old vertices.
    m_imp->vertexCache.clear();
    return true;
}

// Here the index must name an existing mark, so the count itself is refused, unlike in
// InsertVertexAt.
bool CPolyline3d::SetPointAt(std::size_t index, const DistMark& mark) {
    if (IsEmpty() || index >= m_imp->marks.size()) return false;
    m_imp->marks[index] = mark;
    m_imp->vertexCache.clear();
    return true;
}

bool CPolyline3d::RemoveVertexAt(std::size_t index) {
    if (IsEmpty() || index >= m_imp->marks.size()) return false;
    m_imp->marks.erase(m_imp->marks.begin() + static_cast<std::ptrdiff_t>(index));
    m_imp->vertexCache.clear();
    return true;
}

// Replaces the mark equal to the position, or, when there is none, adds one where the position
// lies on the profile. With marks (0, 10) and (10, 20), the position (5, 15) and the value (5, 18)
// give (0, 10), (5, 18), (10, 20).
bool CPolyline3d::InsertDistMarkAtDM(const DistMark& position, const DistMark& value) {
    std::vector<DistMark>& marks = m_imp->marks;
    if (marks.size() < 2) return false;
    auto target = std::find(marks.begin(), marks.end(), position);
    if (target == marks.end()) {
        const CPoint2d q(position.dist, position.value);
        const double t = CContext::gTol.equalPoint();
        // The insertion may move the vector's storage, so the target is taken from its result and
        // the end is read anew in each test. Finding a stretch ends the loop.
        for (std::size_t i = 1; i < marks.size() && target == marks.end(); ++i) {
            const CPoint2d a(marks[i - 1].dist, marks[i - 1].value);
            const CPoint2d b(marks[i].dist, marks[i].value);
            if (IsPointOnLine(a, b, q, t)) {
                target = marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(i), position);
            }
        }
        if (target == marks.end()) return false;
    }
    *target = value;
    m_imp->vertexCache.clear();
    return true;
}

// Only the order of the marks turns round; the plan line keeps its direction. Marks (0, 1), (10,
// 2) become (10, 2), (0, 1), so distances may fall along the list, and code that reads two
// neighbouring marks must allow for it.
bool CPolyline3d::Reverse() {
    if (IsEmpty()) return false;
    std::vector<CPoint3d> points;
    if (!PointsOfMarks(*m_imp->planLine, m_imp->marks, points)) return false;
    std::reverse(points.begin(), points.end());
    std::vector<DistMark> marks;
    if (!MarksOfPoints(*m_imp->planLine, points, CContext::gTol, marks)) return false;
    m_imp->marks = std::move(marks);
    m_imp->vertexCache.clear();
    return true;
}

// Trims the plan line to the stretch the marks cover. Marks at 20, 35 and 50 leave the piece from
// 20 to 50 and become 0, 15 and 30.
bool CPolyline3d::OptimizeBasePoly() {
    double low = 0.0, high = 0.0;
    if (!GetMinMaxDist(low, high)) return false;
    std::unique_ptr<ILineServices> cut;
    if (!CutPlanLine(*m_imp->planLine, low, high, cut)) return false;
    // From here on nothing can refuse. The line and the marks must change together, since
    // distances now count from the start of the piece.
    m_imp->planLine = std::move(cut);
    m_imp->vertexCache.clear();
    for (DistMark& mark : m_imp->marks) mark.dist -= low;
    return true;
}

}  // namespace kest::geometry
