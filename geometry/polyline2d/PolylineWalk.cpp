// Queries of the polyline along its segments: points, distances, parameters, tangents,
// bulges of partial arcs, segment kinds and heights.
#include <cmath>
#include <limits>

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/imp/VertexLengthWalk.h"

namespace kest::geometry {

namespace {

double globalTolerance() { return CContext::gTol.equalPoint(); }

bool within(double value, double band) { return std::fabs(value) < band; }

}  // namespace

// The boxes only narrow the candidates; the curve's own isOn decides. Segments below `from` are
// refused, so a caller goes on after a hit by passing i + 1. An index that is returned always has
// a curve, and the callers use it without checking again.
int CPolyline::segmentHolding(const CPoint2d& point, const CTol& tol, int from) const {
    const std::vector<PolylineVertex>& v = *m_vertices;
    const double e = tol.equalPoint();
    int found = -1;
    const auto boxOf = [](const std::vector<PolylineVertex>& all, std::size_t i) {
        return all[i].box();
    };
    // A straight segment's test allows the tolerance behind its start.
    m_vertices.boxes(boxOf).visitAt(
        point, PointOnLineReach(point, e, e), PolylineVertex::reachPerRadius(e),
        [&](std::size_t i) {
            const CCurve2d* curve = v[i].curve();
            if (static_cast<int>(i) < from || curve == nullptr || !curve->isOn(point, tol)) {
                return false;
            }
            found = static_cast<int>(i);
            return true;
        });
    return found;
}

bool CPolyline::pointOnSegment(std::size_t index, double fraction, CPoint2d& point) const {
    const PolylineVertex& v = (*m_vertices)[index];
    if (v.arc) {
        // Length along an arc grows evenly with the angle, so the fraction of the length is also
        // the fraction of the angle: 0.5 on a half circle is a quarter turn from its start.
        point = v.arc->evalPoint(fraction * v.arc->totalAngle());
        return true;
    }
    if (v.line) {
        point = v.line->baryComb(fraction);
        return true;
    }
    return false;
}

// The segment must have a curve, as one returned by segmentHolding does. On a straight segment the
// plain distance from the start is the length, because the point lies on it.
double CPolyline::lengthToPoint(std::size_t index, const CPoint2d& point) const {
    const PolylineVertex& v = (*m_vertices)[index];
    return v.arc ? v.arc->distanceByPoint(point, CContext::gTol) : v.line->distanceTo(point);
}

bool CPolyline::GetPointAtParam(double param, CPoint2d& point) const {
    const std::size_t n = m_vertices->size();
    if (param < 0.0 || n == 0) return false;
    // The end parameter n - 1 belongs to no segment, so it is answered first. With 3 vertices, 2
    // and values within the tolerance on either side give the last vertex; a single vertex answers
    // to 0.
    if (within(static_cast<double>(n - 1) - param, globalTolerance())) {
        point = m_vertices->back().point;
        return true;
    }
    const double whole = std::floor(param);
    // With 3 vertices, 1.25 gives segment 1 at the fraction 0.25, while 2.5 is refused because no
    // segment starts at vertex 2.
    if (whole + 1.0 >= static_cast<double>(n)) return false;
    return pointOnSegment(static_cast<std::size_t>(whole), param - whole, point);
}

bool CPolyline::GetDistAtParam(double param, double& dist) const {
    return DistAtParam(*m_vertices, m_vertices.lengths(), param, GetLength(), globalTolerance(),
                       dist);
}

bool CPolyline::GetParamAtDist(double dist, double& param) const {
    return ParamAtDist(*m_vertices, m_vertices.lengths(), dist, globalTolerance(), param);
}

bool CPolyline::GetPointAtDist(double dist, CPoint2d& point) const {
    const auto pointAt = [this](std::size_t i, double fraction, CPoint2d& at) {
        return pointOnSegment(i, fraction, at);
    };
    return PointAtDist(*m_vertices, m_vertices.lengths(), dist, globalTolerance(), pointAt, point);
}

bool CPolyline::GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const {
    const int i = segmentHolding(point, tol);
    if (i < 0) return false;
    // The running length up to the segment's start plus the piece along it. Where the line crosses
    // itself, the segment that segmentHolding finds first decides the distance.
    dist = distanceOfVertex(i) + lengthToPoint(i, point);
    return true;
}

bool CPolyline::GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const {
    const int i = segmentHolding(point, tol);
    if (i < 0) return false;
    const double length = (*m_vertices)[i].length;
    // On segment 2 of length 4, a point 1 from the start gives 2.25. A segment of length 0 gives
    // its own index, which avoids dividing by zero.
    param = i + (length == 0.0 ? 0.0 : lengthToPoint(i, point) / length);
    return true;
}

bool CPolyline::IsOn(const CPoint2d& point, const CTol& tol) const {
    return segmentHolding(point, tol) >= 0;
}

bool CPolyline::GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool) const {
    const std::vector<PolylineVertex>& v = *m_vertices;
    if (v.size() < 2) return false;
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const CCurve2d* curve = v[i].curve();
        if (curve == nullptr) continue;
        const CPoint2d candidate = curve->closestPointTo(point, CContext::gTol);
        const double distance = candidate.distanceTo(point);
        // The strict comparison lets the earliest segment win when several are equally near.
        if (distance < best) {
            best = distance;
            closest = candidate;
            found = true;
        }
    }
    return found;
}

