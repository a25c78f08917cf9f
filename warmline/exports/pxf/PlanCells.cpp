#include "warmline/exports/pxf/PlanCells.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// More cells than this for one item cost more than checking it at every point.
constexpr std::int64_t kMostCells = 256;

}  // namespace

CPlanCells::CPlanCells(double side) : m_side(std::isfinite(side) && side > 0.0 ? side : 1.0) {}

std::int64_t CPlanCells::Index(double coordinate) const {
    return static_cast<std::int64_t>(std::floor(coordinate / m_side));
}

void CPlanCells::Add(std::size_t item, const AcGePoint3d& a, const AcGePoint3d& b, double margin) {
    const double values[] = {a.x, a.y, b.x, b.y};
    const bool finite = std::all_of(std::begin(values), std::end(values),
                                    [](double value) { return std::isfinite(value); });
    const double bound = 4e18 * m_side;
    if (!finite || std::any_of(std::begin(values), std::end(values),
                               [bound](double value) { return std::fabs(value) >= bound; })) {
        m_everywhere.push_back(item);
        return;
    }
    const std::int64_t x0 = Index(std::min(a.x, b.x) - margin);
    const std::int64_t x1 = Index(std::max(a.x, b.x) + margin);
    const std::int64_t y0 = Index(std::min(a.y, b.y) - margin);
    const std::int64_t y1 = Index(std::max(a.y, b.y) + margin);
    if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
        m_everywhere.push_back(item);
        return;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) m_cells[Cell{x, y}].push_back(item);
}

std::vector<std::size_t> CPlanCells::Near(const AcGePoint3d& point) const {
    std::vector<std::size_t> items = m_everywhere;
    if (std::isfinite(point.x) && std::isfinite(point.y)) {
        const auto found = m_cells.find(Cell{Index(point.x), Index(point.y)});
        if (found != m_cells.end())
            items.insert(items.end(), found->second.begin(), found->second.end());
    }
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

}  // namespace wl
