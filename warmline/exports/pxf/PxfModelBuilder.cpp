#include "warmline/exports/pxf/PxfModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "bom/construction/Expression.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/NamedRecords.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "common/text/NumberText.h"
#include "converters/pxf/Model.h"
#include "platform/ge/LineSeg3d.h"
#include "warmline/exports/pxf/PointTests.h"
#include "warmline/exports/pxf/PxfRecords.h"
#include "warmline/exports/pxf/SplitPipes.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanCells.h"
#include "warmline/session/SessionHost.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

// The point device's record: the drawing's catalogue entry for it, or else its own parameters.
tracing::CAbstructDevice PointRecord(const tracing::PointDevice& device) {
    tracing::CAbstructDevice record;
    record.SetName(device.name);
    ISessionHost* host = GetSessionHost();
    if (host == nullptr || !host->GetDrawingDevice(device.key, &record))
        record.SetInfoMap(device.params);
    return record;
}

// A node unit joins three pipes with no run of its own, but is written as a tee, whose run goes
// on through it. Its nodes, as placed: an end, the centre, an end taken for the branch and the
// other end. The two ends most nearly in line through the centre become the run, the third end
// the branch.
void TakeStraightestRun(std::span<PxfNode> nodes) {
    if (nodes.size() != 4) return;
    // The cosine of the angle two ends make at the centre: -1 for ends in line.
    const auto turn = [&](std::size_t a, std::size_t b) {
        const AcGeVector3d u = nodes[a].nodePoint - nodes[1].nodePoint;
        const AcGeVector3d v = nodes[b].nodePoint - nodes[1].nodePoint;
        const double lengths = u.length() * v.length();
        return lengths > 0.0 ? u.dotProduct(v) / lengths : 1.0;
    };
    const double asPlaced = turn(0, 3);
    const double branchFirst = turn(2, 3);
    const double branchLast = turn(0, 2);
    if (branchFirst < asPlaced && branchFirst <= branchLast)
        std::swap(nodes[0], nodes[2]);
    else if (branchLast < asPlaced)
        std::swap(nodes[2], nodes[3]);
}

// The nominal sizes of the pipes at the run's ends (the larger) and at the branch's end of a
// node unit on the vertex, each pipe known by its end nearer the vertex; none unless three pipes
// of a size meet there.
std::optional<std::pair<double, double>> NodeUnitSizes(const tracing::CTracingGraph& graph,
                                                       std::size_t vertex,
                                                       std::span<const PxfNode> nodes) {
    std::vector<std::size_t> edges;
    if (nodes.size() != 4 || !graph.GetIncedentEdges(vertex, edges) || edges.size() != 3)
        return std::nullopt;
    const AcGePoint3d& centre = nodes[1].nodePoint;
    const auto sizeAt = [&](const AcGePoint3d& end) {
        double size = 0.0;
        double nearest = 0.0;
        for (const std::size_t index : edges) {
            const tracing::CNetEdge& edge = graph.GetEdgeMap().at(index);
            const AcGePoint3d& near =
                edge.GetPipeStart().distanceTo(centre) < edge.GetPipeEnd().distanceTo(centre)
                    ? edge.GetPipeStart()
                    : edge.GetPipeEnd();
            if (const double distance = near.distanceTo(end); size == 0.0 || distance < nearest) {
                size = edge.GetPipeInfo().GetDN();
                nearest = distance;
            }
        }
        return size;
    };
    const double run = std::max(sizeAt(nodes[0].nodePoint), sizeAt(nodes[3].nodePoint));
    const double branch = sizeAt(nodes[2].nodePoint);
    if (!(run > 0.0) || !(branch > 0.0)) return std::nullopt;
    return std::make_pair(run, branch);
}

}  // namespace

bool CPxfModelBuilder::Build(const CTracingModel& tracing, pxf::CPXFModel& model) {
    if (!Collect(tracing)) return false;
    FillDescription(model);
    FillRecords(model);
    return true;
}

const CString& CPxfModelBuilder::Named(const CString& name) {
    // Runs of one kind are common: the last name is tried first.
    if (m_lastName == nullptr || *m_lastName != name) m_lastName = &*m_names.insert(name).first;
    return *m_lastName;
}

inline void CPxfModelBuilder::AddNode(PxfElement& element, const AcGePoint3d& point, int number) {
    // Only the last element made takes nodes: its list ends the builder's.
    m_nodes.push_back({point, number});
    ++element.nodeCount;
}

PxfElement& CPxfModelBuilder::AddElement(const CString& kind, const CString& network,
                                         std::initializer_list<AcGePoint3d> points) {
    PxfElement& element = m_elements.emplace_back();
    element.kindName = &kind;
    element.networkName = &network;
    element.firstNode = m_nodes.size();
    for (const AcGePoint3d& point : points) AddNode(element, point);
    return element;
}

