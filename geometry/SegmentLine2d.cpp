/*
 * Answers queries on a chain of straight segments by converting between three ways to name a place
 * on it: a point, a distance from the start, and a parameter. The whole part of a parameter counts
 * the segments passed and its fraction is the share of the next one. Queries walk from the first
 * vertex, adding lengths or counting segments, and the lookups stop at the first segment that
 * qualifies. Derivatives by parameter or distance are first turned into a point, which is then
 * looked up on the line.
 */
#include "geometry/SegmentLine2d.h"

#include <cmath>
#include <limits>

#include "geometry/Extents.h"
#include "geometry/LineHelpers.h"
#include "geometry/PointList.h"
#include "geometry/imp/NotImplemented.h"

namespace kest::geometry {

namespace {

double globalTolerance() { return CContext::gTol.equalPoint(); }

// The comparison is strict: a value exactly as large as the band is outside it.
bool within(double value, double band) { return std::fabs(value) < band; }

}  // namespace

// Each constructor allocates the list, so the methods dereference m_points without a null test.
CSegmentLine2d::CSegmentLine2d() : m_points(std::make_unique<std::vector<CPoint2d>>()) {}

CSegmentLine2d::CSegmentLine2d(const std::vector<CPoint2d>& points)
    : m_points(std::make_unique<std::vector<CPoint2d>>(points)) {}

CSegmentLine2d::CSegmentLine2d(const CSegmentLine2d& other)
    : ILineServices(other), m_points(std::make_unique<std::vector<CPoint2d>>(*other.m_points)) {}

CSegmentLine2d::~CSegmentLine2d() = default;

ILineServices::Type CSegmentLine2d::GetType() const { return kSegmentLine; }

unsigned CSegmentLine2d::GetVertexCount() const { return static_cast<unsigned>(m_points->size()); }

bool CSegmentLine2d::IsEmpty() const { return m_points->empty(); }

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

bool CSegmentLine2d::GetStartEndPnts(CPoint2d& start, CPoint2d& end) const {
    return GetStartPoint(start) && GetEndPoint(end);
}

// Succeeds even on an empty line, whereas GetEndParam needs two vertices.
bool CSegmentLine2d::GetStartParam(double& param) const {
    param = 0.0;
    return true;
}

bool CSegmentLine2d::GetEndParam(double& param) const {
    if (m_points->size() < 2) return false;
    // Four vertices make three segments, so the end parameter is 3.
    param = static_cast<double>(m_points->size() - 1);
    return true;
}

void CSegmentLine2d::Recalc() {}

double CSegmentLine2d::GetLength() const {
    double length = 0.0;
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        length += (*m_points)[i - 1].distanceTo((*m_points)[i]);
    }
    return length;
}

bool CSegmentLine2d::GetBounds(CExtents& extents) const {
    if (m_points->size() < 2) return false;
    for (const CPoint2d& p : *m_points) extents.addPoint(CPoint3d(p.x, p.y, 0.0));
    return true;
}

// The running sum starts at 0 for the first vertex: (0,0), (3,4), (3,10) give 0, 5, 11.
bool CSegmentLine2d::GetDistances(std::vector<double>& distances) const {
    const std::size_t n = m_points->size();
    if (n < 2) return false;
    distances.reserve(distances.size() + n);
    double sum = 0.0;
    distances.push_back(sum);
    for (std::size_t i = 1; i < n; ++i) {
        sum += (*m_points)[i - 1].distanceTo((*m_points)[i]);
        distances.push_back(sum);
    }
    return true;
}

void CSegmentLine2d::GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const {
    std::vector<double> distances;
    // Leaves before the clear, so a line of fewer than two vertices keeps the caller's list as it
    // was.
    if (!GetDistances(distances)) return;
    points.clear();
    for (std::size_t i = 0; i < distances.size(); ++i)
        points.emplace_back(distances[i], (*m_points)[i]);
}

void CSegmentLine2d::GetDistPointMap(std::map<double, CPoint2d>& points) const {
    std::vector<double> distances;
    if (!GetDistances(distances)) return;
    points.clear();
    // emplace keeps the first entry for a key, so a vertex at the same distance as the one before
    // it gets no entry here, while GetDistPointVec lists both.
    for (std::size_t i = 0; i < distances.size(); ++i) points.emplace(distances[i], (*m_points)[i]);
}

