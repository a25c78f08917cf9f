#pragma once
// The section numbers of the trace segments: a run of segments that continue one another
// through plain vertices with one laying and one drainage flag shares a number along a walk
// of the trace graph; by hand the selected segments take the number typed.

#include <cstddef>
#include <map>
#include <vector>

namespace wl {
class CTraceGraph;
}

namespace wl::plan {

class CTraceCollection;
class CTraceSegmentObject;

void SectionsCmd();

// Edge to its number; the walk's edges from the first on, until a pair meeting at a vertex
// of at most two neighbours cannot be read.
using SectionMap = std::map<std::size_t, int>;
bool AssignSectionNumbers(const CTraceGraph& graph, const std::vector<std::size_t>& walk, int first,
                          SectionMap& sections);
// The numbers written into the walk's segments in order, up to the first edge without one.
bool ApplySectionNumbers(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                         const SectionMap& sections, CTraceCollection& traces);

// The segment's own direction within a quarter turn of the graph's at its middle.
bool GetSectionDir(const CTraceGraph* graph, const CTraceSegmentObject& segment);

// The number and the section direction written, the section mark shown; `rebuilt` makes the
// driver build the segment's companions again. "\nНе удалось задать сечение!" on failure.
bool SetSectionNumber(CTraceCollection& traces, CTraceSegmentObject& segment, int number,
                      bool rebuilt);

}  // namespace wl::plan
