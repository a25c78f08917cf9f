#pragma once
// The distinct points of one network's runs, indexed densely in the order they first appear.
// Two points are the same when every coordinate differs by less than kTolerance. Points are
// filed by plan cells far larger than that, and a look-up reads only the cells the tolerance
// reaches from the point, usually one, yet answers as a search of every point would.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/core/Point3d.h"
#include "model/network/graph/GridCell.h"

namespace wl {

class VertexList {
public:
    static constexpr double kTolerance = 1e-6;
    // Cell k of an axis holds [(k - kCellPhase) / kCellsPerUnit, (k + 1 - kCellPhase) /
    // kCellsPerUnit). The phase keeps round decimals and binary fractions, common in
    // drawings, off the borders.
    static constexpr double kCellsPerUnit = 100.0;
    static constexpr double kCellPhase = 0.3819660112501051;

    static bool Same(const kest::geometry::CPoint3d& a, const kest::geometry::CPoint3d& b);

    // The index of the earliest matching point, or none when it is new. A point with a
    // coordinate that is not finite matches nothing.
    std::optional<int> Find(const kest::geometry::CPoint3d& point) const;
    int Add(const kest::geometry::CPoint3d& point);
    // Find, and Add when nothing matches, reading the point's own cell once; true with an
    // index just added.
    std::pair<int, bool> FindOrAdd(const kest::geometry::CPoint3d& point);
    void Reserve(std::size_t points);
    // No points, the room made for them kept for the next ones.
    void Clear();

private:
    // The cells the tolerance reaches from a point, on each axis from first to last.
    struct Reach {
        std::int64_t xFirst, xLast, yFirst, yLast;
    };
    // An open-addressing slot: a cell and its last point, none while the slot is free.
    struct Slot {
        GridCell cell;
        int last = -1;
    };

    static Reach ReachOf(const kest::geometry::CPoint3d& point);
    // The cell's slot, or the free slot where it would go; the table is never full.
    std::size_t SlotOf(const GridCell& cell) const;
    // Room for one more cell, so that a slot found stays where it is until it is filled.
    void MakeRoom();
    void Rehash(std::size_t slots);
    std::optional<int> EarliestInCell(int last, const kest::geometry::CPoint3d& point) const;
    std::optional<int> EarliestAround(const kest::geometry::CPoint3d& point, const Reach& reach,
                                      const GridCell* skipped) const;
    int Append(const kest::geometry::CPoint3d& point, std::size_t slot, const GridCell& cell);

    std::vector<kest::geometry::CPoint3d> m_points;
    // Each point links to the point added before it in its cell.
    std::vector<int> m_previousInCell;
    std::vector<Slot> m_slots = std::vector<Slot>(64);
    std::size_t m_usedSlots = 0;
};

}  // namespace wl
