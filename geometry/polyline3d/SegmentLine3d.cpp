/*
 * Answers queries about a line of straight 3D segments by walking its vertices in order,
 * converting between point, distance, parameter and height. Results come back through reference
 * arguments, with a bool that tells whether there is one. Distances along the line combine the
 * running lengths kept with m_points and a fraction of one segment, so entry k must be the length
 * up to vertex k. Plan queries drop the heights first and measure each segment in plan instead of
 * using those lengths. Queries without a tolerance argument fall back on the global one where they
 * need any.
 */
#include "geometry/polyline3d/SegmentLine3d.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/imp/SegmentDistance3d.h"

namespace kest::geometry {

namespace {

// The band is open at both ends: a value exactly `band` away is outside, and so is NaN.
bool inside(double value, double band) { return value < band && value > -band; }

double globalTolerance() { return CContext::gTol.equalPoint(); }

// Heights are dropped, so a vertical segment measures 0 here whatever its 3D length.
double planDistance(const CPoint3d& a, const CPoint3d& b) {
    return a.convert2dXY().distanceTo(b.convert2dXY());
}

}  // namespace

CSegmentLine3d::CSegmentLine3d() = default;

CSegmentLine3d::CSegmentLine3d(const std::vector<CPoint3d>& points) : m_points(points) {}

CSegmentLine3d::CSegmentLine3d(const CSegmentLine3d& other) : m_points(other.m_points) {}

CSegmentLine3d& CSegmentLine3d::operator=(const CSegmentLine3d& other) {
    if (this != &other) m_points = other.m_points;
    return *this;
}

CSegmentLine3d::~CSegmentLine3d() = default;

const std::vector<CPoint3d>& CSegmentLine3d::GetPoints() const { return *m_points; }

void CSegmentLine3d::GetPoints(std::vector<CPoint3d>& points) const {
    points.insert(points.end(), m_points->begin(), m_points->end());
}

std::uint32_t CSegmentLine3d::GetVertexCount() const {
    return static_cast<std::uint32_t>(m_points->size());
}

bool CSegmentLine3d::IsEmpty() const { return m_points->empty(); }

bool CSegmentLine3d::GetPointAt(std::uint32_t index, CPoint3d& point) const {
    if (index >= m_points->size()) return false;
    point = (*m_points)[index];
    return true;
}

bool CSegmentLine3d::GetStartPoint(CPoint3d& point) const {
    if (m_points->empty()) return false;
    point = m_points->front();
    return true;
}

bool CSegmentLine3d::GetEndPoint(CPoint3d& point) const {
    if (m_points->empty()) return false;
    point = m_points->back();
    return true;
}

bool CSegmentLine3d::GetMinMaxZ(double& minZ, double& maxZ) const {
    if (m_points->empty()) return false;
    const auto [low, high] =
        std::minmax_element(m_points->begin(), m_points->end(),
                            [](const CPoint3d& a, const CPoint3d& b) { return a.z < b.z; });
    minZ = low->z;
    maxZ = high->z;
    return true;
}

// The comparison is strict, so with an equal-point value of 0 not even an identical vertex is
// found.
bool CSegmentLine3d::HasVertex(const CPoint3d& point, const CTol& tol) const {
    return std::any_of(m_points->begin(), m_points->end(), [&](const CPoint3d& vertex) {
        return vertex.distanceTo(point) < tol.equalPoint();
    });
}

bool CSegmentLine3d::HasCoincidentVertex(const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    for (std::size_t k = 1; k < v.size(); ++k) {
        if (v[k - 1].distanceTo(v[k]) < tol.equalPoint()) return true;
    }
    return false;
}

// The running length at the last vertex is the total; a line without any running lengths measures
// 0.
double CSegmentLine3d::GetLength() const {
    const std::vector<double>& lengths = m_points.lengths();
    return lengths.empty() ? 0.0 : lengths.back();
}

bool CSegmentLine3d::GetStartParam(double& param) const {
    param = 0.0;
    return true;
}

// Counts segments, not vertices: four vertices end at parameter 3. A single vertex has no end
// parameter, although GetStartParam succeeds for it.
bool CSegmentLine3d::GetEndParam(double& param) const {
    if (m_points->size() < 2) return false;
    param = static_cast<double>(m_points->size() - 1);
    return true;
}

bool CSegmentLine3d::GetDistAtParam(double param, double& dist) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (param < 0.0 || v.size() < 2) return false;
    const double last = static_cast<double>(v.size() - 1);
    // This has to come before the split into whole and fraction: the last vertex starts no
    // segment, so its parameter would be refused below. Parameters within the tolerance on either
    // side of it also get the full length.
    if (inside(param - last, globalTolerance())) {
        dist = GetLength();
        return true;
    }
    const double whole = std::floor(param);
    if (whole + 1.0 >= static_cast<double>(v.size())) return false;
    const std::size_t k = static_cast<std::size_t>(whole);
    // With three vertices, parameter 1.25 gives the length up to vertex 1 plus a quarter of
    // segment 1.
    dist = m_points.lengths()[k] + (param - whole) * v[k].distanceTo(v[k + 1]);
    return true;
}

