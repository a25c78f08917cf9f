/*
 * Answers station queries on the profile traces and keeps what depends on them in step when one
 * changes. Queries by station go through one index per profile, built at need from the trace list
 * and shared by its readers. Changes to the held traces either run inside Changing or pass through
 * ReadBack, and both empty that cache. UpdateData reads a changed entity back into the held object
 * and redraws it, and only then refreshes the vertical traces, supports, compensators and cellar,
 * which so meet the new pipe.
 */
#include "warmline/profile-trace/TraceCollection.h"

#include "dezudi/cellar/Dezudi.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/DocLocker.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-trace/ProfTraceDrawer.h"
#include "warmline/profile-trace/ProfileTraces.h"
#include "warmline/profile-trace/TraceAccessories.h"
#include "warmline/profile-trace/TraceHint.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Does nothing unless the option is on. The cast gives null for a null profile or an object that
// is no CProfObject, so both end here without a cellar.
void UpdateCellar(CKestObject* profile) {
    if (!OptionValue<bool>(L"dezudi-opt", L"dynamic-update")) return;
    const auto* frame = dynamic_cast<const CProfObject*>(profile);
    if (CDezudi* cellar = frame == nullptr ? nullptr : frame->GetDezudi(); cellar != nullptr)
        cellar->Update();
}

bool CanTouch(const CKestObject* profile) {
    return profile != nullptr && plan::CurrentDraft() != nullptr;
}

// Opened for write and closed again, each entity reports itself modified to its collection,
// which then reads it again and fits it to the pipe; one that cannot be opened is passed
// over. The read is not left to the next apply: a collection applied before the traces would
// take the report only a command later.
template <class Collection>
void TouchProfileObjects(CKestObject* profile, Collection& collection) {
    std::vector<typename Collection::Pointer> objects;
    collection.GetProfileObjects(profile, nullptr, &objects);
    for (const auto& object : objects) {
        {
            // The inner block closes the entity before UpdateData runs, so that the read does not
            // meet an entity still open for write. A failed open skips that read too.
            AcDbObjectPointer<AcDbEntity> entity(object->getObjectId(), AcDb::kForWrite);
            if (entity.openStatus() != Acad::eOk) continue;
            entity->assertWriteEnabled();
        }
        collection.UpdateData(object->getObjectId());
    }
}

}  // namespace

CProfTraceCollection::CProfTraceCollection(const IObjectCache& cache)
    : CProfCollection(cache, new CProfTraceDrawer) {}

bool CProfTraceCollection::GetProfileTraces(CKestObject* profile,
                                            std::vector<CHeatMainSegment>* segments,
                                            std::vector<std::shared_ptr<CKestObject>>* objects,
                                            bool verticalOnly) {
    // Both outputs are emptied first, so the result replaces what the caller had in them, even
    // when nothing is found.
    if (segments != nullptr) segments->clear();
    if (objects != nullptr) objects->clear();
    return SelectProfileTraces(m_objects, profile, segments, objects, verticalOnly);
}

// The result flag is dropped because a failed selection just leaves the list empty. The cast is
// unchecked: the objects come from m_objects, which holds CProfTrace.
TraceList CProfTraceCollection::GetProfileTraceList(CKestObject* profile, bool verticalOnly) {
    std::vector<std::shared_ptr<CKestObject>> found;
    GetProfileTraces(profile, nullptr, &found, verticalOnly);
    TraceList traces;
    for (const auto& object : found) traces.push_back(std::static_pointer_cast<CProfTrace>(object));
    return traces;
}

std::shared_ptr<const CTraceStationIndex> CProfTraceCollection::GetStationIndex(
    CKestObject* profile) {
    // A reference to the map's own slot, so filling it stores the index for the next ask. Callers
    // get a shared pointer: an index they still hold outlives a clear of the map, but keeps the
    // old filing.
    std::shared_ptr<const CTraceStationIndex>& index = m_stationIndices[profile];
    if (index == nullptr)
        index = std::make_shared<const CTraceStationIndex>(GetProfileTraceList(profile));
    return index;
}

bool CProfTraceCollection::FindWithChannelLines(const AcDbObjectId& id) {
    // A null id would match a trace whose own line ids are null, so it is refused before the
    // search.
    if (id.isNull()) return false;
    if (Find(id)) return true;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        CProfTrace& trace = *m_objects[i];
        if (trace.GetUpLineId() != id && trace.GetDownLineId() != id) continue;
        SetCurrent(i);
        return true;
    }
    return false;
}

bool CProfTraceCollection::GetTraceMark(CKestObject* profile, kest::geometry::CPoint2d& point,
                                        bool withoutChannel) {
    return GetStationIndex(profile)->GetTraceMark(point, withoutChannel);
}

// The second clear is needed because drawing inside the change may ask for an index, which would
// stay cached with the traces as they stood halfway. The indices of all profiles go, whichever one
// the trace belongs to.
template <class Change>
bool CProfTraceCollection::Changing(Change change) {
    m_stationIndices.clear();
    const bool done = change();
    m_stationIndices.clear();
    return done;
}

