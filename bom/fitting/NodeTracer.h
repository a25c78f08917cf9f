#pragma once
// The fitting selection at one node of a network: a tee or a node unit where three sections
// meet, a bend, reducers or a bellows compensator's geometry where two meet. The fittings go
// onto the vertex and the sections' pipe ends are pulled back to their connections.

#include "bom/catalogue/CatalogueRows.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/graph/TracingGraph.h"
#include "platform/ge/Tol.h"

class CCatalogue;

namespace tracing {

class CSystemRulesHolder;
struct DeviceRule;
struct NodeBranch;

class CNodeTracer {
public:
    // Tolerances: equal points and vectors in plan; the angles in radians. `scale`: drawing
    // units per metre; below 1e-6 each node takes it from its first section.
    CNodeTracer(const CSystemRulesHolder& rules, const CCatalogue& catalogue, CTracingGraph& graph,
                double equalPoint, double equalVector, double collinearAngle, double coplanarLimit,
                double perpendicularAngle, double scale);

    bool TraceNode(CTracingGraph::Index key, CNetVertex& vertex) const;

private:
    struct Node;

    void ThreeWay(Node& node, NodeBranch& f, NodeBranch& g, NodeBranch& h) const;
    bool TwoWay(Node& node, NodeBranch& p, NodeBranch& q, const CNetEdge& e1,
                const CNetEdge& e2) const;
    void Tee(Node& node, NodeBranch& x, NodeBranch& y, NodeBranch& z) const;
    bool PickTee(TeeInfo& tee, const NodeBranch& x, const NodeBranch& y, const NodeBranch& z,
                 const DeviceRule* rule, bool last) const;
    void NodeUnit(Node& node, NodeBranch& f, NodeBranch& g, NodeBranch& h) const;
    void PlaceThreeWay(Node& node, CAbstructDevice& device, NodeBranch& a, NodeBranch& b,
                       NodeBranch& c) const;
    bool Bend(Node& node, NodeBranch& p, NodeBranch& pStand, NodeBranch& q,
              NodeBranch& qStand) const;
    // `angle`: the bend's turn in degrees, snapped to the standard ones.
    bool PlaceBend(Node& node, double angle, NodeBranch& p, NodeBranch& pStand, NodeBranch& q,
                   NodeBranch& qStand, const DeviceRule* rule, bool last) const;
    bool PickBend(BranchInfo& bend, double angle, const NodeBranch& p, const NodeBranch& q,
                  const DeviceRule* rule, bool last) const;
    void BendGeometry(Node& node, double length, NodeBranch& p, NodeBranch& pStand, NodeBranch& q,
                      NodeBranch& qStand, PointDevice& device) const;
    bool Reducer(Node& node, NodeBranch& x, NodeBranch& y, double gap) const;
    bool PlaceReducer(Node& node, NodeBranch& x, NodeBranch& y, double gap, const DeviceRule* rule,
                      bool last) const;
    bool PickReducer(AdapterInfo& reducer, const NodeBranch& x, const NodeBranch& y, double gap,
                     const DeviceRule* rule, bool last) const;
    // The rule's catalogue documents; told when there are none.
    const spec::Docs& RuleDocs(const DeviceRule& rule) const;

    const CSystemRulesHolder& m_rules;
    const CCatalogue& m_catalogue;
    CTracingGraph& m_graph;
    AcGeTol m_tolerance;
    double m_collinearAngle;
    double m_coplanarLimit;
    double m_perpendicularAngle;
    double m_scale;
};

}  // namespace tracing
