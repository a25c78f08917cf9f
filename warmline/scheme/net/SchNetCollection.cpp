/*
 * Looks up nets by a point on their axis and rebuilds pipe-line ends after an axis has been
 * edited. Both look-ups walk the whole collection with SchNetData::Contains; one stops at the
 * first hit, the other copies every hit.
 */
#include "warmline/scheme/net/SchNetCollection.h"

#include "warmline/scheme/net/SchNetDriver.h"

namespace wl::scheme {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

// From the axis's new end, along the new axis turned as the offset was to the old one.
CPoint2d Carried(const CVector2d& offset, const CVector2d& oldAxis, const CPoint2d& newEnd,
                 const CVector2d& newAxis) {
    // Only the turn between offset and axis is kept, together with the offset's length. With an
    // old axis along +x, an offset of (0, 5) and a new axis along +y, the result is newEnd + (-5,
    // 0).
    CVector2d direction = newAxis;
    direction.rotateBy(offset.angle() - oldAxis.angle());
    return newEnd + direction.normal() * offset.length();
}

}  // namespace

CSchNetCollection::CSchNetCollection(const IObjectCache& cache)
    : CSchCollection(cache, new CSchNetDriver) {}

const SchNetData* CSchNetCollection::FindNetAt(const CPoint2d& point) const {
    for (const Pointer& net : m_objects)
        if (net->GetInfo().Contains(point)) return &net->GetInfo();
    return nullptr;
}

void CSchNetCollection::GetNetsAt(const CPoint2d& point, std::vector<SchNetData>& nets) const {
    nets.clear();
    for (const Pointer& net : m_objects)
        if (net->GetInfo().Contains(point)) nets.push_back(net->GetInfo());
}

void CSchNetCollection::RemapPipeLines(const CSchNet& held, CSchNet& reloaded) {
    const SchNetData& before = held.GetInfo();
    // The axis comes from the reloaded record, whose pipe lines are still placed about the old
    // axis. The work is done on a copy, written back by SetInfo at the end.
    SchNetData after = reloaded.GetInfo();
    const CVector2d oldAxis = before.endPt - before.startPt;
    const CVector2d newAxis = after.endPt - after.startPt;
    for (NetInfo& line : after.netInfoVec) {
        line.p1 = Carried(line.p1 - before.startPt, oldAxis, after.startPt, newAxis);
        line.p2 = Carried(line.p2 - before.endPt, oldAxis, after.endPt, newAxis);
    }
    reloaded.SetInfo(after);
}

}  // namespace wl::scheme
