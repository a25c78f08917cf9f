#pragma once
// The topology of a drawing's heat-network route: a vertex per distinct segment end, an
// edge per segment, the flow direction away from the source, and paths and walks.
//
// Indices count from 0 in the order of creation and never change; kNone means no vertex
// or edge. The graph refers to the caller's segments themselves, not to copies; their data
// stay valid for it wherever the caller moves its segments, or when it drops them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/Edge.h"
#include "model/network/graph/EdgeGrid.h"
#include "model/network/graph/Vertex.h"
#include "model/network/graph/VertexGrid.h"

namespace wl {

class CWLDraftImpl;

class CTraceGraph {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Per vertex, its incidences in the order the edges were added: (adjacent vertex, edge).
    using AdjList = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;
    using VertexMap = std::map<std::size_t, CVertex>;
    using EdgeMap = std::map<std::size_t, CEdge>;

    CTraceGraph(const CTraceGraph&) = delete;
    CTraceGraph& operator=(const CTraceGraph&) = delete;

    const CVertex* GetVertex(std::size_t vertex) const;
    const CEdge* GetEdge(std::size_t edge) const;
    // The lowest-numbered vertex less than 0.001 from the point.
    std::size_t FindVertex(const kest::geometry::CPoint2d& point) const;
    // FindVertex of each point, in place of what `found` held: the look-ups of many points
    // overlap their reads of the graph.
    void FindVertices(std::span<const kest::geometry::CPoint2d> points,
                      std::vector<std::size_t>& found) const;
    std::size_t FindEdge(std::size_t a, std::size_t b) const;
    // The lowest-numbered edge whose segment passes through the point.
    std::size_t FindEdge(const kest::geometry::CPoint2d& point) const;
    // FindEdge of each point, in place of what `found` held: the look-ups of many points
    // overlap their reads of the graph.
    void FindEdges(std::span<const kest::geometry::CPoint2d> points,
                   std::vector<std::size_t>& found) const;

    // A segment joining two vertices that an edge joins already is dropped.
    void InsertEdge(CHeatMainSegment& segment);

    // The weight of the edge: its segment's length as inserted; 0 for no edge.
    double GetEdgeLength(std::int32_t edge) const;
    // The lower-numbered end first.
    bool GetEdgeVertexes(std::size_t edge, std::size_t& a, std::size_t& b) const;
    bool GetAdjacentVertexes(std::size_t vertex, std::vector<std::size_t>& vertices) const;
    bool GetIncedentEdges(std::size_t vertex, std::vector<std::size_t>& edges) const;
    bool GetAdjacentVertex(const std::size_t& edge1, const std::size_t& edge2,
                           std::size_t& vertex) const;

    // Sets the source, its shortest-distance tree and the flow direction of every edge;
    // false, with nothing changed, when the point matches no vertex.
    bool SetSourcePoint(const kest::geometry::CPoint2d& point);
    // The flow direction of the lowest-numbered edge through the point, not normalised.
    bool GetDirection(const kest::geometry::CPoint2d& point,
                      kest::geometry::CVector2d& direction) const;
    bool UpdateEdgeNets(std::size_t edge, const std::vector<std::wstring>& names);
    // UpdateEdgeNets of every edge of GetShortestEdgePathToSource(point); false where that
    // gives no path or an empty one.
    bool AddNetsToSource(const kest::geometry::CPoint2d& point,
                         const std::vector<std::wstring>& names);

    const VertexMap& GetVertexMap() const { return vertexMap; }
    const EdgeMap& GetEdgeMap() const { return edgeMap; }
    const AdjList& GetAdjList() const { return adjList; }
    const kest::geometry::CPoint2d& GetSourcePoint() const { return sourcePoint; }
    const std::size_t& GetSourceDescription() const { return sourceDescription; }

    // Paths run from the source or the first vertex outwards. Every operation answers false
    // instead of faulting: for a point on no vertex, no source, an unreachable target.
    bool GetShortestVertexPathToSource(const kest::geometry::CPoint2d& point,
                                       std::vector<std::size_t>& vertices) const;
    bool GetShortestEdgePathToSource(const kest::geometry::CPoint2d& point,
                                     std::vector<std::size_t>& edges) const;
    bool GetShortestPath(const kest::geometry::CPoint2d& from, const kest::geometry::CPoint2d& to,
                         std::vector<std::size_t>& vertices) const;
    bool GetShortestPath(std::size_t from, std::size_t to,
                         std::vector<std::size_t>& vertices) const;
    // For each vertex, how many vertices GetShortestPath from `from` to it holds, 0 for one
    // it does not reach: one search for all targets.
    bool GetShortestPathVertexCounts(std::size_t from, std::vector<std::size_t>& counts) const;

