#pragma once
// An undirected multigraph of records kept by value under dense keys from 0, with the walks the
// fitting selection and the rules holder run over it. A vertex key is also its slot: the
// position of its adjacency list, whose pairs (far vertex, edge) stand in the order of adding.
// The walks iterate with explicit queues and stacks, so long networks do not exhaust the stack.
// The records stand in chunks by key (KeyedRecords.h): walks in key order read memory in turn.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "bom/tracing/graph/AdjacencyList.h"
#include "bom/tracing/graph/KeyedRecords.h"

template <class TVertex, class TEdge>
class CBaseGraph {
public:
    using Index = std::uint64_t;
    using VertexMap = KeyedRecords<TVertex>;
    using EdgeMap = KeyedRecords<TEdge>;

    static constexpr Index kNone = std::numeric_limits<Index>::max();
    static constexpr double kUnreached = std::numeric_limits<double>::max();

    struct ShortDistItem {
        Index vertex = 0;
        std::vector<Index> path;  // from the start up to, not including, the vertex
        double distance = kUnreached;
    };
    using ShortestTree = std::map<Index, ShortDistItem>;

    // Inserts the vertex unless the key is taken, and grows the slots to hold the key.
    void AddVertex(TVertex vertex, Index index) { EmplaceVertex(index, std::move(vertex)); }
    // The same, the vertex made in place of the arguments; null for a taken key.
    template <class... Args>
    TVertex* EmplaceVertex(Index index, Args&&... args) {
        TVertex* made = InsertNew(m_vertices, index, std::forward<Args>(args)...);
        if (index >= m_slots.size()) m_slots.resize(index + 1);
        return made;
    }
    // Inserts the edge and joins its ends, which must have their slots. A taken key changes
    // nothing: joining again would give the edge four ends.
    Index AddEdge(TEdge edge, Index index, Index first, Index second) {
        EmplaceEdge(index, first, second, std::move(edge));
        return index;
    }
    // The same, the edge made in place of the arguments, for the caller to fill; null for a
    // taken key.
    template <class... Args>
    TEdge* EmplaceEdge(Index index, Index first, Index second, Args&&... args) {
        AdjacencyList& firstList = m_slots.at(first);
        AdjacencyList& secondList = m_slots.at(second);
        TEdge* made = InsertNew(m_edges, index, std::forward<Args>(args)...);
        if (made == nullptr) return nullptr;
        firstList.emplace_back(second, index);
        secondList.emplace_back(first, index);
        return made;
    }

    const TVertex* GetVertex(Index index) const { return Lookup(m_vertices, index); }
    const TEdge* GetEdge(Index index) const { return Lookup(m_edges, index); }
    const VertexMap& GetVertexMap() const { return m_vertices; }
    const EdgeMap& GetEdgeMap() const { return m_edges; }
    VertexMap& GetVertexMap4M() { return m_vertices; }
    EdgeMap& GetEdgesMap4M() { return m_edges; }

    double GetEdgeLength(Index index) const {
        const auto found = m_edges.find(index);
        return found == m_edges.end() ? 0.0 : found->second.GetLength();
    }

    // The first edge of the first vertex's list that leads to the second.
    Index FindEdge(Index first, Index second) const {
        if (first >= m_slots.size() || second >= m_slots.size()) return kNone;
        for (const auto& [vertex, edge] : m_slots[first]) {
            if (vertex == second) return edge;
        }
        return kNone;
    }

    // The ends ordered by slot: the lowest slot whose list holds the edge comes first.
    bool GetEdgeVertexes(Index edge, Index& first, Index& second) const {
        if (edge >= m_edges.size()) return false;
        for (Index slot = 0; slot < m_slots.size(); ++slot) {
            for (const auto& [vertex, listed] : m_slots[slot]) {
                if (listed == edge) {
                    first = slot;
                    second = vertex;
                    return true;
                }
            }
        }
        return false;
    }

    bool GetAdjacentVertexes(Index vertex, std::vector<Index>& vertexes) const {
        return CollectPairs(vertex, vertexes, [](const auto& pair) { return pair.first; });
    }
    // Leaves the list as it was when the vertex is unknown.
    bool GetIncedentEdges(Index vertex, std::vector<Index>& edges) const {
        return CollectPairs(vertex, edges, [](const auto& pair) { return pair.second; });
    }

