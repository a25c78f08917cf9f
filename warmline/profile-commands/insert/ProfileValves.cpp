/*
 * Puts valves at the joints of a picked profile's traces. The command walks the traces in pairs,
 * passes over pairs that are not overhead on both sides, and places one valve where the first
 * trace of a pair ends. The slopes on the two sides decide between an air valve and a drain.
 */
#include <memory>
#include <vector>

#include "plinth/database/DocLocker.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-commands/insert/ProfileInserts.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/frame/ProfilePick.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Slopes within this of zero count as level, so a rise followed by a level pipe is no high point.
constexpr double kLevel = 1e-6;

// Channelless pipes and pipes in channels have no valves at their joints.
bool IsOverhead(const CHeatMainSegment& segment) {
    const HeatingMainType::LAYING laying = segment.GetLaying();
    return laying != HeatingMainType::kChannelless && laying != HeatingMainType::kThroughChannel &&
           laying != HeatingMainType::kNonThroughChannel;
}

// Slopes rise with the station: air gathers where the pipe rises and then falls.
bool IsHighPoint(const CHeatMainSegment& previous, const CHeatMainSegment& next) {
    // With slopes −0.002, +0.003 and −0.002, the first joint is not a high point and gets a drain;
    // the second goes from +0.003 to −0.002 and gets an air valve.
    return previous.GetIncline() > kLevel && next.GetIncline() < -kLevel;
}

void PlaceValve(CProfValveCollection& valves, CProfObject* frame, const CProfTrace& previous,
                const CHeatMainSegment& next) {
    const CHeatMainSegment& segment = *previous.GetSegment();
    ProfValveInfo info;
    // A joint that holds a valve already keeps it: a second run adds none.
    if (valves.FindByProfPos(frame, info, segment.GetProfEnd().x)) return;
    auto valve = std::make_shared<CValveObject>();
    valve->GetInfo().SetProfPos(segment.GetProfEnd());
    valve->SetProfile(frame);
    // The valve is tied to the trace before the joint, the same one whose end gives its position.
    valve->GetTraceHandle() = previous.getObjectId().handle();
    valve->GetInfo().SetAir(IsHighPoint(segment, next));
    valves.CreateObject(valve);
}

}  // namespace

void ProfValveCommand() {
    const cmnAcadDB::CDocLocker lock;
    CProfObject* frame = nullptr;
    if (!PickProfile(frame)) return;
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    std::vector<std::shared_ptr<CKestObject>> objects;
    draft->GetProfTraceCollection().GetProfileTraces(frame, nullptr, &objects, false);
    // Neighbours in the list are taken to meet at a joint, so the traces must come in order along
    // the profile. The outer ends of the chain get no valve, and a single trace gets none.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        const auto* previous = dynamic_cast<const CProfTrace*>(objects[i - 1].get());
        const auto* next = dynamic_cast<const CProfTrace*>(objects[i].get());
        if (previous == nullptr || next == nullptr || !IsOverhead(*previous->GetSegment()) ||
            !IsOverhead(*next->GetSegment()))
            continue;
        PlaceValve(draft->GetProfValveCollection(), frame, *previous, *next->GetSegment());
    }
}

}  // namespace wl::profile
