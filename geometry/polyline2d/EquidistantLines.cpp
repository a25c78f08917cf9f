/*
 * Computes offset points on both sides of a chain by choosing a start, corner or end rule for each
 * vertex, and for a point inside a segment by stepping along the segment's normal. Plan lines are
 * first cleared of repeated points and lifted to height 0, so that they share the 3D chain code,
 * then flattened again. The vertex rules work with the absolute distance, and the sign is applied
 * last by swapping sides. Results are built in local variables and handed over only on success.
 */
#include "geometry/polyline2d/EquidistantLines.h"

#include <cmath>
#include <utility>

#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/PointList.h"
#include "geometry/polyline2d/imp/EquidistantPoints.h"

namespace kest::geometry {

namespace {

// Heights are left out, so directions are compared in plan only.
CVector2d planBetween(const CPoint3d& from, const CPoint3d& to) {
    return {to.x - from.x, to.y - from.y};
}

// The left side of travel is computed at |d|; a negative distance then swaps the outputs.
template <typename T>
void placeSides(double distance, T& first, T& second) {
    if (distance < 0.0) std::swap(first, second);
}

std::vector<CPoint3d> flatChain(const std::vector<CPoint2d>& points) {
    std::vector<CPoint3d> chain;
    chain.reserve(points.size());
    for (const CPoint2d& p : points) chain.emplace_back(p.x, p.y, 0.0);
    return chain;
}

std::vector<CPoint2d> planPoints(const std::vector<CPoint3d>& chain) {
    std::vector<CPoint2d> points;
    points.reserve(chain.size());
    for (const CPoint3d& p : chain) points.emplace_back(p.x, p.y);
    return points;
}

// Repeated points removed; empty when fewer than two distinct points remain.
std::vector<CPoint3d> distinctChain(const std::vector<CPoint2d>& points) {
    std::vector<CPoint2d> distinct = points;
    // The empty chain makes the callers fail on their own test for fewer than two points.
    if (!RemoveDuplicatePnts(distinct, CContext::gTol)) return {};
    return flatChain(distinct);
}

// An end offset is kept only when the offset segment to or from it runs the way of the
// chain's own end segment.
bool runsAlong(const CVector2d& travel, const CPoint3d& from, const CPoint3d& to) {
    return travel.isCodirectionalTo(planBetween(from, to), CContext::gTol);
}

}  // namespace

bool IsVerticalStart(int endMode) { return endMode == 1 || endMode == 3; }

bool IsVerticalEnd(int endMode) { return endMode == 2 || endMode == 3; }

bool EquidistantPointsAtChainVertex(const std::vector<CPoint3d>& chain, std::size_t index,
                                    double distance, int endMode, CPoint3d& left, CPoint3d& right) {
    const std::size_t n = chain.size();
    if (n < 2 || index >= n) return false;
    const double d = std::fabs(distance);
    CPoint3d first;
    CPoint3d second;
    // The end mode matters only at the two outer vertices; corners ignore it.
    if (index == 0) {
        EquidistantPointsAtStart(chain[0], chain[1], d, first, second, IsVerticalStart(endMode));
    } else if (index == n - 1) {
        // The end vertex goes first and its neighbour second, mirroring the call for the start.
        EquidistantPointsAtEnd(chain[n - 1], chain[n - 2], d, first, second,
                               IsVerticalEnd(endMode));
    } else {
        EquidistantPointsAtVertex(chain[index - 1], chain[index], chain[index + 1], d, first,
                                  second);
    }
    placeSides(distance, first, second);
    left = first;
    right = second;
    return true;
}

bool EquidistantChain(const std::vector<CPoint3d>& chain, double distance, int endMode,
                      std::vector<CPoint3d>& left, std::vector<CPoint3d>& right) {
    const std::size_t n = chain.size();
    if (n < 2) return false;
    std::vector<CPoint3d> lefts;
    std::vector<CPoint3d> rights;
    lefts.reserve(n);
    rights.reserve(n);
    const double d = std::fabs(distance);
    CPoint3d startLeft;
    CPoint3d startRight;
    EquidistantPointsAtStart(chain[0], chain[1], d, startLeft, startRight,
                             IsVerticalStart(endMode));
    // With two points there is no corner to test the start against, so it is kept as it is. This
    // also ensures that lefts and rights are not empty when back() is read below; longer chains
    // get at least one corner each.
    if (n == 2) {
        lefts.push_back(startLeft);
        rights.push_back(startRight);
    }
    const CVector2d firstTravel = planBetween(chain[0], chain[1]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        CPoint3d cornerLeft;
        CPoint3d cornerRight;
        EquidistantPointsAtVertex(chain[i - 1], chain[i], chain[i + 1], d, cornerLeft, cornerRight);
        // The start can be judged only once the first corner is known. For (0,0), (1,0), (1,10) at
        // distance 3, the left start is (0,3) and the left corner (-2,3): that segment runs
        // backwards, so the start is dropped. On the right, (0,-3) to (4,-3) runs forwards and the
        // start stays.
        if (i == 1) {
            if (runsAlong(firstTravel, startLeft, cornerLeft)) lefts.push_back(startLeft);
            if (runsAlong(firstTravel, startRight, cornerRight)) rights.push_back(startRight);
        }
        lefts.push_back(cornerLeft);
        rights.push_back(cornerRight);
    }
    CPoint3d endLeft;
    CPoint3d endRight;
    EquidistantPointsAtEnd(chain[n - 1], chain[n - 2], d, endLeft, endRight,
                           IsVerticalEnd(endMode));
    const CVector2d lastTravel = planBetween(chain[n - 2], chain[n - 1]);
    // Each side is tested alone, so the runs can differ in length, and equal indices in them need
    // not belong to the same vertex.
    if (runsAlong(lastTravel, lefts.back(), endLeft)) lefts.push_back(endLeft);
    if (runsAlong(lastTravel, rights.back(), endRight)) rights.push_back(endRight);
    // Swapped only now, because the tests above compare each run with its own side's start and end
    // points.
    placeSides(distance, lefts, rights);
    left = std::move(lefts);
    right = std::move(rights);
    return true;
}

bool GetEqidistancePoints(const std::vector<CPoint2d>& points, double distance,
                          std::vector<CPoint2d>& left, std::vector<CPoint2d>& right, int endMode) {
    std::vector<CPoint3d> lefts;
    std::vector<CPoint3d> rights;
    if (!EquidistantChain(distinctChain(points), distance, endMode, lefts, rights)) return false;
    left = planPoints(lefts);
    right = planPoints(rights);
    return true;
}

bool GetEqidistancePoint(const std::vector<CPoint2d>& points, double distance,
                         const CPoint2d& point, CPoint2d& left, CPoint2d& right, int endMode) {
    const std::vector<CPoint3d> chain = distinctChain(points);
    if (chain.size() < 2) return false;
    const CPoint3d at(point.x, point.y, 0.0);
    // The ends first: a closed line's start is also its end.
    std::size_t vertex = chain.size();
    if (at.isEqualTo(chain.front(), CContext::gTol)) {
        vertex = 0;
    } else if (at.isEqualTo(chain.back(), CContext::gTol)) {
        vertex = chain.size() - 1;
    } else {
        // chain.size() stands for "no vertex found", so the loop stops at the first match.
        for (std::size_t i = 1; i + 1 < chain.size() && vertex == chain.size(); ++i) {
            if (at.isEqualTo(chain[i], CContext::gTol)) vertex = i;
        }
    }
    CPoint3d first;
    CPoint3d second;
    // Vertices are handled before segments, because a corner lies on two segments whose normals
    // differ.
    if (vertex < chain.size()) {
        // Cannot fail here: the chain has at least two points and the index lies within it.
        EquidistantPointsAtChainVertex(chain, vertex, distance, endMode, first, second);
        left = first.convert2dXY();
        right = second.convert2dXY();
        return true;
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const CPoint2d& a = chain[i - 1].convert2dXY();
        const CPoint2d& b = chain[i].convert2dXY();
        if (!IsPointOnLine(a, b, point, CContext::gTol.equalPoint())) continue;
        // The sign of the distance turns the normal round, so no swap is needed. On the segment
        // (0,0) to (10,0), the point (4,0) at distance 2 gives left (4,2) and right (4,-2); at -2
        // the two change places.
        const CVector2d normal = (b - a).normalize(CContext::gTol).perpVector() * distance;
        left = point + normal;
        right = point - normal;
        return true;
    }
    return false;
}

}  // namespace kest::geometry
