#pragma once
// The devices the user drew, laid over a traced graph: chained pipe pieces become drawn
// pipes, node devices joined anchor to anchor become drawn nodes, and the graph's sections
// and nodes they match take their devices and pipe ends in place of the chosen ones.

#include <map>
#include <vector>

#include "bom/tracing/graph/TracingGraph.h"
#include "platform/ge/Tol.h"

namespace spec {
class CSpecDevice;
}

namespace tracing {

// C lies on the segment AB, to a millionth of a drawing unit.
bool IsPointOnSegment(const AcGePoint3d& c, const AcGePoint3d& a, const AcGePoint3d& b);
// Keeps the anchor positions of anchor pairs; false for an odd count.
bool KeepAnchorPositions(AcGePoint3dArray& points);

class CDrawnDevicesLayer {
public:
    // `scale`: drawing units per metre, which sizes the pipes' cylinders.
    CDrawnDevicesLayer(std::vector<spec::CSpecDevice>& devices, const AcGeTol& tolerance,
                       double scale);

    // Every device's visited mark is clear afterwards.
    void Apply(CTracingGraph& graph);

    const std::vector<CNetEdge>& DrawnPipes() const { return m_pipes; }
    const std::vector<CNetVertex>& DrawnNodes() const { return m_nodes; }

private:
    void BuildDrawnPipes();
    bool BuildDrawnPipe(CNetEdge& edge, spec::CSpecDevice& seed);
    void ExtendDrawnPipe(AcGePoint3d point, CNetEdge& edge);
    bool JoinPipePiece(CNetEdge& edge, spec::CSpecDevice& piece);
    void MergeCasings();
    bool Overlap(const CNetEdge& first, const CNetEdge& second) const;
    void MatchDrawnPipes(const CTracingGraph& graph);
    void BuildDrawnNodes();
    bool BuildDrawnNode(CNetVertex& node, spec::CSpecDevice& seed);
    void CollectNodeDevices(const AcGePoint3d& point, CNetVertex& node);
    void AddNodeDevice(CNetVertex& node, spec::CSpecDevice& device) const;
    void MatchDrawnNodes(const CTracingGraph& graph);
    void ApplyDrawnPipes(CTracingGraph& graph) const;
    void ApplyDrawnNodes(CTracingGraph& graph) const;

    // The first unvisited device of the kind with an anchor position at the point, its
    // positions filled; null when none.
    template <class IsKind>
    spec::CSpecDevice* FindAt(const AcGePoint3d& point, IsKind isKind, AcGePoint3dArray& positions,
                              int& at) const;

    std::vector<spec::CSpecDevice>& m_devices;
    AcGeTol m_tolerance;
    double m_scale;
    std::vector<CNetEdge> m_pipes;
    std::vector<CNetVertex> m_nodes;
    std::map<CTracingGraph::Index, CNetEdge> m_edgePipes;
    std::map<CTracingGraph::Index, CNetVertex> m_vertexNodes;
};

}  // namespace tracing
