/*
 * Answers questions about a chain of straight segments, asked by vertex index, parameter, distance
 * or point. A parameter is the index of a segment's start vertex plus the fraction covered on that
 * segment; a distance is the running length at that vertex plus the part covered. Distance queries
 * look the segment up in the running lengths, while distance, parameter and derivative at a point
 * share one visitor that filters segments by their boxes. Derivatives by parameter or distance
 * first compute the point and then ask by point.
 */
#include "geometry/polyline2d/SegmentLine2d.h"

#include <cmath>
#include <limits>

#include "geometry/core/Extents.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/PointList.h"

namespace kest::geometry {

namespace {

// The same value serves as a band for distances and for parameters, although a parameter counts
// segments and not length.
double globalTolerance() { return CContext::gTol.equalPoint(); }

// The comparison is strict, so a value exactly at the band is outside.
bool within(double value, double band) { return std::fabs(value) < band; }

// Calls `visit(i)`, in order, for the segments from vertex i to i + 1 that hold the point,
// until a call returns true; whether one did.
template <class Visit>
bool visitSegmentsHolding(const TrackedVertices<CPoint2d>& vertices, const CPoint2d& point,
                          double tolerance, Visit visit) {
    const std::vector<CPoint2d>& v = *vertices;
    // The boxes only propose candidates; IsPointOnLine decides. A visitor that returns false lets
    // the walk go on to the next segment.
    return vertices.boxes().visitAt(
        point, PointOnLineReach(point, tolerance), 0.0,
        [&](std::size_t i) { return IsPointOnLine(v[i], v[i + 1], point, tolerance) && visit(i); });
}

}  // namespace

CSegmentLine2d::CSegmentLine2d() = default;

CSegmentLine2d::CSegmentLine2d(const std::vector<CPoint2d>& points) : m_points(points) {}

// The base is named because a hand-written copy constructor would otherwise default-construct it.
CSegmentLine2d::CSegmentLine2d(const CSegmentLine2d& other)
    : ILineServices(other), m_points(other.m_points) {}

CSegmentLine2d::~CSegmentLine2d() = default;

ILineServices::Type CSegmentLine2d::GetType() const { return kSegmentLine; }

unsigned CSegmentLine2d::GetVertexCount() const { return static_cast<unsigned>(m_points->size()); }

bool CSegmentLine2d::IsEmpty() const { return m_points->empty(); }

// A reference to the live list, not a copy: later edits show through it and can invalidate
// iterators taken from it.
const std::vector<CPoint2d>& CSegmentLine2d::GetPoints() const { return *m_points; }

void CSegmentLine2d::GetPoints(std::vector<CPoint2d>& points) const {
    points.insert(points.end(), m_points->begin(), m_points->end());
}

bool CSegmentLine2d::GetPointAt(unsigned index, CPoint2d& point) const {
    if (index >= m_points->size()) return false;
    point = (*m_points)[index];
    return true;
}

bool CSegmentLine2d::GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const {
    if (!GetPointAt(index, point)) return false;
    bulge = 0.0;
    return true;
}

bool CSegmentLine2d::GetStartPoint(CPoint2d& point) const {
    if (m_points->empty()) return false;
    point = m_points->front();
    return true;
}

bool CSegmentLine2d::GetEndPoint(CPoint2d& point) const {
    if (m_points->empty()) return false;
    point = m_points->back();
    return true;
}

// Both calls fail on the same condition, an empty line, so the outputs are never half filled. A
// single vertex is both start and end.
bool CSegmentLine2d::GetStartEndPnts(CPoint2d& start, CPoint2d& end) const {
    return GetStartPoint(start) && GetEndPoint(end);
}

// Succeeds even for an empty line, whereas GetEndParam needs two vertices.
bool CSegmentLine2d::GetStartParam(double& param) const {
    param = 0.0;
    return true;
}

bool CSegmentLine2d::GetEndParam(double& param) const {
    if (m_points->size() < 2) return false;
    param = static_cast<double>(m_points->size() - 1);
    return true;
}

void CSegmentLine2d::Recalc() {}

double CSegmentLine2d::GetLength() const {
    const std::vector<double>& lengths = m_points.lengths();
    return lengths.empty() ? 0.0 : lengths.back();
}

// With fewer than two vertices the extents stay untouched, so a lone vertex adds nothing.
bool CSegmentLine2d::GetBounds(CExtents& extents) const {
    if (m_points->size() < 2) return false;
    for (const CPoint2d& p : *m_points) extents.addPoint(CPoint3d(p.x, p.y, 0.0));
    return true;
}

bool CSegmentLine2d::GetDistances(std::vector<double>& distances) const {
    const std::size_t n = m_points->size();
    if (n < 2) return false;
    const std::vector<double>& lengths = m_points.lengths();
    distances.insert(distances.end(), lengths.begin(), lengths.end());
    return true;
}

// The local list starts empty, which makes entry i belong to vertex i although GetDistances
// appends. With fewer than two vertices `points` keeps its old content.
void CSegmentLine2d::GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const {
    std::vector<double> distances;
    if (!GetDistances(distances)) return;
    points.clear();
    for (std::size_t i = 0; i < distances.size(); ++i)
        points.emplace_back(distances[i], (*m_points)[i]);
}

void CSegmentLine2d::GetDistPointMap(std::map<double, CPoint2d>& points) const {
    std::vector<double> distances;
    if (!GetDistances(distances)) return;
    points.clear();
    // emplace keeps the first vertex at a distance, so a repeated vertex is dropped: (0,0), (3,0),
    // (3,0), (3,4) give the keys 0, 3 and 7.
    for (std::size_t i = 0; i < distances.size(); ++i) points.emplace(distances[i], (*m_points)[i]);
}

bool CSegmentLine2d::IsClosed() const {
    return m_points->size() >= 3 && m_points->front().isEqualTo(m_points->back());
}

// Compares neighbours only, so the equal ends of a ring do not count unless they are adjacent.
bool CSegmentLine2d::HasCoincidentVertex(const CTol& tol) const {
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        if ((*m_points)[i - 1].distanceTo((*m_points)[i]) < tol.equalPoint()) return true;
    }
    return false;
}

