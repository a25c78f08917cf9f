#include "warmline/tracing/TracingModel.h"

#include <vector>

#include "bom/fitting/TracingRun.h"
#include "bom/specification/SpecDevice.h"
#include "platform/db/database/HostServices.h"
#include "warmline/session/SessionHost.h"

namespace wl {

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
    for (auto& [name, graph] : m_graphs) m_success = tracer(graph, factor) || m_success;
    return true;
}

}  // namespace wl
