#pragma once
// The graph of one heat network on which the fitting selection runs: a vertex per trace point
// and an edge per pipe segment, keyed densely from 0 in the order the host builds them, each
// remembering the element of the host's model it stands for.

#include "bom/tracing/graph/BaseGraph.h"
#include "bom/tracing/graph/NetEdge.h"
#include "bom/tracing/graph/NetVertex.h"

namespace tracing {

class CTracingGraph : public CBaseGraph<CNetVertex, CNetEdge> {
public:
    // A taken key keeps its vertex. A negative key names no slot and is refused.
    void AddVertex(CNetVertex vertex, int index);
    // Joins two vertices added before; a taken key or a negative index changes nothing. The
    // weight is the edge's own length already and goes unused.
    Index AddEdge(CNetEdge edge, int index, int first, int second, double weight);
    // The same, made in place for the caller to fill: a vertex, or an edge of the given trace
    // length. Null for a taken key or a negative index.
    CNetVertex* EmplaceVertex(int index);
    CNetEdge* EmplaceEdge(int index, int first, int second, double traceLength);

    // The first vertex in key order standing for the host's trace point; null when none.
    const CNetVertex* FindVertex(Index sourceIndex) const;
    // The first edge in key order standing for the host's segment; null when none.
    const CNetEdge* FindEdge(Index sourceEdgeIndex) const;
    using CBaseGraph::FindEdge;
};

}  // namespace tracing
