#pragma once
// Graphs are made and destroyed only by the drawing session; the tests stand in for it,
// and must not be linked with the plug-in, which has the real one.

#include <cstddef>
#include <memory>

#include "model/network/graph/TraceGraph.h"

namespace wl {

class CWLDraftImpl {
public:
    using GraphPtr = std::unique_ptr<CTraceGraph, void (*)(CTraceGraph*)>;

    static GraphPtr NewGraph() {
        return GraphPtr(new CTraceGraph, [](CTraceGraph* graph) { delete graph; });
    }

    // An incidence that no edge stands behind, as only a damaged graph could hold.
    static void AddStrayIncidence(CTraceGraph& graph, std::size_t vertex, std::size_t neighbour,
                                  std::size_t edge) {
        graph.adjList[vertex].emplace_back(neighbour, edge);
    }
};

}  // namespace wl
