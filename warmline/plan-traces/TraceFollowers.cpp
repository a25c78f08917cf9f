/*
 * Carries the objects standing on traces along when segment lines change during one batch.
 * CTraceFollowing holds one follower per kind, and Move passes the old and new line to them in
 * turn. The followers keep state between moves, the filed places or the set of supports already
 * moved, so one instance has to serve the whole batch and a new batch needs a new instance.
 */
#include "warmline/plan-traces/TraceFollowers.h"

#include <optional>
#include <tuple>
#include <unordered_set>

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

// A point kind's objects, by place from the first move on.
template <class Collection, Collection& (CWLDraft::*Get)()>
class PlacedFollower {
public:
    void Move(CWLDraft& draft, const geometry::polyline2d& oldLine,
              const geometry::polyline2d& newLine) {
        Collection& objects = (draft.*Get)();
        // Filed once, at the first move, and reused by later ones; objects added to the collection
        // behind its back in between would not be filed here.
        if (!m_places) m_places.emplace(objects);
        m_places->MoveToLine(objects, oldLine, newLine);
    }

private:
    std::optional<typename Collection::Places> m_places;
};

// The sliding supports keep their places by abscissa themselves.
class SLSupportFollower {
public:
    void Move(CWLDraft& draft, const geometry::polyline2d& oldLine,
              const geometry::polyline2d& newLine) {
        // The same set goes into every call of the batch, which is how the collection can tell the
        // supports an earlier segment has already taken along.
        draft.GetSLSupportCollection().MoveOntoPolyline(oldLine, newLine, &m_moved);
    }

private:
    // Holds bare pointers and owns nothing, so the supports must stay alive until the batch ends.
    std::unordered_set<const CSLSupport*> m_moved;
};

}  // namespace

// Characteristic points, compensators, consumer connections, fixed supports, intersections,
// elevation marks, drops, thermal units, pump stations, sliding supports, source connections:
// each kind moves its objects in this order.
struct CTraceFollowing::Kinds {
    explicit Kinds(CWLDraft& draft) : draft(draft) {}

    // A reference: the draft must outlive the batch.
    CWLDraft& draft;
    // The tuple's order is the order of moving, so rearranging the entries changes behaviour. The
    // getter is a template argument, which lets one class serve every kind but the sliding
    // supports.
    std::tuple<PlacedFollower<CCharPointCollection, &CWLDraft::GetCharPointCollection>,
               PlacedFollower<CCompensatorCollection, &CWLDraft::GetCompensatorCollection>,
               PlacedFollower<CConsumerPointCollection, &CWLDraft::GetConsumerPointCollection>,
               PlacedFollower<CFixedSupportCollection, &CWLDraft::GetFixedSupportCollection>,
               PlacedFollower<CIntersectCollection, &CWLDraft::GetIntersectCollection>,
               PlacedFollower<CMarkPointCollection, &CWLDraft::GetMarkPointCollection>,
               PlacedFollower<COverfallCollection, &CWLDraft::GetOverfallCollection>,
               PlacedFollower<CCameraCollection, &CWLDraft::GetCameraCollection>,
               PlacedFollower<CPumpPlantCollection, &CWLDraft::GetPumpPlantCollection>,
               SLSupportFollower,
               PlacedFollower<CSourcePointCollection, &CWLDraft::GetSourcePointCollection>>
        followers;
};

CTraceFollowing::CTraceFollowing(CWLDraft& draft) : m_kinds(std::make_unique<Kinds>(draft)) {}
// Defined here, where Kinds is complete, because the unique_ptr in the header cannot delete an
// incomplete type.
CTraceFollowing::~CTraceFollowing() = default;

void CTraceFollowing::Move(const geometry::polyline2d& oldLine,
                           const geometry::polyline2d& newLine) {
    // The fold over the comma operator runs strictly left to right, so one kind has finished
    // before the next begins.
    std::apply([&](auto&... follower) { (follower.Move(m_kinds->draft, oldLine, newLine), ...); },
               m_kinds->followers);
}

}  // namespace wl::plan