bool CPxfModelBuilder::Collect(const CTracingModel& tracing) {
    Reserve(tracing);
    CollectGraphElements(tracing);
    MergeCoincidentNodes();
    NumberRemainingNodes();
    AddDevicesOnNet(tracing);
    SplitPipesAtSupports();
    return true;
}

void CPxfModelBuilder::Reserve(const CTracingModel& tracing) {
    // Each edge a pipe of two nodes, each point device an element of its point and anchors,
    // each device on the net an element of one node, and each support one piece more.
    std::size_t elements = 0;
    std::size_t nodes = 0;
    for (const auto& [network, graph] : tracing.GetGraphs()) {
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            elements += 1 + 2 * edge.GetDevicesOnNet().size();
            nodes += 2 + 3 * edge.GetDevicesOnNet().size();
        }
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            for (const tracing::PointDevice& device : vertex.GetPointDevVec()) {
                ++elements;
                nodes += 1 + device.points.size();
            }
        }
    }
    m_elements.reserve(m_elements.size() + elements);
    m_nodes.reserve(m_nodes.size() + nodes);
}

void CPxfModelBuilder::CollectGraphElements(const CTracingModel& tracing) {
    // An edge's record is a pipe's whatever the kind it names.
    const CString& pipeKind = Named(tracing::PipeInfo::s_DevName);
    // The edges' records, named once for each map their copies share.
    tracing::NamedRecords pipeRecords(tracing::PipeInfo::KindNameText());
    for (const auto& [networkName, graph] : tracing.GetGraphs()) {
        const CString& network = Named(networkName);
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            PxfElement& pipe =
                AddElement(pipeKind, network, {edge.GetPipeStart(), edge.GetPipeEnd()});
            pipe.deviceInfo = pipeRecords.Of(edge.GetPipeInfo());
        }
        // Every fitting of a node: a turn where the pipe's size changes has a bend and a
        // reducer, and the pipes meet only through both.
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            for (const tracing::PointDevice& device : vertex.GetPointDevVec())
                CollectPointDevice(network, graph, index, device);
        }
    }
}

void CPxfModelBuilder::CollectPointDevice(const CString& network,
                                          const tracing::CTracingGraph& graph, std::size_t vertex,
                                          const tracing::PointDevice& device) {
    tracing::CAbstructDevice record = PointRecord(device);
    if (device.name == tracing::BranchInfo::s_DevName) {
        const CString angle = record.GetParamStr(tracing::DevicesKeyWords::s_Angule);
        // An angle that holds no number (such as an unfilled "[Угол]") is a lost bend, not a
        // straight joint; "90 град" still reads as 90.
        const double degrees = cmnCommonFuncs::string2double(angle);
        if (degrees == 0.0 && !IsNumberString(angle))
            m_leftOutBends.push_back({network, device.pos});
        if (degrees < 1.0) return;
    }
    PxfElement& element = AddElement(Named(device.name), network, {device.pos});
    // The named anchor points follow in the order of their names.
    for (const auto& [name, point] : device.points) AddNode(element, point);
    if (device.name == tracing::PolyConnectDevice::s_DevName) {
        TakeStraightestRun(Nodes(element));
        element.teeSizes = NodeUnitSizes(graph, vertex, Nodes(element));
    }
    element.deviceInfo = std::move(record);
}

void CPxfModelBuilder::MergeCoincidentNodes() {
    // Every node against every node of the other elements, element by element in list order;
    // the cells only find the pairs, which are taken in that order. The nodes lie in element
    // order, so a node's index orders the pairs as its element and place in it do.
    const double tol = AcGeContext::gTol.equalPoint();
    // A side off the decimal grid: a point at round coordinates lies inside one cell rather
    // than on a border, so a search about it reads that cell alone.
    CPlanCells cells(std::max(tol * 1e4, 1e-6) * std::numbers::sqrt2, m_nodes.size());
    std::vector<std::size_t> owner(m_nodes.size());
    for (std::size_t e = 0; e < m_elements.size(); ++e) {
        const PxfElement& element = m_elements[e];
        for (std::size_t n = element.firstNode; n < element.firstNode + element.nodeCount; ++n) {
            cells.Add(n, m_nodes[n].nodePoint);
            owner[n] = e;
        }
    }
    // Twice the tolerance: a pair at that distance differs by no more on either axis, its
    // rounding allowed for.
    const double reach = 2.0 * tol;
    struct Pair {
        std::size_t other, own, theirs;
        bool operator<(const Pair& b) const {
            return std::tie(other, own, theirs) < std::tie(b.other, b.own, b.theirs);
        }
    };
    std::vector<Pair> pairs;
    std::vector<std::size_t> near;
    for (std::size_t a = 0; a < m_elements.size(); ++a) {
        const PxfElement& element = m_elements[a];
        pairs.clear();
        for (std::size_t own = element.firstNode; own < element.firstNode + element.nodeCount;
             ++own) {
            const AcGePoint3d& point = m_nodes[own].nodePoint;
            cells.Near(point, reach, near);
            for (const std::size_t other : near) {
                if (owner[other] == a || !SamePoint(point, m_nodes[other].nodePoint, tol)) continue;
                pairs.push_back({owner[other], own, other});
            }
        }
        std::sort(pairs.begin(), pairs.end());
        for (const Pair& pair : pairs) {
            PxfNode& first = m_nodes[pair.own];
            PxfNode& second = m_nodes[pair.theirs];
            if (second.nodeNumber != 0) {
                first.nodeNumber = second.nodeNumber;
            } else {
                first.nodeNumber = second.nodeNumber = m_nextNumber++;
            }
        }
    }
}

