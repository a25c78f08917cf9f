// Where the builder's records go on the diagram: each connected part of the trace graph drawn
// edge by edge from one of its vertices, the parts stacked upwards from the insertion point,
// and the pipe lines of one net joined where fragments meet.

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/network/graph/TraceGraph.h"
#include "options/records/SecOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/scheme/builder/SchemeBuilder.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::scheme {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

// Key of an object sitting on the fragment's end point. No real distance reaches the largest
// double, and the value is stored unaltered, so PlaceFragment can test for it with a plain ==.
constexpr double kOnEndVertex = std::numeric_limits<double>::max();
// Serves both as the distance within which two segment ends count as one and as the key below
// which an object lies on the fragment's start.
constexpr double kTolerance = 1e-6;

bool Meet(const CPoint2d& a, const CPoint2d& b) { return a.distanceTo(b) < kTolerance; }

// Looks up with find instead of operator[], so asking about an edge without records does not add
// an empty list to the map. Null means the edge has no records of this kind.
template <class Record>
std::vector<Record>* OnEdge(PerEdge<Record>& records, std::size_t edge) {
    const auto found = records.find(edge);
    return found == records.end() ? nullptr : &found->second;
}

// The position of a record, or the point itself for the drop points.
CPoint2d& PositionOf(CPoint2d& point) { return point; }
// Taken for every record type but CPoint2d, for which the plain overload wins. Both give a
// reference to the stored position, so Enter and Shift work on the record itself and not on a
// copy.
template <class Record>
CPoint2d& PositionOf(Record& record) {
    return record.pos;
}

// Files each record of the edge under its distance from the net's start, with the room it needs
// along the axis. On a net from (0,0) to (10,0) a record at (4,0) gets key 4 and one at (10,0)
// gets kOnEndVertex. The entries hold pointers into the record vectors, so those vectors must not
// grow or shrink while the entries are in use.
template <class Record, class Length>
void Enter(PerEdge<Record>& records, std::size_t edge, const SchNetData& net, Length length,
           EdgeObjects& objects) {
    std::vector<Record>* list = OnEdge(records, edge);
    if (list == nullptr) return;
    for (Record& record : *list) {
        CPoint2d& pos = PositionOf(record);
        const bool onEnd = IsEqualPoint(pos, net.endPt);
        objects.emplace(onEnd ? kOnEndVertex : net.startPt.distanceTo(pos),
                        SchEdgeObject{&pos, length(record, onEnd)});
    }
}

template <class Record>
void Shift(PerEdge<Record>& records, std::size_t edge, const CVector2d& shift) {
    if (std::vector<Record>* list = OnEdge(records, edge))
        for (Record& record : *list) PositionOf(record) += shift;
}

}  // namespace

