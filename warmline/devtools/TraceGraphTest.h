#pragma once
// The developer command that checks the current drawing's trace graph: it draws the graph,
// walks it and finds paths on it.

#include "geometry/core/Point2d.h"

namespace wl {

class CTraceGraph;

// The command's body: asks which test to run.
void TestTraceGraph();

void TestDrawGraph(const CTraceGraph& graph);
// A copy of the graph with the vertex at `vertex` moved onto `placement`; false, with nothing
// drawn, when no vertex is there.
bool DrawTraceGraph(const CTraceGraph& graph, const kest::geometry::CPoint2d& vertex,
                    const kest::geometry::CPoint2d& placement);
void TestPathToSource(const CTraceGraph& graph);
void TestWfsVertexWalk(const CTraceGraph& graph);
void TestWfsEdgeWalk(const CTraceGraph& graph);
void TestDfsVertexWalk(const CTraceGraph& graph);
void TestDfsEdgeWalk(const CTraceGraph& graph);
void TestShortestPath(const CTraceGraph& graph);

}  // namespace wl
