/*
 * Builds a list of segments and inserts them into a new trace graph, with the dereference
 * operators giving access to the graph. The graph's edges refer to the segments held here, so the
 * list must not be resized or reallocated afterwards.
 */
#pragma once
// A route of segments and the trace graph built from it, segments inserted in list order.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "model/network/testing/DraftStandIn.h"

namespace wl::test {

using kest::geometry::CPoint2d;
using Indices = std::vector<std::size_t>;

struct SegmentEnds {
    CPoint2d start;
    CPoint2d end;
};

struct TestNetwork {
    std::vector<CHeatMainSegment> segments;
    CWLDraftImpl::GraphPtr graph = CWLDraftImpl::NewGraph();

    explicit TestNetwork(const std::vector<SegmentEnds>& ends) {
        segments.reserve(ends.size());
        for (const SegmentEnds& e : ends)
            segments.emplace_back(HeatingMainType::kChannelless, e.start, e.end);
        // A separate pass, so that the segments have their final addresses before the graph refers
        // to them.
        for (CHeatMainSegment& segment : segments) graph->InsertEdge(segment);
    }

    CTraceGraph& operator*() { return *graph; }
    CTraceGraph* operator->() { return graph.get(); }
};

}  // namespace wl::test
