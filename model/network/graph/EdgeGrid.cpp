/*
 * Keeps a widened box per edge and narrows a point query to the boxes that may hold the point. A
 * box with finite corners goes either into the linked lists of the cells it overlaps or into the
 * wide list, never both. Edges are placed in ascending number, on adding and on rebuilding alike,
 * and the merge and early exits of the look-ups rely on that order.
 */
#include "model/network/graph/EdgeGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wl {

using kest::geometry::CPoint2d;

namespace {

// An edge over more cells than this is listed apart.
constexpr double kMostCells = 64;

}  // namespace

void CEdgeGrid::Add(const CHeatMainSegment& segment, double reach) {
    const CPoint2d start = segment.GetStart();
    const CPoint2d end = segment.GetEnd();
    const CPoint2d low(std::min(start.x, end.x) - reach, std::min(start.y, end.y) - reach);
    const CPoint2d high(std::max(start.x, end.x) + reach, std::max(start.y, end.y) + reach);
    boxes.push_back({low, high, IsFinite(low) && IsFinite(high)});
    // sizedFor starts at 0, so rebuilds come at 1, 2, 4, 8 edges and so on, and their cost spreads
    // over the additions.
    if (boxes.size() >= 2 * sizedFor)
        Resize();
    else
        Place(boxes.size() - 1);
}

// The cell holds the mean edge's box; all edges are placed again.
void CEdgeGrid::Resize() {
    double sum = 0.0;
    std::size_t counted = 0;
    for (const Box& box : boxes)
        if (box.reachable) {
            sum += std::max(box.high.x - box.low.x, box.high.y - box.low.y);
            ++counted;
        }
    const double mean = counted > 0 ? sum / static_cast<double>(counted) : 0.0;
    // Coordinates are divided by the cell size, so a zero mean (points without reach) or an
    // overflowed one falls back to 1.
    cellSize = std::isfinite(mean) && mean > 0.0 ? mean : 1.0;
    cells.Clear();
    links.clear();
    wide.clear();
    for (std::size_t edge = 0; edge < boxes.size(); ++edge) Place(edge);
    sizedFor = boxes.size();
}

void CEdgeGrid::Place(std::size_t edge) {
    const Box& box = boxes[edge];
    if (!box.reachable) return;
    const GridCell low = CellOf(box.low);
    const GridCell high = CellOf(box.high);
    // Counted in doubles: clamped indices can lie 2e15 apart, and the product of two such sides
    // would overflow 64 bits. A box of 9 by 8 cells gives 72 and goes to the wide list.
    const double count =
        static_cast<double>(high.x - low.x + 1) * static_cast<double>(high.y - low.y + 1);
    if (count > kMostCells) {
        wide.push_back(edge);
        return;
    }
    for (std::int64_t x = low.x; x <= high.x; ++x)
        for (std::int64_t y = low.y; y <= high.y; ++y) List({x, y}, edge);
}

void CEdgeGrid::List(const GridCell& cell, std::size_t edge) {
    Ends& ends = cells.At(cell);
    const std::size_t link = links.size();
    links.push_back({edge, kNone});
    if (ends.empty())
        ends.first = link;
    else
        links[ends.last].next = link;
    ends.last = link;
}

// The cell's edges and the wide ones are apart and each ascending: merged as they are read.
void CEdgeGrid::Near(const CPoint2d& point, std::vector<std::size_t>& edges) const {
    edges.clear();
    auto w = wide.begin();
    for (std::size_t link = FirstLink(point); link != kNone; link = links[link].next) {
        const std::size_t edge = links[link].edge;
        // Wide edges 1 and 5 with cell edges 3 and 7 come out as 1, 3, 5, 7.
        for (; w != wide.end() && *w < edge; ++w) edges.push_back(*w);
        edges.push_back(edge);
    }
    edges.insert(edges.end(), w, wide.end());
}

std::size_t CEdgeGrid::FirstLink(const CPoint2d& point) const {
    if (!IsFinite(point)) return kNone;
    return cells.Find(CellOf(point)).first;
}

}  // namespace wl
