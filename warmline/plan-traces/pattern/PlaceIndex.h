#pragma once
// The insert places of a collection's points in an R-tree, for a command that asks about many
// points or lines: a look-up reads the places about its line instead of every point. A place is
// filed under its rank, the point's position in the collection; what the index offers near a
// line is a superset of the points there, in rank order, for the caller's exact test.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

namespace wl::plan {

class CPlaceIndex {
public:
    // The places of ranks 0, 1, ...; a point without a place (or with no finite one) is never
    // offered.
    explicit CPlaceIndex(const std::vector<std::optional<AcGePoint2d>>& places);
    ~CPlaceIndex();
    CPlaceIndex(CPlaceIndex&&) noexcept;
    CPlaceIndex& operator=(CPlaceIndex&&) noexcept;

    // The place of the next rank.
    void Add(const std::optional<AcGePoint2d>& place);
    std::size_t size() const { return m_size; }
    // The ranks, ascending, of the places within `reach` of the box of the points.
    std::vector<std::size_t> Near(const AcGePoint2dArray& points, double reach) const;

private:
    // The tree, out of this header: its library is large.
    struct Tree;
    std::unique_ptr<Tree> m_tree;
    std::size_t m_size = 0;
};

}  // namespace wl::plan