void CPxfModelBuilder::NumberRemainingNodes() {
    for (PxfNode& node : m_nodes) {
        if (node.nodeNumber == 0) node.nodeNumber = m_nextNumber++;
    }
}

void CPxfModelBuilder::AddDevicesOnNet(const CTracingModel& tracing) {
    for (const auto& [networkName, graph] : tracing.GetGraphs()) {
        const CString& network = Named(networkName);
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet()) {
                PxfElement& element = AddElement(Named(device.name), network, {});
                AddNode(element, device.pos, ++m_nextNumber);
                element.deviceInfo = device.device;
            }
        }
    }
}

void CPxfModelBuilder::SplitPipesAtSupports() {
    // The first pipe in list order whose segment holds the support. The cells hold the pipes
    // gathered, and a piece split off is found through the pipe it came from: a piece lies
    // within the tolerance of the piece it was split from, so no piece strays from its whole
    // by more than the tolerance for each support, and the wholes are filed that much wider.
    // The pieces come after every whole in the list, so the wholes are tried first.
    const double tol = AcGeContext::gTol.equalPoint();
    // The builder holds one text of each name: the kinds are told by their texts' places.
    const CString* const pipeKind = &Named(tracing::PipeInfo::s_DevName);
    const CString* const slidingKind = &Named(tracing::SupportInfo::s_DevName);
    const CString* const fixedKind = &Named(tracing::FixedSupportInfo::s_DevName);
    const auto isPipe = [pipeKind](const PxfElement& element) {
        // A casing is a pipe of one point: it has no span to split.
        return element.kindName == pipeKind && element.nodeCount >= 2;
    };
    const auto isSupport = [slidingKind, fixedKind](const PxfElement& element) {
        return element.kindName == slidingKind || element.kindName == fixedKind;
    };
    const auto start = [this](const PxfElement& pipe) -> PxfNode& {
        return m_nodes[pipe.firstNode];
    };
    const auto end = [this](const PxfElement& pipe) -> PxfNode& {
        return m_nodes[pipe.firstNode + 1];
    };
    double length = 0.0;
    std::size_t pipes = 0;
    for (const PxfElement& element : m_elements) {
        if (!isPipe(element)) continue;
        length += start(element).nodePoint.distanceTo(end(element).nodePoint);
        ++pipes;
    }
    const std::size_t gathered = m_elements.size();
    const std::size_t supports =
        static_cast<std::size_t>(std::count_if(m_elements.begin(), m_elements.end(), isSupport));
    // Two tolerances more than the pieces' straying, for the rounding of the tests, and room
    // for the plan test of a support off every pipe in space.
    const double margin = std::max(tol * static_cast<double>(supports + 2), 2.0 * kOnPipe);
    // A pipe meets two cells or so.
    CPlanCells cells(pipes == 0 ? 1.0 : length / static_cast<double>(pipes), 2 * pipes);
    for (std::size_t at = 0; at < gathered; ++at) {
        const PxfElement& element = m_elements[at];
        if (isPipe(element))
            cells.Add(at, start(element).nodePoint, end(element).nodePoint, margin);
    }
    // The pipes gathered are numbered below `gathered`, their pieces from it on.
    CSplitPipes pieces(gathered);
    const auto holds = [&](std::size_t p, const AcGePoint3d& point) {
        const AcGePoint3d& from = start(m_elements[p]).nodePoint;
        const AcGePoint3d& to = end(m_elements[p]).nodePoint;
        // A support at a pipe's end, or a hair short of it, leaves the pipe whole: the piece
        // would have no length. It takes the end's node below, as in the START build.
        return isPipe(m_elements[p]) && !SamePoint(point, from, kAtEnd) &&
               !SamePoint(point, to, kAtEnd) && AcGeLineSeg3d(from, to).isOn(point);
    };
    const auto split = [&](std::size_t p, const PxfNode& support) {
        const PxfNode last = end(m_elements[p]);
        end(m_elements[p]) = support;
        // The piece takes the pipe's names and shares its record.
        PxfElement& rest = m_elements.emplace_back(m_elements[p]);
        rest.firstNode = m_nodes.size();
        rest.nodeCount = 0;
        AddNode(rest, support.nodePoint, support.nodeNumber);
        AddNode(rest, last.nodePoint, last.nodeNumber);
        pieces.Split(p);
    };
    // The end of the first fitting gathered, in list order, that holds the point in plan: the
    // end of its leg (from its corner or centre, its second node, to one of the others) nearest
    // the point, the first on a tie, so that a point on a bend's corner takes its first end; null
    // for none. The legs are filed when first asked for: few supports stand on a fitting.
    std::optional<CPlanCells> legs;
    std::vector<std::size_t> onLeg;
    const auto fittingEndAt = [&](const AcGePoint3d& point) -> const PxfNode* {
        if (!legs) {
            legs.emplace(1.0);
            for (std::size_t at = 0; at < gathered; ++at) {
                const PxfElement& element = m_elements[at];
                if (element.kindName == pipeKind || element.nodeCount < 3) continue;
                const AcGePoint3d& centre = m_nodes[element.firstNode + 1].nodePoint;
                for (std::size_t n = 0; n < element.nodeCount; ++n)
                    if (n != 1)
                        legs->Add(at, centre, m_nodes[element.firstNode + n].nodePoint, kOnPipe);
            }
        }
        legs->Near(point, onLeg);
        for (const std::size_t at : onLeg) {
            const PxfElement& element = m_elements[at];
            const AcGePoint3d& centre = m_nodes[element.firstNode + 1].nodePoint;
            const PxfNode* nearest = nullptr;
            double least = 0.0;
            for (std::size_t n = 0; n < element.nodeCount; ++n) {
                const PxfNode& end = m_nodes[element.firstNode + n];
                if (n == 1 || !OnPlanSegment(centre, end.nodePoint, point, kOnPipe)) continue;
                const AcGePoint3d foot = PointInPlanOn(centre, end.nodePoint, point);
                const double apart = std::hypot(foot.x - point.x, foot.y - point.y);
                if (nearest == nullptr || apart < least) {
                    nearest = &end;
                    least = apart;
                }
            }
            if (nearest != nullptr) return nearest;
        }
        return nullptr;
    };
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < gathered; ++i) {
        if (!isSupport(m_elements[i]) || m_elements[i].nodeCount == 0) continue;
        PxfNode& support = m_nodes[m_elements[i].firstNode];
        cells.Near(support.nodePoint, near);
        pieces.AddTo(near);
        const auto held = std::find_if(near.begin(), near.end(),
                                       [&](std::size_t p) { return holds(p, support.nodePoint); });
        if (held != near.end()) {
            split(*held, support);
            continue;
        }
        // Off every pipe in space: a pipe laid under the support anew, its end moved by a
        // fitting, may pass beside it in height, and a support at a pipe's end holds its own
        // node. It stands on the pipe under it in plan, as in the START build: inside the first
        // in list order, split there at its plan position; else on the end under it there, the
        // nearest in height, taking the end's node; else, inside a fitting (a bend where a
        // pipe's grade breaks, a tee by a branch), on the end of the fitting's leg it lies on.
        bool placed = false;
        const PxfNode* under = nullptr;
        double underHeight = 0.0;
        for (const std::size_t p : near) {
            if (!isPipe(m_elements[p])) continue;
            const PxfNode& from = start(m_elements[p]);
            const PxfNode& to = end(m_elements[p]);
            if (!OnPlanSegment(from.nodePoint, to.nodePoint, support.nodePoint, kOnPipe)) continue;
            if (const auto atEnd = FindPlanEnd(from.nodePoint, to.nodePoint, support.nodePoint)) {
                if (under == nullptr || atEnd->height < underHeight) {
                    under = atEnd->atStart ? &from : &to;
                    underHeight = atEnd->height;
                }
                continue;
            }
            support.nodePoint = PointInPlanOn(from.nodePoint, to.nodePoint, support.nodePoint);
            split(p, support);
            placed = true;
            break;
        }
        if (placed) continue;
        if (under == nullptr) under = fittingEndAt(support.nodePoint);
        if (under != nullptr) support = *under;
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
    AppendRecords(m_elements, m_nodes, scale, model);
}

}  // namespace wl
