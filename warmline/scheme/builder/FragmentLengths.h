#pragma once
// How long each trace fragment is drawn on the diagram: as long as its pipe lines and objects
// need; the fragments of the rings keep their plan shape, all scaled by one common factor so
// that the tightest of them still has its room.

#include <cstddef>
#include <map>
#include <vector>

#include "warmline/scheme/builder/SchemeRecords.h"

namespace wl {
class CTraceGraph;
}

namespace wl::scheme {

// Lengths along a fragment, in drawing units.
struct FragmentSpacing {
    double netDisp = 3.0;
    double addL = 30.0;
    double fixL = 5.0;
    double compL = 9.0;
    double cpL = 2.0;
    double ovL = 2.0;
    double tuL = 5.0;

    // The options of group "scheme" as they stand now.
    static FragmentSpacing FromOptions();
};

using Ring = std::vector<std::size_t>;
using EdgeLengths = std::map<std::size_t, double>;

// The room the edge's pipe lines and objects take; 0 for an edge without net.
double GetRequiredLength(const SchemeRecords& records, std::size_t edge,
                         const FragmentSpacing& spacing);

// Each ring is found from its smallest vertex v as the shortest way between two of v's
// later neighbours through none of its other neighbours and no earlier vertex; it reads
// v, ..., v. `adjacency[v]` holds (neighbour, edge) pairs; vertex ids run from 0.
std::vector<Ring> FindRings(
    const std::vector<std::size_t>& vertices,
    const std::vector<std::vector<std::pair<std::size_t, std::size_t>>>& adjacency);

// The ring fragments (chains of edge ids) take their plan length times the largest ratio of
// required to plan length among them; every other edge of `required` its required length.
// A ring fragment without plan length is left out of the factor: it would make it infinite.
EdgeLengths ScaleFragments(const std::vector<std::vector<std::size_t>>& ringEdges,
                           const EdgeLengths& planLengths, const EdgeLengths& required);

// One entry per edge of the graph; false when a ring names an edge the graph lacks.
bool ComputeFragmentLengths(const CTraceGraph& graph, const SchemeRecords& records,
                            const FragmentSpacing& spacing, EdgeLengths& lengths);

}  // namespace wl::scheme
