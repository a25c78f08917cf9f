#include "warmline/exports/pxf/PxfModelBuilder.h"

#include <algorithm>
#include <tuple>

#include "bom/construction/Expression.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "common/text/NumberText.h"
#include "converters/pxf/Model.h"
#include "platform/ge/LineSeg3d.h"
#include "warmline/exports/pxf/PlanCells.h"
#include "warmline/exports/pxf/PxfRecords.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/SessionHost.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

bool IsSupport(const CString& kind) {
    return kind == tracing::SupportInfo::s_DevName || kind == tracing::FixedSupportInfo::s_DevName;
}

bool IsPipe(const PxfElement& element) {
    // A casing is a pipe of one point: it has no span to split.
    return element.kindName == tracing::PipeInfo::s_DevName && element.nodeList.size() >= 2;
}

PxfElement PointElement(const tracing::PointDevice& device, const CString& network) {
    PxfElement element;
    element.kindName = device.name;
    element.networkName = network;
    element.nodeList.push_back({device.pos, 0});
    // The named anchor points follow in the order of their names.
    for (const auto& [name, point] : device.points) element.nodeList.push_back({point, 0});
    element.deviceInfo.SetName(device.name);
    ISessionHost* host = GetSessionHost();
    if (host == nullptr || !host->GetDrawingDevice(device.key, &element.deviceInfo))
        element.deviceInfo.SetInfoMap(device.params);
    return element;
}

}  // namespace

bool CPxfModelBuilder::Build(const CTracingModel& tracing, pxf::CPXFModel& model) {
    if (!Collect(tracing)) return false;
    FillDescription(model);
    FillRecords(model);
    return true;
}

bool CPxfModelBuilder::Collect(const CTracingModel& tracing) {
    CollectGraphElements(tracing);
    MergeCoincidentNodes();
    NumberRemainingNodes();
    AddDevicesOnNet(tracing);
    SplitPipesAtSupports();
    return true;
}

void CPxfModelBuilder::CollectGraphElements(const CTracingModel& tracing) {
    for (const auto& [network, graph] : tracing.GetGraphs()) {
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            PxfElement& pipe = m_elements.emplace_back();
            pipe.kindName = edge.GetPipeInfo().GetName();
            pipe.nodeList = {{edge.GetPipeStart(), 0}, {edge.GetPipeEnd(), 0}};
            // The edge's record, shared until it is named.
            pipe.deviceInfo = edge.GetPipeInfo();
            pipe.deviceInfo.SetName(tracing::PipeInfo::s_DevName);
            pipe.networkName = network;
        }
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            if (vertex.GetPointDevVec().size() != 1) continue;
            const tracing::PointDevice& device = vertex.GetPointDevVec().front();
            PxfElement element = PointElement(device, network);
            if (element.kindName == tracing::BranchInfo::s_DevName) {
                const CString angle =
                    element.deviceInfo.GetParamStr(tracing::DevicesKeyWords::s_Angule);
                // An angle that holds no number (such as an unfilled "[Угол]") is a lost
                // bend, not a straight joint; "90 град" still reads as 90.
                const double degrees = cmnCommonFuncs::string2double(angle);
                if (degrees == 0.0 && !IsNumberString(angle))
                    m_leftOutBends.push_back({network, device.pos});
                if (degrees < 1.0) continue;
            }
            m_elements.push_back(std::move(element));
        }
    }
}

void CPxfModelBuilder::MergeCoincidentNodes() {
    // Every node against every node of the other elements, element by element in list order;
    // the cells only find the pairs, which are taken in that order.
    struct NodeAt {
        std::size_t element;
        std::size_t node;
    };
    std::vector<NodeAt> nodes;
    const double tol = AcGeContext::gTol.equalPoint();
    CPlanCells cells(std::max(tol * 1e4, 1e-6));
    for (std::size_t e = 0; e < m_elements.size(); ++e) {
        for (std::size_t n = 0; n < m_elements[e].nodeList.size(); ++n) {
            const AcGePoint3d& point = m_elements[e].nodeList[n].nodePoint;
            cells.Add(nodes.size(), point, point, tol);
            nodes.push_back({e, n});
        }
    }
    struct Pair {
        std::size_t other, own, theirs;
        bool operator<(const Pair& b) const {
            return std::tie(other, own, theirs) < std::tie(b.other, b.own, b.theirs);
        }
    };
    std::vector<Pair> pairs;
    std::vector<std::size_t> near;
    for (std::size_t a = 0; a < m_elements.size(); ++a) {
        pairs.clear();
        for (std::size_t own = 0; own < m_elements[a].nodeList.size(); ++own) {
            const AcGePoint3d& point = m_elements[a].nodeList[own].nodePoint;
            cells.Near(point, near);
            for (const std::size_t other : near) {
                const NodeAt& at = nodes[other];
                if (at.element == a ||
                    !point.isEqualTo(m_elements[at.element].nodeList[at.node].nodePoint))
                    continue;
                pairs.push_back({at.element, own, at.node});
            }
        }
        std::sort(pairs.begin(), pairs.end());
        for (const Pair& pair : pairs) {
            PxfNode& first = m_elements[a].nodeList[pair.own];
            PxfNode& second = m_elements[pair.other].nodeList[pair.theirs];
            if (second.nodeNumber != 0) {
                first.nodeNumber = second.nodeNumber;
            } else {
                first.nodeNumber = second.nodeNumber = m_nextNumber++;
            }
        }
    }
}

