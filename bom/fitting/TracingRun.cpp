#include "bom/fitting/TracingRun.h"

#include "bom/fitting/DrawnDevices.h"
#include "bom/fitting/FittingSupport.h"
#include "bom/fitting/LineTracer.h"
#include "bom/fitting/NodeTracer.h"
#include "bom/specification/SpecDevice.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/tracing/graph/PlanScaling.h"
#include "platform/ed/CommandLine.h"

namespace tracing {

CTracingRunner::CTracingRunner(const CSystemRulesHolder& rules, CCatalogue& catalogue,
                               double equalPoint, double equalVector, double collinearAngle,
                               double coplanarLimit, double perpendicularAngle, double scale)
    : m_rules(rules),
      m_catalogue(catalogue),
      m_equalPoint(equalPoint),
      m_equalVector(equalVector),
      m_collinearAngle(collinearAngle),
      m_coplanarLimit(coplanarLimit),
      m_perpendicularAngle(perpendicularAngle),
      m_scale(scale) {}

bool CTracingRunner::Run(CTracingGraph& graph, std::vector<spec::CSpecDevice>& drawnDevices) const {
    // The fittings are chosen and laid in metres, where the graph's heights are: in its drawing
    // units of plan every slope, bend angle and 3D length would be off by the scale. Without a
    // scale the tracers take each section's own.
    const bool inMetres = m_scale >= kFittingTolerance;
    const double unitsPerMetre = inMetres ? m_scale : 1.0;
    if (inMetres) ScalePlan(graph, 1.0 / unitsPerMetre);
    TraceVertices(graph, inMetres ? 1.0 : m_scale, unitsPerMetre);
    TraceEdges(graph, inMetres ? 1.0 : m_scale);
    if (inMetres) ScalePlan(graph, unitsPerMetre);
    return ApplyDrawnDevices(graph, drawnDevices);
}

void CTracingRunner::TraceVertices(CTracingGraph& graph, double scale, double unitsPerMetre) const {
    const CNodeTracer tracer(m_rules, m_catalogue, graph, m_equalPoint, m_equalVector,
                             m_collinearAngle, m_coplanarLimit, m_perpendicularAngle, scale);
    for (auto& [key, vertex] : graph.GetVertexMap4M()) {
        if (tracer.TraceNode(key, vertex)) continue;
        // Told where the drawing has it.
        const AcGePoint3d& pos = vertex.GetPos();
        acutPrintf(L"\nОшибка трассировки изделий в точке {%.4f; %4f; %4f}", pos.x * unitsPerMetre,
                   pos.y * unitsPerMetre, pos.z);
    }
}

void CTracingRunner::TraceEdges(CTracingGraph& graph, double scale) const {
    const CLineTracer tracer(m_rules, m_catalogue, scale);
    for (auto& [key, edge] : graph.GetEdgesMap4M()) {
        if (!tracer.TraceEdge(edge))
            acutPrintf(L"\nОшибка трассировки изделий на участке сети %s",
                       edge.GetName().GetString());
    }
}

bool CTracingRunner::ApplyDrawnDevices(CTracingGraph& graph,
                                       std::vector<spec::CSpecDevice>& drawnDevices) const {
    if (drawnDevices.empty()) return true;
    AcGeTol tolerance;
    tolerance.setEqualPoint(m_equalPoint);
    tolerance.setEqualVector(m_equalVector);
    CDrawnDevicesLayer(drawnDevices, tolerance, m_scale).Apply(graph);
    return true;
}

bool Tracing(CCatalogue& catalogue, CTracingGraph& graph, const CSystemRulesHolder& rules,
             double equalPoint, double equalVector, double collinearAngle, double coplanarLimit,
             double perpendicularAngle, double scale,
             std::vector<spec::CSpecDevice>& drawnDevices) {
    const CTracingRunner runner(rules, catalogue, equalPoint, equalVector, collinearAngle,
                                coplanarLimit, perpendicularAngle, scale);
    return runner.Run(graph, drawnDevices);
}

void Load3MDevices(AcDbDatabase* database, std::vector<spec::CSpecDevice>& devices) {
    if (database == nullptr) return;
    spec::CSpecDevicesHolder holder;
    if (holder.Load(database)) holder.GetRealDevices(devices);
}

}  // namespace tracing
