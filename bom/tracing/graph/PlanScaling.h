#pragma once
// A graph's plan in another unit: every point it holds, its devices' too, has its x and y
// multiplied by one factor and keeps its height. The graph's plan is in drawing units and its
// heights in metres; in metres throughout, its angles and 3D lengths are true.

#include "bom/tracing/graph/TracingGraph.h"

namespace tracing {

void ScalePlan(CTracingGraph& graph, double factor);

}  // namespace tracing
