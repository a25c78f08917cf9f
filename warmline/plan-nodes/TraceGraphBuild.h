#pragma once
// The drawing session's graph of its traces: the plan's segments, with the nets of every
// consumer running from the source connection where the base model names one.

namespace wl {
class CTraceGraph;
class CWLDraft;
}  // namespace wl

namespace wl::plan {

// Fills the empty graph; without source connections the network runs from the first
// segment's start.
void BuildTraceGraph(CWLDraft& draft, CTraceGraph& graph);

}  // namespace wl::plan
