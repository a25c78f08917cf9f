// Queries along the composite curve: length and ends, points and distances in space and in
// plan, the curve above a plan point, closest points and tangents.
#include <algorithm>
#include <limits>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// Read from the shared context on each call, so a change of the global tolerance takes effect at
// once.
double tolerance() { return CContext::gTol.equalPoint(); }

// Both bounds are strict: a value exactly one tolerance from zero does not count as near it.
bool nearZero(double value) { return value < tolerance() && value > -tolerance(); }

// Callers that pass no tolerance test against the global one; only the tangent query hands in its
// own.
bool holds(const CCurve3d& piece, const CPoint3d& point, const CTol& tol = CContext::gTol) {
    return piece.isOn(point, tol);
}

}  // namespace

double CCompositCurve3d::GetLength() const {
    double total = 0.0;
    for (const auto& piece : *m_pieces) total += piece->length();
    return total;
}

// The emptiness test must come first, because front() on an empty list is undefined.
bool CCompositCurve3d::HasStartPoint(CPoint3d& point) const {
    return !IsEmpty() && m_pieces->front()->hasStartPoint(point);
}

bool CCompositCurve3d::GetStartPoint(CPoint3d& point) const { return HasStartPoint(point); }

bool CCompositCurve3d::HasEndPoint(CPoint3d& point) const {
    return !IsEmpty() && m_pieces->back()->hasEndPoint(point);
}

bool CCompositCurve3d::GetEndPoint(CPoint3d& point) const { return HasEndPoint(point); }

// Both ends go into locals first, so a failure at either one leaves the caller's two points as
// they were.
bool CCompositCurve3d::GetStartEndPnts(CPoint3d& start, CPoint3d& end) const {
    CPoint3d first;
    CPoint3d last;
    if (!HasStartPoint(first) || !HasEndPoint(last)) return false;
    start = first;
    end = last;
    return true;
}

bool CCompositCurve3d::IsOn(const CPoint3d& point) const {
    for (const auto& piece : *m_pieces) {
        if (holds(*piece, point)) return true;
    }
    return false;
}

// Walks the pieces, taking each passed length off the distance, and evaluates the piece where the
// rest falls. With pieces of 10 and 5, distance 12 leaves 2 and gives fraction 0.4 of the second.
// A distance past the end by the tolerance or more returns false and leaves the point alone.
bool CCompositCurve3d::GetPointAtDist(const CDist3d& dist, CPoint3d& point) const {
    double rest = dist;
    for (const auto& piece : *m_pieces) {
        const double length = piece->length();
        // A piece of almost no length is skipped so that the division below is sound. A rest that
        // matches the length within tolerance stays on this piece, so a joint is evaluated as the
        // end of the earlier piece and the curve's full length still finds its end point.
        if (nearZero(length) || (length <= rest && !nearZero(rest - length))) {
            rest -= length;
            continue;
        }
        const double fraction = rest / length;
        // An arc's parameter is the angle turned from its start.
        const auto* arc = dynamic_cast<const CCircArc3d*>(piece.get());
        point = piece->evalPoint(arc != nullptr ? arc->totalAngle() * fraction : fraction);
        return true;
    }
    return false;
}

// The first piece that holds the point decides, so a joint is measured at the end of the earlier
// piece, and the closing point of a closed curve gets the distance of its start.
bool CCompositCurve3d::GetDistAtPoint(const CPoint3d& point, CDist3d& dist) const {
    double before = 0.0;
    for (const auto& piece : *m_pieces) {
        if (holds(*piece, point)) {
            dist.Set(before + piece->distanceTo(point, CContext::gTol));
            return true;
        }
        before += piece->length();
    }
    return false;
}

bool CCompositCurve3d::GetFirstDerivByDist(const CDist3d& dist, CVector3d& deriv) const {
    CPoint3d point;
    return GetPointAtDist(dist, point) && GetFirstDeriv(point, deriv, CContext::gTol);
}

bool CCompositCurve3d::GetFirstDeriv(const CPoint3d& point, CVector3d& deriv,
                                     const CTol& tol) const {
    for (const auto& piece : *m_pieces) {
        if (!holds(*piece, point, tol)) continue;
        if (const auto* arc = dynamic_cast<const CCircArc3d*>(piece.get())) {
            CPlane plane;
            arc->getPlane(plane);
            // The radius turned a quarter about the plane's normal. With centre (0,0,0), point
            // (1,0,0) and normal (0,0,1) this gives (0,1,0). The vector is as long as the radius,
            // not a unit vector.
            deriv = (arc->center() - point).crossProduct(plane.normal());
            return true;
        }
        if (const auto* line = dynamic_cast<const CLineSegment3d*>(piece.get())) {
            deriv = line->direction();
            return true;
        }
        if (const auto* curve = dynamic_cast<const CFourOrderCurve*>(piece.get())) {
            deriv = curve->direction(point);
            return true;
        }
    }
    return false;
}

