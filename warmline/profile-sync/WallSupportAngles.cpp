/*
 * Turns supports that stand on wall-laid segments to the direction of their segment, then passes
 * every support to the collection for updating. A support with no such segment at its point keeps
 * its angle.
 */
#include <numbers>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

namespace {

// The direction of the first wall-laid segment through the point, against it on wall side 0.
bool WallAngleAt(const CTraceCollection& traces, const AcGePoint2d& point, double& angle) {
    std::vector<CHeatMainSegment> segments;
    traces.GetSegmentsAtPoint(point, segments);
    for (const CHeatMainSegment& segment : segments) {
        if (segment.GetLaying() != HeatingMainType::kAlongWall) continue;
        angle =
            (kest::cad::ToAcGe(segment.GetEnd()) - kest::cad::ToAcGe(segment.GetStart())).angle();
        // Half a turn back, so the angle can become negative: π/2 gives −π/2.
        if (segment.GetWallSide() == HeatingMainType::kSide0) angle -= std::numbers::pi;
        return true;
    }
    return false;
}

}  // namespace

bool CTraceCollection::UpdateWallSupportAngles(CSLSupportCollection& supports) const {
    std::vector<CSLSupport*> all;
    supports.GetAll(all);
    for (CSLSupport* support : all) {
        if (support == nullptr) return false;
        SLSupportInfo info = support->GetInfo();
        double angle = 0.0;
        if (!WallAngleAt(*this, kest::cad::ToAcGe(info.GetPos()), angle)) continue;
        info.SetAngle(angle);
        support->SetInfo(info);
    }
    // Updating waits for a second pass, so a null support ends the method before any object is
    // updated, though the angles set until then remain in the supports.
    for (CSLSupport* support : all)
        if (!supports.UpdateObject(support)) return false;
    return true;
}

}  // namespace wl::plan
