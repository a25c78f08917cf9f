// The plan's objects put onto the pipe runs: fixed supports, the sliding supports drawn on the
// plan and the bellows compensators, each where its network's pipe passes it.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "geometry/curves/LineHelpers.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/trace-cuts/PipeAxes.h"
#include "warmline/trace-cuts/TraceCutProject.h"
#include "warmline/tracing/TracingBuilder.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

constexpr double kOnRun = 1e-6;
constexpr double kIntegralParam = 1e-6;
constexpr double kSamePoint = 1e-9;

geometry::polyline2d PlanLine(const TracingInput& run) {
    AcGePoint2dArray points;
    for (const CPoint3d& point : run.points) points.append(AcGePoint2d(point.x, point.y));
    return geometry::polyline2d(points);
}

// A run's plan line lies in the box of its points; a point a little farther from the box
// than kOnRun, rounding of far coordinates included, is not on it.
struct PlanBox {
    double lowX = 0.0, lowY = 0.0, highX = 0.0, highY = 0.0;
    bool Holds(double x, double y) const {
        return x >= lowX && x <= highX && y >= lowY && y <= highY;
    }
};

std::vector<PlanBox> BoxesOf(const std::vector<TracingInput>& runs) {
    std::vector<PlanBox> boxes;
    boxes.reserve(runs.size());
    for (const TracingInput& run : runs) {
        PlanBox& box = boxes.emplace_back();
        if (run.points.empty()) continue;
        box = {run.points[0].x, run.points[0].y, run.points[0].x, run.points[0].y};
        double farthest = 0.0;
        for (const CPoint3d& point : run.points) {
            box.lowX = std::min(box.lowX, point.x);
            box.lowY = std::min(box.lowY, point.y);
            box.highX = std::max(box.highX, point.x);
            box.highY = std::max(box.highY, point.y);
            farthest = std::max({farthest, std::fabs(point.x), std::fabs(point.y)});
        }
        const double margin = 2 * kOnRun + 1e-12 * farthest;
        box.lowX -= margin;
        box.lowY -= margin;
        box.highX += margin;
        box.highY += margin;
    }
    return boxes;
}

// The run's 3D point at a parameter of its plan line; an integral parameter belongs to the
// segment it ends.
AcGePoint3d PointAtParam(const TracingInput& run, double param) {
    const std::size_t last = run.points.size() - 2;
    std::size_t k = param > 0.0 ? static_cast<std::size_t>(std::ceil(param)) - 1 : 0;
    if (k > last) k = last;
    const AcGePoint3d a = kest::cad::ToAcGe(run.points[k]);
    const AcGePoint3d b = kest::cad::ToAcGe(run.points[k + 1]);
    return a + (b - a) * (param - static_cast<double>(k));
}

// Orders runs by their trace edge, and finds an edge among them.
struct ByEdge {
    bool operator()(const TracingInput& run, std::size_t edge) const { return run.edge < edge; }
    bool operator()(std::size_t edge, const TracingInput& run) const { return edge < run.edge; }
};

// A network's runs on the edge: its runs are laid in the order of their edges.
template <class Runs>
auto RunsOn(Runs& runs, std::size_t edge) {
    return std::equal_range(runs.begin(), runs.end(), edge, ByEdge{});
}

// A network of a cut that takes the drawn sliding supports: its record, which the supports on
// every edge point to, and its pipe's place on the cut.
struct NetSupport {
    const tracing::SupportInfo* info = nullptr;
    PipeOffset pipe;
    double halfDiameter = 0.0;
    // By edge number: the network's first run on the edge, null where it has none.
    std::vector<TracingInput*> firstOnEdge;
    // On the edge of the row of supports at hand: the network's run there and the pipe's
    // place beside the trace.
    TracingInput* run = nullptr;
    AcGeVector3d offset;
    // The run of the last row, its segments prepared for the nearest points.
    const TracingInput* preparedRun = nullptr;
    kest::geometry::NearestOnPath nearestOnRun;

