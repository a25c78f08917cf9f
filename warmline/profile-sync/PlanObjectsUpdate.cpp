/*
 * Writes the plan model's records back onto the plan drawing along a profile's contour.
 * UpdatePlanObjects makes the plan the current draft, UpdateKinds passes each kind's records with
 * its collection through UpdateKind, and the draft that was current before is opened again at the
 * end. A kind is either matched by name, which keeps the objects whose names still occur, or
 * erased and made anew. The first kind to fail prints its message and ends the run.
 */
#include <vector>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-sync/PlanUpdate.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

const wchar_t kSupportsFailed[] = L"\nОшибка при синхронизации опор с профиля на план!";

// The records whose plan position lies on the contour, in list order.
template <class Record>
std::vector<Record> OnContour(const geometry::polyline2d& contour,
                              const std::vector<Record>& records) {
    std::vector<Record> found;
    // Needed only as an output argument; whether the point lies on the contour is all that counts.
    double distance = 0.0;
    for (const Record& record : records)
        if (contour.GetDistAtPoint(kest::cad::ToAcGe(record.GetPos()), distance))
            found.push_back(record);
    return found;
}

// One signature for UpdatePlanMatched and ReplacePlanObjects, so that a caller can name either
// template and have its types deduced from the records and the collection.
template <class Record, class Collection>
using Shape = bool (*)(const geometry::polyline2d&, int, const std::vector<Record>&, Collection&);

template <class Record, class Collection>
bool UpdateKind(const geometry::polyline2d& contour, int scale, const std::vector<Record>& records,
                Collection& collection, Shape<Record, Collection> shape, const wchar_t* failure) {
    // Records off the contour are dropped before the shape sees them. When none is left, the
    // objects of that kind on the contour are erased, as both shapes remove what no record claims.
    if (shape(contour, scale, OnContour(contour, records), collection)) return true;
    acutPrintf(failure);
    return false;
}

bool UpdateKinds(const CPlanModel& model, const geometry::polyline2d& contour, CWLDraft& draft) {
    const int n = model.GetScale();
    // The chain stops at the first failure, and nothing here takes back the kinds written before
    // it.
    return UpdateKind(contour, n, model.GetIntersects(), draft.GetIntersectCollection(),
                      ReplacePlanObjects,
                      L"\nОшибка при синхронизации пересечения с профиля на план!") &&
           UpdateKind(contour, n, model.GetCharPoints(), draft.GetCharPointCollection(),
                      UpdatePlanMatched, L"\nОшибка при синхронизации ХТ с профиля на план!") &&
           UpdateKind(contour, n, model.GetFixedSupports(), draft.GetFixedSupportCollection(),
                      UpdatePlanMatched,
                      L"\nОшибка при синхронизации неподвижных опор с профиля на план!") &&
           UpdateKind(contour, n, model.GetCompensators(), draft.GetCompensatorCollection(),
                      UpdatePlanMatched,
                      L"\nОшибка при синхронизации компенсаторов с профиля на план!") &&
           UpdateKind(contour, n, model.GetCameras(), draft.GetCameraCollection(),
                      UpdatePlanMatched,
                      L"\nОшибка при синхронизации тепловых узлов с профиля на план!") &&
           UpdateKind(contour, n, model.GetAbonents(), draft.GetConsumerPointCollection(),
                      UpdatePlanMatched,
                      L"\nОшибка при синхронизации потребителей с профиля на план!") &&
           UpdateKind(contour, n, model.GetSources(), draft.GetSourcePointCollection(),
                      UpdatePlanMatched,
                      L"\nОшибка при синхронизации источников с профиля на план!") &&
           UpdateKind(contour, n, model.GetPumpPlants(), draft.GetPumpPlantCollection(),
                      ReplacePlanObjects,
                      L"\nОшибка при синхронизации насосных станций с профиля на план!") &&
           UpdateKind(contour, n, model.GetSLSupports(), draft.GetSLSupportCollection(),
                      ReplacePlanObjects, kSupportsFailed);
}

}  // namespace

bool CPlanModel::UpdatePlanObjects(const AcGePoint2dArray& contour) const {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr) return false;
    const CWLDraft* before = host->GetCurrentDraft();
    // Copied before another draft is opened, so that the old pointer is not read afterwards. An
    // empty path means there is nothing to return to.
    const CString returnPath = before != nullptr ? before->GetPath() : CString();
    const CString planPath = GetDrawingPath();
    // The paths are compared without regard to case; a plan that is already current is not opened
    // again.
    if ((before == nullptr || returnPath.CompareNoCase(planPath) != 0) &&
        !host->OpenDraft(planPath, false)) {
        acutPrintf(L"\nНе удалось открыть чретеж плана!");
        return false;
    }
    bool updated = false;
    // Asked for again, since opening the plan may have changed the current draft.
    if (CWLDraft* draft = host->GetCurrentDraft()) {
        // Held for the changes only: the scope ends before the former draft is opened again.
        const cmnAcadDB::CDocLocker lock;
        const geometry::polyline2d line(contour);
        updated = UpdateKinds(*this, line, *draft);
        // Has to follow UpdateKinds, which erases the supports on the contour and makes new ones;
        // run earlier, it would work on objects about to be erased.
        if (updated &&
            !draft->GetTraceCollection().UpdateWallSupportAngles(draft->GetSLSupportCollection())) {
            acutPrintf(kSupportsFailed);
            updated = false;
        }
    }
    // The user goes on in the profile's drawing, as after a profile is made.
    if (!returnPath.IsEmpty() && returnPath.CompareNoCase(planPath) != 0)
        host->OpenDraft(returnPath, false);
    // Tells of the plan's update alone; failing to open the former draft again does not change it.
    return updated;
}

}  // namespace wl
