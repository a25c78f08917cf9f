#pragma once
// Stand-ins for the tracing model of the project's networks and its builder, until the
// tracing lands: the model holds nothing and every build gives false, so whatever asks for
// a tracing goes its failure way.

namespace wl {

class CPlanModel;

class CTracingModel {
public:
    bool RunTracing() { return false; }
};

// Draws the tracing model's graphs; the empty model has none.
inline void DrawTracingGraphs(const CTracingModel& /*tracing*/) {}

class CTracingBuilder {
public:
    bool Build(const CPlanModel& /*complete*/, CTracingModel&) { return false; }
};

}  // namespace wl