bool CProfTraceCollection::AddData(const AcDbObjectId& id) {
    return Changing([&] { return CProfCollection::AddData(id); });
}

bool CProfTraceCollection::EraseData(const AcDbObjectId& id) {
    return Changing([&] { return CProfCollection::EraseData(id); });
}

bool CProfTraceCollection::CreateObject(const Pointer& object) {
    return Changing([&] { return CProfCollection::CreateObject(object); });
}

bool CProfTraceCollection::UpdateObject(CProfTrace* object) {
    return Changing([&] { return CProfCollection::UpdateObject(object); });
}

bool CProfTraceCollection::UpdateObjectDirect(CProfTrace* object) {
    return Changing([&] { return CProfCollection::UpdateObjectDirect(object); });
}

bool CProfTraceCollection::EraseObject(CProfTrace* object) {
    return Changing([&] { return CProfCollection::EraseObject(object); });
}

bool CProfTraceCollection::Load() {
    return Changing([&] { return CProfCollection::Load(); });
}

bool CProfTraceCollection::EraseProfileObjects(CKestObject* profile) {
    // Walked backwards, so that an entry leaving the vector shifts only those already visited. The
    // shared pointer copy keeps the trace alive while EraseObject works on it.
    for (auto index = m_objects.size(); index-- > 0;) {
        const Pointer trace = m_objects[index];
        if (profile != nullptr && trace->GetProfile() == profile) EraseObject(trace.get());
    }
    return true;
}

bool CProfTraceCollection::UpdateVerticalTraces(CKestObject* profile) {
    if (profile == nullptr || plan::CurrentDraft() == nullptr) return false;
    for (const auto& trace : GetProfileTraceList(profile, true))
        DrawVerticalTraceMarks(profile, *trace);
    return true;
}

// Copies the reloaded values into the held object instead of replacing the pointer, so whoever
// shares the trace sees its new state. Find makes the trace current, which GetCurrent relies on.
CProfTrace* CProfTraceCollection::ReadBack(const AcDbObjectId& id) {
    m_stationIndices.clear();
    if (!Find(id) || plan::CurrentDraft() == nullptr) return nullptr;
    CProfTrace* current = GetCurrent();
    const cmnAcadDB::CDocLocker lock;
    // Freed on every way out, the frame found or not.
    const std::unique_ptr<CProfTrace> loaded = LoadTemporary(id);
    if (loaded == nullptr) return nullptr;
    *current = *loaded;
    m_stationIndices.clear();
    current->SetProfile(loaded->GetProfile());
    plan::UpdateNavigatorItem(CProfTrace::GetCode(), current, false);
    return current;
}

bool CProfTraceCollection::TakeBackData(const AcDbObjectId& id) {
    const CProfTrace* current = ReadBack(id);
    return current != nullptr && current->GetProfile() != nullptr;
}

// True means that the trace was read and lies on a profile. A failed redraw is logged, and the
// dependents are refreshed all the same.
bool CProfTraceCollection::UpdateData(const AcDbObjectId& id) {
    const cmnAcadDB::CDocLocker lock;
    CProfTrace* current = ReadBack(id);
    CKestObject* profile = current != nullptr ? current->GetProfile() : nullptr;
    if (profile == nullptr) return false;
    if (!UpdateObject(current))
        plan::LogFailedUpdate(CProfTrace::Kind().collectionClass, L"UpdateData");
    UpdateVerticalTraces(profile);
    TouchProfileSupports(profile);
    TouchProfileCompensators(profile);
    UpdateCellar(profile);
    return true;
}

bool CProfTraceCollection::GetObjectHint(const AcDbObjectId& id, CString& hint) {
    if (!Find(id)) return false;
    // The cast is unchecked, so a trace's profile must be a CProfObject. The hint is written only
    // on success.
    const auto* frame = static_cast<const CProfObject*>(GetCurrent()->GetProfile());
    if (frame == nullptr) return false;
    hint = TraceHintText(*GetCurrent()->GetSegment(), frame->GetProfView()->GetProfInfo());
    return true;
}

// Looked up without tolerance; the segment is a copy, changed only when a trace is found.
bool FindProfileSegment(CKestObject* profile, CHeatMainSegment& segment, double station) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || profile == nullptr) return false;
    return draft->GetProfTraceCollection().GetStationIndex(profile)->FindTraceSegment(segment,
                                                                                      station);
}

bool TouchProfileSupports(CKestObject* profile) {
    if (!CanTouch(profile)) return false;
    // Both kinds of support stand on the pipe.
    TouchProfileObjects(profile, plan::CurrentDraft()->GetProfSupportCollection());
    TouchProfileObjects(profile, plan::CurrentDraft()->GetProfFixedSupportCollection());
    return true;
}

bool TouchProfileCompensators(CKestObject* profile) {
    if (!CanTouch(profile)) return false;
    TouchProfileObjects(profile, plan::CurrentDraft()->GetProfCompensatorCollection());
    return true;
}

}  // namespace wl::profile