void CPxfModelBuilder::NumberRemainingNodes() {
    for (PxfElement& element : m_elements) {
        for (PxfNode& node : element.nodeList) {
            if (node.nodeNumber == 0) node.nodeNumber = m_nextNumber++;
        }
    }
}

void CPxfModelBuilder::AddDevicesOnNet(const CTracingModel& tracing) {
    for (const auto& [network, graph] : tracing.GetGraphs()) {
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet()) {
                PxfElement& element = m_elements.emplace_back();
                element.kindName = device.name;
                element.deviceInfo = device.device;
                element.networkName = network;
                element.nodeList.push_back({device.pos, ++m_nextNumber});
            }
        }
    }
}

void CPxfModelBuilder::SplitPipesAtSupports() {
    // The first pipe in list order whose segment holds the support; pieces split off are
    // filed as they are appended, and a shortened pipe stays where its whole lay.
    const double tol = AcGeContext::gTol.equalPoint();
    double length = 0.0;
    std::size_t pipes = 0;
    for (const PxfElement& element : m_elements) {
        if (!IsPipe(element)) continue;
        length += element.nodeList[0].nodePoint.distanceTo(element.nodeList[1].nodePoint);
        ++pipes;
    }
    CPlanCells cells(pipes == 0 ? 1.0 : length / static_cast<double>(pipes));
    const auto file = [&](std::size_t at) {
        if (IsPipe(m_elements[at]))
            cells.Add(at, m_elements[at].nodeList[0].nodePoint,
                      m_elements[at].nodeList[1].nodePoint, tol);
    };
    for (std::size_t at = 0; at < m_elements.size(); ++at) file(at);
    // The pieces are made in place, after the elements they copy.
    m_elements.reserve(m_elements.size() +
                       static_cast<std::size_t>(std::count_if(
                           m_elements.begin(), m_elements.end(),
                           [](const PxfElement& e) { return IsSupport(e.kindName); })));
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (!IsSupport(m_elements[i].kindName) || m_elements[i].nodeList.empty()) continue;
        const PxfNode support = m_elements[i].nodeList.front();
        cells.Near(support.nodePoint, near);
        for (const std::size_t p : near) {
            if (!IsPipe(m_elements[p])) continue;
            const PxfNode& start = m_elements[p].nodeList[0];
            const PxfNode& end = m_elements[p].nodeList[1];
            // A support at a pipe's end leaves the pipe whole: there is no piece to make.
            if (support.nodePoint.isEqualTo(start.nodePoint) ||
                support.nodePoint.isEqualTo(end.nodePoint))
                continue;
            if (!AcGeLineSeg3d(start.nodePoint, end.nodePoint).isOn(support.nodePoint)) continue;
            const PxfNode last = end;
            m_elements[p].nodeList[1] = support;
            PxfElement& rest = m_elements.emplace_back(m_elements[p]);
            rest.nodeList = {support, last};
            file(m_elements.size() - 1);
            break;
        }
    }
}

void CPxfModelBuilder::FillDescription(pxf::CPXFModel& model) const {
    pxf::CDescription& description = model.GetDescription4M();
    ISessionHost* host = GetSessionHost();
    if (CString project; host != nullptr && host->GetCurrProjectTitle(project)) {
        description.SetDrawingName(project.str());
        description.SetBorderName(project.str());
    }
    description.SetPxfVersion(OptionValue<CString>(L"exp-opt", L"pxf-exp-ver").str());
}

void CPxfModelBuilder::FillRecords(pxf::CPXFModel& model) const {
    ISessionHost* host = GetSessionHost();
    const CWLDraft* draft = host == nullptr ? nullptr : host->GetCurrentDraft();
    const double scale = PlanScale(draft);
    for (const PxfElement& element : m_elements) AppendRecord(element, scale, model);
}

}  // namespace wl
