#pragma once
// Paths of trace-graph vertices that the user picks one by one, and the edges and plan points
// such a path runs along.

#include <cstddef>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl {

class CTraceGraph;

// Asks vertices until Enter, showing the path so far; true when it runs along an edge at
// least. A cancel empties the edges but gives back the points of the last path built.
bool PickTracePath(const CTraceGraph& graph, std::vector<std::size_t>& edges,
                   AcArray<AcGePoint2d>& points);
// Appends the shortest path between each pair of consecutive points; the vertex path is not
// emptied first.
bool JoinTracePath(const CTraceGraph& graph, const AcArray<AcGePoint2d>& picked,
                   std::vector<std::size_t>& vertices);
// The edges between consecutive vertices and the vertices' positions; false for fewer than two
// vertices or a vertex reached twice (an edge walked twice, or a ring closed).
bool GetPathEdges(const CTraceGraph& graph, const std::vector<std::size_t>& vertices,
                  std::vector<std::size_t>& edges, AcArray<AcGePoint2d>& points);

}  // namespace wl
