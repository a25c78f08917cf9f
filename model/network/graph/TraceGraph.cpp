/*
 * Builds the graph segment by segment, then orients it from a source and spreads net names along
 * the paths to that source. Inserting matches segment ends to vertices through the vertex grid and
 * fills several arrays that share one index per vertex or edge. Setting the source builds the
 * shortest-distance tree, which the direction pass and the net names then read. The tree is not
 * updated by later insertions, so vertices added afterwards count as unreached until the source is
 * set again.
 */
#include "model/network/graph/TraceGraph.h"

#include <algorithm>
#include <limits>

namespace wl {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

CTraceGraph::CTraceGraph() = default;

CTraceGraph::~CTraceGraph() = default;

// An index out of range, kNone included, gives null.
const CVertex* CTraceGraph::GetVertex(std::size_t vertex) const {
    return vertex < vertices.size() ? vertices[vertex] : nullptr;
}

const CEdge* CTraceGraph::GetEdge(std::size_t edge) const {
    return edge < edges.size() ? edges[edge] : nullptr;
}

std::size_t CTraceGraph::FindVertex(const CPoint2d& point) const { return vertexGrid.Find(point); }

void CTraceGraph::FindVertices(std::span<const CPoint2d> points,
                               std::vector<std::size_t>& found) const {
    // Sized before the call, because the grid writes its answers into a span over this vector.
    found.resize(points.size());
    vertexGrid.FindEach(points, found);
}

std::size_t CTraceGraph::FindEdge(std::size_t a, std::size_t b) const {
    if (a >= adjList.size()) return kNone;
    for (const auto& [vertex, edge] : adjList[a])
        if (vertex == b) return edge;
    return kNone;
}

std::size_t CTraceGraph::FindEdge(const CPoint2d& point) const {
    // The grid rejects edges by their boxes first, so the exact segment test runs only for those
    // whose widened box holds the point.
    return edgeGrid.FindFirst(
        point, [this, &point](std::size_t edge) { return PassesThrough(edge, point); });
}

void CTraceGraph::FindEdges(std::span<const CPoint2d> points,
                            std::vector<std::size_t>& found) const {
    found.resize(points.size());
    edgeGrid.FindFirstOfEach(
        points,
        [this](std::size_t edge, const CPoint2d& point) { return PassesThrough(edge, point); },
        found);
}

// Segments (0,0)-(10,0) and (10,0)-(10,5) give vertices 0, 1, 2 and edges 0-1 and 1-2, the shared
// end being found again by the second call.
void CTraceGraph::InsertEdge(CHeatMainSegment& segment) {
    const CPoint2d start = segment.GetStart();
    const CPoint2d end = segment.GetEnd();
    std::size_t a = FindVertex(start);
    std::size_t b = FindVertex(end);
    if (a == kNone) a = AddVertex(start);
    if (b == kNone) b = AddVertex(end);
    if (FindEdge(a, b) == kNone) AddEdge(a, b, segment);
}

std::size_t CTraceGraph::AddVertex(const CPoint2d& point) {
    const std::size_t vertex = adjList.size();
    // Map nodes do not move when others are inserted, so the address kept here stays valid as the
    // graph grows. The list of incidences and the grid entry must be added in the same call, since
    // all of them are numbered by position.
    vertices.push_back(&vertexMap.emplace(vertex, CVertex(point)).first->second);
    adjList.emplace_back();
    vertexGrid.Add(point);
    return vertex;
}

std::size_t CTraceGraph::AddEdge(std::size_t a, std::size_t b, CHeatMainSegment& segment) {
    const std::size_t edge = edges.size();
    CEdge& added = edgeMap.emplace(edge, CEdge(segment)).first->second;
    edges.push_back(&added);
    segments.push_back(&added.GetSegment());
    edgeEnds.push_back({a, b});
    // Length and grid box are taken once, at insertion; a segment changed later keeps its old
    // weight and place in the searches.
    edgeLengths.push_back(segment.GetStart().distanceTo(segment.GetEnd()));
    edgeGrid.Add(segment, segment.GetPointReach());
    // Both ends list the edge, so an edge whose ends are the same vertex appears there twice.
    adjList[a].emplace_back(b, edge);
    adjList[b].emplace_back(a, edge);
    return edge;
}

double CTraceGraph::GetEdgeLength(std::int32_t edge) const {
    return edge < 0 ? 0.0 : EdgeLength(static_cast<std::size_t>(edge));
}

bool CTraceGraph::GetEdgeVertexes(std::size_t edge, std::size_t& a, std::size_t& b) const {
    if (edge >= edgeEnds.size()) return false;
    const EdgeEnds& ends = edgeEnds[edge];
    a = std::min(ends.start, ends.end);
    b = std::max(ends.start, ends.end);
    return true;
}

bool CTraceGraph::GetAdjacentVertexes(std::size_t vertex,
                                      std::vector<std::size_t>& vertices) const {
    // On false the output keeps what it held. The parameter hides the member of the same name, so
    // only the caller's list is cleared and filled.
    if (vertex >= adjList.size()) return false;
    vertices.clear();
    for (const auto& incidence : adjList[vertex]) vertices.push_back(incidence.first);
    return true;
}

bool CTraceGraph::GetIncedentEdges(std::size_t vertex, std::vector<std::size_t>& edgesOut) const {
    if (vertex >= adjList.size()) return false;
    edgesOut.clear();
    for (const auto& incidence : adjList[vertex]) edgesOut.push_back(incidence.second);
    return true;
}

// Edges 1-4 and 4-7 give vertex 4. Edges with the same two ends give the lower one, and edges
// without a common end set the output to kNone and answer false.
bool CTraceGraph::GetAdjacentVertex(const std::size_t& edge1, const std::size_t& edge2,
                                    std::size_t& vertex) const {
    std::size_t a1 = kNone, b1 = kNone, a2 = kNone, b2 = kNone;
    if (!GetEdgeVertexes(edge1, a1, b1) || !GetEdgeVertexes(edge2, a2, b2)) return false;
    vertex = kNone;
    if (a1 == a2 || a1 == b2)
        vertex = a1;
    else if (b1 == a2 || b1 == b2)
        vertex = b1;
    return vertex != kNone;
}

bool CTraceGraph::SetSourcePoint(const CPoint2d& point) {
    const std::size_t vertex = FindVertex(point);
    if (vertex == kNone) return false;
    sourcePoint = point;
    sourceDescription = vertex;
    // The tree comes first because the direction pass compares its distances.
    BuildShortestTree(vertex, shortTree);
    CorrectDirection();
    // A new source reroutes the paths, so names already held may not lie along them; the shortcut
    // in AddNetsToSource is allowed again only if no edge holds a name.
    netsAlongTree = std::all_of(edges.begin(), edges.end(),
                                [](const CEdge* edge) { return edge->GetNets().empty(); });
    return true;
}

// An edge runs against its drawing when its end is strictly nearer the source; equal and
// unreached ends keep the drawn direction.
void CTraceGraph::CorrectDirection() {
    const auto distance = [this](std::size_t vertex) {
        return vertex < shortTree.size() ? shortTree[vertex].distance
                                         : std::numeric_limits<double>::max();
    };
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // With the source at the end of a segment 10 long, the end is at 0 and the start at 10, so
        // the edge is reversed and its segment gets false.
        const bool reversed = distance(edgeEnds[edge].end) < distance(edgeEnds[edge].start);
        edges[edge]->reversed = reversed;
        edges[edge]->GetSegment4M().SetSectionDir(!reversed);
    }
}