    // Readies the supports of a row on the edge, whose plan normal is `across`, and makes room
    // on the run at the edge's first row for all the supports drawn on the edge (counted by
    // edge number, as `firstOnEdge` is). Putting supports on a run leaves its points as they
    // are.
    void Prepare(std::size_t edge, const AcGeVector3d& across, double factor,
                 const std::vector<std::size_t>& supportsOnEdge) {
        run = edge < firstOnEdge.size() ? firstOnEdge[edge] : nullptr;
        if (run == nullptr) return;
        if (run->slidingSupports.empty()) run->slidingSupports.reserve(supportsOnEdge[edge]);
        offset = PipeOffsetAlong(across, factor, pipe);
        if (run != preparedRun) {
            nearestOnRun.Assign(run->points);
            preparedRun = run;
        }
    }

    // The support on the run, at the run's point nearest to the pipe's bottom beside the
    // trace's point at the mark; none where the network has no run on the edge.
    void AddAt(const AcGePoint3d& onTrace, double mark) {
        if (run == nullptr) return;
        AcGePoint3d bottom = PipeAxisBeside(onTrace, offset, mark, pipe);
        bottom.z -= halfDiameter;
        const CPoint3d given = kest::cad::ToKest(bottom);
        // Sought in plan: the run's plan is in drawing units and its heights in metres, so a
        // point nearest in space would move along a sloping pipe with the drawing's scale and
        // leave the station the support is drawn at.
        CPoint3d nearest = given;
        double distance = 0.0;
        const bool moved = nearestOnRun.FindInPlan(given, nearest, distance) &&
                           nearest.distanceTo(given) > kSamePoint;
        run->slidingSupports.emplace_back(moved ? nearest : given, info);
    }
};

// The networks of a cut that take the drawn supports, in the cut's order, and whether every
// net but the support's has its pipe.
struct CutSupports {
    bool complete = false;
    std::vector<NetSupport> nets;
    // A net with the support device but without its network ends the list, told per support.
    bool netMissing = false;
};

CutSupports ReadCutSupports(const CTraceCutProject& cut, CTracingBuilder::Runs& runs,
                            std::size_t edgeCount, SupportRecords& records) {
    CutSupports supports;
    std::vector<PipeOffset> pipes;
    supports.complete = GetPipeOffsets(cut, pipes);
    if (!supports.complete) return supports;
    for (const TraceCutNetProp& net : cut.GetNets()) {
        const TraceCutDevice* device =
            net.FindDevice(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName);
        if (device == nullptr) continue;
        if (net.GetNet() == nullptr) {
            supports.netMissing = true;
            break;
        }
        const CString marking = net.GetMarking();
        // A later net of one marking gives its pipe.
        const auto pipe =
            std::ranges::find(pipes | std::views::reverse, marking, &PipeOffset::marking);
        const auto netRuns = runs.find(marking);
        if (pipe == std::ranges::rend(pipes) || netRuns == runs.end()) continue;
        NetSupport& support = supports.nets.emplace_back();
        support.info = &records.Of(*device);
        support.pipe = *pipe;
        support.halfDiameter = net.GetPipeDiameter() / 1000.0 * 0.5;
        support.firstOnEdge.assign(edgeCount, nullptr);
        for (TracingInput& run : netRuns->second)
            if (run.edge < edgeCount && support.firstOnEdge[run.edge] == nullptr)
                support.firstOnEdge[run.edge] = &run;
    }
    return supports;
}

// The cut of a section number, looked up again only for another number: rows of supports on
// the edges of one section share it.
struct SectionCut {
    CString number;
    const CTraceCutProject* cut = nullptr;
    bool read = false;

    void Read(const CPlanModel& model, const wchar_t* section) {
        if (read && number == section) return;
        number = section;
        cut = number.IsEmpty() ? nullptr : model.FindTraceCut(number);
        read = true;
    }
};

// What the supports of one edge share, read at the first of them; they mostly come in a row.
struct EdgeSupports {
    std::size_t id = CTraceGraph::kNone;
    const CEdge* edge = nullptr;
    // The normalised right-hand normal of the edge in plan.
    AcGeVector3d across;
    // Looked up at the first support whose mark is known.
    CutSupports* supports = nullptr;
    // The edge's pipe path, looked up at the first support that needs a mark.
    bool pathRead = false;
    std::optional<CPlanModel::EdgePath> path;
    // Whether the networks are ready for the supports of this row.
    bool netsPrepared = false;
};