bool CSegmentLine2d::IsClosed() const {
    return m_points->size() >= 3 && m_points->front().isEqualTo(m_points->back());
}

bool CSegmentLine2d::HasCoincidentVertex(const CTol& tol) const {
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        // Only neighbours in the list are compared, so a ring whose last vertex repeats its first
        // does not count for that alone.
        if ((*m_points)[i - 1].distanceTo((*m_points)[i]) < tol.equalPoint()) return true;
    }
    return false;
}

double CSegmentLine2d::GetArea() const {
    const std::size_t n = m_points->size();
    if (n < 3) return 0.0;
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const CPoint2d& p = (*m_points)[i];
        // The index wraps to the first vertex to close the ring. If the last vertex repeats the
        // first exactly, that extra term is 0 and the area is unchanged.
        const CPoint2d& next = (*m_points)[(i + 1) % n];
        twice += p.x * next.y - next.x * p.y;
    }
    // The sum is signed by direction, hence the absolute value. The square (0,0), (2,0), (2,2),
    // (0,2) sums to 8 and has area 4.
    return std::fabs(twice) / 2.0;
}

bool CSegmentLine2d::GetPointAtParam(double param, CPoint2d& point) const {
    if (param < 0.0) return false;
    const std::size_t n = m_points->size();
    // The end is handled first because the last vertex has no segment after it to interpolate on.
    // A parameter within the tolerance on either side of the end gives the last vertex, and a
    // single vertex answers for parameter 0.
    if (n > 0 && within(static_cast<double>(n - 1) - param, globalTolerance())) {
        point = m_points->back();
        return true;
    }
    const double k = std::floor(param);
    if (k + 1.0 >= static_cast<double>(n)) return false;
    const std::size_t i = static_cast<std::size_t>(k);
    // Parameter 1.25 gives i = 1 and a point a quarter of the way from vertex 1 to vertex 2.
    point = (*m_points)[i] + ((*m_points)[i + 1] - (*m_points)[i]) * (param - k);
    return true;
}

bool CSegmentLine2d::GetDistAtParam(double param, double& dist) const {
    const std::size_t n = m_points->size();
    if (param < 0.0 || n < 2) return false;
    if (within(param - static_cast<double>(n - 1), globalTolerance())) {
        dist = GetLength();
        return true;
    }
    if (std::floor(param) + 1.0 >= static_cast<double>(n)) return false;
    double sum = 0.0;
    for (std::size_t i = 1; i < n; ++i) {
        const double length = (*m_points)[i - 1].distanceTo((*m_points)[i]);
        // param is counted down by one for each whole segment passed, so below 1 it is the
        // fraction of the current one. With lengths 5 and 6, parameter 1.5 adds 5, then 0.5 * 6,
        // giving 8.
        if (param < 1.0) {
            sum += param * length;
            break;
        }
        sum += length;
        param -= 1.0;
    }
    dist = sum;
    return true;
}

bool CSegmentLine2d::GetParamAtDist(double dist, double& param) const {
    const std::size_t n = m_points->size();
    if (n < 2) return false;
    // Before the start: only rounding short of it counts as the start.
    if (dist < 0.0) {
        if (!within(dist, globalTolerance())) return false;
        param = 0.0;
        return true;
    }
    double passed = 0.0;
    for (std::size_t i = 1; i < n; ++i) {
        const double length = (*m_points)[i - 1].distanceTo((*m_points)[i]);
        // Here dist is at least passed, so a zero-length segment cannot meet this strict test and
        // the division is never by zero. A distance exactly at an inner vertex goes to the
        // following segment. With lengths 5 and 6, distance 8 gives (8 - 5) / 6 + 1 = 1.5.
        if (dist < passed + length) {
            param = (dist - passed) / length + static_cast<double>(i - 1);
            return true;
        }
        passed += length;
    }
    // The walk has run out of segments, so passed is now the full length.
    if (!within(dist - passed, globalTolerance())) return false;
    param = static_cast<double>(n - 1);
    return true;
}

