// Parts of the composite curve between two points, insertion of points under plan points,
// and the curve reduced to point lists.
#include <cmath>
#include <numbers>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/composite/imp/CompositeArcs.h"
#include "geometry/composite/imp/SplitCurveAtPoint.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"

namespace kest::geometry {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle turned from the arc's start to a point on it, within the arc: a point at either
// end may measure a hair past the end or a hair short of a full turn.
double angleOnArc(const CCircArc3d& arc, const CPoint3d& point) {
    const CVector3d start = arc.start() - arc.center();
    const double angle = start.angleTo(point - arc.center(), arc.normal());
    const double total = arc.totalAngle();
    if (angle <= total) return angle;
    return angle - total < kTwoPi - angle ? total : 0.0;
}

// The stretch of the arc from one of its points to another. The new arc keeps the source's
// axis (reversed when the stretch runs backwards), so that a stretch of a half turn
// or more turns the same way as its source.
std::unique_ptr<CCurve3d> arcStretch(const CCircArc3d& arc, const CPoint3d& from,
                                     const CPoint3d& to) {
    const double begin = angleOnArc(arc, from);
    const double end = angleOnArc(arc, to);
    const CVector3d normal = arc.normal();
    if (end >= begin) return ArcFromStart(from, arc.center(), normal, arc.radius(), end - begin);
    return ArcFromStart(from, arc.center(), -normal, arc.radius(), begin - end);
}

// Every sample point but the last.
void appendSamples(const CCurve3d& piece, int count, std::vector<CPoint3d>& points) {
    std::vector<CPoint3d> samples;
    piece.getSamplePoints(count, samples);
    if (samples.size() >= 2) points.insert(points.end(), samples.begin(), samples.end() - 1);
}

// The part of one piece between two of its points into the target. False only where a
// fourth-order curve cannot be cut there; a piece of another kind contributes nothing.
bool appendStretch(const CCurve3d& piece, const CPoint3d& from, const CPoint3d& to,
                   CCompositCurve3d& target, const CTol& tol) {
    if (const auto* arc = dynamic_cast<const CCircArc3d*>(&piece)) {
        target.Append(arcStretch(*arc, from, to));
    } else if (dynamic_cast<const CLineSegment3d*>(&piece) != nullptr) {
        target.AppendLine(from, to);
    } else if (const auto* curve = dynamic_cast<const CFourOrderCurve*>(&piece)) {
        auto part = std::make_unique<CFourOrderCurve>();
        if (!curve->cutByPoints(from, to, *part, tol)) return false;
        target.Append(std::move(part));
    }
    return true;
}

}  // namespace

bool CCompositCurve3d::CutByPoints(const CPoint3d& first, const CPoint3d& second,
                                   CCompositCurve3d& target, const CTol& tol) const {
    if (IsEmpty()) return false;
    const Pieces& pieces = *m_pieces;
    std::size_t firstIndex = pieces.size();
    std::size_t lastIndex = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i]->isOn(first, CContext::gTol)) firstIndex = i;
        if (pieces[i]->isOn(second, CContext::gTol)) {
            lastIndex = i;
            break;
        }
    }
    if (firstIndex == pieces.size() || lastIndex == pieces.size()) return false;

    if (firstIndex == lastIndex)
        return appendStretch(*pieces[firstIndex], first, second, target, tol);

    const CCurve3d& head = *pieces[firstIndex];
    CPoint3d headEnd;
    head.hasEndPoint(headEnd);
    if (!appendStretch(head, first, headEnd, target, tol)) return false;
    for (std::size_t i = firstIndex + 1; i < lastIndex; ++i) {
        std::unique_ptr<CEntity3d> copy(pieces[i]->copy());
        auto* curve = dynamic_cast<CCurve3d*>(copy.get());
        if (curve == nullptr) return false;
        copy.release();
        target.Append(std::unique_ptr<CCurve3d>(curve));
    }
    const CCurve3d& tail = *pieces[lastIndex];
    CPoint3d tailStart;
    tail.hasStartPoint(tailStart);
    return appendStretch(tail, tailStart, second, target, tol);
}

bool CCompositCurve3d::CutByDist(const CDist3d& first, const CDist3d& second,
                                 CCompositCurve3d& target) const {
    CPoint3d a;
    CPoint3d b;
    if (!GetPointAtDist(first, a) || !GetPointAtDist(second, b)) return false;
    return CutByPoints(a, b, target, CContext::gTol);
}

bool CCompositCurve3d::InsertPoint(const CPoint3d& point) {
    const CPoint2d& plan = point.convert2dXY();
    for (std::size_t i = 0; i < m_pieces->size(); ++i) {
        const CCurve3d& piece = *(*m_pieces)[i];
        if (!piece.IsPointOnProjectionXY(plan)) continue;
        CCurve3d* before = nullptr;
        CCurve3d* after = nullptr;
        if (!SplitCurveAtPoint(piece, plan, before, after)) return false;
        std::unique_ptr<CCurve3d> first(before);
        std::unique_ptr<CCurve3d> second(after);
        // A point at either end of the piece leaves it whole.
        if (!first || !second) return true;
        (*m_pieces)[i] = std::move(first);
        m_pieces->insert(m_pieces->begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(second));
        return true;
    }
    return false;
}

bool SetElevationByPoints(CCompositCurve3d& curve, const std::vector<CPoint3d>& points) {
    for (const CPoint3d& point : points) {
        if (!curve.InsertPoint(point)) return false;
    }
    return true;
}

bool CCompositCurve3d::GetPoints(std::vector<CPoint3d>& points) const {
    points.clear();
    points.reserve(m_pieces->size() + 1);
    for (const auto& piece : *m_pieces) {
        CPoint3d start;
        CPoint3d end;
        if (!piece->hasStartPoint(start) || !piece->hasEndPoint(end)) return false;
        if (points.empty() || !points.back().isEqualTo(start, CContext::gTol)) {
            points.push_back(start);
        }
        points.push_back(end);
    }
    return true;
}

bool CCompositCurve3d::GetSimplePoints(std::vector<CPoint3d>& points) const {
    points.clear();
    for (const auto& piece : *m_pieces) {
        if (dynamic_cast<const CCircArc3d*>(piece.get()) != nullptr) {
            appendSamples(*piece, ArcSampleCount(*piece), points);
        } else if (const auto* line = dynamic_cast<const CLineSegment3d*>(piece.get())) {
            points.push_back(line->startPoint());
        } else if (dynamic_cast<const CFourOrderCurve*>(piece.get()) != nullptr) {
            appendSamples(*piece, kFourOrderSampleCount, points);
        }
    }
    CPoint3d end;
    if (GetEndPoint(end)) points.push_back(end);
    return !points.empty();
}

}  // namespace kest::geometry
