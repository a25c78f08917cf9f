#include "warmline/profile-trace/TraceCollection.h"

#include "plinth/database/DocLocker.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-trace/ProfTraceDrawer.h"
#include "warmline/profile-trace/ProfileTraces.h"
#include "warmline/profile-trace/TraceHint.h"

namespace wl::profile {

CProfTraceCollection::CProfTraceCollection(const IObjectCache& cache)
    : CProfCollection(cache, new CProfTraceDrawer) {}

bool CProfTraceCollection::GetProfileTraces(CKestObject* profile,
                                            std::vector<CHeatMainSegment>* segments,
                                            std::vector<std::shared_ptr<CKestObject>>* objects,
                                            bool verticalOnly) {
    return SelectProfileTraces(m_objects, profile, segments, objects, verticalOnly);
}

bool CProfTraceCollection::GetTraceMark(CKestObject* profile, kest::geometry::CPoint2d& point,
                                        bool withoutChannel) {
    std::vector<std::shared_ptr<CKestObject>> found;
    if (!GetProfileTraces(profile, nullptr, &found, false)) return false;
    TraceList traces;
    for (const auto& object : found) traces.push_back(std::static_pointer_cast<CProfTrace>(object));
    return wl::profile::GetTraceMark(traces, point, withoutChannel);
}

bool CProfTraceCollection::EraseProfileObjects(CKestObject* profile) {
    for (auto index = m_objects.size(); index-- > 0;) {
        const Pointer trace = m_objects[index];
        if (profile != nullptr && trace->GetProfile() == profile) EraseObject(trace.get());
    }
    return true;
}

bool CProfTraceCollection::UpdateData(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    CProfTrace* current = GetCurrent();
    const cmnAcadDB::CDocLocker lock;
    std::unique_ptr<CProfTrace> loaded = LoadTemporary(id);
    if (loaded == nullptr) return false;
    *current = *loaded;
    if (!UpdateObject(current))
        plan::LogFailedUpdate(CProfTrace::Kind().collectionClass, L"UpdateData");
    plan::UpdateNavigatorItem(CProfTrace::GetCode(), current, false);
    return true;
}

bool CProfTraceCollection::GetObjectHint(const AcDbObjectId& id, CString& hint) {
    if (!Find(id)) return false;
    const auto* frame = static_cast<const CProfObject*>(GetCurrent()->GetProfile());
    if (frame == nullptr) return false;
    hint = TraceHintText(*GetCurrent()->GetSegment(), frame->GetProfView()->GetProfInfo());
    return true;
}

}  // namespace wl::profile