bool CSegmentLine2d::GetPointAtDist(double dist, CPoint2d& point) const {
    const std::size_t n = m_points->size();
    if (n < 2 || dist <= -globalTolerance()) return false;
    double passed = 0.0;
    for (std::size_t i = 1; i < n; ++i) {
        const CPoint2d& start = (*m_points)[i - 1];
        const CPoint2d& end = (*m_points)[i];
        const double length = start.distanceTo(end);
        // The tolerance applies at the end of every segment, so a distance just past a vertex
        // still uses the segment before it.
        if (dist < passed + length || within(passed + length - dist, globalTolerance())) {
            // A zero-length segment gives its start, which avoids dividing by zero. On (0,0),
            // (3,4), (3,10), distance 8 is halfway along the second segment, at (3,7).
            point = length == 0.0 ? start : start + (end - start) * ((dist - passed) / length);
            return true;
        }
        passed += length;
    }
    return false;
}

bool CSegmentLine2d::GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const {
    double passed = 0.0;
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        const CPoint2d& start = (*m_points)[i - 1];
        const CPoint2d& end = (*m_points)[i];
        if (IsPointOnLine(start, end, point, tol.equalPoint())) {
            // Measured straight from the segment's start to the given point. Where several
            // segments hold the point, the earliest one decides the distance.
            dist = passed + start.distanceTo(point);
            return true;
        }
        passed += start.distanceTo(end);
    }
    return false;
}

bool CSegmentLine2d::GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const {
    double index = 0.0;
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        const CPoint2d& start = (*m_points)[i - 1];
        const CPoint2d& end = (*m_points)[i];
        // index counts the segments passed over because they do not hold the point; it becomes the
        // whole part of the parameter.
        if (!IsPointOnLine(start, end, point, tol.equalPoint())) {
            index += 1.0;
            continue;
        }
        // A zero-length segment has no fraction to give and takes no index of its own.
        const double length = start.distanceTo(end);
        if (length == 0.0) continue;
        param = start.distanceTo(point) / length + index;
        return true;
    }
    return false;
}

bool CSegmentLine2d::IsOn(const CPoint2d& point, const CTol&) const {
    return IsOnArray(*m_points, point, CContext::gTol);
}

bool CSegmentLine2d::GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool) const {
    if (m_points->size() < 2) return false;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        const CPoint2d& a = (*m_points)[i - 1];
        const CPoint2d& b = (*m_points)[i];
        const CPoint2d candidate = ClosestPointTo(a.x, a.y, b.x, b.y, point.x, point.y);
        const double distance = candidate.distanceTo(point);
        // The strict comparison keeps the earliest segment's candidate when two are equally near.
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return true;
}

bool CSegmentLine2d::GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const {
    for (std::size_t i = 1; i < m_points->size(); ++i) {
        const CPoint2d& start = (*m_points)[i - 1];
        const CPoint2d& end = (*m_points)[i];
        // At an inner vertex the segment that ends there is met first and gives the vector.
        if (IsPointOnLine(start, end, point, tol.equalPoint())) {
            deriv = end - start;
            return true;
        }
    }
    return false;
}

bool CSegmentLine2d::GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const {
    CPoint2d point;
    return GetPointAtParam(param, point) && GetFirstDeriv(point, deriv, tol);
}

bool CSegmentLine2d::GetFirstDerivByDist(const double& dist, CVector2d& deriv) const {
    CPoint2d point;
    return GetPointAtDist(dist, point) && GetFirstDeriv(point, deriv, CContext::gTol);
}

bool CSegmentLine2d::GetSecondDeriv(const CPoint2d&, CVector2d&) const {
    throwNotImplementedSegmentLine();
}

bool CSegmentLine2d::GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    // Off the line the result is false and bulge is not written.
    if (!IsOn(point, tol)) return false;
    bulge = 0.0;
    return true;
}

bool CSegmentLine2d::GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    return GetBulgeAtPoint(point, bulge, tol);
}

// The points are not tested against the line.
bool CSegmentLine2d::GetBulgeBetweenPoints(const CPoint2d&, const CPoint2d&, double& bulge,
                                           const CTol&) const {
    bulge = 0.0;
    return true;
}

// Reports success for any index and bulge and changes nothing.
bool CSegmentLine2d::SetBulgeAt(unsigned, double) { return true; }

}  // namespace kest::geometry
