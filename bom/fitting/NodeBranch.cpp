/*
 * Turns an edge's pipe into a branch seen from a node, and writes the result back. The constructor
 * decides which pipe end is at the node, the fitting code shifts the branch with Move as devices
 * take up room, and PullBack finally sets the edge's pipe end to the shifted point.
 */
#include "bom/fitting/NodeBranch.h"

#include <cmath>

#include "bom/fitting/FittingSupport.h"
#include "bom/tracing/KeyWords.h"

namespace tracing {

namespace {

using K = DevicesKeyWords;

bool OnNodeInPlan(const AcGePoint3d& point, const AcGePoint3d& node, const AcGeTol& tolerance) {
    return std::abs(point.x - node.x) <= tolerance.equalPoint() &&
           std::abs(point.y - node.y) <= tolerance.equalPoint();
}

}  // namespace

// Keeps a pointer to the edge's pipe, so the edge must outlive the branch. A riser has both ends
// on the node in plan, and distance in space then decides: with the node at height 0 and ends at 0
// and 3, the end at 0 is near. Otherwise the start is near if it lies on the node, and the end if
// it does not.
NodeBranch::NodeBranch(const CNetEdge& edge, const AcGePoint3d& node, const AcGeTol& tolerance)
    : device(&edge.GetPipeInfo()), nodePoint(node) {
    const AcGePoint3d& s = edge.GetPipeStart();
    const AcGePoint3d& e = edge.GetPipeEnd();
    const bool startOnNode = OnNodeInPlan(s, node, tolerance);
    if (startOnNode && OnNodeInPlan(e, node, tolerance)) {
        const double toStart = s.distanceTo(node);
        const double toEnd = e.distanceTo(node);
        nearEnd = toStart < toEnd ? s : e;
        farEnd = toStart > toEnd ? s : e;
        directionEnd = toStart - toEnd > kFittingTolerance ? s : e;
    } else {
        nearEnd = startOnNode ? s : e;
        farEnd = startOnNode ? e : s;
        directionEnd = farEnd;
    }
}

NodeBranch::NodeBranch(const CAbstructDevice& standIn, const AcGePoint3d& node,
                       const NodeBranch& other)
    : device(&standIn),
      nodePoint(node),
      directionEnd(node),
      nearEnd(other.nearEnd),
      farEnd(other.farEnd) {}

AcGeVector3d NodeBranch::BranchDirection() const { return (directionEnd - nodePoint).normal(); }
AcGeVector3d NodeBranch::LineDirection() const { return (farEnd - nearEnd).normal(); }
double NodeBranch::D() const { return device->GetParamDouble(K::s_D); }
double NodeBranch::DN() const { return device->GetParamDouble(K::s_DN); }
double NodeBranch::T() const { return device->GetParamDouble(K::s_Thikness); }

// The far and direction ends stay put, so a shift along the branch shortens it without turning it.
void NodeBranch::Move(const AcGeVector3d& offset) {
    nodePoint += offset;
    nearEnd += offset;
}

void NodeBranch::PullBack(CNetEdge& edge) const {
    const AcGePoint3d target(nodePoint.x, nodePoint.y, nearEnd.z);
    // The pipe end farther from the direction end is the one at the node, and that one is
    // replaced.
    if (directionEnd.distanceTo(edge.GetPipeStart()) - directionEnd.distanceTo(edge.GetPipeEnd()) >
        kFittingTolerance) {
        edge.SetPipeStart(target);
    } else {
        edge.SetPipeEnd(target);
    }
}

}  // namespace tracing
