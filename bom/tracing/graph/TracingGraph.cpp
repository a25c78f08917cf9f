/*
 * Puts the host's int indices in front of the keyed storage of CBaseGraph, and finds records by
 * the host element they stand for. A negative index is turned away here, before it can become a
 * key; the rest of an insertion is left to the base class. Lookups by source scan the records, so
 * their cost grows with the graph.
 */
#include "bom/tracing/graph/TracingGraph.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tracing {

namespace {

// The record under the first key, in key order, whose source is the one asked for.
template <class Map, class Source>
std::optional<typename Map::key_type> FirstFrom(const Map& map, std::uint64_t source,
                                                Source sourceOf) {
    // The scan from the lowest key settles duplicates: if keys 3 and 7 both stand for source 12,
    // key 3 is returned.
    const auto found = std::find_if(map.begin(), map.end(), [&](const auto& entry) {
        return sourceOf(entry.second) == source;
    });
    // No key can serve as the mark for "not found", since 0 is a valid one.
    if (found == map.end()) return std::nullopt;
    return found->first;
}

}  // namespace

void CTracingGraph::AddVertex(CNetVertex vertex, int index) {
    if (index < 0) return;
    CBaseGraph::AddVertex(std::move(vertex), static_cast<Index>(index));
}

CTracingGraph::Index CTracingGraph::AddEdge(CNetEdge edge, int index, int first, int second,
                                            double) {
    // Converted ahead of the check because a refusal returns the key too.
    const Index key = static_cast<Index>(index);
    if (index < 0 || first < 0 || second < 0) return key;
    return CBaseGraph::AddEdge(std::move(edge), key, static_cast<Index>(first),
                               static_cast<Index>(second));
}

CNetVertex* CTracingGraph::EmplaceVertex(int index) {
    return index < 0 ? nullptr : CBaseGraph::EmplaceVertex(static_cast<Index>(index));
}

CNetEdge* CTracingGraph::EmplaceEdge(int index, int first, int second, double traceLength) {
    if (index < 0 || first < 0 || second < 0) return nullptr;
    return CBaseGraph::EmplaceEdge(static_cast<Index>(index), static_cast<Index>(first),
                                   static_cast<Index>(second), traceLength);
}

const CNetVertex* CTracingGraph::FindVertex(Index sourceIndex) const {
    // Vertices never given a source hold all bits set, so asking for that value finds the first of
    // them.
    const auto key = FirstFrom(m_vertices, sourceIndex,
                               [](const CNetVertex& vertex) { return vertex.GetSourceIndex(); });
    return key ? GetVertex(*key) : nullptr;
}

const CNetEdge* CTracingGraph::FindEdge(Index sourceEdgeIndex) const {
    const auto key = FirstFrom(m_edges, sourceEdgeIndex,
                               [](const CNetEdge& edge) { return edge.GetSourceEdgeIndex(); });
    return key ? GetEdge(*key) : nullptr;
}

}  // namespace tracing
