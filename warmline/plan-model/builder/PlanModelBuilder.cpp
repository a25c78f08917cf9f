/*
 * Gathers the records of all the project's drawings and fills a CPlanModel from them.
 * GatherObjects empties the builder, then GatherDrawing takes from each loaded draft its plan
 * collections, its profiles and its trace cuts. The plan collections are held as pointers into the
 * draft and copied to the model later, while profile records are copied at once into maps keyed by
 * drawing path and frame handle. CollectObjects does the gathering and hands over the plan
 * records; BuildWithTraceCuts adds the cuts to that, and BuildFullModel works on top of
 * BuildGraph. Each build step sets the model's state last, after its data is in place.
 */
#include "warmline/plan-model/builder/PlanModelBuilder.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/climate/ProjectData.h"
#include "warmline/plan-model/ModelReports.h"
#include "warmline/plan-model/PlanPaths.h"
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
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/ProfileTraces.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/TraceCutObj.h"
#include "warmline/trace-cuts/SupportHeight.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

// A kind's objects by their frame, each frame's in collection order, from one walk of the
// collection: a build takes every frame's, and a walk for each would grow with the frames times
// the objects.
template <class Collection>
class ByFrame {
public:
    using Pointer = typename std::remove_cvref_t<
        decltype(std::declval<const Collection&>().GetObjects())>::value_type;

    explicit ByFrame(const Collection& collection) {
        for (const Pointer& object : collection.GetObjects())
            m_objects[object->GetProfile()].push_back(object);
    }

    // The returned reference points into this index, or to one shared empty list for a frame
    // without objects, so it must not be kept longer than the index.
    const std::vector<Pointer>& Of(const CKestObject* frame) const {
        static const std::vector<Pointer> none;
        const auto found = m_objects.find(frame);
        return found != m_objects.end() ? found->second : none;
    }

    // Appends the records of the frame's objects, as the kind's collection gives them; whether
    // there are any. A kind still without its profile collection has none.
    template <class Record>
    bool Records(CKestObject* frame, std::vector<Record>& records) const {
        // Decided at compile time: the branch is taken only if the collection has a
        // GetProfileObjects that accepts this record type. Other kinds still compile and simply
        // yield no records.
        if constexpr (requires(const Collection& collection) {
                          collection.GetProfileObjects(frame, &records, nullptr);
                      }) {
            for (const Pointer& object : Of(frame)) records.push_back(object->GetInfo());
            // Tests the whole vector, so the answer is about this frame only if the caller passes
            // an empty one.
            return !records.empty();
        } else {
            return false;
        }
    }

private:
    std::unordered_map<const CKestObject*, std::vector<Pointer>> m_objects;
};

template <class Record>
void Store(PerProfile<Record>& map, const ProfileKey& key, std::vector<Record> records) {
    map[key] = std::move(records);
}

// The pointer is null as long as no plan drawing has been found; nothing is copied then.
template <class Collection, class Record>
void CopyRecords(const Collection* collection, std::vector<Record>& into) {
    if (collection == nullptr) return;
    for (const auto& object : collection->GetObjects()) into.push_back(object->GetInfo());
}

}  // namespace

// Assigning a new builder resets every member at once, so stale draft pointers cannot outlast it
// and a member added later needs no line here.
void CPlanModelBuilder::Clear() { *this = CPlanModelBuilder(); }

// Handles keep the order in which they were first added, and a repeat is dropped. GatherObjects
// clears the builder, so sources added before it are lost.
void CPlanModelBuilder::AddProfileSource(const CString& drawingPath, const CString& handle) {
    std::vector<CString>& handles = m_profileSources[drawingPath];
    if (std::find(handles.begin(), handles.end(), handle) == handles.end())
        handles.push_back(handle);
}

bool CPlanModelBuilder::GatherObjects() {
    Clear();
    ISessionHost* host = GetSessionHost();
    std::vector<CString> drawings;
    if (host == nullptr || !host->GetModelProject(m_projectData, drawings)) return false;
    m_projectRead = true;
    // A drawing that does not load is skipped and the others are still gathered: true means that
    // the project was read, not that every drawing was.
    for (const CString& path : drawings)
        if (CWLDraft* draft = host->LoadProjectDraft(path); draft != nullptr) GatherDrawing(*draft);
    return true;
}

