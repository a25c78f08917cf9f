#pragma once
// The PXF model of a traced heat network: every graph flattened into elements with nodes,
// nodes at one point sharing a number, pipes split at the supports on them, and each element
// of a known kind turned into its record, coordinates scaled to the plan's 1:N.

#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace pxf {
class CPXFModel;
}

namespace tracing {
class CTracingGraph;
struct PointDevice;
}  // namespace tracing

namespace wl {

class CTracingModel;

struct PxfNode {
    AcGePoint3d nodePoint;  // drawing coordinates
    int nodeNumber = 0;     // 0 while it has none
};

// An element's names are the builder's, one text for each kind and network; its nodes lie
// together in the builder's node list, in the kind's order.
struct PxfElement {
    const CString* kindName = nullptr;
    const CString* networkName = nullptr;
    std::size_t firstNode = 0;
    std::size_t nodeCount = 0;
    tracing::CAbstructDevice deviceInfo;
    // A node unit written as a tee: the nominal sizes of the pipes of its run and of its
    // branch, which its own record does not tell apart.
    std::optional<std::pair<double, double>> teeSizes;
};

// A bend whose angle reads as no number (its device is not in the drawing's catalogue and its
// own parameters name none) is left out of the model; the caller tells the user where.
struct LeftOutBend {
    CString networkName;
    AcGePoint3d position;  // drawing coordinates
};

class CPxfModelBuilder {
public:
    CPxfModelBuilder() = default;
    // The elements point at the builder's names.
    CPxfModelBuilder(const CPxfModelBuilder&) = delete;
    CPxfModelBuilder& operator=(const CPxfModelBuilder&) = delete;

    // Appends to the model, which starts empty; true.
    bool Build(const CTracingModel& tracing, pxf::CPXFModel& model);

    const std::vector<PxfElement>& GetElements() const { return m_elements; }
    std::span<const PxfNode> GetNodes(const PxfElement& element) const {
        return {m_nodes.data() + element.firstNode, element.nodeCount};
    }
    const std::vector<LeftOutBend>& GetLeftOutBends() const { return m_leftOutBends; }

private:
    bool Collect(const CTracingModel& tracing);
    void Reserve(const CTracingModel& tracing);
    void CollectGraphElements(const CTracingModel& tracing);
    // The element of one fitting on the vertex, none for a bend of no angle.
    void CollectPointDevice(const CString& network, const tracing::CTracingGraph& graph,
                            std::size_t vertex, const tracing::PointDevice& device);
    void MergeCoincidentNodes();
    void NumberRemainingNodes();
    void AddDevicesOnNet(const CTracingModel& tracing);
    void SplitPipesAtSupports();
    void FillDescription(pxf::CPXFModel& model) const;
    void FillRecords(pxf::CPXFModel& model) const;

    // The one text of the name among the builder's.
    const CString& Named(const CString& name);
    // A new element whose nodes are the points, yet unnumbered.
    PxfElement& AddElement(const CString& kind, const CString& network,
                           std::initializer_list<AcGePoint3d> points);
    void AddNode(PxfElement& element, const AcGePoint3d& point, int number = 0);
    std::span<PxfNode> Nodes(const PxfElement& element) {
        return {m_nodes.data() + element.firstNode, element.nodeCount};
    }

    std::set<CString> m_names;
    const CString* m_lastName = nullptr;
    std::vector<PxfElement> m_elements;
    std::vector<PxfNode> m_nodes;
    std::vector<LeftOutBend> m_leftOutBends;
    int m_nextNumber = 1;
};

}  // namespace wl
