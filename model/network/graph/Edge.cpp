/*
 * Answers direction and point queries for one edge by asking its shared segment each time, so no
 * geometry is cached here.
 */
#include "model/network/graph/Edge.h"

#include <algorithm>

namespace wl {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

CEdge::CEdge(CHeatMainSegment& segment) : segment(CHeatMainSegment::MakeSharedHandle(segment)) {}

CVector2d CEdge::GetDirectoin() const {
    const CVector2d drawn = segment->GetEnd() - segment->GetStart();
    return reversed ? -drawn : drawn;
}

bool CEdge::IsPointInEdge(const CPoint2d& point) const { return segment->HasPoint(point); }

void CEdge::UpdateNets(const std::vector<std::wstring>& names) {
    // The scan sees names just added, so repeats within the list are dropped too.
    for (const std::wstring& name : names)
        if (std::find(nets.begin(), nets.end(), name) == nets.end()) nets.push_back(name);
}

}  // namespace wl