void CPlanModelBuilder::GatherDrawing(CWLDraft& draft) {
    const CTraceGraph* graph = draft.GetTraceGraph();
    // A drawing whose graph has no vertices does not count as a plan, but its profiles and cuts
    // are gathered below all the same.
    if (graph != nullptr && !graph->GetVertexMap().empty()) {
        // The last plan drawing in the project's order wins.
        if (m_planDraft != nullptr) m_leftPlans.push_back(m_planDraft->GetPath());
        // The draft and its collection pointers change together, so plan records never mix two
        // drawings. With plans A, B and C in that order, C is used while A and B end up in
        // m_leftPlans. The pointers are good only while the draft stays loaded.
        m_planDraft = &draft;
        m_charPointCollection = &draft.GetCharPointCollection();
        m_compensatorCollection = &draft.GetCompensatorCollection();
        m_consumerCollection = &draft.GetConsumerPointCollection();
        m_fixedSupportCollection = &draft.GetFixedSupportCollection();
        m_intersectCollection = &draft.GetIntersectCollection();
        m_overfallCollection = &draft.GetOverfallCollection();
        m_cameraCollection = &draft.GetCameraCollection();
        m_pumpPlantCollection = &draft.GetPumpPlantCollection();
        m_slSupportCollection = &draft.GetSLSupportCollection();
        m_sourceCollection = &draft.GetSourcePointCollection();
    }
    GatherProfiles(draft);
    for (const auto& cut : draft.GetTraceCutCollection().GetObjects()) {
        // Each cut adds its project, but the draft is listed once however many cuts it has,
        // because the list is later used to add the draft to the model.
        m_traceCuts.push_back(cut->GetProject());
        if (std::find(m_cutDrafts.begin(), m_cutDrafts.end(), &draft) == m_cutDrafts.end())
            m_cutDrafts.push_back(&draft);
    }
}

// Indexes each kind by frame before the loop, so that a frame only looks up its own objects. The
// indexes live for this call only; what is kept goes into the maps by value.
void CPlanModelBuilder::GatherProfiles(CWLDraft& draft) {
    const CString& path = draft.GetPath();
    const ByFrame traces(draft.GetProfTraceCollection());
    const ByFrame intersects(draft.GetProfIntersectCollection());
    const ByFrame compensators(draft.GetProfCompensatorCollection());
    const ByFrame charPoints(draft.GetProfCharPntCollection());
    const ByFrame cameras(draft.GetProfCameraCollection());
    const ByFrame houses(draft.GetProfAbonentCollection());
    const ByFrame slSupports(draft.GetProfSupportCollection());
    const ByFrame fixedSupports(draft.GetProfFixedSupportCollection());
    const ByFrame pumpPlants(draft.GetProfPumpPlantCollection());
    const ByFrame valves(draft.GetProfValveCollection());
    for (const auto& frame : draft.GetProfObjectCollection().GetObjects()) {
        CKestObject* profile = frame.get();
        // A handle is unique only within its own drawing, so the path has to be part of the key.
        const ProfileKey key{path, utlXData::handleToStr(frame->getHandle())};
        AddProfileSource(path, key.second);
        // A profile recorded twice in one drawing is walked once; every walked one has its
        // segments.
        if (m_segments.contains(key)) continue;
        if (const CProfView* view = profile::FrameView(profile); view != nullptr)
            m_profileNames[key] = view->GetProfInfo().GetName();
        std::vector<CHeatMainSegment> segments;
        profile::SelectProfileTraces(traces.Of(profile), profile, &segments, nullptr, false);
        // Stored even when empty, because the presence of this key is what marks the profile as
        // walked for the check above.
        Store(m_segments, key, std::move(segments));
        // Takes the record type from the target map and stores the list even if it is empty, so
        // each walked profile has an entry in every map filled this way.
        const auto gather = [&](const auto& byFrame, auto& map) {
            typename std::remove_reference_t<decltype(map)>::mapped_type records;
            byFrame.Records(profile, records);
            Store(map, key, std::move(records));
        };
        gather(intersects, m_intersects);
        gather(compensators, m_compensators);
        gather(charPoints, m_charPoints);
        gather(cameras, m_cameras);
        std::vector<AbonentInfo> buildings;
        // Buildings differ from the kinds passed to gather: a frame without them adds no entry to
        // either map, so readers of m_abonents and m_sources must expect a missing key.
        if (houses.Records(profile, buildings)) {
            // Both entries are created before the split, so a profile with three buildings, all
            // consumers, still gets an empty list of sources.
            std::vector<AbonentInfo>& consumers = m_abonents[key];
            std::vector<AbonentInfo>& sources = m_sources[key];
            consumers.clear();
            sources.clear();
            for (AbonentInfo& building : buildings)
                (building.IsSource() ? sources : consumers).push_back(std::move(building));
        }
        gather(slSupports, m_slSupports);
        gather(fixedSupports, m_fixedSupports);
        gather(pumpPlants, m_pumpPlants);
        gather(valves, m_valves);
        // Reached once for each key, so the list names every profile once, in the order walked.
        m_profiles.push_back(key);
    }
}

