// The plan offset lines of the composite curve. Each piece is offset as a chain of points on
// its own (arcs and fourth-order pieces by their sample points); the runs are joined in curve
// order and the loops that the joins leave are cut out at their crossings.
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/composite/imp/CompositeArcs.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline2d/EquidistantLines.h"

namespace kest::geometry {

namespace {

using Chain = std::vector<CPoint3d>;

// The crossing of two plan segments; segments that share an end meet there.
bool intersectPlanSegments(const CPoint3d& a1, const CPoint3d& a2, const CPoint3d& b1,
                           const CPoint3d& b2, CPoint2d& crossing) {
    const CTol& tol = CContext::gTol;
    for (const CPoint3d* end : {&a1, &a2}) {
        const CPoint2d& plan = end->convert2dXY();
        if (plan.isEqualTo(b1.convert2dXY(), tol) || plan.isEqualTo(b2.convert2dXY(), tol)) {
            crossing = plan;
            return true;
        }
    }
    return IntersectSegmentWithSegmentImpl(a1.convert2dXY(), a2.convert2dXY(), b1.convert2dXY(),
                                           b2.convert2dXY(), crossing, tol.equalPoint());
}

void appendFrom(const Chain& run, std::size_t first, Chain& target) {
    target.insert(target.end(), run.begin() + static_cast<std::ptrdiff_t>(first), run.end());
}

// Joins a run onto the target line. With `meet`, a run that follows dropped runs is joined at
// the crossing of the target's last segment with the run's first.
void joinRun(const Chain& run, Chain& target, bool meet) {
    if (run.empty()) return;
    if (target.empty()) {
        target = run;
        return;
    }
    if (meet && target.size() >= 2 && run.size() >= 2) {
        CPoint2d crossing;
        if (intersectPlanSegments(target[target.size() - 2], target.back(), run[0], run[1],
                                  crossing)) {
            target.back() = CPoint3d(crossing.x, crossing.y, (target.back().z + run[0].z) / 2.0);
            appendFrom(run, 1, target);
            return;
        }
    }
    appendFrom(run, target.back().isEqualTo(run[0], CContext::gTol) ? 1 : 0, target);
}

// The height of the plan segment from `from` to `to` above a plan point on it.
double heightAt(const CPoint3d& from, const CPoint3d& to, const CPoint2d& at) {
    const double planLength = from.convert2dXY().distanceTo(to.convert2dXY());
    if (planLength == 0.0) return from.z;
    return from.z + (to.z - from.z) * at.distanceTo(from.convert2dXY()) / planLength;
}

struct Crossing {
    std::size_t first;
    std::size_t second;
    CPoint3d point;
};

// Each crossing of two segments of the line that are not neighbours cuts out the points
// between them and puts the crossing point in their place, the last crossing first.
void removeLoops(Chain& line) {
    const std::size_t n = line.size();
    if (n < 4) return;
    std::vector<Crossing> crossings;
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            CPoint2d at;
            if (!intersectPlanSegments(line[i - 1], line[i], line[j - 1], line[j], at)) continue;
            const double z =
                (heightAt(line[i - 1], line[i], at) + heightAt(line[j - 1], line[j], at)) / 2.0;
            crossings.push_back({i, j, CPoint3d(at.x, at.y, z)});
        }
    }
    for (auto crossing = crossings.rbegin(); crossing != crossings.rend(); ++crossing) {
        // An earlier cut has removed points this crossing refers to.
        if (crossing->second - 1 >= line.size()) return;
        const auto begin = line.begin() + static_cast<std::ptrdiff_t>(crossing->first);
        const auto end = line.begin() + static_cast<std::ptrdiff_t>(crossing->second);
        line.insert(line.erase(begin, end), crossing->point);
    }
}

CVector2d planChord(const Chain& chain) {
    const CVector3d chord = chain.front() - chain.back();
    return CVector2d(chord.x, chord.y).normalize(CContext::gTol);
}

// A run of an arc is kept when its chord runs along the arc's own chord; one that turns
// against it (an arc offset inwards by more than its radius) or has no chord is dropped.
bool keepsArcDirection(const Chain& arc, const Chain& run) {
    if (run.size() < 2) return false;
    return planChord(arc).angleTo(planChord(run)) < std::numbers::pi / 2.0;
}

}  // namespace

bool CCompositCurve3d::GetAequidistansPoints(double distance, std::vector<CPoint3d>& left,
                                             std::vector<CPoint3d>& right,
                                             std::int32_t endMode) const {
    bool droppedLeft = false;
    bool droppedRight = false;
    for (const auto& piece : *m_pieces) {
        Chain chain;
        Chain leftRun;
        Chain rightRun;
        if (dynamic_cast<const CCircArc3d*>(piece.get()) != nullptr) {
            piece->getSamplePoints(ArcSampleCount(*piece), chain);
            if (chain.size() < 2 ||
                !EquidistantChain(chain, distance, endMode, leftRun, rightRun) ||
                (leftRun.size() < 2 && rightRun.size() < 2)) {
                continue;
            }
            if (keepsArcDirection(chain, leftRun)) {
                joinRun(leftRun, left, false);
            } else {
                droppedLeft = true;
            }
            if (keepsArcDirection(chain, rightRun)) {
                joinRun(rightRun, right, false);
            } else {
                droppedRight = true;
            }
        } else if (const auto* line = dynamic_cast<const CLineSegment3d*>(piece.get())) {
            chain = {line->startPoint(), line->endPoint()};
            if (!EquidistantChain(chain, distance, endMode, leftRun, rightRun)) continue;
            joinRun(leftRun, left, droppedLeft);
            joinRun(rightRun, right, droppedRight);
            droppedLeft = false;
            droppedRight = false;
        } else if (dynamic_cast<const CFourOrderCurve*>(piece.get()) != nullptr) {
            piece->getSamplePoints(kFourOrderSampleCount, chain);
            if (chain.size() < 2 ||
                !EquidistantChain(chain, distance, endMode, leftRun, rightRun)) {
                continue;
            }
            joinRun(leftRun, left, false);
            joinRun(rightRun, right, false);
        }
    }
    removeLoops(left);
    removeLoops(right);
    return true;
}

bool CCompositCurve3d::GetEquidistanPoint(double distance, const CPoint3d& point, CPoint3d& left,
                                          CPoint3d& right, std::int32_t endMode) const {
    Chain points;
    if (!GetSimplePoints(points) || points.size() < 2) return false;
    const std::size_t n = points.size();
    std::size_t vertex = n;
    if (point.isEqualTo(points.front(), CContext::gTol)) {
        vertex = 0;
    } else if (point.isEqualTo(points.back(), CContext::gTol)) {
        vertex = n - 1;
    } else {
        for (std::size_t k = 1; k + 1 < n && vertex == n; ++k) {
            if (point.isEqualTo(points[k], CContext::gTol)) vertex = k;
        }
    }
    if (vertex < n)
        return EquidistantPointsAtChainVertex(points, vertex, distance, endMode, left, right);
    for (std::size_t i = 1; i < n; ++i) {
        if (!IsPointOnLine(points[i - 1], points[i], point, CContext::gTol.equalPoint())) continue;
        const CVector3d travel = points[i] - points[i - 1];
        const CVector2d along = CVector2d(travel.x, travel.y).normalize(CContext::gTol);
        const CVector3d offset(-along.y * distance, along.x * distance, 0.0);
        left = point + offset;
        right = point - offset;
        return true;
    }
    return false;
}

}  // namespace kest::geometry