// Draws each connected part from a pen at the origin, then stacks the parts from the insertion
// point, which must be set beforehand. Fragment lengths are computed first because PlaceFragment
// looks them up. A false return can leave some records already moved.
bool CSchemeBuilder::Layout() {
    if (!ComputeFragmentLengths()) return false;
    const CTraceGraph* graph = m_model->GetTraceGraph();
    if (graph == nullptr) return false;
    std::vector<std::vector<std::size_t>> components;
    std::vector<std::size_t> visited;
    for (const auto& [start, vertex] : graph->GetVertexMap()) {
        // A vertex touched by an earlier part belongs to that part, so a new traversal starts just
        // at vertices not yet reached.
        if (std::find(visited.begin(), visited.end(), start) != visited.end()) continue;
        std::vector<std::size_t> edges;
        if (!graph->GetDFSEdgePath(start, edges)) return false;
        components.push_back(edges);
        CPoint2d pen(0.0, 0.0);
        std::size_t entry = start;
        std::vector<std::size_t> placed;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const std::size_t edge = edges[i];
            std::size_t first = 0;
            std::size_t second = 0;
            if (!graph->GetEdgeVertexes(edge, first, second)) return false;
            visited.push_back(first);
            visited.push_back(second);
            // The first edge leaves the start vertex at the origin. A later edge continues from
            // whichever of its vertices already has a drawn edge, the first vertex being tried
            // before the second.
            if (i > 0) {
                if (FindPenAtVertex(placed, first, pen))
                    entry = first;
                else if (FindPenAtVertex(placed, second, pen))
                    entry = second;
                else
                    break;
            }
            EdgeObjects objects;
            // Must come before PlaceFragment: the keys are distances measured on the net where it
            // stands now, and PlaceFragment overwrites both its ends.
            CollectEdgeObjects(edge, objects);
            if (!PlaceFragment(pen, entry, objects, edge)) return false;
            placed.push_back(edge);
        }
    }
    const double netDisp = OptionValue<double>(L"scheme", L"scheme-net-disp");
    const double shelfDistance =
        OptionValue<CSecOptItem>(L"scheme", L"traceSection").sizes.shelfDistance;
    // Room between two stacked parts for the pipe lines on either side of the axes plus the shelf.
    // With m_maxNetCount 2, a spacing of 5 and a shelf distance of 10 it is 2 * 3 * 5 + 10 = 40.
    const double gap = 2.0 * (static_cast<double>(m_maxNetCount) + 1.0) * netDisp + shelfDistance;
    CPoint2d corner = *m_insertionPoint;
    for (const std::vector<std::size_t>& component : components) {
        CPoint2d lower, upper;
        GetComponentExtents(component, lower, upper);
        // The part's lower left corner lands on the current corner, so parts share their left
        // edge. After a part 30 high and with a gap of 40 the next corner is 70 higher.
        MoveComponent(component, corner - lower);
        corner.y += upper.y - lower.y + gap;
    }
    return true;
}

// Gathers the objects of one edge with the length each takes up on the axis. An edge without a net
// record yields an empty collection, and PlaceFragment then reports the missing net.
void CSchemeBuilder::CollectEdgeObjects(std::size_t edge, EdgeObjects& objects) {
    objects.clear();
    const SchNetData* net = NetOf(edge);
    if (net == nullptr) return;
    const FragmentSpacing spacing = FragmentSpacing::FromOptions();
    // Largest distance from the axis start to a pipe line's start. Doubled, it spans the bundle
    // for the objects that must reach across it.
    double widest = 0.0;
    for (const NetInfo& line : net->netInfoVec)
        widest = std::max(widest, net->startPt.distanceTo(line.p1));
    // Wraps a constant as the length callable that Enter expects. The inner lambda captures by
    // value because the parameter is gone once the outer one returns.
    const auto fixed = [](double length) { return [length](const auto&, bool) { return length; }; };
    Enter(m_records.fixedSupports, edge, *net, fixed(spacing.fixL), objects);
    Enter(m_records.compensators, edge, *net, fixed(spacing.compL), objects);
    Enter(
        m_records.charPoints, edge, *net,
        [&](const SchCharPointInfo&, bool onEnd) {
            // With widest 4, cpL 3 and netDisp 2 a point inside the fragment takes 13, and one on
            // its end 11, without the extra spacing.
            return 2.0 * widest + spacing.cpL + (onEnd ? 0.0 : spacing.netDisp);
        },
        objects);
    Enter(m_records.dropPoints, edge, *net, fixed(spacing.ovL), objects);
    Enter(
        m_records.thermalUnits, edge, *net,
        [&](const SchTUnitInfo& unit, bool) { return 2.0 * widest * unit.sideK + spacing.tuL; },
        objects);
    Enter(m_records.bellows, edge, *net, fixed(spacing.compL), objects);
}

