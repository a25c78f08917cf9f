#pragma once
// One network's START model from its tracing graph: the graph's pipes and devices become
// numbered nodes and pipe pieces, split where supports lie on them, then the model's title,
// general data, temperature history, pipe sections, nodes and point elements.

#include <deque>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bom/tracing/devices/Placements.h"
#include "warmline/exports/start/StartRecords.h"

namespace geometry {
class EqualPoints;
}  // namespace geometry

namespace start {
class CSTARTModel;
class KeyText;
}  // namespace start

namespace tracing {
class CNetEdge;
class CNetVertex;
class CTracingGraph;
}  // namespace tracing

namespace wl {

class CPlanCells;
class CPlanModel;
class CTraceGraph;

class CStartModelBuilder {
public:
    // The plan model is borrowed for the builder's life.
    CStartModelBuilder(const CString& network, const CPlanModel& plan);

    CStartModelBuilder(const CStartModelBuilder&) = delete;
    CStartModelBuilder& operator=(const CStartModelBuilder&) = delete;

    // Collects, then fills the model, which `Init` has prepared; true. The nodes and pipes read
    // the devices and records on the graph's edges where they lie: the graph is borrowed for the
    // builder's life.
    bool Build(const tracing::CTracingGraph& graph, start::CSTARTModel& model);

    const std::vector<StartNodeRecord>& GetNodes() const { return m_nodes; }
    const std::vector<StartPipeRecord>& GetPipes() const { return m_pipes; }

private:
    // Each edge's devices on the net, in the edges' order.
    using NetDevices = std::vector<std::span<const tracing::DeviceOnNet>>;

    void Collect(const tracing::CTracingGraph& graph);
    // The edges in the graph's order.
    void CollectPipes(const std::vector<const tracing::CNetEdge*>& edges);
    void AddPipe(const tracing::CNetEdge& edge);
    // The vertices in the graph's order.
    void CollectVertexNodes(const std::vector<const tracing::CNetVertex*>& vertices);
    // The pipes gathered, each filed over its plan band as wide as a support's reach.
    CPlanCells FilePipes() const;
    void AssignPipeEndNodes(const CPlanCells& cells);
    void CollectNetDeviceNodes(const NetDevices& devices);
    void SnapSupportsToPipes(const CPlanCells& cells);
    void NameFixedSupportNode(StartNodeRecord& node, const StartPipeRecord& pipe,
                              const ::geometry::EqualPoints& fixedSupports);
    void SplitPipeAtNode(std::size_t pipe, const StartNodeRecord& node);
    void StandOnPipeEnd(StartNodeRecord& support, const StartPipeEnd& end,
                        const ::geometry::EqualPoints& fixedSupports);
    void AddMissingEndNodes();

    void Fill(start::CSTARTModel& model) const;
    void FillTitle(start::CSTARTModel& model) const;
    void FillDescription(start::CSTARTModel& model) const;
    void FillHistory(start::CSTARTModel& model) const;
    // Both take the node numbers' texts, in node order.
    void FillPipeLots(start::CSTARTModel& model, const std::vector<start::KeyText>& numbers) const;
    void FillNodesAndElements(start::CSTARTModel& model,
                              const std::vector<start::KeyText>& numbers) const;

    StartNodeRecord& AddNode(const AcGePoint3d& position);
    // The material of the kind and standard in the options' material file; empty for none.
    // The file is read once a build for each kind and standard; the text lives as the builder.
    const std::wstring& Material(const CString& kind, const CString& standard) const;

    CString m_network;
    const CPlanModel& m_plan;
    std::vector<StartNodeRecord> m_nodes;
    std::vector<StartPipeRecord> m_pipes;
    // The devices of the vertices, which the nodes point at: each is made here, from the host's
    // drawing or the vertex's parameters. A deque, so that none moves as more are made.
    std::deque<tracing::CAbstructDevice> m_vertexDevices;
    // A tuple key, so a kind and standard are looked up by reference, without copies.
    mutable std::map<std::tuple<CString, CString>, std::wstring, std::less<>> m_materials;
};

}  // namespace wl
