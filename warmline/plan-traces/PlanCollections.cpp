/*
 * Enters the trace-related collections, the section reactor, the ground mark lookups and a segment
 * check into the draft registry. The callbacks hold no state: the mark lookups and the check
 * receive the draft on every call and fetch the collection from it.
 */
#include "warmline/plan-traces/PlanCollections.h"

#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The reactor works on the trace collection taken from the parts already built, so that collection
// must exist before this runs; the cache is not used.
std::unique_ptr<CTraceSectionReactor> MakeSectionReactor(const CObjectCache&,
                                                         const DraftParts& built) {
    return std::make_unique<CTraceSectionReactor>(PartOf<DraftSlot::TraceCollection>(built));
}

bool MarkOnSegment(CWLDraft& draft, const AcGePoint2d& point, double& mark,
                   const AcGePoint2d& start, const AcGePoint2d& end, bool design) {
    return draft.GetMarkPointCollection().GetMarkAt(point, mark, start, end, design);
}

void MarksOnLine(CWLDraft& draft, const AcGePoint2dArray& path,
                 std::vector<const dtm::CGroundMark*>& marks, bool design) {
    draft.GetMarkPointCollection().GetGroundMarksOnLine(path, marks, design ? 1 : 0);
}

}  // namespace

void RegisterPlanTraceKinds(CDraftRegistry& registry) {
    registry.Register<DraftSlot::TraceCollection>();
    registry.Register<DraftSlot::CharPointCollection>();
    registry.Register<DraftSlot::MarkPointCollection>();
    registry.Register<DraftSlot::IntersectCollection>();
    registry.Register<DraftSlot::OverfallCollection>();
    registry.Register<DraftSlot::CanalCollection>();
    registry.Register<DraftSlot::DrainageCollection>();
    // Needs its own factory because it is constructed from another slot's part; the collections
    // above are registered without one.
    registry.Register<DraftSlot::TraceSectionReactor, &MakeSectionReactor>();
    registry.SetGroundMarks(&MarkOnSegment, &MarksOnLine);
    registry.AddCheck([](CWLDraft& draft) { draft.GetTraceCollection().CheckSegments(); });
}

}  // namespace wl::plan