// Shoelace sum: the modulo adds the edge from the last vertex to the first, which contributes 0
// when they are equal. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4. The absolute
// value removes the direction of travel; loops run in opposite directions cancel each other.
double CSegmentLine2d::GetArea() const {
    const std::size_t n = m_points->size();
    if (n < 3) return 0.0;
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const CPoint2d& p = (*m_points)[i];
        const CPoint2d& next = (*m_points)[(i + 1) % n];
        twice += p.x * next.y - next.x * p.y;
    }
    return std::fabs(twice) / 2.0;
}

bool CSegmentLine2d::GetPointAtParam(double param, CPoint2d& point) const {
    if (param < 0.0) return false;
    const std::size_t n = m_points->size();
    // The end is tested first because no segment starts at the last vertex. The check for n > 0
    // keeps n - 1 from wrapping around on an empty line.
    if (n > 0 && within(static_cast<double>(n - 1) - param, globalTolerance())) {
        point = m_points->back();
        return true;
    }
    const double k = std::floor(param);
    // Compared as doubles before the cast, so a parameter far past the end never reaches the
    // conversion to an index.
    if (k + 1.0 >= static_cast<double>(n)) return false;
    const std::size_t i = static_cast<std::size_t>(k);
    point = (*m_points)[i] + ((*m_points)[i + 1] - (*m_points)[i]) * (param - k);
    return true;
}

// For (0,0), (3,0), (3,4) and parameter 1.5, segment 1 starts at length 3 and is 4 long, which
// gives 3 + 0.5 * 4 = 5.
bool CSegmentLine2d::GetDistAtParam(double param, double& dist) const {
    const std::size_t n = m_points->size();
    if (param < 0.0 || n < 2) return false;
    if (within(param - static_cast<double>(n - 1), globalTolerance())) {
        dist = GetLength();
        return true;
    }
    const double whole = std::floor(param);
    if (whole + 1.0 >= static_cast<double>(n)) return false;
    const std::size_t i = static_cast<std::size_t>(whole);
    const std::vector<CPoint2d>& v = *m_points;
    dist = m_points.lengths()[i] + (param - whole) * v[i].distanceTo(v[i + 1]);
    return true;
}

// The inverse of GetDistAtParam: on (0,0), (3,0), (3,4) the distance 5 falls in segment 1 and
// gives (5 - 3) / 4 + 1 = 1.5.
bool CSegmentLine2d::GetParamAtDist(double dist, double& param) const {
    const std::size_t n = m_points->size();
    if (n < 2) return false;
    // Before the start: only rounding short of it counts as the start.
    if (dist < 0.0) {
        if (!within(dist, globalTolerance())) return false;
        param = 0.0;
        return true;
    }
    const std::vector<double>& lengths = m_points.lengths();
    const std::size_t i = SegmentEndingPast(lengths, dist);
    if (i + 1 < n) {
        const double length = (*m_points)[i].distanceTo((*m_points)[i + 1]);
        param = (dist - lengths[i]) / length + static_cast<double>(i);
        return true;
    }
    // No segment was found here, so only a distance within the tolerance of the full length still
    // counts, as the end.
    if (!within(dist - lengths.back(), globalTolerance())) return false;
    param = static_cast<double>(n - 1);
    return true;
}