    // Depth-first walks follow the longest untraversed edge and traverse every edge of the
    // start's part once; breadth-first walks visit nearer (shorter-edge) neighbours first.
    // A false result leaves the output empty.
    bool GetDFSVertexPath(std::size_t start, std::vector<std::size_t>& vertices) const;
    bool GetDFSEdgePath(std::size_t start, std::vector<std::size_t>& edges) const;
    bool GetWFSVertexPath(std::size_t start, std::vector<std::size_t>& vertices) const;
    bool GetWFSEdgePath(std::size_t start, std::vector<std::size_t>& edges) const;

private:
    // Only the drawing session makes and destroys graphs.
    friend class CWLDraftImpl;
    CTraceGraph();
    ~CTraceGraph();

    // One vertex of a shortest-distance tree; the path to it runs through its predecessors.
    struct ShortDistItem {
        std::size_t predecessor = kNone;
        std::size_t predecessorEdge = kNone;
        double distance = 0.0;
    };
    // Indexed by vertex; it holds the vertices that existed when it was built.
    using ShortTree = std::vector<ShortDistItem>;

    // The segment's ends as its vertices, start first.
    struct EdgeEnds {
        std::size_t start;
        std::size_t end;
    };

    std::size_t AddVertex(const kest::geometry::CPoint2d& point);
    std::size_t AddEdge(std::size_t a, std::size_t b, CHeatMainSegment& segment);
    void CorrectDirection();
    // What CEdge::IsPointInEdge tells, read through the segment's handle itself: a look-up
    // passes many edges and reads their records no further.
    bool PassesThrough(std::size_t edge, const kest::geometry::CPoint2d& point) const {
        return segments[edge]->HasPoint(point);
    }
    // Inline: the searches call these for every edge they pass.
    double EdgeLength(std::size_t edge) const {
        return edge < edgeLengths.size() ? edgeLengths[edge] : 0.0;
    }
    // The end of the edge that is not the vertex (the vertex itself for a loop); kNone for
    // no edge.
    std::size_t OtherEnd(std::size_t edge, std::size_t vertex) const {
        if (edge >= edgeEnds.size()) return kNone;
        return edgeEnds[edge].start == vertex ? edgeEnds[edge].end : edgeEnds[edge].start;
    }

    // Stops early once `target` is settled: its path is final then.
    void BuildShortestTree(std::size_t root, ShortTree& tree, std::size_t target = kNone) const;
    static bool Reached(const ShortTree& tree, std::size_t vertex);
    static void TreePath(const ShortTree& tree, std::size_t vertex,
                         std::vector<std::size_t>& vertices);

    bool WalkDepthFirst(std::size_t start, std::vector<std::size_t>& vertices,
                        std::vector<std::size_t>& edges) const;
    bool WalkBreadthFirst(std::size_t start, std::vector<std::size_t>& vertices,
                          std::vector<std::size_t>& edges) const;
    // The vertex's incident edges by length into `edges`; equal lengths keep their order.
    void EdgesByLength(std::size_t vertex, bool longestFirst, std::size_t* edges) const;

    AdjList adjList;
    VertexMap vertexMap;
    EdgeMap edgeMap;
    kest::geometry::CPoint2d sourcePoint;
    std::size_t sourceDescription = kNone;
    ShortTree shortTree;
    // Every name an edge holds came along a whole path of the tree to the source, so the edges
    // nearer the source hold it too: AddNetsToSource may stop at an edge holding its names.
    bool netsAlongTree = true;

    CVertexGrid vertexGrid;
    CEdgeGrid edgeGrid;
    std::vector<EdgeEnds> edgeEnds;
    std::vector<double> edgeLengths;
    // Edge addresses by index, for the walks and the direction pass.
    std::vector<CEdge*> edges;
    // Each edge's segment handle by index, for the point look-ups.
    std::vector<const CHeatMainSegment*> segments;
    // Vertex addresses by index, for the look-ups of every walk.
    std::vector<const CVertex*> vertices;
};

}  // namespace wl