const std::wstring* FindKey(const std::map<std::wstring, std::wstring>& keys, const CString& name) {
    const auto found = keys.find(std::wstring(name.GetString()));
    return found != keys.end() ? &found->second : nullptr;
}

// What is told of an object with a device per network that the calculation models leave out.
// One moved off the trace takes no network, nor one with no device for any (placed without its
// devices chosen): each is told once. On a turn of the trace the line across the turn's edges
// misses the inner pipe, which turns short of the node: each network missed so is told.
struct LeftOutTexts {
    const wchar_t* offTrace;   // takes the point's x and y
    const wchar_t* noDevices;  // takes the point's x and y
    const wchar_t* missed;     // takes the point's x and y, then the network
};

constexpr LeftOutTexts kFixedSupportLeftOut{
    L"\nНеподвижная опора в точке (%.2f, %.2f) стоит не на трассе и в расчет не войдет.",
    L"\nУ неподвижной опоры в точке (%.2f, %.2f) не подобраны изделия сетей, и в расчет она не "
    L"войдет: подберите их в свойствах опоры.",
    L"\nНеподвижная опора в точке (%.2f, %.2f) не попала на трубу сети %s и в расчет не войдет: "
    L"поставьте ее на участке, в стороне от поворота трассы."};

constexpr LeftOutTexts kBellowsLeftOut{
    L"\nСильфонный компенсатор в точке (%.2f, %.2f) стоит не на трассе и в расчет не войдет.",
    L"\nУ сильфонного компенсатора в точке (%.2f, %.2f) не подобраны изделия сетей, и в расчет "
    L"он не войдет: подберите их в свойствах компенсатора.",
    L"\nСильфонный компенсатор в точке (%.2f, %.2f) не попал на трубу сети %s и в расчет не "
    L"войдет: поставьте его на участке, в стороне от поворота трассы."};

void TellNetworksMissed(const LeftOutTexts& texts, const kest::geometry::CPoint2d& at,
                        const std::map<std::wstring, std::wstring>& devices, bool onTrace,
                        const std::set<CString>& landed, const CTracingBuilder::Runs& runs) {
    if (!onTrace) {
        acutPrintf(texts.offTrace, at.x, at.y);
        return;
    }
    if (std::none_of(devices.begin(), devices.end(), [&runs](const auto& device) {
            return runs.contains(CString(device.first.c_str()));
        })) {
        acutPrintf(texts.noDevices, at.x, at.y);
        return;
    }
    for (const auto& [network, key] : devices) {
        const CString name(network.c_str());
        if (landed.contains(name) || !runs.contains(name)) continue;
        acutPrintf(texts.missed, at.x, at.y, name.GetString());
    }
}

bool OnTrace(const CPlanModel& model, const kest::geometry::CPoint2d& at) {
    const CTraceGraph* graph = model.GetTraceGraph();
    return graph != nullptr && graph->FindEdge(at) != CTraceGraph::kNone;
}

}  // namespace

