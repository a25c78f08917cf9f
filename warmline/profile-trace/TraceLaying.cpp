// The operations that lay a profile's traces anew, erase a stretch of them and link depth
// notes to them.

#include "platform/ed/CommandLine.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/TraceAccessories.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace wl::profile {

namespace {

constexpr double kRangeTolerance = 1e-6;

}  // namespace

// Traces that merely reach into the stretch are left out. With 10 to 20 asked, a trace from
// 9.9999995 to 20 is taken, as it starts only 5e-7 early, while one from 9.9 to 15 is not.
TraceList CProfTraceCollection::GetProfileTracesWithin(CKestObject* profile, double from,
                                                       double to) {
    TraceList within;
    for (const auto& trace : GetProfileTraceList(profile)) {
        const CHeatMainSegment& segment = *trace->GetSegment();
        if (segment.GetProfStart().x - from > -kRangeTolerance &&
            segment.GetProfEnd().x - to < kRangeTolerance)
            within.push_back(trace);
    }
    return within;
}

// The list is complete before the first erase and shares ownership, so erasing does not disturb
// the loop. A stretch without traces gives true.
bool CProfTraceCollection::EraseProfileTraces(CKestObject* profile, double from, double to) {
    if (profile == nullptr || from > to) return false;
    for (const auto& trace : GetProfileTracesWithin(profile, from, to))
        if (!EraseObject(trace.get())) return false;
    return true;
}

bool CProfTraceCollection::InsertDepthNote(CKestObject* profile, const AcGePoint2d& point) {
    CProfView* view = FrameView(profile);
    if (view == nullptr) return false;
    AcDbObjectId note;
    if (!CProfBuilder(profile).DrawDepthNote(point, note)) return false;
    const double station = view->GetProfInfo().GetProfOrdinate(point);
    // Only the station is compared, so the 0.0 is a filler. The list is a temporary; the trace
    // outlives it because the collection holds it too.
    CProfTrace* trace = FindTraceAt(GetProfileTraceList(profile), {station, 0.0});
    if (trace == nullptr) return false;
    trace->GetDepthNoteIds().append(note);
    return StoreDepthNoteLinks(*trace);
}

bool CProfTraceCollection::ReplaceProfileTraces(CKestObject* profile,
                                                const std::vector<CHeatMainSegment>& segments,
                                                const CStationCarry& toOld) {
    CProfView* view = FrameView(profile);
    if (view == nullptr) return false;
    const TraceList old = GetProfileTraceList(profile);
    std::vector<CHeatMainSegment> laid = segments;
    const double length = view->GetProfInfo().GetProfLength();
    const OldStationOf carried = [&toOld](double station) { return toOld(station); };
    // All marks are carried over before any old trace is touched, since SetSegment below changes
    // the very objects they are read from. A segment that finds no old pipe keeps its own marks.
    for (CHeatMainSegment& segment : laid) {
        if (toOld.Moves())
            TransferTraceMarks(old, length, carried, segment);
        else
            TransferTraceMarks(old, length, segment);
    }
    // Old and new are paired by position. With three old traces and five segments, three are
    // updated and two created; with two segments, the third old trace is erased. A failed update
    // or creation is printed and the loop goes on.
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (i < old.size()) {
            old[i]->SetSegment(laid[i]);
            if (!UpdateObject(old[i].get())) acutPrintf(L"\nНе удалось обновить сеть");
            continue;
        }
        auto trace = std::make_shared<CProfTrace>(laid[i], true);
        trace->SetProfile(profile);
        if (!CreateObject(trace)) acutPrintf(L"\nНе удалось создать сеть");
    }
    for (std::size_t i = laid.size(); i < old.size(); ++i) EraseObject(old[i].get());
    // A drop stored before its neighbours were laid anew took their old depths.
    UpdateVerticalTraces(profile);
    return true;
}

}  // namespace wl::profile
