// Distances, parameters, closest points and tangents along the plan polyline.

#include <cmath>
#include <limits>
#include <optional>

#include "plinth/geometry2d/PlanSegment2d.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace geometry {

namespace {

using detail::PlanSegment2d;

// Below this length a segment is passed over wherever its length would be a divisor or its
// direction is wanted.
constexpr double kDegenerate = PlanSegment2d::kDegenerate;

// The index must be below the segment count, since the vertex after it is read unchecked.
PlanSegment2d SegmentAt(const polyline2d::Vertexes& vertexes, int index) {
    return PlanSegment2d(vertexes[index].first, vertexes[index + 1].first, vertexes[index].second);
}

}  // namespace

double polyline2d::GetLength() const {
    double length = 0.0;
    for (int k = 0; k < segmentCount(); ++k) length += SegmentAt(m_vertexes, k).length();
    return length;
}

bool polyline2d::GetPointAtDist(double dist, AcGePoint2d& point) const {
    double walked = 0.0;
    for (int k = 0; k < segmentCount(); ++k) {
        const PlanSegment2d segment = SegmentAt(m_vertexes, k);
        const double length = segment.length();
        // A distance that falls on a vertex belongs to the segment ending there. With lengths 100
        // and 50, a distance of 120 passes the first segment and lands at (120 - 100) / 50 = 0.4
        // of the second.
        if (length >= kDegenerate && dist <= walked + length) {
            point = segment.pointAt((dist - walked) / length);
            return true;
        }
        walked += length;
    }
    return false;
}

bool polyline2d::GetPointAtParam(double param, AcGePoint2d& point) const {
    const int n = GetVertexCount();
    // NaN needs its own test because it passes both comparisons. With four vertices, 2.25 is a
    // quarter along the third segment, 3 up to but not including 4 gives the last vertex, and 4 is
    // refused below.
    if (std::isnan(param) || param < 0.0 || param > n) return false;
    const double k = std::floor(param);
    // This also turns away an empty polyline, where n - 1 is -1, before back() could be called on
    // no vertices.
    if (k > n - 1) return false;
    if (k == n - 1) {
        point = m_vertexes.back().first;
        return true;
    }
    point = SegmentAt(m_vertexes, static_cast<int>(k)).pointAt(param - k);
    return true;
}

bool polyline2d::GetParamAtDist(const double& dist, double& param) const {
    param = 0.0;
    double walked = 0.0;
    for (int k = 0; k < segmentCount(); ++k) {
        const double length = SegmentAt(m_vertexes, k).length();
        // The comparison is strict, so a distance on an inner vertex gives the start of the next
        // segment: with lengths 100 and 50, a distance of 100 gives the parameter 1.
        if (length >= kDegenerate && dist < walked + length) {
            param = k + (dist - walked) / length;
            return true;
        }
        walked += length;
    }
    return false;
}

bool polyline2d::GetParamAtPoint(const AcGePoint2d& point, double& param) const {
    param = 0.0;
    // `param` counts the segments passed as the loop runs, so on a hit only the fraction is added
    // to it.
    for (int k = 0; k < segmentCount(); ++k, param += 1.0) {
        // Most segments are straight: their ends alone answer.
        const auto& [start, bulge] = m_vertexes[k];
        const std::optional<double> fraction =
            bulge == 0.0 ? PlanSegment2d::straightFractionTo(start, m_vertexes[k + 1].first, point)
                         : SegmentAt(m_vertexes, k).fractionTo(point);
        if (fraction) {
            param += *fraction;
            return true;
        }
    }
    return false;
}

// The first segment that takes the point answers, so where the polyline crosses itself the shorter
// distance is given. On failure `dist` is left as it was.
bool polyline2d::GetDistAtPoint(const AcGePoint2d& point, double& dist) const {
    double walked = 0.0;
    for (int k = 0; k < segmentCount(); ++k) {
        const PlanSegment2d segment = SegmentAt(m_vertexes, k);
        if (const std::optional<double> along = segment.lengthTo(point)) {
            dist = walked + *along;
            return true;
        }
        walked += segment.length();
    }
    return false;
}

bool polyline2d::GetDistAtParam(double param, double& dist) const {
    dist = 0.0;
    if (std::isnan(param) || param < 0.0) return false;
    const double k = std::floor(param);
    // The parameter must lie before the last vertex, because a segment has to start at k. With
    // lengths 100 and 50, the parameter 1.5 gives 100 + 0.5 * 50 = 125, and 2 is refused.
    if (k + 1 >= GetVertexCount()) return false;
    double walked = 0.0;
    for (int i = 0; i < static_cast<int>(k); ++i) walked += SegmentAt(m_vertexes, i).length();
    dist = walked + (param - k) * SegmentAt(m_vertexes, static_cast<int>(k)).length();
    return true;
}

bool polyline2d::getClosestPointTo(const AcGePoint2d& point, AcGePoint2d& closest) const {
    if (GetVertexCount() < 2) return false;
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < segmentCount(); ++k) {
        const AcGePoint2d candidate = SegmentAt(m_vertexes, k).closestPointTo(point);
        const double distance = candidate.distanceTo(point);
        // Being strict, this keeps the earliest of equally near segments; PolylineIndex follows
        // the same rule, so both must change together.
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return true;
}

bool polyline2d::distanceTo(const AcGePoint2d& point, double& distance) const {
    AcGePoint2d closest;
    if (!getClosestPointTo(point, closest)) return false;
    distance = point.distanceTo(closest);
    return true;
}

// Segments are tried in order and the first that holds the point decides, so at a corner the
// tangent is that of the segment arriving there.
bool polyline2d::getFirstDeriv(const AcGePoint2d& point, AcGeVector2d& direction) const {
    if (GetVertexCount() < 2) return false;
    for (int k = 0; k < segmentCount(); ++k) {
        const PlanSegment2d segment = SegmentAt(m_vertexes, k);
        // A segment of no length has no direction of its own.
        if (segment.length() < kDegenerate) continue;
        if (segment.isBulged()) {
            const AcGeCircArc2d& arc = segment.arc();
            // The ends are compared as points first, so an end is accepted without relying on the
            // arc's own test.
            if (!point.isEqualTo(segment.start()) && !point.isEqualTo(segment.end()) &&
                !arc.isOn(point, AcGeContext::gTol))
                continue;
            // The radius turned a quarter to the left is the counterclockwise tangent: right of
            // the centre, (1,0) becomes (0,1), and a clockwise arc flips it to (0,-1).
            const AcGeVector2d radial = (point - arc.center()).normal();
            direction.set(-radial.y, radial.x);
            if (arc.isClockWise()) direction.negate();
            return true;
        }
        if (segment.chordDefect(point) > 1e-6) continue;
        direction = (segment.end() - segment.start()).normal();
        return true;
    }
    return false;
}

}  // namespace geometry