CTracingBuilder::PipePoints CTracingBuilder::GetPipePointsAt(const CPlanModel& model,
                                                             const AcGePoint2d& point) const {
    PipePoints pipes;
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return pipes;
    // Each network's pipe where the line across the edge at the point crosses its runs there.
    const auto crossRuns = [&](std::size_t id, PipePoints& found) {
        const CEdge* edge = graph->GetEdge(id);
        if (edge == nullptr) return false;
        AcGeVector2d across = kest::cad::ToAcGe(edge->GetSegment().GetDirection()).normal();
        across = across.perpVector() * 1000.0;
        AcGePoint2dArray crossPoints;
        crossPoints.append(point + across);
        crossPoints.append(point - across);
        const geometry::polyline2d cross(crossPoints);
        for (const auto& [name, runs] : m_runs) {
            const auto [first, last] = RunsOn(runs, id);
            for (const TracingInput& run : std::ranges::subrange(first, last)) {
                if (run.points.size() < 2) continue;
                const geometry::polyline2d line = PlanLine(run);
                AcGePoint2dArray crossings;
                line.intersectWith(cross, crossings);
                double param = 0.0;
                if (crossings.isEmpty() || !line.GetParamAtPoint(crossings[0], param)) continue;
                found[name] = PointAtParam(run, param);
            }
        }
        return true;
    };
    const std::size_t id = graph->FindEdge(kest::cad::ToKest(point));
    if (!crossRuns(id, pipes)) return pipes;
    // At a node the networks' pipes turn off their lines short of it, so that the line across one
    // edge may miss a network's run there: that network's pipe is found on the node's next edge
    // that meets it.
    std::vector<std::size_t> atNode;
    const std::size_t node = graph->FindVertex(kest::cad::ToKest(point));
    if (node == CTraceGraph::kNone || !graph->GetIncedentEdges(node, atNode)) return pipes;
    std::sort(atNode.begin(), atNode.end());
    for (const std::size_t other : atNode) {
        if (pipes.size() == m_runs.size()) break;
        if (other == id) continue;
        PipePoints found;
        crossRuns(other, found);
        pipes.merge(found);
    }
    return pipes;
}

void CTracingBuilder::AddFixedSupports(const CPlanModel& model) {
    // Each net's runs' boxes, in run order, made when a support first asks.
    std::map<const std::vector<TracingInput>*, std::vector<PlanBox>> boxes;
    for (const FixedSupportInfo& support : model.GetFixedSupports()) {
        std::set<CString> landed;
        for (const auto& [name, point] :
             GetPipePointsAt(model, kest::cad::ToAcGe(support.GetPos()))) {
            const auto runs = m_runs.find(name);
            if (runs == m_runs.end()) continue;
            auto known = boxes.find(&runs->second);
            if (known == boxes.end())
                known = boxes.emplace(&runs->second, BoxesOf(runs->second)).first;
            for (std::size_t r = 0; r < runs->second.size(); ++r) {
                TracingInput& run = runs->second[r];
                if (run.points.size() < 2 || !known->second[r].Holds(point.x, point.y)) continue;
                double distance = 0.0;
                if (!PlanLine(run).distanceTo(AcGePoint2d(point.x, point.y), distance) ||
                    distance > kOnRun)
                    continue;
                const std::wstring* key = FindKey(support.GetSupportMap(), name);
                if (key == nullptr) continue;
                run.fixedSupports.emplace_back(kest::cad::ToKest(point), CString(key->c_str()));
                landed.insert(name);
                break;
            }
        }
        TellNetworksMissed(kFixedSupportLeftOut, support.GetPos(), support.GetSupportMap(),
                           OnTrace(model, support.GetPos()), landed, m_runs);
    }
}