bool CCompositCurve3d::GetPointByDist2d(double dist2d, CPoint3d& point) const {
    double begin = 0.0;
    for (const auto& piece : *m_pieces) {
        const double planLength = piece->GetProjectionLength();
        const double end = begin + planLength;
        // The second half covers a piece whose plan length is negative, where the running distance
        // falls.
        const bool inside = (begin < dist2d && dist2d < end) || (end < dist2d && dist2d < begin);
        if (inside || nearZero(dist2d - begin) || nearZero(dist2d - end)) {
            // Taking the start here also keeps a piece of zero plan length, whose begin and end
            // coincide, away from the division below.
            if (nearZero(dist2d - begin)) return piece->hasStartPoint(point);
            // Scales the plan distance to the piece's own length: with begin 10, plan length 4 and
            // length 5, a plan distance of 12 becomes 2.5 along the piece.
            return piece->GetPointByDist(piece->length() * (dist2d - begin) / planLength, point);
        }
        begin = end;
    }
    return false;
}

bool CCompositCurve3d::GetDist2dByPoint(const CPoint3d& point, double& dist2d) const {
    for (const auto& piece : *m_pieces) {
        const double planLength = piece->GetProjectionLength();
        if (holds(*piece, point)) {
            double along = 0.0;
            if (!piece->GetDistOnProjectionXY(point, along)) return false;
            dist2d += along;
            return true;
        }
        dist2d += planLength;
    }
    return false;
}

// The points must come in curve order, because the search resumes at the piece of the previous
// point and does not go back. On failure the distances found so far stay in the list.
bool CCompositCurve3d::CalculateDists2dByPoints(const std::vector<CPoint3d>& points,
                                                std::vector<double>& dists) const {
    dists.clear();
    if (IsEmpty()) return false;
    std::size_t current = 0;
    double base = 0.0;
    for (const CPoint3d& point : points) {
        while (!holds(*(*m_pieces)[current], point)) {
            if (current + 1 == m_pieces->size()) return false;
            base += (*m_pieces)[current]->GetProjectionLength();
            ++current;
        }
        const CCurve3d& piece = *(*m_pieces)[current];
        const double length = piece.length();
        // A piece without length has only its start to place a point at.
        const double fraction =
            length > 0.0 ? piece.distanceTo(point, CContext::gTol) / length : 0.0;
        // For a piece of length 8 and plan length 6, a point 4 along it adds 3 to the base.
        dists.push_back(base + fraction * piece.GetProjectionLength());
    }
    return true;
}

// Where pieces lie above one another in plan, the earliest in curve order supplies the point.
bool CCompositCurve3d::EvalPoint(const CPoint2d& point, CPoint3d& onCurve) const {
    for (const auto& piece : *m_pieces) {
        if (piece->IsPointOnProjectionXY(point)) {
            onCurve = piece->evalPoint(point);
            return true;
        }
    }
    return false;
}

bool CCompositCurve3d::CorrectProjectionEval(const CPoint2d& point, CPoint3d& onCurve) const {
    if (IsEmpty()) return false;
    double best = std::numeric_limits<double>::max();
    const CCurve3d* kept = nullptr;
    CPoint2d keptPoint;
    for (const auto& piece : *m_pieces) {
        CPoint2d candidate;
        // One piece that gives no plan point fails the whole query, even if an earlier one had a
        // candidate.
        if (!piece->GetPointOnProjectionXY(point, candidate)) return false;
        const double distance = candidate.distanceTo(point);
        // The strict comparison keeps the earlier piece on a tie.
        if (distance < best) {
            best = distance;
            kept = piece.get();
            keptPoint = candidate;
        }
    }
    if (kept == nullptr || !kept->IsPointOnProjectionXY(keptPoint)) return false;
    onCurve = kept->evalPoint(keptPoint);
    return true;
}

// An empty curve leaves the result untouched, and nothing reports it to the caller.
void CCompositCurve3d::GetClosestPointTo(const CPoint3d& point, CPoint3d& closest) const {
    double best = std::numeric_limits<double>::max();
    for (const auto& piece : *m_pieces) {
        const CPoint3d candidate = piece->closestPointTo(point, CContext::gTol);
        const double distance = point.distanceTo(candidate);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
}

bool CCompositCurve3d::GetIntervalByPoints(const CPoint3d& first, const CPoint3d& second,
                                           CInterval& interval) const {
    CDist3d a;
    CDist3d b;
    if (!GetDistAtPoint(first, a) || !GetDistAtPoint(second, b)) return false;
    // The points may come in either order: distances 7 and 3 give the interval from 3 to 7.
    interval.set(std::min<double>(a, b), std::max<double>(a, b));
    return true;
}

bool CCompositCurve3d::GetRangeByInterval(const CInterval& interval, LineRange3d& range) const {
    // Equal bounds pass and give a range whose two ends coincide.
    if (!interval.isBounded() || interval.lowerBound() > interval.upperBound()) return false;
    CPoint3d start;
    CPoint3d end;
    if (!GetPointAtDist(interval.lowerBound(), start) ||
        !GetPointAtDist(interval.upperBound(), end)) {
        return false;
    }
    range = LineRange3d(start, end);
    return true;
}

}  // namespace kest::geometry
