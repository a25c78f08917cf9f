/*
 * Works out a drawing length for each edge of the trace graph. The rings are found first, then
 * each edge's required length is summed from the records, and ScaleFragments merges the two: ring
 * edges share one factor over their plan lengths, the others take the required length. FindRings
 * relies on RingCore to prune the trees and on CloseRing to search breadth first for each pair of
 * neighbours.
 */
#include "warmline/scheme/builder/FragmentLengths.h"

#include <algorithm>

#include "model/network/graph/TraceGraph.h"
#include "warmline/options/OptionVariables.h"

namespace wl::scheme {

namespace {

using Adjacency = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;

// Below this a fragment has no plan length to scale.
constexpr double kNoLength = 1e-6;

// An edge without records gets a shared empty list, so callers can count or loop without a test
// and the map gains no entry.
template <class Record>
const std::vector<Record>& OnEdge(const PerEdge<Record>& records, std::size_t edge) {
    static const std::vector<Record> none;
    const auto found = records.find(edge);
    return found == records.end() ? none : found->second;
}

bool Adjacent(const Adjacency& adjacency, std::size_t x, std::size_t y) {
    return std::any_of(adjacency[x].begin(), adjacency[x].end(),
                       [y](const auto& link) { return link.first == y; });
}

// What is left of the graph once every vertex with fewer than two neighbours left is taken
// away, again and again: every ring lies within it, and the trees hanging off it, which a way
// enters and leaves through one vertex, hold none. A network's branches are such trees.
std::vector<bool> RingCore(const Adjacency& adjacency) {
    std::vector<std::size_t> degree(adjacency.size());
    std::vector<std::size_t> loose;
    for (std::size_t v = 0; v < adjacency.size(); ++v) {
        degree[v] = adjacency[v].size();
        if (degree[v] < 2) loose.push_back(v);
    }
    std::vector<bool> core(adjacency.size(), true);
    while (!loose.empty()) {
        const std::size_t v = loose.back();
        loose.pop_back();
        // A vertex can be pushed again as its degree falls from 1 to 0; the second visit stops
        // here, so its neighbours are not lowered twice.
        if (!core[v]) continue;
        core[v] = false;
        for (const auto& [neighbour, edge] : adjacency[v])
            if (core[neighbour] && --degree[neighbour] < 2) loose.push_back(neighbour);
    }
    return core;
}

// The shortest way from b to a through vertices of the core that are neither done nor v's
// neighbours, closed into the ring v, a, ..., b, v; empty when there is none. A way into a
// hanging tree only comes back the way it went, so leaving them out changes no way found.
Ring CloseRing(const Adjacency& adjacency, const std::vector<bool>& core,
               const std::vector<bool>& processed, const std::vector<std::size_t>& neighbours,
               std::size_t v, std::size_t a, std::size_t b) {
    // The search goes level by level from b, so the first vertex seen next to a gives a shortest
    // way.
    std::vector<std::size_t> frontier{b};
    std::map<std::size_t, std::size_t> parent;
    while (!frontier.empty()) {
        std::vector<std::size_t> next;
        for (const std::size_t x : frontier) {
            if (Adjacent(adjacency, x, a)) {
                Ring ring{v, a};
                // Walks the parents back from x to b. Since b has no parent the walk ends there,
                // and the ring reads v, a, x, ..., b, v.
                for (std::size_t at = x;;) {
                    ring.push_back(at);
                    const auto up = parent.find(at);
                    if (up == parent.end()) break;
                    at = up->second;
                }
                ring.push_back(v);
                return ring;
            }
            for (const auto& [y, edge] : adjacency[x]) {
                // Here b needs no parent entry to keep the search from returning to it, as it is
                // one of the neighbours; v is already marked processed.
                if (!core[y] || processed[y] || parent.count(y) != 0 ||
                    std::find(neighbours.begin(), neighbours.end(), y) != neighbours.end())
                    continue;
                parent[y] = x;
                next.push_back(y);
            }
        }
        frontier = std::move(next);
    }
    return {};
}

}  // namespace

FragmentSpacing FragmentSpacing::FromOptions() {
    const auto value = [](const wchar_t* key) { return OptionValue<double>(L"scheme", key); };
    // The values fill the struct by position, so their order must follow the order of its fields.
    return {value(L"scheme-net-disp"),       value(L"scheme-add-traceL"),
            value(L"scheme-fix-sup-traceL"), value(L"scheme-comp-traceL"),
            value(L"scheme-cp-traceL"),      value(L"scheme-ov-traceL"),
            value(L"scheme-tUnit-traceL")};
}

double GetRequiredLength(const SchemeRecords& records, std::size_t edge,
                         const FragmentSpacing& spacing) {
    const auto net = records.nets.find(edge);
    if (net == records.nets.end()) return 0.0;
    const SchNetData& data = net->second;
    // The farthest pipe line from the axis, measured at the fragment's start; it sets the size of
    // character points and thermal units below.
    double widest = 0.0;
    for (const NetInfo& line : data.netInfoVec)
        widest = std::max(widest, data.startPt.distanceTo(line.p1));
    const auto count = [edge](const auto& kind) {
        return static_cast<double>(OnEdge(kind, edge).size());
    };
    double length = static_cast<double>(data.netInfoVec.size()) * spacing.netDisp + spacing.addL +
                    count(records.fixedSupports) * spacing.fixL +
                    (count(records.compensators) + count(records.bellows)) * spacing.compL +
                    count(records.charPoints) * (2.0 * widest + spacing.cpL) +
                    count(records.dropPoints) * spacing.ovL;
    for (const SchTUnitInfo& unit : OnEdge(records.thermalUnits, edge))
        length += 2.0 * widest * unit.sideK + spacing.tuL;
    return length;
}

std::vector<Ring> FindRings(const std::vector<std::size_t>& vertices, const Adjacency& adjacency) {
    std::vector<Ring> rings;
    const std::vector<bool> core = RingCore(adjacency);
    std::vector<bool> processed(adjacency.size(), false);
    for (const std::size_t v : vertices) {
        if (v >= adjacency.size()) continue;
        // Marked before the search, so later vertices cannot find the same ring again. In a
        // triangle 0, 1, 2 the ring 0, 1, 2, 0 comes from vertex 0; vertex 1 then has a single
        // neighbour left and forms no pair.
        processed[v] = true;
        // A ring through v passes through two of its neighbours, all three in the core.
        if (!core[v]) continue;
        std::vector<std::size_t> neighbours;
        for (const auto& [neighbour, edge] : adjacency[v])
            if (!processed[neighbour]) neighbours.push_back(neighbour);
        for (std::size_t i = 0; i < neighbours.size(); ++i)
            for (std::size_t j = i + 1; j < neighbours.size(); ++j) {
                if (!core[neighbours[i]] || !core[neighbours[j]]) continue;
                Ring ring = CloseRing(adjacency, core, processed, neighbours, v, neighbours[i],
                                      neighbours[j]);
                if (!ring.empty()) rings.push_back(std::move(ring));
            }
    }
    return rings;
}

EdgeLengths ScaleFragments(const std::vector<std::vector<std::size_t>>& ringEdges,
                           const EdgeLengths& planLengths, const EdgeLengths& required) {
    const auto at = [](const EdgeLengths& lengths, std::size_t edge) {
        const auto found = lengths.find(edge);
        return found == lengths.end() ? 0.0 : found->second;
    };
    EdgeLengths lengths;
    double factor = 0.0;
    for (const auto& chain : ringEdges)
        for (const std::size_t edge : chain) {
            const double plan = at(planLengths, edge);
            if (plan < kNoLength) continue;
            // One factor serves all rings. Plan lengths 10 and 20 with required lengths 40 and 50
            // give ratios 4 and 2.5, so the factor is 4 and the edges become 40 and 80.
            factor = std::max(factor, at(required, edge) / plan);
            // An edge shared by two rings is only set to the same value again; scaling waits for
            // the loop below, so it is scaled once.
            lengths[edge] = plan;
        }
    for (auto& [edge, length] : lengths) length *= factor;
    // emplace leaves an existing entry alone, so ring edges keep their scaled length, while a ring
    // edge skipped for lack of plan length gets its required one.
    for (const auto& [edge, length] : required) lengths.emplace(edge, length);
    return lengths;
}

bool ComputeFragmentLengths(const CTraceGraph& graph, const SchemeRecords& records,
                            const FragmentSpacing& spacing, EdgeLengths& lengths) {
    std::vector<std::size_t> vertices;
    for (const auto& [id, vertex] : graph.GetVertexMap()) vertices.push_back(id);
    const std::size_t edgeCount = graph.GetEdgeMap().size();
    std::vector<std::vector<std::size_t>> ringEdges;
    EdgeLengths plan;
    for (const Ring& ring : FindRings(vertices, graph.GetAdjList())) {
        std::vector<std::size_t>& chain = ringEdges.emplace_back();
        for (std::size_t i = 1; i < ring.size(); ++i) {
            const std::size_t edge = graph.FindEdge(ring[i - 1], ring[i]);
            // An id at or past the edge count means that no edge joins the two vertices.
            if (edge >= edgeCount) continue;
            const CEdge* found = graph.GetEdge(edge);
            if (found == nullptr) return false;
            chain.push_back(edge);
            plan[edge] = found->GetDirectoin().length();
        }
    }
    // The caller's map is written only after this, so a failure above leaves it as it was.
    EdgeLengths required;
    for (const auto& [edge, data] : graph.GetEdgeMap())
        required[edge] = GetRequiredLength(records, edge, spacing);
    lengths = ScaleFragments(ringEdges, plan, required);
    return true;
}

}  // namespace wl::scheme