// On segments of length 5 and 4, distance 7 falls in segment 1 and gives 1 + (7 - 5) / 4 = 1.5.
// The fraction is not clamped, so a negative distance gives a negative parameter.
bool CSegmentLine3d::GetParamAtDist(double dist, double& param) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (v.size() < 2) return false;
    const std::vector<double>& lengths = m_points.lengths();
    // Only before the start can the segment found have no length: skip to one that has.
    for (std::size_t k = SegmentEndingPast(lengths, dist); k + 1 < v.size(); ++k) {
        const double length = v[k].distanceTo(v[k + 1]);
        if (length > 0.0) {
            param = static_cast<double>(k) + (dist - lengths[k]) / length;
            return true;
        }
    }
    return false;
}

bool CSegmentLine3d::GetDistAtPoint(const CPoint3d& point, double& dist, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        if (IsPointOnLine(v[k], v[k + 1], point, tol.equalPoint())) {
            // The point is not projected onto the segment: its straight distance from the
            // segment's start is added, including any offset the tolerance let through.
            dist = m_points.lengths()[k] + v[k].distanceTo(point);
            return true;
        }
    }
    return false;
}

// `base` advances only past segments that do not hold the point. A segment without length that
// holds it is passed over uncounted, so for vertices A, A, B the point A gets parameter 0, not 1.
bool CSegmentLine3d::GetParamAtPoint(const CPoint3d& point, double& param, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    double base = 0.0;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        if (!IsPointOnLine(v[k], v[k + 1], point, tol.equalPoint())) {
            base += 1.0;
            continue;
        }
        const double length = v[k].distanceTo(v[k + 1]);
        if (length != 0.0) {
            param = base + v[k].distanceTo(point) / length;
            return true;
        }
    }
    return false;
}

bool CSegmentLine3d::GetPointAtDist(double dist, CPoint3d& point) const {
    const std::vector<CPoint3d>& v = *m_points;
    const std::vector<double>& lengths = m_points.lengths();
    // Every segment after the first that reaches the distance reaches it too; those of no
    // length give no point.
    for (std::size_t k = SegmentReaching(lengths, dist, globalTolerance()); k + 1 < v.size(); ++k) {
        const double length = v[k].distanceTo(v[k + 1]);
        if (length == 0.0) continue;
        // The ratio may lie slightly above 1 or below 0, which places the point on the segment's
        // extension instead of at its end.
        point = v[k] + (v[k + 1] - v[k]) * ((dist - lengths[k]) / length);
        return true;
    }
    return false;
}

bool CSegmentLine3d::GetPointAtParam(double param, CPoint3d& point) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (param < 0.0 || v.empty()) return false;
    // The last vertex is matched exactly, without the tolerance GetDistAtParam allows. This also
    // lets a line of one vertex answer for parameter 0, before the segment lookup would refuse it.
    if (static_cast<double>(v.size() - 1) - param == 0.0) {
        point = v.back();
        return true;
    }
    const double whole = std::floor(param);
    if (whole + 1.0 >= static_cast<double>(v.size())) return false;
    const auto k = static_cast<std::size_t>(whole);
    // With four vertices, parameter 2.25 lies a quarter of the way from vertex 2 to vertex 3.
    point = v[k] + (v[k + 1] - v[k]) * (param - whole);
    return true;
}

