#include "warmline/profile-trace/TraceRange.h"

#include <algorithm>

#include "platform/db/objects/ObjectPointer.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr double kRangeTolerance = 1e-6;
// What is left of an old trace beside the stretch is kept from a millimetre on; less is a
// slip of the pick, not pipe.
constexpr double kShortestRest = 1e-3;

// The point of the trace's line at the station.
kest::geometry::CPoint2d PointAt(const CHeatMainSegment& segment, double station) {
    const kest::geometry::CPoint2d& a = segment.GetProfStart();
    const kest::geometry::CPoint2d& b = segment.GetProfEnd();
    const double t = (station - a.x) / (b.x - a.x);
    return {station, a.y + (b.y - a.y) * t};
}

bool ReachesInto(const CHeatMainSegment& segment, double from, double to) {
    return segment.GetProfStart().x < to - kRangeTolerance &&
           segment.GetProfEnd().x > from + kRangeTolerance;
}

// An old trace reaching into the stretch keeps what lies beside it: cut back at the nearer
// end, or split in two when the stretch lies inside it, so that no station has two pipes.
bool GiveWay(CProfTraceCollection& collection, CProfObject* frame, CProfTrace& trace, double from,
             double to) {
    const CHeatMainSegment segment = *trace.GetSegment();
    const kest::geometry::CPoint2d start = segment.GetProfStart(), end = segment.GetProfEnd();
    const bool before = from - start.x >= kShortestRest;
    const bool after = end.x - to >= kShortestRest;
    if (!before && !after) return collection.EraseObject(&trace);
    CHeatMainSegment kept = segment;
    if (before)
        kept.GetProfEnd4M() = PointAt(segment, from);
    else
        kept.GetProfStart4M() = PointAt(segment, to);
    trace.SetSegment(kept);
    if (!collection.UpdateObject(&trace)) return false;
    if (!before || !after) return true;
    CHeatMainSegment rest = segment;
    rest.GetProfStart4M() = PointAt(segment, to);
    auto beyond = std::make_shared<CProfTrace>(rest, true);
    beyond->SetProfile(frame);
    return collection.CreateObject(beyond);
}

// Every trace the stretch changes opens for write, with what it drew, or nothing changes: an
// erase or a cut refused half way would leave two pipes at a station.
bool AllWritable(const TraceList& traces) {
    for (const auto& trace : traces) {
        AcDbObjectIdArray ids = trace->getObjectIdArray();
        ids.append(trace->getObjectId());
        for (const AcDbObjectId& id : ids) {
            if (id.isNull() || id.isErased()) continue;
            if (AcDbObjectPointer<AcDbEntity>(id, AcDb::kForWrite).openStatus() != Acad::eOk)
                return false;
        }
    }
    return true;
}

}  // namespace

bool ReplaceTracesInRange(CProfObject* frame, double from, double to,
                          const std::vector<std::shared_ptr<CProfTrace>>& traces) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || frame == nullptr || from > to) return false;
    CProfTraceCollection& collection = draft->GetProfTraceCollection();
    // Taken before the new ones join the profile, which may lie in the same stretch.
    const TraceList old = collection.GetProfileTracesWithin(frame, from, to);
    TraceList reaching;
    for (const auto& trace : collection.GetProfileTraceList(frame))
        if (ReachesInto(*trace->GetSegment(), from, to) &&
            std::find(old.begin(), old.end(), trace) == old.end())
            reaching.push_back(trace);
    if (!AllWritable(old) || !AllWritable(reaching)) return false;
    std::vector<std::shared_ptr<CProfTrace>> drawn;
    for (const auto& trace : traces) {
        trace->SetProfile(frame);
        if (!collection.CreateObject(trace)) {
            for (const auto& made : drawn) collection.EraseObject(made.get());
            return false;
        }
        drawn.push_back(trace);
    }
    for (const auto& trace : old)
        if (!collection.EraseObject(trace.get())) return false;
    for (const auto& trace : reaching)
        if (!GiveWay(collection, frame, *trace, from, to)) return false;
    return draft->GetProfObjectCollection().UpdateObject(frame);
}

}  // namespace wl::profile
