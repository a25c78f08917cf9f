/*
 * Sorts a graph's edges into square cells so that a point query reads one cell. The constructor
 * picks the cell size, then files each edge under the cells its widened box covers or sets it
 * aside as wide. A query joins the two lists.
 */
#include "warmline/plan-check/EdgeGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/network/graph/TraceGraph.h"

namespace wl {

namespace {

// An edge covering more cells than this is cheaper to test at every query than to file.
constexpr std::int64_t kMostCellsPerEdge = 256;

struct Box {
    double minX, minY, maxX, maxY;
};

// Widening by the reach here is what lets a query skip the neighbouring cells.
Box EdgeBox(const CEdge& edge, double reach) {
    const auto& start = edge.GetSegment().GetStart();
    const auto& end = edge.GetSegment().GetEnd();
    return {std::min(start.x, end.x) - reach, std::min(start.y, end.y) - reach,
            std::max(start.x, end.x) + reach, std::max(start.y, end.y) + reach};
}

// About one edge's extent, so that an edge touches few cells and a cell holds few edges.
double CellSize(const CTraceGraph::EdgeMap& edges, double reach) {
    double sum = 0.0;
    for (const auto& [id, edge] : edges) {
        const Box box = EdgeBox(edge, 0.0);
        sum += std::max(box.maxX - box.minX, box.maxY - box.minY);
    }
    const double mean = edges.empty() ? 0.0 : sum / static_cast<double>(edges.size());
    // Two edges with longer sides 10 and 6 give 8. The lower bound keeps the size above zero for
    // an empty graph, given a positive reach.
    return std::max(mean, 100.0 * reach);
}

}  // namespace

std::size_t CEdgeGrid::CellHash::operator()(std::uint64_t key) const noexcept {
    // Brings the x half of the key down into the low bits.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

std::int64_t CEdgeGrid::Cell(double coordinate) const {
    // Rounds down, not towards zero: with cells of 8, -1 falls in cell -1 and not in cell 0.
    return static_cast<std::int64_t>(std::floor(coordinate / m_cell));
}

std::uint64_t CEdgeGrid::Key(std::int64_t x, std::int64_t y) {
    // The mask keeps a negative y out of the x half. Cells sharing a key only add candidates.
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint64_t>(y & 0xffffffff);
}

CEdgeGrid::CEdgeGrid(const CTraceGraph& graph, double reach) {
    m_cell = CellSize(graph.GetEdgeMap(), reach);
    for (const auto& [id, edge] : graph.GetEdgeMap()) {
        const Box box = EdgeBox(edge, reach);
        const std::int64_t x0 = Cell(box.minX), x1 = Cell(box.maxX);
        const std::int64_t y0 = Cell(box.minY), y1 = Cell(box.maxY);
        // A 16 by 16 block is still filed.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCellsPerEdge) {
            m_wide.push_back(id);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) m_cells[Key(x, y)].push_back(id);
    }
}

void CEdgeGrid::Near(const kest::geometry::CPoint2d& point, std::vector<std::size_t>& edges) const {
    edges.clear();
    const auto found = m_cells.find(Key(Cell(point.x), Cell(point.y)));
    if (found == m_cells.end()) {
        edges = m_wide;
        return;
    }
    // Both lists ascend and no edge is in both, so the result is sorted without repeats.
    std::merge(found->second.begin(), found->second.end(), m_wide.begin(), m_wide.end(),
               std::back_inserter(edges));
}

}  // namespace wl
