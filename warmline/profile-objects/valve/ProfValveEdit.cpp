#include <vector>

#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-objects/valve/ProfValveDlg.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// The section of the first segment in station order whose ends take in the station.
bool SectionAt(CKestObject* profile, double station, CString& section) {
    CWLDraft* draft = plan::CurrentDraft();
    std::vector<CHeatMainSegment> segments;
    if (draft == nullptr ||
        !draft->GetProfTraceCollection().GetProfileTraces(profile, &segments, nullptr, false))
        return false;
    for (const CHeatMainSegment& segment : segments) {
        if (station < segment.GetProfStart().x || station > segment.GetProfEnd().x) continue;
        section = segment.GetSectionNumber();
        return true;
    }
    return false;
}

}  // namespace

bool CProfValveCollection::EditObject(const AcDbObjectId& id) {
    if (!Find(id)) return false;
    CValveObject* valve = GetCurrent();
    CString section;
    if (!SectionAt(valve->GetProfile(), valve->GetStation(), section)) return false;
    CProfValveDlg dialog(&valve->GetInfo(), section);
    if (plan::ShowPlanDialog(dialog) == IDOK) UpdateObject(valve);
    return true;
}

}  // namespace wl::profile
