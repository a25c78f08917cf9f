#pragma once
// One pipe end at a node as the node fittings see it: the device standing for its pipe, where
// it connects, and its ends near and away from the node.

#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"
#include "platform/ge/Vector3d.h"

namespace tracing {

class CNetEdge;

struct NodeBranch {
    // The edge's pipe seen from the node point `node`; points lie on the node when they do
    // in plan.
    NodeBranch(const CNetEdge& edge, const AcGePoint3d& node, const AcGeTol& tolerance);
    // A branch standing in for `other` with another device, connecting at the node.
    NodeBranch(const CAbstructDevice& standIn, const AcGePoint3d& node, const NodeBranch& other);

    // From the node point to the direction end.
    AcGeVector3d BranchDirection() const;
    // From the near end to the far end.
    AcGeVector3d LineDirection() const;
    double D() const;
    double DN() const;
    double T() const;
    // Moves the node point and the near end together.
    void Move(const AcGeVector3d& offset);
    // Sets the pipe end of the edge at the node to the node point, keeping its height.
    void PullBack(CNetEdge& edge) const;

    const CAbstructDevice* device;
    AcGePoint3d nodePoint;
    AcGePoint3d directionEnd;
    AcGePoint3d nearEnd;
    AcGePoint3d farEnd;
};

}  // namespace tracing
