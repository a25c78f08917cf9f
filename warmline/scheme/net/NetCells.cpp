/*
 * Speeds up finding the nets at a point by filing net indices in plan cells and testing only the
 * candidates near the point. The constructor files each axis with the margin from ContainsReach,
 * and GetNetsAt then applies the exact Contains test.
 */
#include "warmline/scheme/net/NetCells.h"

#include "plinth/module/GeConversions.h"

namespace wl::scheme {

using kest::cad::ToAcGe3d;

namespace {

// Cells about an axis long: an axis meets a few, and a point's cell lists a few axes.
CPlanCells AxisCells(const CSchNetCollection& nets) {
    // The cell size is the mean axis length: axes of 10, 20 and 30 give 20. An empty diagram takes
    // 1.0, which avoids a division by zero.
    double length = 0.0;
    for (const auto& net : nets.GetObjects())
        length += net->GetInfo().startPt.distanceTo(net->GetInfo().endPt);
    const std::size_t count = nets.GetObjects().size();
    return CPlanCells(count == 0 ? 1.0 : length / static_cast<double>(count), 2 * count);
}

}  // namespace

CNetCells::CNetCells(const CSchNetCollection& nets) : m_nets(nets), m_cells(AxisCells(nets)) {
    const auto& all = nets.GetObjects();
    for (std::size_t at = 0; at < all.size(); ++at) {
        const SchNetData& net = all[at]->GetInfo();
        m_cells.Add(at, ToAcGe3d(net.startPt), ToAcGe3d(net.endPt), net.ContainsReach());
    }
}

void CNetCells::GetNetsAt(const kest::geometry::CPoint2d& point,
                          std::vector<SchNetData>& nets) const {
    nets.clear();
    // m_near is a buffer reused by every call, so one object must not serve concurrent look-ups.
    m_cells.Near(ToAcGe3d(point), m_near);
    const auto& all = m_nets.GetObjects();
    for (const std::size_t at : m_near)
        if (all[at]->GetInfo().Contains(point)) nets.push_back(all[at]->GetInfo());
}

}  // namespace wl::scheme