void CTracingBuilder::AddSlidingSupports(const CPlanModel& model) {
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return;
    const double factor = 1000.0 / model.GetScale();
    std::map<const CTraceCutProject*, CutSupports> cutSupports;
    const std::vector<SLSupportInfo>& records = model.GetSLSupports();
    // The supports' edges and vertices in two batches, whose look-ups overlap their reads of
    // the graph.
    std::vector<kest::geometry::CPoint2d> positions;
    positions.reserve(records.size());
    for (const SLSupportInfo& record : records) positions.push_back(record.GetPos());
    std::vector<std::size_t> recordEdges;
    graph->FindEdges(positions, recordEdges);
    std::vector<std::size_t> recordVertices;
    graph->FindVertices(positions, recordVertices);
    const auto& edges = graph->GetEdgeMap();
    std::vector<std::size_t> supportsOnEdge(edges.empty() ? 0 : edges.rbegin()->first + 1);
    for (const std::size_t edge : recordEdges)
        if (edge < supportsOnEdge.size()) ++supportsOnEdge[edge];
    CPlanModel::EdgePaths edgePaths;
    SectionCut section;
    std::optional<EdgeSupports> current;
    for (std::size_t r = 0; r < records.size(); ++r) {
        const AcGePoint2d position = kest::cad::ToAcGe(positions[r]);
        // Each line of why a support is left out is followed by where it stands: a network
        // has a support every few metres.
        const auto leftOut = [&position] {
            acutPrintf(L"\nСкользящая опора в точке (%.2f, %.2f) в расчет не войдет.", position.x,
                       position.y);
        };
        const std::size_t id = recordEdges[r];
        if (!current || current->id != id) {
            current.emplace().id = id;
            current->edge = graph->GetEdge(id);
            if (current->edge != nullptr) {
                const CHeatMainSegment& segment = current->edge->GetSegment();
                section.Read(model, segment.GetSectionNumber());
                const kest::geometry::CVector2d direction = segment.GetDirection();
                current->across = AcGeVector3d(direction.y, -direction.x, 0.0).normal();
            }
        }
        if (current->edge == nullptr) {
            acutPrintf(
                L"\nНе удалось найти сегмент трассы, на котором установлена выбранная опора.");
            leftOut();
            continue;
        }
        if (section.number.IsEmpty()) {
            acutPrintf(L"\nДля сегмента трассы, на котором установлена опора не заданно сечение.");
            leftOut();
            continue;
        }
        if (section.cut == nullptr) {
            acutPrintf(
                L"\nНе удалось получить информацию из разреза трассы %s по текущему чертежу.",
                section.number.GetString());
            leftOut();
            continue;
        }
        if (!current->pathRead) {
            current->path = model.FindEdgePath(id, edgePaths);
            current->pathRead = true;
        }
        double mark = 0.0;
        if (!model.GetMarkAt(position, recordVertices[r], current->path, mark)) {
            acutPrintf(L"\nНе удалось получить отметку на оси трассы в точке установки опоры!");
            leftOut();
            continue;
        }
        if (current->supports == nullptr) {
            const auto [supports, read] = cutSupports.try_emplace(section.cut);
            if (read)
                supports->second =
                    ReadCutSupports(*section.cut, m_runs, supportsOnEdge.size(), m_supportRecords);
            current->supports = &supports->second;
        }
        if (!current->supports->complete) {
            acutPrintf(L"\nНе удалось получить положения сетей по разрезу трассы.");
            leftOut();
            continue;
        }
        if (!current->netsPrepared) {
            for (NetSupport& net : current->supports->nets)
                net.Prepare(id, current->across, factor, supportsOnEdge);
            current->netsPrepared = true;
        }
        const AcGePoint3d onTrace(position.x, position.y, 0.0);
        for (NetSupport& net : current->supports->nets) net.AddAt(onTrace, mark);
        if (current->supports->netMissing) acutPrintf(L"\nОшибка при обращении к сети на разрезе!");
    }
}

void CTracingBuilder::AddCompensators(const CPlanModel& model) {
    for (const CompensatorInfo& compensator : model.GetCompensators()) {
        if (compensator.GetType() != CompensatorInfoType::kBellows) continue;
        const AcGePoint2d position = kest::cad::ToAcGe(compensator.GetPos());
        std::set<CString> landed;
        for (const auto& [name, point] : GetPipePointsAt(model, position)) {
            const auto runs = m_runs.find(name);
            if (runs == m_runs.end()) continue;
            for (TracingInput& run : runs->second) {
                if (run.points.size() < 2) continue;
                double param = 0.0;
                if (!PlanLine(run).GetParamAtPoint(AcGePoint2d(point.x, point.y), param)) continue;
                const double next = std::ceil(param);
                if (next - param > kIntegralParam)
                    run.points.insert(run.points.begin() + static_cast<std::ptrdiff_t>(next),
                                      kest::cad::ToKest(point));
                const std::wstring* key = FindKey(compensator.GetAddDataMap(), name);
                if (key == nullptr) continue;
                run.compensators.emplace_back(kest::cad::ToKest(point), CString(key->c_str()));
                landed.insert(name);
                break;
            }
        }
        TellNetworksMissed(kBellowsLeftOut, compensator.GetPos(), compensator.GetAddDataMap(),
                           OnTrace(model, compensator.GetPos()), landed, m_runs);
    }
}

}  // namespace wl
