// Depth-first and breadth-first walks, iterative so that no network depth can exhaust
// the stack.

#include <algorithm>

#include "model/network/graph/TraceGraph.h"

namespace wl {

namespace {

// Vertices rarely have more than a few edges: a plain insertion sort serves them without
// allocating; stable either way.
constexpr std::size_t kShortList = 16;

}  // namespace

void CTraceGraph::EdgesByLength(std::size_t vertex, bool longestFirst, std::size_t* out) const {
    const auto& incidences = adjList[vertex];
    for (std::size_t i = 0; i < incidences.size(); ++i) out[i] = incidences[i].second;
    const auto before = [&](std::size_t a, std::size_t b) {
        return longestFirst ? EdgeLength(a) > EdgeLength(b) : EdgeLength(a) < EdgeLength(b);
    };
    std::size_t* const end = out + incidences.size();
    if (incidences.size() > kShortList) {
        std::stable_sort(out, end, before);
        return;
    }
    for (std::size_t* i = out + 1; i < end; ++i)
        for (std::size_t* j = i; j > out && before(*j, *(j - 1)); --j) std::swap(*j, *(j - 1));
}

// At every vertex the walk goes on along its longest untraversed edge, also into a vertex
// visited before, and falls back to the latest vertex that still has one. Each vertex keeps
// its edge order and a read position: the edges before it are all traversed.
bool CTraceGraph::WalkDepthFirst(std::size_t start, std::vector<std::size_t>& vertices,
                                 std::vector<std::size_t>& edgesOut) const {
    vertices.clear();
    edgesOut.clear();
    const std::size_t count = adjList.size();
    if (start >= count) return false;

    // Per vertex its edges, longest first, in one array; a vertex is ordered on its first
    // visit, when its read position leaves kNone.
    std::vector<std::size_t> first(count + 1, 0);
    for (std::size_t v = 0; v < count; ++v) first[v + 1] = first[v] + adjList[v].size();
    std::vector<std::size_t> ordered(first[count]);
    std::vector<std::size_t> position(count, kNone);
    std::vector<bool> listed(count, false);
    std::vector<bool> traversed(edges.size(), false);
    const auto isTraversed = [&](std::size_t edge) {
        return edge < traversed.size() && traversed[edge];
    };

    std::vector<std::size_t> stack{start};
    listed[start] = true;
    vertices.push_back(start);
    while (!stack.empty()) {
        const std::size_t vertex = stack.back();
        std::size_t& next = position[vertex];
        if (next == kNone) {
            EdgesByLength(vertex, true, ordered.data() + first[vertex]);
            next = first[vertex];
        }
        while (next < first[vertex + 1] && isTraversed(ordered[next])) ++next;
        if (next == first[vertex + 1]) {
            stack.pop_back();
            continue;
        }
        const std::size_t edge = ordered[next];
        const std::size_t other = OtherEnd(edge, vertex);
        if (other == kNone) {
            vertices.clear();
            edgesOut.clear();
            return false;
        }
        traversed[edge] = true;
        edgesOut.push_back(edge);
        if (!listed[other]) {
            listed[other] = true;
            vertices.push_back(other);
        }
        stack.push_back(other);
    }
    return true;
}

// Processes the queued vertices in order; an edge is listed when the first of its ends is
// processed, a loop once per incidence.
bool CTraceGraph::WalkBreadthFirst(std::size_t start, std::vector<std::size_t>& vertices,
                                   std::vector<std::size_t>& edgesOut) const {
    vertices.clear();
    edgesOut.clear();
    const std::size_t count = adjList.size();
    if (start >= count) return false;

    enum class State : unsigned char { kNew, kDiscovered, kDone };
    std::vector<State> state(count, State::kNew);
    std::vector<std::size_t> ordered;
    std::vector<std::pair<std::size_t, std::size_t>> neighbours;
    vertices.push_back(start);
    state[start] = State::kDiscovered;
    for (std::size_t read = 0; read < vertices.size(); ++read) {
        const std::size_t vertex = vertices[read];
        ordered.resize(adjList[vertex].size());
        EdgesByLength(vertex, false, ordered.data());
        neighbours.clear();
        for (const std::size_t edge : ordered) {
            const std::size_t other = OtherEnd(edge, vertex);
            if (other == kNone) {
                vertices.clear();
                edgesOut.clear();
                return false;
            }
            neighbours.emplace_back(other, edge);
        }
        for (const auto& [other, edge] : neighbours) {
            if (state[other] == State::kDone) continue;
            if (state[other] == State::kNew) {
                vertices.push_back(other);
                state[other] = State::kDiscovered;
            }
            edgesOut.push_back(edge);
        }
        state[vertex] = State::kDone;
    }
    return true;
}

bool CTraceGraph::GetDFSVertexPath(std::size_t start, std::vector<std::size_t>& vertices) const {
    std::vector<std::size_t> scratch;
    return WalkDepthFirst(start, vertices, scratch);
}

bool CTraceGraph::GetDFSEdgePath(std::size_t start, std::vector<std::size_t>& edgesOut) const {
    std::vector<std::size_t> scratch;
    return WalkDepthFirst(start, scratch, edgesOut);
}

bool CTraceGraph::GetWFSVertexPath(std::size_t start, std::vector<std::size_t>& vertices) const {
    std::vector<std::size_t> scratch;
    return WalkBreadthFirst(start, vertices, scratch);
}

bool CTraceGraph::GetWFSEdgePath(std::size_t start, std::vector<std::size_t>& edgesOut) const {
    std::vector<std::size_t> scratch;
    return WalkBreadthFirst(start, scratch, edgesOut);
}

}  // namespace wl