bool CTraceGraph::GetDirection(const CPoint2d& point, CVector2d& direction) const {
    const std::size_t edge = FindEdge(point);
    if (edge == kNone) return false;
    direction = edges[edge]->GetDirectoin();
    return true;
}

bool CTraceGraph::UpdateEdgeNets(std::size_t edge, const std::vector<std::wstring>& names) {
    if (edge >= edges.size()) return false;
    // Names put on a single edge need not be on the edges nearer the source, so later walks must
    // go the whole way.
    if (!names.empty()) netsAlongTree = false;
    edges[edge]->UpdateNets(names);
    return true;
}

bool CTraceGraph::AddNetsToSource(const CPoint2d& point, const std::vector<std::wstring>& names) {
    const std::size_t vertex = FindVertex(point);
    // The source itself has no predecessor and so answers false, like a point on no vertex or one
    // the tree does not reach.
    if (vertex == kNone || sourceDescription == kNone || !Reached(shortTree, vertex) ||
        shortTree[vertex].predecessor == kNone)
        return false;
    const auto holdsAll = [&names](const CEdge& edge) {
        const std::vector<std::wstring>& held = edge.GetNets();
        return std::all_of(names.begin(), names.end(), [&held](const std::wstring& name) {
            return std::find(held.begin(), held.end(), name) != held.end();
        });
    };
    // From the point towards the source: each edge's names are its own, so the order of the
    // edges changes nothing.
    for (std::size_t step = vertex; shortTree[step].predecessor != kNone;
         step = shortTree[step].predecessor) {
        CEdge& edge = *edges[shortTree[step].predecessorEdge];
        // If the edge holds all the names, so do those nearer the source, and a second branch
        // joining a named main stops at the first shared edge. Without that guarantee the walk
        // goes on to the source.
        if (netsAlongTree && holdsAll(edge)) break;
        edge.UpdateNets(names);
    }
    return true;
}

}  // namespace wl
