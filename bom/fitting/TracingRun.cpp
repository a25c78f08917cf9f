#include "bom/fitting/TracingRun.h"

#include "bom/fitting/DrawnDevices.h"
#include "bom/fitting/LineTracer.h"
#include "bom/fitting/NodeTracer.h"
#include "bom/specification/SpecDevice.h"
#include "bom/specification/SpecDevicesHolder.h"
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
    TraceVertices(graph);
    TraceEdges(graph);
    return ApplyDrawnDevices(graph, drawnDevices);
}

void CTracingRunner::TraceVertices(CTracingGraph& graph) const {
    const CNodeTracer tracer(m_rules, m_catalogue, graph, m_equalPoint, m_equalVector,
                             m_collinearAngle, m_coplanarLimit, m_perpendicularAngle, m_scale);
    for (auto& [key, vertex] : graph.GetVertexMap4M()) {
        if (tracer.TraceNode(key, vertex)) continue;
        const AcGePoint3d& pos = vertex.GetPos();
        acutPrintf(L"\nОшибка трассировки изделий в точке {%.4f; %4f; %4f}", pos.x, pos.y, pos.z);
    }
}

void CTracingRunner::TraceEdges(CTracingGraph& graph) const {
    const CLineTracer tracer(m_rules, m_catalogue, m_scale);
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