// A frame that had no profile view was given no name, and the result for it is an empty string.
CString CPlanModelBuilder::ProfileName(const ProfileKey& profile) const {
    const auto found = m_profileNames.find(profile);
    return found != m_profileNames.end() ? found->second : CString();
}

// Appends to the model's lists, so a model that already holds plan records would end up with both
// sets.
void CPlanModelBuilder::CopyPlanRecords(CPlanModel& model) const {
    CopyRecords(m_charPointCollection, model.GetCharPoints());
    CopyRecords(m_compensatorCollection, model.GetCompensators());
    CopyRecords(m_consumerCollection, model.GetAbonents());
    CopyRecords(m_fixedSupportCollection, model.GetFixedSupports());
    CopyRecords(m_intersectCollection, model.GetIntersects());
    CopyRecords(m_overfallCollection, model.GetOverfalls());
    CopyRecords(m_cameraCollection, model.GetCameras());
    CopyRecords(m_pumpPlantCollection, model.GetPumpPlants());
    CopyRecords(m_slSupportCollection, model.GetSLSupports());
    CopyRecords(m_sourceCollection, model.GetSources());
}

bool CPlanModelBuilder::CollectObjects(CPlanModel& model) {
    if (!GatherObjects()) return false;
    CProjectData data;
    // The climate is set before the check for a plan drawing, so it stays on the model even when
    // this method then returns false. Data without a climate name leaves the model's climate
    // alone.
    if (ReadProjectData(&data, m_projectData) && !data.climate.name.IsEmpty())
        model.SetClimate(data.climate.name, data.climate.data);
    if (m_planDraft == nullptr) return false;
    // Reports every plan drawing that was passed over, now that the one in use is final.
    for (const CString& left : m_leftPlans) ReportPlanLeftOut(m_planDraft->GetPath(), left);
    model.SetDraft(m_planDraft);
    CopyPlanRecords(model);
    model.SetState(CPlanModel::kObjects);
    return true;
}

// Needs the trace cuts in the model already, since it looks each one up there by the segment's
// section number.
void CPlanModelBuilder::SetSupportHeights(CPlanModel& model) const {
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr) return;
    std::vector<SLSupportInfo>& supports = model.GetSLSupports();
    // Every support on a segment of a cross-section with a support height gets the height.
    const CSupportsByAbscissa places(supports);
    // A support on two segments, such as one at their shared vertex, takes the height of the edge
    // that comes later in the map if both cuts have one.
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const CString section = edge.GetSegment().GetSectionNumber();
        if (section.IsEmpty()) continue;
        const CTraceCutProject* cut = model.FindTraceCut(section);
        double height = 0.0;
        // Supports keep the height they had when the section has no cut or the cut yields no
        // support height.
        if (cut != nullptr && GetProjectSupportHeight(*cut, height))
            for (const std::size_t position : places.OnSegment(edge.GetSegment()))
                supports[position].SetDeviceHeight(height);
    }
}

// A project without trace cuts still builds here, unlike in BuildWithTraceCuts; its supports then
// just get no height from a cut.
bool CPlanModelBuilder::BuildFullModel(CPlanModel& model) {
    if (!BuildGraph(model)) return false;
    model.GetTraceCuts() = m_traceCuts;
    for (const CWLDraft* draft : m_cutDrafts) model.AddBorrowedDraft(draft);
    // Must come after the cuts are copied into the model, or no section would find its cut.
    SetSupportHeights(model);
    model.SetState(CPlanModel::kComplete);
    return true;
}

bool CPlanModelBuilder::BuildWithTraceCuts(CPlanModel& model) {
    // With no trace cuts the result is false, yet the model already holds the plan records and
    // stands at kObjects.
    if (!CollectObjects(model) || m_traceCuts.empty()) return false;
    model.GetTraceCuts() = m_traceCuts;
    for (const CWLDraft* draft : m_cutDrafts) model.AddBorrowedDraft(draft);
    model.SetState(CPlanModel::kTraceCuts);
    return true;
}

}  // namespace wl
