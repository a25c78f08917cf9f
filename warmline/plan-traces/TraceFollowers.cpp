#include "warmline/plan-traces/TraceFollowers.h"

#include <array>

#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

using Follower = bool (*)(CWLDraft&, const geometry::polyline2d&, const geometry::polyline2d&);

// Characteristic points, compensators, consumer connections, fixed supports, intersections,
// elevation marks, drops, thermal units, pump stations, sliding supports, source connections:
// each kind moves its objects in this order.
constexpr std::array<Follower, 11> kFollowers{
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetCharPointCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetCompensatorCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetConsumerPointCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetFixedSupportCollection().MoveOntoPolyline(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetIntersectCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetMarkPointCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetOverfallCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetCameraCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetPumpPlantCollection().MoveToLine(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetSLSupportCollection().MoveOntoPolyline(oldLine, newLine);
    },
    [](CWLDraft& draft, const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return draft.GetSourcePointCollection().MoveToLine(oldLine, newLine);
    }};

}  // namespace

void MoveTraceFollowers(CWLDraft& draft, const geometry::polyline2d& oldLine,
                        const geometry::polyline2d& newLine) {
    for (const Follower follower : kFollowers) follower(draft, oldLine, newLine);
}

}  // namespace wl::plan