bool CPolyline::GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const {
    const int i = segmentHolding(point, tol);
    if (i < 0) return false;
    const PolylineVertex& v = (*m_vertices)[i];
    if (v.line) {
        deriv = v.line->direction();
        return true;
    }
    // The tangent is the radius direction turned by a quarter. For the radial (1, 0) an
    // anticlockwise arc gives (0, 1) and a clockwise one (0, -1).
    const CVector2d radial = (point - v.arc->center()).normal(CContext::gTol);
    deriv = v.arc->isClockWise() ? CVector2d(radial.y, -radial.x) : CVector2d(-radial.y, radial.x);
    return true;
}

bool CPolyline::GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const {
    CPoint2d point;
    // The way leads through the point, so at a corner the segment found first for that point gives
    // the tangent, not necessarily the one that starts at the parameter.
    return GetPointAtParam(param, point) && GetFirstDeriv(point, deriv, tol);
}

bool CPolyline::GetFirstDerivByDist(const double& dist, CVector2d& deriv) const {
    CPoint2d here;
    CPoint2d ahead;
    // Both points are needed. Near the end the point ahead can fall past what GetPointAtDist
    // accepts, and the query then returns false.
    if (!GetPointAtDist(dist, here) || !GetPointAtDist(dist + 0.001, ahead)) return false;
    deriv = (ahead - here).normalize(CContext::gTol);
    return true;
}

bool CPolyline::GetSecondDeriv(const CPoint2d&, CVector2d&) const { throwNotImplementedPolyline(); }

double CPolyline::partialBulge(std::size_t index, const CPoint2d& from, const CPoint2d& to) const {
    const PolylineVertex& v = (*m_vertices)[index];
    // A straight segment has no bulge, and a zero radius would be a divisor below.
    if (!v.arc || v.arc->radius() == 0.0) return 0.0;
    // Measured along the arc in its own direction, so that pieces beyond a half circle keep
    // their included angle; anticlockwise is positive.
    const double swept = (lengthToPoint(index, to) - lengthToPoint(index, from)) / v.arc->radius();
    // The bulge is the tangent of a quarter of the swept angle. With radius 2 and a piece of
    // length pi the angle is pi / 2 and the bulge about 0.414, or -0.414 clockwise. If `to` lies
    // before `from` the sign turns, as for the arc run backwards.
    return std::tan((v.arc->isClockWise() ? -swept : swept) / 4.0);
}

bool CPolyline::bulgeQuery(const CPoint2d& point, double& bulge, const CTol& tol,
                           bool toEnd) const {
    const std::vector<PolylineVertex>& v = *m_vertices;
    if (v.size() < 2) return false;
    // Vertices come first because a shared vertex also lies on the segment before it, which the
    // search below could return. The last vertex starts no segment and is left to that search,
    // unless it coincides with an earlier one, which then answers.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].point.isEqualTo(point, tol)) {
            bulge = v[i].bulge;
            return true;
        }
    }
    const int i = segmentHolding(point, tol);
    if (i < 0) return false;
    const CPoint2d& start = v[i].point;
    const CPoint2d& end = v[i + 1].point;
    // At the end of an arc the piece from the start is the whole arc, while the piece to the end
    // is empty and has bulge 0.
    bulge = toEnd ? partialBulge(i, point, end) : partialBulge(i, start, point);
    return true;
}

bool CPolyline::GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    return bulgeQuery(point, bulge, tol, false);
}

bool CPolyline::GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const {
    return bulgeQuery(point, bulge, tol, true);
}

bool CPolyline::GetBulgeBetweenPoints(const CPoint2d& first, const CPoint2d& second, double& bulge,
                                      const CTol& tol) const {
    // The first point may lie on several segments, so the search goes on until one holds the
    // second point too. If `first` is vertex 1 and `second` lies further along segment 1, segment
    // 0 can hold only the former and is passed over.
    for (int i = segmentHolding(first, tol); i >= 0; i = segmentHolding(first, tol, i + 1)) {
        const CCurve2d* curve = (*m_vertices)[i].curve();
        if (!curve->isOn(second, tol)) continue;
        bulge = partialBulge(i, first, second);
        return true;
    }
    return false;
}

bool CPolyline::GetSegmentType(const CPoint2d& first, const CPoint2d& second, SegType& type) const {
    for (int i = segmentHolding(first, CContext::gTol); i >= 0;
         i = segmentHolding(first, CContext::gTol, i + 1)) {
        if (!(*m_vertices)[i].curve()->isOn(second, CContext::gTol)) continue;
        // The kind follows the bulge, not the stored curve: a tiny bulge within the tolerance
        // counts as straight although rebuild makes an arc for any bulge other than 0.
        type = within((*m_vertices)[i].bulge, globalTolerance()) ? kLineSeg : kArcSeg;
        return true;
    }
    return false;
}

bool CPolyline::GetY(double x, std::vector<double>& values) const {
    const std::vector<PolylineVertex>& v = *m_vertices;
    if (v.size() < 2) return false;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const std::size_t before = values.size();
        if (v[i].arc) v[i].arc->GetY(x, values);
        if (v[i].line) v[i].line->GetY(x, values);
        // Growth is measured against the size before this segment, since the list may already hold
        // values. Stopping here keeps an x at a shared vertex from giving its y twice.
        if (values.size() > before) break;
    }
    return !values.empty();
}

}  // namespace kest::geometry
