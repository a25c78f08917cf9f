// The stretches of one composite curve that do not lie on another. Both curves' piece joints
// become nodes along this curve; each stretch between neighbouring nodes is tested at its own
// nodes and at its middle.
#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/composite/CompositeCurve3d.h"

namespace kest::geometry {

namespace {

// Distances of foreign nodes closer than this to a node already listed add nothing.
constexpr double kSameNodeDistance = 1e-9;

struct CurveNode {
    CPoint3d point;
    CDist3d dist;
    const CCurve3d* piece = nullptr;
    bool fromA = false;
};

using Nodes = std::vector<CurveNode>;

bool buildNodes(const CCompositCurve3d& curve, bool fromA, Nodes& nodes) {
    if (curve.IsEmpty()) return false;
    double total = 0.0;
    const CCurve3d* last = nullptr;
    for (const auto& piece : curve.GetElements()) {
        CPoint3d start;
        if (!piece->hasStartPoint(start)) return false;
        nodes.push_back({start, total, piece.get(), fromA});
        total += piece->length();
        last = piece.get();
    }
    CPoint3d end;
    if (!last->hasEndPoint(end)) return false;
    nodes.push_back({end, total, last, fromA});
    return true;
}

// The other curve's nodes that lie on `curve`, at their distances along it, merged into the
// list in order of distance; the list's own nodes stay ahead of added ones at equal distance.
void addForeignNodes(const CCompositCurve3d& curve, const Nodes& foreign, Nodes& nodes) {
    for (const CurveNode& node : foreign) {
        CDist3d dist;
        if (!curve.GetDistAtPoint(node.point, dist)) continue;
        const bool known = std::any_of(nodes.begin(), nodes.end(), [&](const CurveNode& n) {
            return std::fabs(n.dist - dist) < kSameNodeDistance;
        });
        if (known) continue;
        CurveNode added = node;
        added.dist = dist;
        nodes.push_back(added);
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const CurveNode& a, const CurveNode& b) {
        return static_cast<double>(a.dist) < static_cast<double>(b.dist);
    });
}

using Stretch = std::function<void(const CurveNode& from, const CurveNode& to)>;

// Hands every stretch of `curve` between neighbouring nodes that does not lie on `other` to
// `differs`. A foreign node lies on both curves by construction, so only own nodes are tested.
bool classify(const Nodes& nodes, const CCompositCurve3d& curve, const CCompositCurve3d& other,
              bool ownFromA, const Stretch& differs) {
    const auto strays = [&](const CurveNode& node) {
        return node.fromA == ownFromA && !other.IsOn(node.point);
    };
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const CurveNode& from = nodes[i];
        const CurveNode& to = nodes[i + 1];
        bool differing = strays(from) || strays(to);
        if (!differing) {
            CPoint3d middle;
            if (!curve.GetPointAtDist((from.dist + to.dist) / 2.0, middle)) return false;
            differing = !other.IsOn(middle);
        }
        if (differing) differs(from, to);
    }
    return true;
}

CInterval intervalOf(const CurveNode& from, const CurveNode& to) {
    return CInterval(from.dist, to.dist, CContext::gTol.equalPoint());
}

bool differingIntervals(const Nodes& nodes, const CCompositCurve3d& curve,
                        const CCompositCurve3d& other, bool ownFromA,
                        std::vector<CInterval>& intervals) {
    return classify(nodes, curve, other, ownFromA, [&](const CurveNode& from, const CurveNode& to) {
        intervals.push_back(intervalOf(from, to));
    });
}

void joinTouching(std::vector<CInterval>& intervals) {
    if (intervals.empty()) return;
    std::vector<CInterval> joined;
    CInterval current = intervals.front();
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        const CInterval& next = intervals[i];
        if (std::fabs(current.upperBound() - next.lowerBound()) < CContext::gTol.equalPoint()) {
            current.set(current.lowerBound(), next.upperBound());
        } else {
            joined.push_back(current);
            current = next;
        }
    }
    joined.push_back(current);
    intervals = std::move(joined);
}

}  // namespace

bool CCompositCurve3d::GetDifferenceIntervals(const CCompositCurve3d& other,
                                              std::vector<CInterval>& intervals) const {
    intervals.clear();
    Nodes mine;
    Nodes others;
    if (!buildNodes(*this, true, mine) || !buildNodes(other, false, others)) return false;
    addForeignNodes(*this, others, mine);
    std::vector<CInterval> found;
    if (!differingIntervals(mine, *this, other, true, found)) return false;
    intervals = std::move(found);
    return true;
}

bool CCompositCurve3d::GetDifferenceIntervalsEx(const CCompositCurve3d& other,
                                                std::vector<CInterval>& mine,
                                                std::vector<CInterval>& others) const {
    mine.clear();
    others.clear();
    Nodes nodesA;
    Nodes nodesB;
    if (!buildNodes(*this, true, nodesA) || !buildNodes(other, false, nodesB)) return false;
    addForeignNodes(*this, nodesB, nodesA);
    std::vector<CInterval> foundA;
    if (!differingIntervals(nodesA, *this, other, true, foundA)) return false;
    addForeignNodes(other, nodesA, nodesB);
    std::vector<CInterval> foundB;
    if (!differingIntervals(nodesB, other, *this, false, foundB)) return false;
    joinTouching(foundA);
    joinTouching(foundB);
    mine = std::move(foundA);
    others = std::move(foundB);
    return true;
}

DifferenceResult::Res CCompositCurve3d::GetDifferenceRanges(
    const CCompositCurve3d& other, std::vector<LineRange3d>& ranges) const {
    ranges.clear();
    Nodes mine;
    Nodes others;
    if (!buildNodes(*this, true, mine) || !buildNodes(other, false, others)) {
        return DifferenceResult::kDiffFailed;
    }
    addForeignNodes(*this, others, mine);
    std::vector<LineRange3d> found;
    const bool classified =
        classify(mine, *this, other, true, [&](const CurveNode& from, const CurveNode& to) {
            if (!found.empty() &&
                found.back().GetEndPoint().isEqualTo(from.point, CContext::gTol)) {
                found.back().SetEndPoint(to.point);
            } else {
                found.emplace_back(from.point, to.point);
            }
        });
    if (!classified) return DifferenceResult::kDiffFailed;
    ranges = std::move(found);
    return ranges.empty() ? DifferenceResult::kDiffNone : DifferenceResult::kDiffPartial;
}

}  // namespace kest::geometry
