#pragma once
// The check of a drawing's trace network before a model is built from it: every finding goes
// to the project error list, most with the drawing area a double click zooms to.

namespace wl {

class CTraceGraph;

// Section numbers missing, trace ends stopping short of a segment, vertices without edges.
void CheckTraceGraph(const CTraceGraph& graph);
// The body of WL_AUTO_CHECK.
void AutoCheckCommand();

}  // namespace wl
