#include "warmline/tracing/TracingModel.h"

#include <vector>

#include "bom/fitting/TracingRun.h"
#include "bom/specification/SpecDevice.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

// Where a section is shorter than the fittings at its two ends take, the fitting choice pulls
// its pipe's ends past each other or out of the section: no pipe is left between them, and the
// fittings fold back over each other. Measured in plan along the section, from its start (0)
// to its end (1).
bool FittingsOverlap(const tracing::CNetEdge& edge) {
    const AcGePoint3d& from = edge.GetStartPoint();
    const double dx = edge.GetEndPoint().x - from.x;
    const double dy = edge.GetEndPoint().y - from.y;
    const double squared = dx * dx + dy * dy;
    if (!(squared > 0.0)) return false;
    const auto along = [&](const AcGePoint3d& point) {
        return ((point.x - from.x) * dx + (point.y - from.y) * dy) / squared;
    };
    constexpr double kSlack = 1e-9;
    const double start = along(edge.GetPipeStart());
    const double end = along(edge.GetPipeEnd());
    return start < -kSlack || end > 1.0 + kSlack || start > end + kSlack;
}

void TellSectionsShorterThanTheirFittings(const CString& network,
                                          const tracing::CTracingGraph& graph) {
    for (const auto& [index, edge] : graph.GetEdgeMap()) {
        if (!FittingsOverlap(edge)) continue;
        acutPrintf(
            L"\nУчасток сети %s у точки (%.2f, %.2f) короче фитингов на его концах: "
            L"труба между ними не помещается.",
            network.GetString(), (edge.GetStartPoint().x + edge.GetEndPoint().x) / 2.0,
            (edge.GetStartPoint().y + edge.GetEndPoint().y) / 2.0);
    }
}

}  // namespace

bool CTracingModel::RunTracing() {
    ISessionHost* host = GetSessionHost();
    CCatalogue* catalogue = host != nullptr ? host->GetCatalogue() : nullptr;
    const tracing::CSystemRulesHolder* rules =
        host != nullptr ? host->GetSystemRulesHolder() : nullptr;
    if (m_graphs.empty() || catalogue == nullptr || rules == nullptr) return false;
    std::vector<spec::CSpecDevice> drawn;
    tracing::Load3MDevices(acdbHostApplicationServices()->workingDatabase(), drawn);
    return RunTracing([&](tracing::CTracingGraph& graph, double factor) {
        return tracing::Tracing(*catalogue, graph, *rules, kEqualPoint, kEqualVector,
                                kCollinearAngle, kCoplanarLimit, kPerpendicularAngle, factor,
                                drawn);
    });
}

bool CTracingModel::RunTracing(const GraphTracer& tracer) {
    if (m_graphs.empty() || m_scale <= 0) return false;
    const double factor = 1000.0 / m_scale;
    for (auto& [name, graph] : m_graphs) {
        m_success = tracer(graph, factor) || m_success;
        TellSectionsShorterThanTheirFittings(name, graph);
    }
    return true;
}

}  // namespace wl
