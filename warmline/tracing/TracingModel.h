#pragma once
// The heat network of one drawing as the fitting choice takes it: a tracing graph per network,
// by network name, and whether the choice succeeded on any of them.

#include <functional>
#include <map>

#include "bom/tracing/graph/TracingGraph.h"
#include "platform/base/strings/CString.h"

namespace wl {

class CTracingModel {
public:
    using Graphs = std::map<CString, tracing::CTracingGraph>;
    // One graph's fitting choice, given the drawing units per metre.
    using GraphTracer = std::function<bool(tracing::CTracingGraph& graph, double factor)>;

    // The tolerances the fitting choice is given, in its order.
    static constexpr double kEqualPoint = 0.0001;
    static constexpr double kEqualVector = 0.0001;
    static constexpr double kCollinearAngle = 0.0078539816339745;
    static constexpr double kCoplanarLimit = 0.0078536586559103;
    static constexpr double kPerpendicularAngle = 0.0078539816339745;

    // Runs the fitting choice of the configuration on every graph, over the devices drawn in
    // the working drawing. False without a graph, without a positive scale of the plan
    // drawing the model was built from, or without the configuration's catalogue and rules;
    // the graphs' own results show in the success flag.
    bool RunTracing();
    // The same with the given choice, for every graph in name order.
    bool RunTracing(const GraphTracer& tracer);

    Graphs& GetGraphs() { return m_graphs; }
    const Graphs& GetGraphs() const { return m_graphs; }
    bool GetSuccess() const { return m_success; }
    // The scale denominator of the plan drawing the graphs were built from.
    int GetScale() const { return m_scale; }
    void SetScale(int scale) { m_scale = scale; }

private:
    Graphs m_graphs;
    bool m_success = false;
    int m_scale = 0;
};

}  // namespace wl
