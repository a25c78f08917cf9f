// A new profile frame drawn and the model plotted onto it: the pipes laid, then every kind's
// records in a fixed order, then the unfolded plan under it.

#include <memory>
#include <vector>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/arranger/NetArranger.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Every record goes on the profile; one that fails is told by its station and the rest follow.
template <class Record, class Insert>
void PlotAll(const std::vector<Record>& records, Insert insert, const wchar_t* failure) {
    for (const Record& record : records)
        if (!insert(record)) acutPrintf(failure, record.GetProfPos().x);
}

void PlotObjects(CProfBuilder& builder, const CPlanModel& model) {
    PlotAll(
        model.GetCompensators(), [&](const auto& r) { return builder.InsertCompensator(r); },
        L"\nНе удалось нанести компенсатор в ординате %.2f");
    PlotAll(
        model.GetCameras(), [&](const auto& r) { return builder.InsertCamera(r); },
        L"\nНе удалось нанести камеру в ординате %.2f");
    PlotAll(
        model.GetCharPoints(), [&](const auto& r) { return builder.InsertCharPoint(r); },
        L"\nНе удалось нанести ХТ в ординате %.2f");
    PlotAll(
        model.GetIntersects(), [&](const auto& r) { return builder.InsertIntersect(r); },
        L"\nНе удалось нанести пересечение в ординате %.2f");
    PlotAll(
        model.GetConnects(), [&](const auto& r) { return builder.InsertConnect(r); },
        L"\nНе удалось нанести подключение в ординате %.2f");
    PlotAll(
        model.GetAbonents(), [&](const auto& r) { return builder.InsertAbonent(r, false); },
        L"\nНе удалось нанести абонента в ординате %.2f");
    PlotAll(
        model.GetSources(), [&](const auto& r) { return builder.InsertAbonent(r, true); },
        L"\nНе удалось нанести источник в ординате %.2f");
    PlotAll(
        model.GetSLSupports(), [&](const auto& r) { return builder.InsertSupport(r); },
        L"\nНе удалось нанести скользящую опору в ординате %.2f");
    PlotAll(
        model.GetFixedSupports(), [&](const auto& r) { return builder.InsertFixedSupport(r); },
        L"\nНе удалось нанести неподвижную опору в ординате %.2f");
    PlotAll(
        model.GetPumpPlants(), [&](const auto& r) { return builder.InsertPumpPlant(r); },
        L"\nНе удалось нанести насосную станцию в ординате %.2f");
}

}  // namespace

bool BuildProfile(CKestObject*& profile, CPlanModel& model) {
    const cmnAcadDB::CDocLocker lock;
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || profile == nullptr) return false;
    CProfBuilder builder(profile);
    std::shared_ptr<CProfObject> frame(dynamic_cast<CProfObject*>(profile));
    if (frame == nullptr) {
        delete profile;
        profile = nullptr;
        return false;
    }
    const CFrameLinksRun links(*frame);
    auto& frames = draft->GetProfObjectCollection();
    if (!frames.CreateObject(frame)) {
        // A frame the drawing refuses is erased whole; the user hears which.
        acutPrintf(L"\nПрофиль \"%s\" не удалось сохранить в чертеже!",
                   static_cast<const wchar_t*>(frame->GetProfView()->GetProfInfo().GetName()));
        // The pointer would dangle once the frame is gone.
        profile = nullptr;
        return false;
    }
    // Already held: the frame's entity is only watched.
    frames.ConnectObject(frame->getObjectId(), false);

    std::vector<std::shared_ptr<CProfTrace>> traces;
    if (!LayProfileTraces(profile, model, traces)) {
        acutPrintf(L"\nНе удалось проложить трассу.");
        return false;
    }
    for (auto& trace : traces)
        if (!builder.InsertTrace(trace)) return false;
    // A drop drawn before the pipe after it had no depth on that side yet.
    draft->GetProfTraceCollection().UpdateVerticalTraces(profile);
    PlotObjects(builder, model);
    // The frame's store brings everything on it up to date, the strip drawn from the pipes as
    // laid among it; the plot stands whatever it gives. Drawn before the store as well, the
    // strip would only be erased and drawn again. What was laid at the frame's geometry a
    // moment ago is not laid again.
    const CStripWatch strip(frame->getObjectId().handle());
    {
        const CJustLaidScope laid(*frame);
        frames.UpdateObject(frame.get());
    }
    const bool drawn = strip.Drawn() ? *strip.Drawn() : BuildPlanStrip(profile, model);
    if (!drawn) acutPrintf(L"\nНе удалось нанести развернутый план!");
    return true;
}

bool LayProfileTraces(CKestObject*& profile, CPlanModel& model,
                      std::vector<std::shared_ptr<CProfTrace>>& traces) {
    CProfView* view = FrameView(profile);
    if (view == nullptr) return false;
    CForcingNetArranger arranger(&model, &view->GetProfInfo4M());
    arranger.SetRange(0, view->GetProfInfo().GetProfLength());
    if (!arranger.Arrange()) return false;
    traces = arranger.GetArrangedTraces();
    return true;
}

}  // namespace wl::profile