// Puts the fragment's end at the entry vertex on the pen, keeps its direction and gives it the
// computed length, then spreads the objects along it. It fails without a vertex, an edge, a net
// record or a length, and tells the user in the case of the net record.
bool CSchemeBuilder::PlaceFragment(const CPoint2d& pen, std::size_t entryVertex,
                                   const EdgeObjects& objects, std::size_t edge) {
    const CTraceGraph* graph = m_model->GetTraceGraph();
    const CVertex* vertex = graph->GetVertex(entryVertex);
    const CEdge* found = graph->GetEdge(edge);
    if (vertex == nullptr || found == nullptr) return false;
    const CHeatMainSegment& segment = found->GetSegment();
    const auto record = m_records.nets.find(edge);
    if (record == m_records.nets.end()) {
        ReportSegmentError(L"Не задан номер сечения для фрагмента трассы.", segment);
        return false;
    }
    const auto length = m_fragmentLengths.find(edge);
    if (length == m_fragmentLengths.end()) return false;
    SchNetData& net = record->second;
    const double L = length->second;
    // The graph's segment and vertex are not moved by the layout, so comparing them tells which
    // end of the net belongs to the entry vertex even after other fragments have been placed.
    if (IsEqualPoint(segment.GetStart(), vertex->GetPos())) {
        // Direction and shift are taken before the ends are overwritten. For a net from (100,50)
        // to (100,80), a pen at (0,0) and length 12, the axis becomes (0,0) to (0,12), and a pipe
        // line starting at (103,50) runs from (3,0) to (3,12).
        const CVector2d u = (net.endPt - net.startPt).normal();
        const CVector2d shift = pen - net.startPt;
        net.startPt = pen;
        net.endPt = pen + u * L;
        for (NetInfo& line : net.netInfoVec) {
            line.p1 += shift;
            line.p2 = line.p1 + u * L;
        }
    } else {
        // Entered from its end, the net is laid out backwards: u points from the end to the start,
        // and the pipe lines are anchored by p2 instead of p1.
        const CVector2d u = (net.startPt - net.endPt).normal();
        const CVector2d shift = pen - net.endPt;
        net.endPt = pen;
        net.startPt = pen + u * L;
        for (NetInfo& line : net.netInfoVec) {
            line.p2 += shift;
            line.p1 = line.p2 + u * L;
        }
    }
    const CVector2d u = (net.endPt - net.startPt).normal();
    const FragmentSpacing spacing = FragmentSpacing::FromOptions();
    // Objects begin clear of the start by one spacing per pipe line plus half of addL. With two
    // lines, a spacing of 5 and addL 20 that is 20.
    double along = static_cast<double>(net.netInfoVec.size()) * spacing.netDisp + spacing.addL / 2;
    for (const auto& [key, object] : objects) {
        // Half the object's length is added before placing it and half after, which centres it in
        // its own room: from 20 an object of length 6 stands at 23 and the next one's room begins
        // at 26. Objects pinned to either end use up their length as well.
        along += object.length / 2;
        if (std::fabs(key) < kTolerance)
            *object.pos = net.startPt;
        else if (key == kOnEndVertex)
            *object.pos = net.endPt;
        else
            *object.pos = net.startPt + u * along;
        along += object.length / 2;
    }
    return true;
}

// Gives the drawn position of a vertex, read from the first incident edge that is already placed.
// The segment's start corresponds to the net's startPt. The pen is changed only when true is
// returned.
bool CSchemeBuilder::FindPenAtVertex(const std::vector<std::size_t>& placed, std::size_t vertex,
                                     CPoint2d& pen) const {
    const CTraceGraph* graph = m_model->GetTraceGraph();
    std::vector<std::size_t> edges;
    if (!graph->GetIncedentEdges(vertex, edges) || edges.empty()) return false;
    for (const std::size_t edge : edges) {
        if (std::find(placed.begin(), placed.end(), edge) == placed.end()) continue;
        const CEdge* found = graph->GetEdge(edge);
        const CVertex* at = graph->GetVertex(vertex);
        const SchNetData* net = NetOf(edge);
        if (found == nullptr || at == nullptr || net == nullptr) return false;
        pen =
            IsEqualPoint(found->GetSegment().GetStart(), at->GetPos()) ? net->startPt : net->endPt;
        return true;
    }
    return false;
}

