// Shortest-distance trees and the paths taken from them.

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>

#include "model/network/graph/TraceGraph.h"

namespace wl {

using kest::geometry::CPoint2d;

namespace {

// Marks a vertex no path has reached; it is the same value CorrectDirection uses for vertices
// outside the tree, so any reached end compares as nearer.
constexpr double kUnreached = std::numeric_limits<double>::max();

// Among equal distances the vertex settles first whose distance was set first, and of
// vertices set by one relaxation step the one that stood first before it. A stamp drawn at
// every change, in that order, reproduces a stable sort of the whole work list at every
// step, so a heap gives the same tree as sorting it.
struct Candidate {
    double distance;
    std::size_t stamp;
    std::size_t vertex;

    // The reversed comparison makes the priority queue yield the smallest candidate first:
    // distance 5 with stamp 7 comes before distance 5 with stamp 9.
    bool operator>(const Candidate& other) const {
        return std::tie(distance, stamp) > std::tie(other.distance, other.stamp);
    }
};

}  // namespace

// Dijkstra's search from the root. A better distance pushes a new queue entry rather than changing
// the old one. A root outside the graph leaves the tree empty, which callers take as no path.
void CTraceGraph::BuildShortestTree(std::size_t root, ShortTree& tree, std::size_t target) const {
    tree.clear();
    const std::size_t count = adjList.size();
    if (root >= count) return;
    tree.resize(count);
    std::vector<std::size_t> stamp(count);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        tree[vertex].distance = kUnreached;
        stamp[vertex] = vertex;
    }
    // With 5 vertices the initial stamps are 0 to 4 and the first change draws 5.
    std::size_t nextStamp = count;
    tree[root].distance = 0.0;

    std::vector<bool> settled(count, false);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    queue.push({0.0, stamp[root], root});
    std::vector<Candidate> relaxed;
    while (!queue.empty()) {
        const Candidate current = queue.top();
        queue.pop();
        const std::size_t vertex = current.vertex;
        // An entry whose stamp is no longer the vertex's current one was replaced by a shorter
        // distance and is skipped.
        if (settled[vertex] || current.stamp != stamp[vertex]) continue;
        settled[vertex] = true;
        // Other vertices may still hold provisional distances here, so a tree built with a target
        // is good only for the path to that target.
        if (vertex == target) return;

        relaxed.clear();
        for (const auto& [next, edge] : adjList[vertex]) {
            if (next >= count || settled[next]) continue;
            const double distance = EdgeLength(edge) + tree[vertex].distance;
            // Strictly less, so among equally long paths the predecessor found first stays. The
            // negated form also turns away a length that is not a number.
            if (!(distance < tree[next].distance)) continue;
            // The old distance and stamp are saved before being overwritten, since the new stamps
            // are dealt out in the old order.
            relaxed.push_back({tree[next].distance, stamp[next], next});
            tree[next].distance = distance;
            tree[next].predecessor = vertex;
            tree[next].predecessorEdge = edge;
        }
        // Ascending by old distance, then old stamp: a neighbour formerly at 12 gets its new stamp
        // before one not reached until now.
        std::sort(relaxed.begin(), relaxed.end(),
                  [](const Candidate& a, const Candidate& b) { return b > a; });
        for (const Candidate& before : relaxed) {
            stamp[before.vertex] = nextStamp++;
            queue.push({tree[before.vertex].distance, stamp[before.vertex], before.vertex});
        }
    }
}

bool CTraceGraph::Reached(const ShortTree& tree, std::size_t vertex) {
    // The size check covers vertices added after the tree was built.
    return vertex < tree.size() && tree[vertex].distance != kUnreached;
}

void CTraceGraph::TreePath(const ShortTree& tree, std::size_t vertex,
                           std::vector<std::size_t>& vertices) {
    vertices.clear();
    // The root has no predecessor, which ends the loop. The vertex must be one the tree reaches;
    // otherwise the path would hold that vertex alone.
    for (std::size_t step = vertex; step != kNone; step = tree[step].predecessor)
        vertices.push_back(step);
    std::reverse(vertices.begin(), vertices.end());
}

bool CTraceGraph::GetShortestVertexPathToSource(const CPoint2d& point,
                                                std::vector<std::size_t>& vertices) const {
    const std::size_t vertex = FindVertex(point);
    if (vertex == kNone || sourceDescription == kNone || !Reached(shortTree, vertex)) return false;
    TreePath(shortTree, vertex, vertices);
    return true;
}

bool CTraceGraph::GetShortestEdgePathToSource(const CPoint2d& point,
                                              std::vector<std::size_t>& edgesOut) const {
    const std::size_t vertex = FindVertex(point);
    if (vertex == kNone || sourceDescription == kNone) return false;
    // Cleared only once the vertex and the source are known: an unreachable vertex leaves the
    // output empty, while the earlier failure leaves it untouched. For the source itself the path
    // is empty and the answer true.
    edgesOut.clear();
    if (!Reached(shortTree, vertex)) return false;
    for (std::size_t step = vertex; shortTree[step].predecessor != kNone;
         step = shortTree[step].predecessor)
        edgesOut.push_back(shortTree[step].predecessorEdge);
    std::reverse(edgesOut.begin(), edgesOut.end());
    return true;
}

bool CTraceGraph::GetShortestPath(std::size_t from, std::size_t to,
                                  std::vector<std::size_t>& vertices) const {
    vertices.clear();
    ShortTree tree;
    // When both vertices are the same, the root settles as the target at once and the path holds
    // that one vertex.
    BuildShortestTree(from, tree, to);
    if (!Reached(tree, to)) return false;
    TreePath(tree, to, vertices);
    return true;
}

bool CTraceGraph::GetShortestPathVertexCounts(std::size_t from,
                                              std::vector<std::size_t>& counts) const {
    counts.clear();
    ShortTree tree;
    // A search stopped at a target settles the same predecessors on the way to it as the
    // whole search does.
    BuildShortestTree(from, tree);
    if (tree.empty()) return false;
    counts.assign(tree.size(), 0);
    std::vector<std::size_t> chain;
    for (std::size_t vertex = 0; vertex < tree.size(); ++vertex) {
        // A count of 0 means not counted yet, as a reached vertex has at least 1.
        if (!Reached(tree, vertex) || counts[vertex] != 0) continue;
        chain.clear();
        std::size_t step = vertex;
        // Climbs only to the nearest counted vertex, so each vertex joins a chain once and the
        // total work stays linear.
        for (; step != kNone && counts[step] == 0; step = tree[step].predecessor)
            chain.push_back(step);
        std::size_t count = step == kNone ? 0 : counts[step];
        // Unwinds from the source side. If 1 follows 3 and 3 follows source 0, vertex 1 collects
        // the chain 1, 3, stops at 0 with count 1, and gives 3 the count 2 and 1 the count 3.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) counts[*it] = ++count;
    }
    return true;
}

bool CTraceGraph::GetShortestPath(const CPoint2d& from, const CPoint2d& to,
                                  std::vector<std::size_t>& vertices) const {
    const std::size_t a = FindVertex(from);
    const std::size_t b = FindVertex(to);
    // Answers before the output is cleared, unlike the overload by index, which empties it first.
    if (a == kNone || b == kNone) return false;
    return GetShortestPath(a, b, vertices);
}

}  // namespace wl