    bool GetAdjacentVertex(const Index& firstEdge, const Index& secondEdge, Index& vertex) const {
        vertex = kNone;
        Index a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        if (!GetEdgeVertexes(firstEdge, a1, a2) || !GetEdgeVertexes(secondEdge, b1, b2)) {
            return false;
        }
        for (const Index end : {a1, a2}) {
            if (end == b1 || end == b2) {
                vertex = end;
                return true;
            }
        }
        return false;
    }

    // Drops the visited candidates and takes the longest of the rest.
    bool GetNextEdge(Index& edge, std::vector<Index>& candidates,
                     const std::vector<Index>& visited) const {
        std::erase_if(candidates, [&](Index candidate) {
            return std::find(visited.begin(), visited.end(), candidate) != visited.end();
        });
        SortByLength(candidates, true);
        if (candidates.empty()) return false;
        edge = candidates.front();
        return true;
    }

    // Every edge reachable from the vertex once, the longest unwalked edge first at each
    // vertex; vertices in order of first arrival. Appends to both paths.
    bool DFSVisit(Index start, std::vector<Index>& vertexPath, std::vector<Index>& edgePath) const {
        if (start >= m_vertices.size()) {
            if (std::find(vertexPath.begin(), vertexPath.end(), start) == vertexPath.end()) {
                vertexPath.push_back(start);
            }
            return false;
        }
        const EdgeEnds ends = IndexEdgeEnds();
        // Marks by vertex and by edge key; every far end has its slot, a known start lies below
        // the vertex count, and what the paths held beyond them cannot be met again.
        std::vector<bool> reached(std::max<Index>(m_slots.size(), start + 1), false);
        std::vector<bool> walked(ends.ends.size(), false);
        const auto mark = [](std::vector<bool>& marks, Index index) {
            const bool fresh = !marks[index];
            marks[index] = true;
            return fresh;
        };
        const auto marked = [](const std::vector<bool>& marks, Index index) {
            return index < marks.size() && marks[index];
        };
        for (const Index vertex : vertexPath) {
            if (vertex < reached.size()) reached[vertex] = true;
        }
        for (const Index edge : edgePath) {
            if (edge < walked.size()) walked[edge] = true;
        }
        // The frames' candidates, longest first, stand one after the other in one buffer:
        // the deepest frame's at its end.
        struct Frame {
            Index vertex;
            std::size_t begin;
            std::size_t next;
        };
        std::vector<Frame> stack;
        std::vector<Index> candidates;
        const auto enter = [&](Index vertex) {
            if (mark(reached, vertex)) vertexPath.push_back(vertex);
            const std::size_t begin = candidates.size();
            if (!AppendIncedentEdges(vertex, candidates)) return false;
            SortByLength(candidates.begin() + begin, candidates.end(), true, ends.lengths);
            stack.push_back({vertex, begin, begin});
            return true;
        };
        const auto leave = [&] {
            candidates.resize(stack.back().begin);
            stack.pop_back();
        };
        if (!enter(start)) return false;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            while (frame.next < candidates.size() && marked(walked, candidates[frame.next])) {
                ++frame.next;
            }
            if (frame.next == candidates.size()) {
                leave();
                continue;
            }
            const Index edge = candidates[frame.next];
            const auto far = FarEnd(ends, edge, frame.vertex);
            if (!far) {
                // A deeper step that fails ends only that step.
                if (stack.size() == 1) return false;
                leave();
                continue;
            }
            edgePath.push_back(edge);
            mark(walked, edge);
            enter(*far);
        }
        return true;
    }

    bool GetDFSVertexPath(Index start, std::vector<Index>& path) const {
        path.clear();
        std::vector<Index> edges;
        return DFSVisit(start, path, edges);
    }
    bool GetDFSEdgePath(Index start, std::vector<Index>& path) const {
        path.clear();
        std::vector<Index> vertexes;
        return DFSVisit(start, vertexes, path);
    }

    // Breadth-first from the start, the neighbours of each vertex by ascending edge length.
    bool GetWFSVertexPath(Index start, std::vector<Index>& path) const {
        path.clear();
        return Breadth(start, path, nullptr);
    }
    // The edges met by the breadth-first walk, each between a vertex being expanded and one not
    // expanded yet; parallel edges give the first of them once per meeting.
    bool GetWFSEdgePath(Index start, std::vector<Index>& path) const {
        path.clear();
        std::vector<Index> queue;
        return Breadth(start, queue, &path);
    }

    // One entry per slot; unreachable vertices keep the largest double and an empty path. A
    // heap ordered by distance, then by vertex, stands for the re-sorted queue. Each vertex
    // keeps the one it was last reached from and gets its path once it is taken; vertices
    // never reached would come last and change nothing, so they are not queued.
    void BuildShortestTree(Index start, ShortestTree& tree) const {
        tree.clear();
        const std::vector<double> lengths = IndexEdgeLengths();
        const std::size_t count = m_slots.size();
        std::vector<ShortDistItem> items(count);
        for (Index slot = 0; slot < count; ++slot) items[slot].vertex = slot;
        std::vector<Index> reachedFrom(count, kNone);
        using Queued = std::pair<double, Index>;
        std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue;
        if (start < count) {
            items[start].distance = 0.0;
            queue.emplace(0.0, start);
        }
        std::vector<bool> taken(count, false);
        while (!queue.empty()) {
            const auto [distance, vertex] = queue.top();
            queue.pop();
            if (taken[vertex] || distance != items[vertex].distance) continue;
            taken[vertex] = true;
            ShortDistItem& from = items[vertex];
            if (const Index parent = reachedFrom[vertex]; parent != kNone) {
                const std::vector<Index>& before = items[parent].path;
                from.path.reserve(before.size() + 1);
                from.path.assign(before.begin(), before.end());
                from.path.push_back(parent);
            }
            for (const auto& [far, edge] : m_slots[vertex]) {
                if (far >= count || taken[far]) continue;
                const double through = from.distance + Length(lengths, edge);
                if (through < items[far].distance) {
                    items[far].distance = through;
                    reachedFrom[far] = vertex;
                    queue.emplace(through, far);
                }
            }
        }
        for (ShortDistItem& item : items) {
            tree.emplace_hint(tree.end(), item.vertex, std::move(item));
        }
    }

    bool GetShortestPath(Index from, Index to, std::vector<Index>& path) const {
        path.clear();
        if (from == to) {
            path.push_back(from);
            return true;
        }
        ShortestTree tree;
        BuildShortestTree(from, tree);
        const auto found = tree.find(to);
        if (found == tree.end() || found->second.distance == kUnreached) return false;
        path = found->second.path;
        path.push_back(to);
        return true;
    }

    bool SetSourcePoint(const Index& vertex) {
        m_sourcePoint = vertex;
        return true;
    }
    const Index& GetSourceDescription() const { return m_sourcePoint; }

