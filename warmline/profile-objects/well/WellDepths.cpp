// What the collection of wells does over a whole profile: its wells made to match the model,
// their floors set below the pipes that pass them, and a well's description.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/LayingRules.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/TraceStations.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The allowance of the rules below the pipe; asked for whatever the pipes' diameters.
constexpr double kRuleKey = 100.0;
// A pipe in a channel lies this much above the channel's floor, in metres.
constexpr double kChannelDepth = 0.5;

// Either kind of channel counts; for any other laying the pipe's own mark is used without a drop.
bool InChannel(const CHeatMainSegment& segment) {
    const auto laying = segment.GetLaying();
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

// A well whose entity cannot be opened counts as off the layer, so UpdateDepths passes over it and
// leaves its depth alone.
bool OnOptionsLayer(const CProfCamera& well) {
    AcDbObjectPointer<AcDbEntity> entity(well.getObjectId(), AcDb::kForRead);
    return entity.openStatus() == Acad::eOk &&
           CString(entity->layer().kwszPtr()) == well.GetDefOptions().layer;
}

// The lowest mark the well's floor must clear: the pipes reaching under either wall at its
// station, and the connections strictly between the walls.
double LowestPassing(const CProfCamera& well, const CProfInfo& profile,
                     const std::vector<CHeatMainSegment>& traces,
                     const std::vector<ConnectInfo>& connections) {
    const double radius = well.GetInfo().GetVisibleRadius();
    const double x = well.GetStation();
    const double left = x - radius, right = x + radius;
    // The highest mark is the starting value for the minimum. With nothing passing it is returned
    // as it is, and the depth made from it may come out at zero or less, which ShapeWellOutline
    // turns into its default.
    double lowest = profile.GetMaxMark();
    for (const CHeatMainSegment& segment : traces) {
        auto start = segment.GetProfStart(), end = segment.GetProfEnd();
        // Pieces may be recorded in either direction; without the swap the range test would reject
        // those that run backwards.
        if (start.x > end.x) std::swap(start, end);
        const auto under = [&](double at) { return start.x <= at && at <= end.x; };
        // Touching one wall is enough, ends included: with walls at 48.5 and 51.5 a piece ending
        // at 48.5 counts, while a connection at 48.5 does not.
        if (!under(left) && !under(right)) continue;
        const double channel = InChannel(segment) ? kChannelDepth : 0.0;
        // The mark is taken at the well's middle, whichever wall the piece reaches.
        lowest = std::min(lowest, InterpolateY(start, end, {x, 0.0}) - channel);
    }
    for (const ConnectInfo& connection : connections) {
        const auto& position = connection.GetProfPos();
        if (left < position.x && position.x < right) lowest = std::min(lowest, position.y);
    }
    return lowest;
}

double RuleAllowance(const CameraInfo& well) {
    ISessionHost* host = GetSessionHost();
    const CLayingRules* rules = host != nullptr ? host->GetLayingRules() : nullptr;
    // Without a host or rules the allowance is 0 and the floor sits right at the lowest mark.
    return rules != nullptr ? GetWellPipeRule(*rules, well, kRuleKey) : 0.0;
}

// An existing well stands on the existing ground where there is one, a projected one on the
// design ground.
bool HasGroundAt(const CProfInfo& profile, const CameraInfo& well, double x) {
    AcGePoint2d point;
    if (well.GetState() == CameraType::kExisting)
        return profile.GetBlackProfPoint(x, point) || profile.GetRedProfPoint(x, point);
    return profile.GetRedProfPoint(x, point) || profile.GetBlackProfPoint(x, point);
}

}  // namespace

bool CProfCameraCollection::UpdateProfileObjects(CKestObject* profile,
                                                 const std::vector<CameraInfo>& records) {
    if (!CProfKindCollection::UpdateProfileObjects(profile, records)) return false;
    // The result is not passed on: a profile without traces still counts as updated, its wells
    // keeping the depths they have.
    UpdateDepths(profile);
    return true;
}

void CProfCameraCollection::ReportFailedCreate(const CameraInfo& record) {
    acutPrintf(L"\nНе удалось синхронизировать колодец \"%s\" в ординате %.2f", record.GetName(),
               record.GetProfPos().x);
}

bool CProfCameraCollection::UpdateDepths(CKestObject* profile) {
    CWLDraft* draft = plan::CurrentDraft();
    CProfView* view = FrameView(profile);
    if (view == nullptr || draft == nullptr) return false;
    std::vector<Pointer> wells;
    GetProfileObjects(profile, nullptr, &wells);
    // Answered before the traces are asked for, so a profile without wells succeeds even when it
    // has no traces.
    if (wells.empty()) return true;
    std::vector<CHeatMainSegment> traces;
    if (!draft->GetProfTraceCollection().GetProfileTraces(profile, &traces, nullptr, false))
        return false;
    std::vector<ConnectInfo> connections;
    // The result is ignored: without connections the pipes alone set the floor.
    draft->GetProfConnectCollection().GetProfileObjects(profile, &connections, nullptr);
    const CProfInfo& info = view->GetProfInfo();
    int updated = 0;
    for (const Pointer& well : wells) {
        if (!OnOptionsLayer(*well)) continue;
        const double floor = LowestPassing(*well, info, traces, connections);
        const double allowance = RuleAllowance(well->GetInfo());
        // Wells earlier in the list have had their turn by now and keep their new depths, but the
        // count is not printed.
        if (!HasGroundAt(info, well->GetInfo(), well->GetStation())) return false;
        CameraInfo record = well->GetInfo();
        // Depth runs from the top mark down to the floor: with the top at 104.0, a pipe at 102.0
        // in a channel and an allowance of 0.3, the floor is at 101.2 and the depth 2.8.
        record.SetDepth(record.GetProfPos().y - (floor - allowance));
        well->SetInfo(record);
        // A well that fails to update is left out of the count but does not stop the rest.
        if (UpdateObject(well.get())) ++updated;
    }
    acutPrintf(L"\nГлубина %d тепловых узлов успешно обновлена!", updated);
    return true;
}

bool CProfCameraCollection::GetObjectHint(const AcDbObjectId& id, CString& text) {
    // Find comes first because the well read next is the current one.
    if (!Find(id)) return false;
    const CameraInfo& info = GetCurrent()->GetInfo();
    CString line;
    text.Format(L"Колодец:\t%s\nТип:\t%s\nФорма:\t%s\n", info.GetName(), info.GetTypeStr(),
                info.GetFormStr());
    if (info.GetForma() == CameraType::kRect)
        line.Format(L"Ширина:\t%.0f\nДлина:\t%.0f\n", info.GetWidth(), info.GetLength());
    else
        line.Format(L"Диаметр:\t%.0f\n", 2.0 * info.GetRadius());
    text += line;
    line.Format(L"Глубина:\t%.0f\n", info.GetDepth());
    text += line;
    return true;
}

}  // namespace wl::profile
