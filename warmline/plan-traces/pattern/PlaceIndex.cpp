/*
 * Files finite places in an R-tree under their ranks and answers box queries with sorted ranks.
 * The constructor loads the first batch and Add goes on numbering from m_size, which also counts
 * places left out of the tree, so a rank stays equal to the position in the caller's collection.
 */
#include "warmline/plan-traces/pattern/PlaceIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "plinth/geometry2d/PlanRTree.h"

namespace wl::plan {

namespace {

namespace bgi = ::geometry::rtree::bgi;
using ::geometry::rtree::Box;
using ::geometry::rtree::Corner;
using Filed = std::pair<Corner, std::size_t>;

std::optional<Corner> Filable(const std::optional<AcGePoint2d>& place) {
    if (!place || !std::isfinite(place->x) || !std::isfinite(place->y)) return std::nullopt;
    return Corner(place->x, place->y);
}

}  // namespace

struct CPlaceIndex::Tree {
    // Packed at once, which is quicker and makes the better tree.
    explicit Tree(const std::vector<Filed>& places) : filed(places.begin(), places.end()) {}

    bgi::rtree<Filed, bgi::quadratic<16>> filed;
};

CPlaceIndex::CPlaceIndex(const std::vector<std::optional<AcGePoint2d>>& places)
    : m_size(places.size()) {
    std::vector<Filed> filed;
    filed.reserve(places.size());
    // For places A, none, B the tree holds ranks 0 and 2, and the next Add files rank 3.
    for (std::size_t rank = 0; rank < places.size(); ++rank)
        if (const std::optional<Corner> corner = Filable(places[rank]))
            filed.emplace_back(*corner, rank);
    m_tree = std::make_unique<Tree>(filed);
}

// Defaulted here, where Tree is complete, as unique_ptr needs to destroy it. A moved-from index
// has no tree and must be assigned anew before Add or Near.
CPlaceIndex::~CPlaceIndex() = default;
CPlaceIndex::CPlaceIndex(CPlaceIndex&&) noexcept = default;
CPlaceIndex& CPlaceIndex::operator=(CPlaceIndex&&) noexcept = default;

void CPlaceIndex::Add(const std::optional<AcGePoint2d>& place) {
    if (const std::optional<Corner> corner = Filable(place))
        m_tree->filed.insert({*corner, m_size});
    ++m_size;
}

std::vector<std::size_t> CPlaceIndex::Near(const AcGePoint2dArray& points, double reach) const {
    std::vector<std::size_t> ranks;
    if (points.isEmpty()) return ranks;
    double minX = points[0].x, minY = points[0].y, maxX = points[0].x, maxY = points[0].y;
    for (int i = 1; i < points.length(); ++i) {
        minX = std::min(minX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxX = std::max(maxX, points[i].x);
        maxY = std::max(maxY, points[i].y);
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY))
        return ranks;
    // A few units in the last place of survey coordinates beyond the reach.
    const double wide = reach + 1e-12 * std::max({std::fabs(minX), std::fabs(minY), std::fabs(maxX),
                                                  std::fabs(maxY)});
    std::vector<Filed> found;
    // Places on the box's edge count too. With reach 0.001 and a largest coordinate of 5,000,000,
    // each side moves out by 0.001005.
    m_tree->filed.query(
        bgi::intersects(Box(Corner(minX - wide, minY - wide), Corner(maxX + wide, maxY + wide))),
        std::back_inserter(found));
    ranks.reserve(found.size());
    for (const Filed& filed : found) ranks.push_back(filed.second);
    // The tree gives its hits in no useful order; callers that take the first match rely on
    // collection order.
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

}  // namespace wl::plan
