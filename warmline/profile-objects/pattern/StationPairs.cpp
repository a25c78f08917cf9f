#include "warmline/profile-objects/pattern/StationPairs.h"

#include <algorithm>
#include <cmath>

namespace wl::profile {

namespace {

constexpr double kTolerance = 1e-6;

// The smallest object index over a run of the objects in station order, an index left out once
// its record has taken it: a tree of minima over the run's positions.
class FirstUntaken {
public:
    explicit FirstUntaken(const std::vector<std::size_t>& byStation)
        : m_leaves(byStation.size()), m_tree(2 * byStation.size(), kNoObject) {
        std::ranges::copy(byStation, m_tree.begin() + static_cast<std::ptrdiff_t>(m_leaves));
        for (std::size_t node = m_leaves; node-- > 1;)
            m_tree[node] = std::min(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    // Over the positions [from, to).
    std::size_t Smallest(std::size_t from, std::size_t to) const {
        std::size_t smallest = kNoObject;
        for (from += m_leaves, to += m_leaves; from < to; from /= 2, to /= 2) {
            if (from % 2 == 1) smallest = std::min(smallest, m_tree[from++]);
            if (to % 2 == 1) smallest = std::min(smallest, m_tree[--to]);
        }
        return smallest;
    }

    void Take(std::size_t position) {
        std::size_t node = position + m_leaves;
        for (m_tree[node] = kNoObject; node > 1; node /= 2)
            m_tree[node / 2] = std::min(m_tree[node], m_tree[node ^ 1]);
    }

private:
    std::size_t m_leaves;
    std::vector<std::size_t> m_tree;
};

}  // namespace

bool SameStation(double a, double b) { return std::abs(a - b) < kTolerance; }

std::vector<std::size_t> PairByStation(std::span<const double> objects,
                                       std::span<const double> records) {
    std::vector<std::size_t> byStation;
    byStation.reserve(objects.size());
    for (std::size_t object = 0; object < objects.size(); ++object)
        if (!std::isnan(objects[object])) byStation.push_back(object);
    std::ranges::sort(byStation, {}, [&](std::size_t object) { return objects[object]; });
    std::vector<std::size_t> positions(objects.size());
    for (std::size_t position = 0; position < byStation.size(); ++position)
        positions[byStation[position]] = position;
    FirstUntaken untaken(byStation);
    std::vector<std::size_t> pairs;
    pairs.reserve(records.size());
    for (const double station : records) {
        // The difference rounds monotonically, so the objects it puts within the tolerance are
        // one run in station order, the same as SameStation's; a NaN station has an empty one.
        const auto offset = [&](std::size_t object) { return objects[object] - station; };
        const auto from = std::ranges::partition_point(
            byStation, [&](std::size_t object) { return offset(object) <= -kTolerance; });
        const auto to = std::partition_point(
            from, byStation.end(), [&](std::size_t object) { return offset(object) < kTolerance; });
        const std::size_t object =
            untaken.Smallest(static_cast<std::size_t>(from - byStation.begin()),
                             static_cast<std::size_t>(to - byStation.begin()));
        if (object != kNoObject) untaken.Take(positions[object]);
        pairs.push_back(object);
    }
    return pairs;
}

}  // namespace wl::profile
