// The session's graph of its traces, built on the first request and kept until reset.

#include <string>
#include <vector>

#include "model/base/BaseModel.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

// The markings of the nets of every system the consumer belongs to; ids the model does not
// know are passed over.
std::vector<std::wstring> GetConsumerNetMarkings(const BaseModel::CBaseModel& model,
                                                 const BaseModel::CConsumer& consumer) {
    std::vector<std::wstring> markings;
    for (const LONG systemId : consumer.GetContainingId()) {
        const BaseModel::CSystem* system = model.GetSystemById(systemId);
        if (system == nullptr) continue;
        for (const LONG netId : system->GetNets())
            if (const BaseModel::CNet* net = model.GetNetById(netId))
                markings.push_back(net->GetMarking());
    }
    return markings;
}

}  // namespace

bool CWLDraftImpl::BuildTraceGraph() {
    ResetTraceGraph();
    traceGraph = new CTraceGraph();
    // The edges go in from the last segment to the first.
    const auto& segments = TraceCollection.GetObjects();
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        traceGraph->InsertEdge((*segment)->GetSegment());

    AcDbObjectIdArray sources;
    SourcePointCollection.GetObjectIds(sources);
    if (sources.length() > 0) {
        ISessionHost* host = GetSessionHost();
        const BaseModel::CBaseModel* model = host != nullptr ? host->GetBaseModel() : nullptr;
        if (model == nullptr) return true;
        AbonentInfo info;
        const auto& sourceTable = model->GetSourceTable();
        if (!sourceTable.empty() &&
            SourcePointCollection.FindByConnectionId(sourceTable.front().GetId(), info))
            traceGraph->SetSourcePoint(info.GetPos());
        const auto connections = ConsumerPointCollection.ConnectionsById();
        for (const BaseModel::CConsumer& consumer : model->GetConsumerTable()) {
            const std::vector<std::wstring> markings = GetConsumerNetMarkings(*model, consumer);
            if (markings.empty()) continue;
            const auto connection = connections.find(static_cast<int>(consumer.GetId()));
            if (connection == connections.end()) continue;
            traceGraph->AddNetsToSource(connection->second->GetPos(), markings);
        }
    } else if (!segments.empty()) {
        // Without source connections the network runs from the first trace's start.
        traceGraph->SetSourcePoint(segments.front()->GetSegment().GetStart());
    }
    return true;
}

void CWLDraftImpl::ResetTraceGraph() {
    delete traceGraph;
    traceGraph = nullptr;
}

CTraceGraph* CWLDraft::GetTraceGraph() {
    if (m_impl->traceGraph == nullptr) m_impl->BuildTraceGraph();
    return m_impl->traceGraph;
}

void CWLDraft::ResetTraceGraph() { m_impl->ResetTraceGraph(); }

}  // namespace wl
