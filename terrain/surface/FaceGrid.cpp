/*
 * Sorts faces into a uniform plan grid so that a search near a point looks at a few candidates
 * instead of all faces. The constructor does all the work: it sizes the cells and packs the face
 * indices of all cells into m_entries, with m_first marking where each cell begins. Near and
 * NearPoints only read these arrays. They go by cells, so a returned face may still lie away from
 * the point. Faces without area in plan stay out of the cells, and only NearPoints returns them.
 */
#include "terrain/surface/FaceGrid.h"

#include <algorithm>
#include <cmath>

namespace dtm {

namespace {

// Wider than the box margin of the searches near a face (1e-3) and their point tolerances.
constexpr double kMargin = 0.002;
// Cells are as wide as the faces are on average, so that a cell holds a few faces also where
// the faces lie along a corridor through a wide extent; scattered faces widen the cells so
// that the grid has no more cells than 16 a face, or 2^20 where that is more.
constexpr double kMostCellsPerFace = 16.0;
// This floor decides up to 65,536 faces; beyond that, 16 cells a face is more.
constexpr double kLeastMostCells = 1 << 20;

struct Box {
    double xMin, yMin, xMax, yMax;
};

Box WidenedBox(const FaceTriangle& face) {
    const auto& c = face.corners;
    return Box{
        std::min({c[0].x, c[1].x, c[2].x}) - kMargin, std::min({c[0].y, c[1].y, c[2].y}) - kMargin,
        std::max({c[0].x, c[1].x, c[2].x}) + kMargin, std::max({c[0].y, c[1].y, c[2].y}) + kMargin};
}

}  // namespace

FaceGrid::FaceGrid(const std::vector<FaceTriangle>& corners) : m_faces(corners.size()) {
    // m_first stays empty then, which is how the queries recognise a grid without faces.
    if (corners.empty()) return;
    std::vector<Box> boxes;
    boxes.reserve(corners.size());
    Box extent = WidenedBox(corners.front());
    for (const auto& face : corners) {
        const Box& box = boxes.emplace_back(WidenedBox(face));
        extent = Box{std::min(extent.xMin, box.xMin), std::min(extent.yMin, box.yMin),
                     std::max(extent.xMax, box.xMax), std::max(extent.yMax, box.yMax)};
    }
    const double width = extent.xMax - extent.xMin, height = extent.yMax - extent.yMin;
    double sides = 0.0;
    for (const Box& box : boxes) sides += std::max(box.xMax - box.xMin, box.yMax - box.yMin);
    const double mostCells =
        std::max(kLeastMostCells, kMostCellsPerFace * static_cast<double>(corners.size()));
    // The largest of three widths wins: the average face, the width that keeps the cell count near
    // the limit, and one that keeps a long thin extent from getting too many columns or rows. An
    // extent of 1000 by 1000 with faces 0.5 wide and a limit of 2^20 gets cells of 1000 / 1024,
    // about 0.98.
    m_cell = std::max({sides / static_cast<double>(boxes.size()),
                       std::sqrt(width * height / mostCells), std::max(width, height) / mostCells});
    m_x0 = extent.xMin;
    m_y0 = extent.yMin;
    m_columns = std::max(1, static_cast<int>(std::ceil(width / m_cell)));
    m_rows = std::max(1, static_cast<int>(std::ceil(height / m_cell)));
    const std::size_t cellCount = static_cast<std::size_t>(m_columns) * m_rows;
    // The extra slot gives the last cell an end, so each cell's entries run from m_first[cell] up
    // to m_first[cell + 1].
    m_first.assign(cellCount + 1, 0);
    const auto forEachCell = [&](const Box& box, auto visit) {
        const int c0 = Column(box.xMin), c1 = Column(box.xMax);
        const int r0 = Row(box.yMin), r1 = Row(box.yMax);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(r) * m_columns + c);
    };
    std::vector<int> celled;
    for (std::size_t f = 0; f < corners.size(); ++f)
        (PlanDeterminant(corners[f]) == 0.0 ? m_lines : celled).push_back(static_cast<int>(f));
    // Counts go one slot ahead so that the running sum turns them into starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    for (const int f : celled)
        forEachCell(boxes[f], [&](std::size_t cell) { ++m_first[cell + 1]; });
    for (std::size_t k = 0; k < cellCount; ++k) m_first[k + 1] += m_first[k];
    m_entries.resize(m_first.back());
    // Write positions that begin at each cell's start. This pass must visit the same faces and
    // boxes as the counting pass, or cells would run into each other.
    std::vector<int> filled(m_first.begin(), m_first.end() - 1);
    for (const int f : celled)
        forEachCell(boxes[f], [&](std::size_t cell) { m_entries[filled[cell]++] = f; });
}

// A coordinate outside the extent goes to the border cell: one just left of it gives -1 and
// becomes 0.
int FaceGrid::Column(double x) const {
    return std::clamp(static_cast<int>(std::floor((x - m_x0) / m_cell)), 0, m_columns - 1);
}

int FaceGrid::Row(double y) const {
    return std::clamp(static_cast<int>(std::floor((y - m_y0) / m_cell)), 0, m_rows - 1);
}

// The span looks into m_entries, so it must not outlive the grid. A point outside the extent gets
// the faces of the nearest border cell.
std::span<const int> FaceGrid::Near(const AcGePoint2d& point) const {
    if (m_first.empty()) return {};
    const std::size_t cell = static_cast<std::size_t>(Row(point.y)) * m_columns + Column(point.x);
    return std::span<const int>(m_entries.data() + m_first[cell],
                                m_entries.data() + m_first[cell + 1]);
}

// Takes the cells touched by a square of half-width `reach` around each point and appends to
// `found` without clearing it. A face that spans several of these cells appears once for each.
void FaceGrid::NearPoints(std::span<const AcGePoint2d> points, double reach,
                          std::vector<int>& found) const {
    if (m_first.empty()) return;
    std::vector<std::size_t> cells;
    for (const AcGePoint2d& at : points)
        for (int r = Row(at.y - reach); r <= Row(at.y + reach); ++r)
            for (int c = Column(at.x - reach); c <= Column(at.x + reach); ++c)
                cells.push_back(static_cast<std::size_t>(r) * m_columns + c);
    // Points close together share cells; sorting brings equal ones side by side, which unique
    // needs to drop them.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (const std::size_t cell : cells)
        found.insert(found.end(), m_entries.begin() + m_first[cell],
                     m_entries.begin() + m_first[cell + 1]);
    // These faces are in no cell, so they are added whole, however far they lie from the points.
    if (!points.empty()) found.insert(found.end(), m_lines.begin(), m_lines.end());
}

}  // namespace dtm
