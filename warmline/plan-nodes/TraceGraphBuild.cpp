/*
 * Turns the drawing's traces into a graph: each trace segment becomes an edge, then a source point
 * is set and the markings of each consumer's nets are attached at that consumer's position. The
 * base model supplies the systems and nets, the drawing supplies the positions, and the two are
 * joined by connection id. Without source connections in the drawing, neither the model nor the
 * consumers are consulted.
 */
#include "warmline/plan-nodes/TraceGraphBuild.h"

#include <string>
#include <vector>

#include "model/base/BaseModel.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The markings of the nets of every system the consumer belongs to; ids the model does not
// know are passed over.
std::vector<std::wstring> GetConsumerNetMarkings(const BaseModel::CBaseModel& model,
                                                 const BaseModel::CConsumer& consumer) {
    // Nothing is merged: a net that two of the systems share is listed twice.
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

void BuildTraceGraph(CWLDraft& draft, CTraceGraph& graph) {
    // The edges go in from the last segment to the first.
    const auto& segments = draft.GetTraceCollection().GetObjects();
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        graph.InsertEdge((*segment)->GetSegment());

    AcDbObjectIdArray sources;
    draft.GetSourcePointCollection().GetObjectIds(sources);
    if (sources.length() > 0) {
        ISessionHost* host = GetSessionHost();
        const BaseModel::CBaseModel* model = host != nullptr ? host->GetBaseModel() : nullptr;
        // The edges are already in the graph here, so without a model the caller gets a graph with
        // no source point and no nets.
        if (model == nullptr) return;
        AbonentInfo info;
        const auto& sourceTable = model->GetSourceTable();
        // Just the first source of the model's table is looked up; when the drawing has no
        // connection for it, the source point is not set here and the consumers are still added.
        if (!sourceTable.empty() &&
            draft.GetSourcePointCollection().FindByConnectionId(sourceTable.front().GetId(), info))
            graph.SetSourcePoint(info.GetPos());
        const auto connections = draft.GetConsumerPointCollection().ConnectionsById();
        for (const BaseModel::CConsumer& consumer : model->GetConsumerTable()) {
            const std::vector<std::wstring> markings = GetConsumerNetMarkings(*model, consumer);
            // A consumer without nets, or without a connection on the drawing, adds nothing.
            if (markings.empty()) continue;
            const auto connection = connections.find(static_cast<int>(consumer.GetId()));
            if (connection == connections.end()) continue;
            graph.AddNetsToSource(connection->second->GetPos(), markings);
        }
    } else if (!segments.empty()) {
        // Without source connections the network runs from the first trace's start.
        graph.SetSourcePoint(segments.front()->GetSegment().GetStart());
    }
}

}  // namespace wl::plan
