#pragma once
// The nets of a diagram filed once in plan cells by the reach of their axes, for a run of
// look-ups about many points: each reads the few nets about its point instead of every net.

#include <cstddef>
#include <vector>

#include "warmline/plan-model/PlanCells.h"
#include "warmline/scheme/net/SchNetCollection.h"

namespace wl::scheme {

class CNetCells {
public:
    // The nets as they stand; the collection must not change while the cells are read.
    explicit CNetCells(const CSchNetCollection& nets);

    // What CSchNetCollection::GetNetsAt gives: copies of the records of every net whose axis
    // holds the point, in collection order.
    void GetNetsAt(const kest::geometry::CPoint2d& point, std::vector<SchNetData>& nets) const;

private:
    const CSchNetCollection& m_nets;
    CPlanCells m_cells;
    mutable std::vector<std::size_t> m_near;
};

}  // namespace wl::scheme