protected:
    std::vector<AdjacencyList> m_slots;
    VertexMap m_vertices;
    EdgeMap m_edges;
    Index m_sourcePoint = kNone;

private:
    // By edge key below the edge count, its slot-ordered ends (none when no list holds it)
    // and its length; built once per walk.
    struct EdgeEnds {
        std::vector<std::pair<Index, Index>> ends;
        std::vector<double> lengths;
    };

    // Null for a taken key.
    template <class Map, class... Args>
    static typename Map::mapped_type* InsertNew(Map& map, Index index, Args&&... args) {
        const auto [at, fresh] = map.try_emplace(index, std::forward<Args>(args)...);
        return fresh ? &at->second : nullptr;
    }
    template <class Map>
    static const typename Map::mapped_type* Lookup(const Map& map, Index index) {
        if (index >= map.size()) return nullptr;
        const auto found = map.find(index);
        return found == map.end() ? nullptr : &found->second;
    }

    // Appends what it picks of each pair of the vertex's list; false for an unknown vertex.
    template <class Pick>
    bool AppendPairs(Index vertex, std::vector<Index>& out, Pick pick) const {
        if (vertex >= m_vertices.size()) return false;
        if (vertex < m_slots.size()) {
            for (const auto& pair : m_slots[vertex]) out.push_back(pick(pair));
        }
        return true;
    }
    // As AppendPairs into a cleared list; an unknown vertex leaves the list as it was.
    template <class Pick>
    bool CollectPairs(Index vertex, std::vector<Index>& out, Pick pick) const {
        if (vertex >= m_vertices.size()) return false;
        out.clear();
        return AppendPairs(vertex, out, pick);
    }
    bool AppendIncedentEdges(Index vertex, std::vector<Index>& edges) const {
        return AppendPairs(vertex, edges, [](const auto& pair) { return pair.second; });
    }

    // The length of an edge, from the index when its key lies below the edge count.
    double Length(const std::vector<double>& lengths, Index edge) const {
        return edge < lengths.size() ? lengths[edge] : GetEdgeLength(edge);
    }

    void SortByLength(std::vector<Index>& edges, bool longestFirst) const {
        SortByLength(edges.begin(), edges.end(), longestFirst, {});
    }
    // Stable; a vertex has few edges, so short lists are sorted by insertion, without the
    // buffer a merge sort takes.
    template <class Iterator>
    void SortByLength(Iterator first, Iterator last, bool longestFirst,
                      const std::vector<double>& lengths) const {
        const auto before = [&](Index left, Index right) {
            const double a = Length(lengths, left), b = Length(lengths, right);
            return longestFirst ? a > b : a < b;
        };
        if (last - first > 16) {
            std::stable_sort(first, last, before);
            return;
        }
        for (Iterator next = first; next != last; ++next) {
            const Index edge = *next;
            Iterator place = next;
            for (; place != first && before(edge, *(place - 1)); --place) *place = *(place - 1);
            *place = edge;
        }
    }

    // By edge key below the edge count; keys are walked in order, so no key is looked up.
    std::vector<double> IndexEdgeLengths() const {
        std::vector<double> lengths(m_edges.size(), 0.0);
        for (const auto& [key, edge] : m_edges) {
            if (key >= lengths.size()) break;
            lengths[key] = edge.GetLength();
        }
        return lengths;
    }

    EdgeEnds IndexEdgeEnds() const {
        EdgeEnds ends;
        ends.ends.assign(m_edges.size(), {kNone, kNone});
        for (Index slot = 0; slot < m_slots.size(); ++slot) {
            for (const auto& [vertex, edge] : m_slots[slot]) {
                if (edge < ends.ends.size() && ends.ends[edge].first == kNone) {
                    ends.ends[edge] = {slot, vertex};
                }
            }
        }
        ends.lengths = IndexEdgeLengths();
        return ends;
    }

    // The end of the edge seen from one of its ends; none for an edge the graph lacks.
    static std::optional<Index> FarEnd(const EdgeEnds& ends, Index edge, Index from) {
        if (edge >= ends.ends.size() || ends.ends[edge].first == kNone) return std::nullopt;
        const auto [first, second] = ends.ends[edge];
        return from == first ? second : first;
    }

    // States: absent or 0 unreached, 1 queued, 2 expanded. The queue doubles as the vertex
    // path; with an edge path, the edges to queued and newly found vertices are listed.
    bool Breadth(Index start, std::vector<Index>& queue, std::vector<Index>* edgePath) const {
        queue.push_back(start);
        if (start >= m_vertices.size()) return false;
        const EdgeEnds ends = IndexEdgeEnds();
        // Every far end has its slot; a known start lies below the vertex count.
        std::vector<int> states(std::max<Index>(m_slots.size(), start + 1), 0);
        states[start] = 1;
        std::vector<Index> edges;
        std::vector<Index> farEnds;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const Index vertex = queue[head];
            edges.clear();
            if (!AppendIncedentEdges(vertex, edges)) return false;
            SortByLength(edges.begin(), edges.end(), false, ends.lengths);
            farEnds.clear();
            for (const Index edge : edges) {
                const auto far = FarEnd(ends, edge, vertex);
                if (!far) return false;
                farEnds.push_back(*far);
            }
            for (const Index far : farEnds) {
                int& state = states[far];
                if (state == 0) {
                    queue.push_back(far);
                    state = 1;
                }
                if (edgePath != nullptr && state == 1) edgePath->push_back(FindEdge(vertex, far));
            }
            states[vertex] = 2;
        }
        return true;
    }
};