// Bounds the axes' ends and leaves out the pipe lines beside them, whose width the gap in Layout
// allows for.
void CSchemeBuilder::GetComponentExtents(const std::vector<std::size_t>& edges, CPoint2d& lower,
                                         CPoint2d& upper) const {
    constexpr double kFar = std::numeric_limits<double>::max();
    // The box starts inside out, so the first end met sets both corners.
    lower = CPoint2d(kFar, kFar);
    upper = CPoint2d(-kFar, -kFar);
    for (const std::size_t edge : edges) {
        const SchNetData* net = NetOf(edge);
        if (net == nullptr) continue;
        for (const CPoint2d& end : {net->startPt, net->endPt}) {
            lower = CPoint2d(std::min(lower.x, end.x), std::min(lower.y, end.y));
            upper = CPoint2d(std::max(upper.x, end.x), std::max(upper.y, end.y));
        }
    }
}

// Moves the nets, their pipe lines and the records of each object kind by one vector. A kind left
// out here would stay behind at the place PlaceFragment gave it.
void CSchemeBuilder::MoveComponent(const std::vector<std::size_t>& edges, const CVector2d& shift) {
    for (const std::size_t edge : edges) {
        const auto net = m_records.nets.find(edge);
        if (net != m_records.nets.end()) {
            net->second.startPt += shift;
            net->second.endPt += shift;
            for (NetInfo& line : net->second.netInfoVec) {
                line.p1 += shift;
                line.p2 += shift;
            }
        }
        Shift(m_records.fixedSupports, edge, shift);
        Shift(m_records.compensators, edge, shift);
        Shift(m_records.charPoints, edge, shift);
        Shift(m_records.dropPoints, edge, shift);
        Shift(m_records.thermalUnits, edge, shift);
        Shift(m_records.bellows, edge, shift);
    }
}

// At each vertex takes every pair of fragments meeting there and brings together their pipe lines
// with equal marks. With one net or none there is nothing to join, which counts as success.
bool CSchemeBuilder::JoinPipeLines() {
    const CTraceGraph* graph = m_model->GetTraceGraph();
    if (graph == nullptr) return false;
    if (m_records.nets.size() <= 1) return true;
    for (const auto& [vertex, at] : graph->GetVertexMap()) {
        std::vector<std::size_t> edges;
        if (!graph->GetIncedentEdges(vertex, edges) || edges.size() < 2) continue;
        for (std::size_t i = 0; i < edges.size(); ++i)
            for (std::size_t j = i + 1; j < edges.size(); ++j) {
                const auto p = m_records.nets.find(edges[i]);
                const auto q = m_records.nets.find(edges[j]);
                if (p == m_records.nets.end() || q == m_records.nets.end()) continue;
                for (NetInfo& a : p->second.netInfoVec) {
                    auto& lines = q->second.netInfoVec;
                    // A line is paired with the first line of the same mark in the other net. A
                    // line whose mark does not occur there is left as it is.
                    const auto b =
                        std::find_if(lines.begin(), lines.end(),
                                     [&a](const NetInfo& line) { return line.mark == a.mark; });
                    if (b == lines.end()) continue;
                    const CEdge* first = graph->GetEdge(edges[i]);
                    const CEdge* second = graph->GetEdge(edges[j]);
                    if (first == nullptr || second == nullptr) return false;
                    const CHeatMainSegment& ps = first->GetSegment();
                    const CHeatMainSegment& qs = second->GetSegment();
                    // The four cases cover which ends of the two segments coincide. Each line is
                    // passed with its far end first and the end at the shared vertex second. The
                    // tests are independent, so two fragments sharing both vertices are handled at
                    // each of them.
                    if (Meet(ps.GetStart(), qs.GetEnd()))
                        ExtendToIntersection(a.p2, a.p1, b->p1, b->p2);
                    if (Meet(ps.GetEnd(), qs.GetEnd()))
                        ExtendToIntersection(a.p1, a.p2, b->p1, b->p2);
                    if (Meet(ps.GetStart(), qs.GetStart()))
                        ExtendToIntersection(a.p2, a.p1, b->p2, b->p1);
                    if (Meet(ps.GetEnd(), qs.GetStart()))
                        ExtendToIntersection(a.p1, a.p2, b->p2, b->p1);
                }
            }
    }
    return true;
}

}  // namespace wl::scheme
