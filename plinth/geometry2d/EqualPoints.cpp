#include "plinth/geometry2d/EqualPoints.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace geometry {

namespace {

// Cells of a drawing unit, far wider than any tolerance points are told apart by.
constexpr double kCellSide = 1.0;
// Coordinates whose cell number a 64-bit integer holds with room to spare.
constexpr double kLargest = 1e15;

bool Filed(double coordinate) { return std::fabs(coordinate) < kLargest; }

std::int64_t CellOf(double coordinate) {
    return static_cast<std::int64_t>(std::floor(coordinate / kCellSide));
}

// How far from the point filed points may stand and still be equal to it: the tolerance
// twice over, and a few units in the last place of the coordinates.
double Reach(const AcGePoint2d& point, double tolerance) {
    const double magnitude = std::max(std::fabs(point.x), std::fabs(point.y));
    return 2.0 * std::max(tolerance, 16.0 * DBL_EPSILON * magnitude);
}

}  // namespace

EqualPoints::EqualPoints(const AcGeTol& tol) : m_tol(tol) {}

void EqualPoints::Add(const AcGePoint2d& point) {
    const std::size_t number = m_points.size();
    m_points.push_back(point);
    if (Filed(point.x) && Filed(point.y))
        m_cells[Cell{CellOf(point.x), CellOf(point.y)}].push_back(number);
    else
        m_strays.push_back(number);
}

bool EqualPoints::AddNew(const AcGePoint2d& point) {
    if (FindFirst(point) != kNone) return false;
    Add(point);
    return true;
}

std::size_t EqualPoints::FirstEqual(const std::vector<std::size_t>& numbers,
                                    const AcGePoint2d& point) const {
    const auto found = std::find_if(numbers.begin(), numbers.end(), [&](std::size_t number) {
        return m_points[number].isEqualTo(point, m_tol);
    });
    return found != numbers.end() ? *found : kNone;
}

std::size_t EqualPoints::FindFirst(const AcGePoint2d& point) const {
    const double reach = Reach(point, m_tol.equalPoint());
    // Beyond the cells, or a tolerance wider than one: every point is told against it.
    if (!(reach <= kCellSide) || !Filed(std::fabs(point.x) + reach) ||
        !Filed(std::fabs(point.y) + reach)) {
        for (std::size_t number = 0; number < m_points.size(); ++number)
            if (m_points[number].isEqualTo(point, m_tol)) return number;
        return kNone;
    }
    std::size_t first = FirstEqual(m_strays, point);
    for (std::int64_t x = CellOf(point.x - reach); x <= CellOf(point.x + reach); ++x)
        for (std::int64_t y = CellOf(point.y - reach); y <= CellOf(point.y + reach); ++y)
            if (const auto cell = m_cells.find(Cell{x, y}); cell != m_cells.end())
                first = std::min(first, FirstEqual(cell->second, point));
    return first;
}

}  // namespace geometry
