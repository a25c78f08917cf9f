/*
 * Carries the pipes and fittings already in the drawing over to a computed pipe network. Touching
 * line devices are chained into drawn pipes, casings are folded into the pipes they enclose, and
 * the results are paired with graph edges by position. Fittings are then gathered into nodes, and
 * a node finds its vertex through two paired pipes that end at it. The graph is only read until
 * the last two steps, which write the devices into it. The visited mark on the devices is shared
 * by the searches and keeps a device from being taken up twice.
 */
#include "bom/fitting/DrawnDevices.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bom/construction/device/Armature.h"
#include "bom/fitting/CylinderOverlap.h"
#include "bom/specification/SpecDevice.h"

namespace tracing {

namespace {

// What a shared surface must exceed for two drawn pipes to lie one in the other.
constexpr double kLeastOverlapArea = 1e-6;
constexpr double kOnSegmentLimit = 1e-6;

// `even` tells whether the anchor points came in full pairs; callers that need whole anchors must
// check it before using the positions.
AcGePoint3dArray AnchorPositions(const spec::CSpecDevice& device, bool& even) {
    AcGePoint3dArray positions;
    device.GetAnchors(positions);
    even = KeepAnchorPositions(positions);
    return positions;
}

int FindPoint(const AcGePoint3dArray& points, const AcGePoint3d& point, const AcGeTol& tolerance) {
    for (int index = 0; index < points.length(); ++index)
        if (points[index].isEqualTo(point, tolerance)) return index;
    return -1;
}

AcGeVector3d Direction(const CNetEdge& pipe) { return pipe.GetPipeEnd() - pipe.GetPipeStart(); }

// False, with the key left untouched, when the parameters do not make up a pipe.
bool PipeKey(const ParamMap& params, CString& key) {
    PipeInfo pipe;
    if (!pipe.SetInfoMap(params)) return false;
    pipe.GetKey(key);
    return true;
}

}  // namespace

bool IsPointOnSegment(const AcGePoint3d& c, const AcGePoint3d& a, const AcGePoint3d& b) {
    // A point on the segment, ends included, splits its length exactly: on 0 to 10, point 4 gives
    // 4 + 6 = 10, while 12 gives 12 + 2 = 14. A sideways miss counts for far less than its size:
    // 0.001 off the middle of that segment adds only 0.0000002.
    return std::abs(a.distanceTo(b) - (a.distanceTo(c) + c.distanceTo(b))) < kOnSegmentLimit;
}

// Anchor points come in pairs with the position first: p0, q0, p1, q1 becomes p0, p1 and gives
// true. Three points leave two positions and give false; an empty array gives true.
bool KeepAnchorPositions(AcGePoint3dArray& points) {
    AcGePoint3dArray positions;
    for (int index = 0; index < points.length(); index += 2) positions.append(points[index]);
    // Must be taken before the array is overwritten with the shorter one.
    const bool even = points.length() % 2 == 0;
    points = positions;
    return even;
}

CDrawnDevicesLayer::CDrawnDevicesLayer(std::vector<spec::CSpecDevice>& devices,
                                       const AcGeTol& tolerance, double scale)
    : m_devices(devices), m_tolerance(tolerance), m_scale(scale) {}

// The order is fixed by what each step reads: pairing copies the pipes, so casings must be merged
// first, and nodes are matched through the pipes already paired. Both matches need the graph's own
// geometry and links, so the writing comes last.
void CDrawnDevicesLayer::Apply(CTracingGraph& graph) {
    BuildDrawnPipes();
    MergeCasings();
    MatchDrawnPipes(graph);
    BuildDrawnNodes();
    MatchDrawnNodes(graph);
    ApplyDrawnPipes(graph);
    ApplyDrawnNodes(graph);
    // The marks sit on the caller's devices and would hide them from the next run.
    for (spec::CSpecDevice& device : m_devices) device.SetVisited(false);
}

// Gives the first unvisited device of the kind with an anchor at the point. `positions` and `at`
// belong to that device only when one is returned; after a miss `positions` may hold those of the
// last device tried.
template <class IsKind>
spec::CSpecDevice* CDrawnDevicesLayer::FindAt(const AcGePoint3d& point, IsKind isKind,
                                              AcGePoint3dArray& positions, int& at) const {
    for (spec::CSpecDevice& device : m_devices) {
        if (!isKind(device) || device.IsVisited()) continue;
        bool even = false;
        positions = AnchorPositions(device, even);
        if (!even) continue;
        at = FindPoint(positions, point, m_tolerance);
        if (at >= 0) return &device;
    }
    return nullptr;
}

void CDrawnDevicesLayer::BuildDrawnPipes() {
    m_pipes.clear();
    for (spec::CSpecDevice& device : m_devices) {
        // A device may already be marked here because an earlier seed drew it into its pipe.
        if (!device.IsLineDevice() || device.IsVisited()) continue;
        CNetEdge edge(0);
        if (BuildDrawnPipe(edge, device)) m_pipes.push_back(edge);
    }
}

bool CDrawnDevicesLayer::BuildDrawnPipe(CNetEdge& edge, spec::CSpecDevice& seed) {
    bool even = false;
    const AcGePoint3dArray positions = AnchorPositions(seed, even);
    if (!even || positions.length() < 2) return false;
    CString name;
    ParamMap params;
    seed.GetDeviceInfo(name, nullptr, &params);
    PipeInfo pipe;
    if (!pipe.SetInfoMap(params)) return false;
    // Must precede the join, which compares each piece's key with the edge's.
    edge.SetPipeInfo(pipe);
    if (!JoinPipePiece(edge, seed)) return false;
    // The seed is marked by now, so the searches from its two ends cannot find it again.
    ExtendDrawnPipe(positions[0], edge);
    ExtendDrawnPipe(positions[1], edge);
    return !edge.GetLineDevices().empty();
}

// Walks along the pipe, leaving each piece by the end it was not entered by. From point 5 a piece
// 5 to 9 is found, its anchor at 5 is removed, and the search goes on from 9. A piece that cannot
// join stops the walk; each joined one is marked, so the walk ends.
void CDrawnDevicesLayer::ExtendDrawnPipe(AcGePoint3d point, CNetEdge& edge) {
    const auto isPiece = [](const spec::CSpecDevice& device) { return device.IsLineDevice(); };
    AcGePoint3dArray positions;
    int at = -1;
    while (spec::CSpecDevice* piece = FindAt(point, isPiece, positions, at)) {
        if (!JoinPipePiece(edge, *piece)) return;
        positions.removeAt(at);
        if (positions.isEmpty()) return;
        point = positions[0];
    }
}

bool CDrawnDevicesLayer::JoinPipePiece(CNetEdge& edge, spec::CSpecDevice& piece) {
    CString edgeKey;
    edge.GetPipeInfo().GetKey(edgeKey);
    CString key;
    // Pieces of another pipe specification do not continue this pipe, even where they touch it.
    if (!PipeKey(piece.GetDraftDevice().GetBaseParams(), key) || key != edgeKey) return false;
    bool even = false;
    const AcGePoint3dArray positions = AnchorPositions(piece, even);
    if (positions.length() < 2) return false;
    const AcGePoint3d& a0 = positions[0];
    const AcGePoint3d& a1 = positions[1];
    LineDevice device;
    device.name = PipeInfo::s_DevName;
    device.key = key;
    device.start = a0;
    device.end = a1;

    const AcGePoint3d start = edge.GetPipeStart();
    const AcGePoint3d end = edge.GetPipeEnd();
    const AcGeVector3d along = Direction(edge);
    const AcGeVector3d pieceAlong = a1 - a0;
    // An edge still without length accepts any direction. Opposite directions count as parallel,
    // so a piece may be drawn either way round.
    if (!along.isZeroLength(m_tolerance) && !along.isParallelTo(pieceAlong, m_tolerance)) {
        // The piece turns away: the shared end is a corner of the drawn network.
        const bool atStart = start.isEqualTo(a0, m_tolerance) || start.isEqualTo(a1, m_tolerance);
        CNetVertex corner;
        corner.AddExtremePoint(atStart ? start : end);
        // The turning piece stays unmarked and can seed a pipe of its own.
        m_nodes.push_back(corner);
        return false;
    }
    // The first piece sets both ends; a later one moves the end it touches to its own far end. An
    // edge 0 to 5 becomes 0 to 9 with a piece drawn 5 to 9 or 9 to 5.
    if (start.isEqualTo(end, m_tolerance)) {
        edge.SetPipeStart(a0);
        edge.SetPipeEnd(a1);
    } else if (start.isEqualTo(a0, m_tolerance)) {
        edge.SetPipeStart(a1);
    } else if (end.isEqualTo(a0, m_tolerance)) {
        edge.SetPipeEnd(a1);
    } else if (start.isEqualTo(a1, m_tolerance)) {
        edge.SetPipeStart(a0);
    } else if (end.isEqualTo(a1, m_tolerance)) {
        edge.SetPipeEnd(a0);
    } else {
        // Parallel, but sharing no end with the edge.
        return false;
    }
    edge.AddLineDevice(device);
    piece.SetVisited(true);
    return true;
}

// Expects parallel axes, which MergeCasings checks beforehand; the distance is measured at the
// second pipe's start alone.
bool CDrawnDevicesLayer::Overlap(const CNetEdge& first, const CNetEdge& second) const {
    const double length = first.GetPipeStart().distanceTo(first.GetPipeEnd());
    // A pipe without length has no axis, and the division below would fail.
    if (length <= 0 || second.GetPipeStart().isEqualTo(second.GetPipeEnd(), m_tolerance))
        return false;
    const AcGeVector3d axis = Direction(first) / length;
    const AcGeVector3d offset = second.GetPipeStart() - first.GetPipeStart();
    const double from = offset.dotProduct(axis);
    const double to = (second.GetPipeEnd() - first.GetPipeStart()).dotProduct(axis);
    // The second pipe may run backwards, hence min and max: with a length of 10 and a second pipe
    // from 12 to 4, the common stretch is 10 - 4 = 6. Pipes apart along the axis give a negative
    // value, which yields no area.
    const double common = std::min(length, std::max(from, to)) - std::max(0.0, std::min(from, to));
    // Taking away the part along the axis leaves the offset across it.
    const double axisDistance = (offset - axis * from).length();
    // DN in millimetres, the radius in drawing units.
    const double unitsPerMillimetre = m_scale / 1000;
    // With m_scale at 1000, DN 100 gives a radius of 50.
    const double area = ParallelCylindersOverlapArea(
        first.GetPipeInfo().GetDN() / 2 * unitsPerMillimetre,
        second.GetPipeInfo().GetDN() / 2 * unitsPerMillimetre, axisDistance, common);
    return area > kLeastOverlapArea;
}

void CDrawnDevicesLayer::MergeCasings() {
    // Casings are only noted while the pairs are compared, as erasing at once would shift the
    // indices in use.
    std::set<std::size_t> casings;
    for (std::size_t i = 0; i < m_pipes.size(); ++i) {
        for (std::size_t j = i + 1; j < m_pipes.size(); ++j) {
            if (!Direction(m_pipes[i]).isParallelTo(Direction(m_pipes[j]), m_tolerance) ||
                !Overlap(m_pipes[i], m_pipes[j]))
                continue;
            // The larger DN is the casing. With equal DNs the later pipe is treated as the casing
            // and goes.
            const bool firstIsCasing =
                m_pipes[i].GetPipeInfo().GetDN() > m_pipes[j].GetPipeInfo().GetDN();
            const std::size_t casing = firstIsCasing ? i : j;
            CNetEdge& inner = m_pipes[firstIsCasing ? j : i];
            // Only the devices move over; the inner pipe keeps its own ends and pipe data.
            for (const LineDevice& device : m_pipes[casing].GetLineDevices())
                inner.AddLineDevice(device);
            casings.insert(casing);
        }
    }
    std::vector<CNetEdge> kept;
    for (std::size_t index = 0; index < m_pipes.size(); ++index)
        if (casings.count(index) == 0) kept.push_back(m_pipes[index]);
    m_pipes = std::move(kept);
}

void CDrawnDevicesLayer::MatchDrawnPipes(const CTracingGraph& graph) {
    for (const auto& [key, edge] : graph.GetEdgeMap()) {
        const AcGePoint3d& gs = edge.GetPipeStart();
        const AcGePoint3d& ge = edge.GetPipeEnd();
        // Besides being parallel, the two must share part of the line. For an edge 0 to 10, a pipe
        // 2 to 6 matches by its start, 12 to 8 by its end with the edge's end 10 inside it, and -1
        // to 11 by covering the edge.
        const auto matches = [&](const CNetEdge& pipe) {
            const AcGePoint3d& ds = pipe.GetPipeStart();
            const AcGePoint3d& de = pipe.GetPipeEnd();
            if (!(ge - gs).isParallelTo(de - ds, m_tolerance)) return false;
            const bool graphInDrawn = IsPointOnSegment(gs, ds, de) && IsPointOnSegment(ge, ds, de);
            return IsPointOnSegment(ds, gs, ge) ||
                   (IsPointOnSegment(de, gs, ge) &&
                    (IsPointOnSegment(gs, ds, de) || IsPointOnSegment(ge, ds, de))) ||
                   graphInDrawn;
        };
        const auto found = std::find_if(m_pipes.begin(), m_pipes.end(), matches);
        // The pipe is copied and stays available, so one long drawn pipe can serve several edges.
        if (found != m_pipes.end()) m_edgePipes.emplace(key, *found);
    }
}

void CDrawnDevicesLayer::BuildDrawnNodes() {
    for (spec::CSpecDevice& device : m_devices) {
        if (!device.IsNodeDevice() || device.IsVisited()) continue;
        CNetVertex node;
        // Added to the corners BuildDrawnPipes left in m_nodes, so the list must not be cleared
        // here.
        if (BuildDrawnNode(node, device)) m_nodes.push_back(node);
    }
}

bool CDrawnDevicesLayer::BuildDrawnNode(CNetVertex& node, spec::CSpecDevice& seed) {
    bool even = false;
    const AcGePoint3dArray positions = AnchorPositions(seed, even);
    if (!even) return false;
    // The seed is marked before its anchors are followed, or the search would find it again.
    AddNodeDevice(node, seed);
    for (const AcGePoint3d& position : positions) CollectNodeDevices(position, node);
    return !node.GetPointDevVec().empty();
}

// Spreads from fitting to fitting through shared anchors, so a cluster of touching fittings
// becomes one node. Each is marked before the recursion goes on, which also ends it on a closed
// ring.
void CDrawnDevicesLayer::CollectNodeDevices(const AcGePoint3d& point, CNetVertex& node) {
    const auto isNodeDevice = [](const spec::CSpecDevice& device) { return device.IsNodeDevice(); };
    AcGePoint3dArray positions;
    int at = -1;
    spec::CSpecDevice* found = FindAt(point, isNodeDevice, positions, at);
    if (found == nullptr) return;
    AddNodeDevice(node, *found);
    // The anchor it was reached by is not searched again.
    positions.removeAt(at);
    for (const AcGePoint3d& position : positions) CollectNodeDevices(position, node);
}

void CDrawnDevicesLayer::AddNodeDevice(CNetVertex& node, spec::CSpecDevice& device) const {
    const CArmature& drawing = device.GetDraftDevice();
    bool even = false;
    const AcGePoint3dArray positions = AnchorPositions(device, even);
    PointDevice point;
    point.name = drawing.GetName();
    drawing.GetKey(point.key);
    // A device known by its key is fetched from the drawing's catalogue.
    if (point.key.IsEmpty()) drawing.CollectParams(point.params);
    if (!positions.isEmpty()) point.pos = positions[0];
    // D1 is the drawing's centre, not the first anchor, which is kept in `pos`. Three anchors give
    // D1 for the centre, D2 for the second and D3 for the third.
    point.points[L"D1"] = drawing.GetCenterPoint(m_tolerance);
    for (int index = 1; index < positions.length(); ++index) {
        CString name;
        name.Format(L"D%d", index + 1);
        point.points[name] = positions[index];
    }
    node.AddPointDevice(point);
    device.SetVisited(true);
}

void CDrawnDevicesLayer::MatchDrawnNodes(const CTracingGraph& graph) {
    for (const CNetVertex& node : m_nodes) {
        std::vector<CTracingGraph::Index> notes;
        for (const auto& [key, pipe] : m_edgePipes) {
            for (const AcGePoint3d& point : node.GetExtremePoints())
                if (point.isEqualTo(pipe.GetPipeStart(), m_tolerance) ||
                    point.isEqualTo(pipe.GetPipeEnd(), m_tolerance))
                    notes.push_back(key);
            // Two pipes are enough to name the vertex between them, so the search stops there.
            if (notes.size() >= 2) break;
        }
        CTracingGraph::Index vertex = CTracingGraph::kNone;
        // A node met by a single pipe end stays unmatched. If two nodes lead to one vertex, the
        // first keeps it.
        if (notes.size() >= 2 && graph.GetAdjacentVertex(notes[0], notes[1], vertex))
            m_vertexNodes.emplace(vertex, node);
    }
}

void CDrawnDevicesLayer::ApplyDrawnPipes(CTracingGraph& graph) const {
    for (auto& [key, edge] : graph.GetEdgesMap4M()) {
        const auto found = m_edgePipes.find(key);
        // An edge with nothing drawn on it keeps its computed ends and devices.
        if (found == m_edgePipes.end()) continue;
        edge.SetLineDevices(found->second.GetLineDevices());
        // The edge takes the drawn extent: computed as 0 to 10 and drawn as 2 to 6, it ends up 2
        // to 6.
        edge.SetPipeStart(found->second.GetPipeStart());
        edge.SetPipeEnd(found->second.GetPipeEnd());
    }
}

void CDrawnDevicesLayer::ApplyDrawnNodes(CTracingGraph& graph) const {
    for (auto& [key, vertex] : graph.GetVertexMap4M()) {
        const auto found = m_vertexNodes.find(key);
        // Only the devices are handed over; vertices without a drawn node are left alone.
        if (found != m_vertexNodes.end()) vertex.SetPointDevices(found->second.GetPointDevVec());
    }
}

}  // namespace tracing