bool CSegmentLine3d::IsOn(const CPoint3d& point, const CTol& tol) const {
    std::int32_t index = 0;
    return GetSegmentIndexByPoint(point, index, tol);
}

bool CSegmentLine3d::IsOn(const CPoint2d& point, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        if (IsPointOnLine(v[k].convert2dXY(), v[k + 1].convert2dXY(), point, tol.equalPoint())) {
            return true;
        }
    }
    return false;
}

// A point at an inner vertex belongs to the segment that ends there, as that one comes first.
// `index` is written only on success. IsOn and GetFirstDeriv rest on this choice.
bool CSegmentLine3d::GetSegmentIndexByPoint(const CPoint3d& point, std::int32_t& index,
                                            const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        if (IsPointOnLine(v[k], v[k + 1], point, tol.equalPoint())) {
            index = static_cast<std::int32_t>(k);
            return true;
        }
    }
    return false;
}

bool CSegmentLine3d::GetFirstDeriv(const CPoint3d& point, CVector3d& deriv, const CTol& tol) const {
    std::int32_t k = 0;
    if (!GetSegmentIndexByPoint(point, k, tol)) return false;
    // The index found is that of a segment, so vertex k + 1 exists. At a corner this is the vector
    // of the incoming segment.
    deriv = (*m_points)[k + 1] - (*m_points)[k];
    return true;
}

CVector3d CSegmentLine3d::direction(const CPoint3d& point) const {
    // Set beforehand because GetFirstDeriv leaves `deriv` alone when it fails; that is why its
    // result can be ignored.
    CVector3d deriv = CVector3d::kXAxis;
    GetFirstDeriv(point, deriv, CContext::gTol);
    return deriv;
}

bool CSegmentLine3d::GetClosestPointTo(const CPoint3d& point, CPoint3d& closest, bool) const {
    double distance = 0.0;
    return ClosestPointOnPath(*m_points, point, closest, distance);
}

bool CSegmentLine3d::GetMarkOnLine(const CPoint2d& point, double& height, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    const double e = tol.equalPoint();
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const CPoint3d& a = v[k];
        const CPoint3d& b = v[k + 1];
        const double plan = planDistance(a, b);
        // A segment that is nearly vertical has no single height over its plan point, and its tiny
        // plan length would be the divisor below.
        if (std::fabs(plan) < e || !IsPointOnLine(a.convert2dXY(), b.convert2dXY(), point, e)) {
            continue;
        }
        // Interpolates by plan distance: from height 10 to 14 over a plan length of 8, a point 2
        // from the start gets 11.
        height = a.z + (b.z - a.z) * a.convert2dXY().distanceTo(point) / plan;
        return true;
    }
    return false;
}

// `dist` is used up as the walk goes on: with plan lengths 5 and 10, distance 8 leaves 3 for the
// second segment, so the height is taken at 3/10 of it. Passed-over segments use up nothing.
bool CSegmentLine3d::GetMarkOnLine(double dist, double& height, const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    if (dist < 0.0) return false;
    const double e = tol.equalPoint();
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const double plan = planDistance(v[k], v[k + 1]);
        if (std::fabs(plan) < e) continue;
        // The end of a segment still counts for it, so a distance right at a vertical step gets
        // the height before the step.
        if (dist < plan || inside(dist - plan, e)) {
            height = v[k].z + (v[k + 1].z - v[k].z) * dist / plan;
            return true;
        }
        dist -= plan;
    }
    return false;
}

// Compares each segment with all later ones except its direct neighbour, so the cost grows with
// the square of the vertex count.
bool CSegmentLine3d::HasSelfIntersection(const CTol& tol) const {
    const std::vector<CPoint3d>& v = *m_points;
    const double e = tol.equalPoint();
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].isEqualTo(v[i + 1], tol)) return true;
        // Starts two further on because neighbours share a vertex and would always touch. The
        // first and last segments of a closed line are compared, so a closed line of three or more
        // segments counts as meeting itself.
        for (std::size_t j = i + 2; j + 1 < v.size(); ++j) {
            // Squared lengths are compared, which spares a root for each pair.
            if (ClosestApproach(v[i], v[i + 1], v[j], v[j + 1], e).gap.lengthSqrd() < e * e) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace kest::geometry
