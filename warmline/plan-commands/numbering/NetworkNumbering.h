#pragma once
// The numbers of thermal units, compensators and fixed supports: along a walk of the trace
// graph from a start vertex, in collection order, or in the order the user picks them.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "geometry/core/Point2d.h"

namespace wl {
class CTraceGraph;
}

namespace wl::plan {

void ThermalUnitNumCmd();
void CompNumCmd();
void FixSupNumCmd();

// The objects of `more` the list does not hold yet appended, in order.
template <class Object>
void AppendMissing(std::vector<std::shared_ptr<Object>>& list,
                   const std::vector<std::shared_ptr<Object>>& more) {
    for (const auto& object : more)
        if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// Each edge's objects from its end nearer the start vertex, by the number of entries of the
// shortest paths to its two ends (the start on a tie); one object one place, its first. The
// objects of the kind numbered in that order from `first`; the count, or -1 when a path
// cannot be found or the start vertex is not in the graph (nothing numbered then).
int NumberThermalUnitsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                 std::size_t start, int first);
int NumberCompensatorsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                 std::size_t start, int first);
int NumberFixedSupportsAlongEdges(const CTraceGraph& graph, const std::vector<std::size_t>& walk,
                                  std::size_t start, int first);

}  // namespace wl::plan