bool CSegmentLine2d::GetPointAtDist(double dist, CPoint2d& point) const {
    const std::size_t n = m_points->size();
    if (n < 2 || dist <= -globalTolerance()) return false;
    const std::vector<double>& lengths = m_points.lengths();
    const std::size_t i = SegmentReaching(lengths, dist, globalTolerance());
    if (i + 1 >= n) return false;
    const CPoint2d& start = (*m_points)[i];
    const CPoint2d& end = (*m_points)[i + 1];
    const double length = start.distanceTo(end);
    // A zero-length segment would divide by zero, so its start is the answer. Otherwise the factor
    // may fall slightly below 0 or above 1 near the ends of the line.
    point = length == 0.0 ? start : start + (end - start) * ((dist - lengths[i]) / length);
    return true;
}

// Where the line passes through the point more than once, the smallest distance wins, as the
// visitor stops at the first segment. The last part is measured from the vertex straight to the
// given point, without projecting it onto the segment.
bool CSegmentLine2d::GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const {
    return visitSegmentsHolding(m_points, point, tol.equalPoint(), [&](std::size_t i) {
        dist = m_points.lengths()[i] + (*m_points)[i].distanceTo(point);
        return true;
    });
}

bool CSegmentLine2d::GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const {
    // A zero-length segment has no fraction to give and takes no index of its own.
    std::size_t skipped = 0;
    return visitSegmentsHolding(m_points, point, tol.equalPoint(), [&](std::size_t i) {
        const CPoint2d& start = (*m_points)[i];
        const double length = start.distanceTo((*m_points)[i + 1]);
        // Only zero-length segments that hold the point are counted. For (0,0), (0,0), (4,0) and
        // the point (0,0), once segment 0 is skipped, segment 1 gives 0 / 4 + (1 - 1) = 0.
        if (length == 0.0) {
            ++skipped;
            return false;
        }
        param = start.distanceTo(point) / length + static_cast<double>(i - skipped);
        return true;
    });
}

bool CSegmentLine2d::IsOn(const CPoint2d& point, const CTol&) const {
    return IsOnArray(*m_points, point, CContext::gTol);
}

// Walks all segments without the boxes. The strict comparison keeps the earliest segment when
// several are equally near.
bool CSegmentLine2d::GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool) const {
    if (m_points->size() < 2) return false;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        const CPoint2d& a = (*m_points)[i - 1];
        const CPoint2d& b = (*m_points)[i];
        const CPoint2d candidate = ClosestPointTo(a.x, a.y, b.x, b.y, point.x, point.y);
        const double distance = candidate.distanceTo(point);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return true;
}

// At a vertex shared by two segments the vector is that of the earlier one.
bool CSegmentLine2d::GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const {
    return visitSegmentsHolding(m_points, point, tol.equalPoint(), [&](std::size_t i) {
        deriv = (*m_points)[i + 1] - (*m_points)[i];
        return true;
    });
}

// The segment is looked up again from the point, so a whole parameter such as 1 yields the vector
// of segment 0, which ends there, and not of the one that starts there.
bool CSegmentLine2d::GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const {
    CPoint2d point;
    return GetPointAtParam(param, point) && GetFirstDeriv(point, deriv, tol);
}

bool CSegmentLine2d::GetFirstDerivByDist(const double& dist, CVector2d& deriv) const {
    CPoint2d point;
    return GetPointAtDist(dist, point) && GetFirstDeriv(point, deriv, CContext::gTol);
}

// No return statement follows, so this relies on the helper never returning.
bool CSegmentLine2d::GetSecondDeriv(const CPoint2d&, CVector2d&) const {
    throwNotImplementedSegmentLine();
}

// The given tolerance has no effect, because IsOn tests with the global one. Off the line, `bulge`
// is not written.
bool CSegmentLine2d::GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    if (!IsOn(point, tol)) return false;
    bulge = 0.0;
    return true;
}

bool CSegmentLine2d::GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    return GetBulgeAtPoint(point, bulge, tol);
}

// Unlike GetBulgeAtPoint, this does not check that the points lie on the line.
bool CSegmentLine2d::GetBulgeBetweenPoints(const CPoint2d&, const CPoint2d&, double& bulge,
                                           const CTol&) const {
    bulge = 0.0;
    return true;
}

// Accepts and ignores any bulge, and reports success for any index, even one past the end.
bool CSegmentLine2d::SetBulgeAt(unsigned, double) { return true; }

}  // namespace kest::geometry
