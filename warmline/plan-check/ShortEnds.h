#pragma once
// Trace ends that stop just short of another segment: a vertex lying closer than 0.001 drawing
// units to a segment it does not belong to, yet not on it (1e-6 or more away).

#include <cstddef>
#include <vector>

namespace wl {

class CTraceGraph;

struct ShortEnd {
    std::size_t vertex;
    // The segment's edge; kNone when the vertex's own edges could not be read.
    std::size_t edge;
};

// By ascending vertex id, then ascending edge id.
std::vector<ShortEnd> FindShortEnds(const CTraceGraph& graph);

}  // namespace wl
