#pragma once
// One fitting selection run over a network graph: every node, then every section, chosen by
// the tracing rules and the catalogue and stored on the graph, then the devices the user drew
// laid over that choice. A failing node or section is told on the command line and the run
// goes on.

#include <vector>

#include "bom/tracing/graph/TracingGraph.h"

class AcDbDatabase;
class CCatalogue;

namespace spec {
class CSpecDevice;
}

namespace tracing {

class CSystemRulesHolder;

class CTracingRunner {
public:
    // Tolerances: equal points and vectors; the angles in radians. `scale`: drawing units per
    // metre; below 1e-6 the tracers take it from the graph.
    CTracingRunner(const CSystemRulesHolder& rules, CCatalogue& catalogue, double equalPoint,
                   double equalVector, double collinearAngle, double coplanarLimit,
                   double perpendicularAngle, double scale);

    // True whether or not single nodes or sections failed.
    bool Run(CTracingGraph& graph, std::vector<spec::CSpecDevice>& drawnDevices) const;

private:
    // `scale`: the graph's units per metre; a failing node is told in drawing units.
    void TraceVertices(CTracingGraph& graph, double scale, double unitsPerMetre) const;
    void TraceEdges(CTracingGraph& graph, double scale) const;
    // True; the drawn devices' visited marks are clear afterwards.
    bool ApplyDrawnDevices(CTracingGraph& graph,
                           std::vector<spec::CSpecDevice>& drawnDevices) const;

    const CSystemRulesHolder& m_rules;
    CCatalogue& m_catalogue;
    double m_equalPoint;
    double m_equalVector;
    double m_collinearAngle;
    double m_coplanarLimit;
    double m_perpendicularAngle;
    double m_scale;
};

// The numbers are the runner's, in its order.
bool Tracing(CCatalogue& catalogue, CTracingGraph& graph, const CSystemRulesHolder& rules,
             double equalPoint, double equalVector, double collinearAngle, double coplanarLimit,
             double perpendicularAngle, double scale, std::vector<spec::CSpecDevice>& drawnDevices);

// The devices placed in the drawing; the list stays as it was when the drawing cannot be read.
void Load3MDevices(AcDbDatabase* database, std::vector<spec::CSpecDevice>& devices);

}  // namespace tracing
