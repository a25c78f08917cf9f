// A profile in the drawing brought to a new model and geometry, its unfolded plan drawn anew,
// and a profile read back into a model.

#include <memory>
#include <vector>

#include "plinth/xdata/HandleText.h"
#include "profile/driver/ProfDriver.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/builder/KindLists.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The model's segments, each with the channel height of its section's cut.
std::vector<CHeatMainSegment> SegmentsToLay(const CPlanModel& model) {
    // The heights are written into a copy, so the model's own segments keep the ones they had.
    std::vector<CHeatMainSegment> segments = model.GetSegments();
    for (CHeatMainSegment& segment : segments) model.UpdateChannelHeight(segment);
    return segments;
}

bool UpdateTraces(CProfTraceCollection& traces, CKestObject* profile, const CPlanModel& model,
                  const CStationCarry& toOld) {
    // A model without segments clears the profile's traces and counts as success, so the update
    // goes on to the other kinds; neither channel heights nor toOld are looked at.
    if (model.GetSegments().empty()) {
        traces.EraseProfileObjects(profile);
        return true;
    }
    return traces.ReplaceProfileTraces(profile, SegmentsToLay(model), toOld);
}

// The chain stops at the first kind that fails: those before it stay updated, those after it are
// not touched. The traces must be laid first, because a compensator takes its place and slope from
// the pipe's marks.
bool UpdateKinds(CWLDraft& draft, CKestObject* profile, const CPlanModel& model) {
    if (!UpdateKind(draft.GetProfCameraCollection(), profile, model.GetCameras()) ||
        !UpdateKind(draft.GetProfSupportCollection(), profile, model.GetSLSupports()) ||
        !UpdateKind(draft.GetProfIntersectCollection(), profile, model.GetIntersects()) ||
        !UpdateKind(draft.GetProfCompensatorCollection(), profile, model.GetCompensators()) ||
        !UpdateKind(draft.GetProfConnectCollection(), profile, model.GetConnects()) ||
        !UpdateKind(draft.GetProfCharPntCollection(), profile, model.GetCharPoints()) ||
        !UpdateKind(draft.GetProfPumpPlantCollection(), profile, model.GetPumpPlants()) ||
        !UpdateKind(draft.GetProfFixedSupportCollection(), profile, model.GetFixedSupports()))
        return false;
    // Consumers and sources are one kind: the sources first.
    std::vector<AbonentInfo> houses = model.GetSources();
    // houses is a copy, so the consumers appended here do not end up among the model's sources.
    // One source and three consumers go to the collection as one list of four records.
    houses.insert(houses.end(), model.GetAbonents().begin(), model.GetAbonents().end());
    return UpdateKind(draft.GetProfAbonentCollection(), profile, houses);
}

// The dimension chain and the depth notes measure what was just laid.
bool UpdateLinksOfLaid(CWLDraft& draft, CProfObject& frame) {
    // Read back from the collections rather than taken from the model, so the links follow what
    // the collections hold after UpdateKinds; this has to run after it.
    std::vector<IntersectInfo> intersects;
    std::vector<CharPointInfo> charPoints;
    std::vector<CameraInfo> wells;
    ReadKind(draft.GetProfIntersectCollection(), &frame, intersects);
    ReadKind(draft.GetProfCharPntCollection(), &frame, charPoints);
    ReadKind(draft.GetProfCameraCollection(), &frame, wells);
    return CProfObjDriver::UpdateLinks(frame, intersects, charPoints, wells);
}

}  // namespace

// The steps build on one another: the view takes the geometry, the frame is updated, then come the
// pipe, the kinds and the links that measure them. The first step to fail returns false and the
// steps before it remain done, so false does not mean an unchanged drawing.
bool UpdateProfile(CKestObject*& profile, CPlanModel& model, const CProfInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    auto* frame = dynamic_cast<CProfObject*>(profile);
    // The cast gives null both for a null profile and for an object that is not a CProfObject, so
    // one test covers both.
    if (draft == nullptr || frame == nullptr) return false;
    CProfView& view = *frame->GetProfView();
    // Taken by value, so the options handed back to the view do not depend on what Set overwrites
    // in it.
    const ProfOpt options = view.GetProfOpt();
    // The old pipe is read leg by leg where the plan made the route longer or shorter, so that
    // what lies on a leg the plan left keeps its marks.
    const CStationCarry toOld(info.GetPathPntDist(),
                              VertexStations(view.GetProfInfo().GetPathPntDist()));
    // From here on the view holds the new geometry. toOld has to be built above this line, while
    // GetProfInfo still gives the old path's vertices.
    if (!view.Set(info, options)) return false;
    {
        // The braces end this object's life right after the frame's update, before the traces and
        // kinds are laid.
        const CLaidAfterStoreScope laidAfter(*frame);
        if (!draft->GetProfObjectCollection().UpdateObject(frame)) return false;
    }
    if (!UpdateTraces(draft->GetProfTraceCollection(), profile, model, toOld) ||
        !UpdateKinds(*draft, profile, model) || !UpdateLinksOfLaid(*draft, *frame))
        return false;
    // The cellar shows what now lies on the profile, and the unfolded plan under it too.
    return CProfDriver::StoreDezudi(view) && RebuildPlanStrip(profile, model);
}

// Segments and houses are added to those the model already holds, while info is overwritten. False
// comes back just for a missing draft or frame view; the results of the single reads are not
// looked at.
bool ReadProfileModel(CKestObject*& profile, CPlanModel& model, CProfInfo& info) {
    CWLDraft* draft = plan::CurrentDraft();
    const CProfView* view = FrameView(profile);
    if (draft == nullptr || view == nullptr) return false;
    info = view->GetProfInfo();
    model.AddProfileSource(draft->GetPath(), utlXData::handleToStr(view->getHandle()));

    // The traces go into a list of their own and are then inserted at the end, so segments the
    // model had before stay in front.
    std::vector<CHeatMainSegment> segments;
    draft->GetProfTraceCollection().GetProfileTraces(profile, &segments, nullptr, false);
    model.GetSegments().insert(model.GetSegments().end(), segments.begin(), segments.end());
    ReadKind(draft->GetProfIntersectCollection(), profile, model.GetIntersects());
    ReadKind(draft->GetProfConnectCollection(), profile, model.GetConnects());
    ReadKind(draft->GetProfCompensatorCollection(), profile, model.GetCompensators());
    ReadKind(draft->GetProfCharPntCollection(), profile, model.GetCharPoints());
    ReadKind(draft->GetProfCameraCollection(), profile, model.GetCameras());
    // Sources and consumers share one collection, as UpdateKinds stored them, and IsSource sends
    // each record back to its own list.
    std::vector<std::shared_ptr<CProfAbonent>> houses;
    draft->GetProfAbonentCollection().GetProfileObjects(profile, nullptr, &houses);
    for (const auto& house : houses)
        (house->GetInfo().IsSource() ? model.GetSources() : model.GetAbonents())
            .push_back(house->GetInfo());
    ReadKind(draft->GetProfSupportCollection(), profile, model.GetSLSupports());
    ReadKind(draft->GetProfFixedSupportCollection(), profile, model.GetFixedSupports());
    ReadKind(draft->GetProfPumpPlantCollection(), profile, model.GetPumpPlants());
    model.SetState(4);
    return true;
}

}  // namespace wl::profile
