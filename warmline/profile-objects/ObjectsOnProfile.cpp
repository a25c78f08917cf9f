// The kinds whose objects lie on a profile frame and go with it, one row a kind, then what
// else carries the frame's handle.

#include "plinth/database/Erasing.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

bool EraseObjectsOnProfile(CKestObject* frame) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || frame == nullptr) return false;
    draft->GetProfCameraCollection().EraseProfileObjects(frame);
    draft->GetProfCharPntCollection().EraseProfileObjects(frame);
    draft->GetProfIntersectCollection().EraseProfileObjects(frame);
    draft->GetProfConnectCollection().EraseProfileObjects(frame);
    draft->GetProfAbonentCollection().EraseProfileObjects(frame);
    draft->GetProfSupportCollection().EraseProfileObjects(frame);
    draft->GetProfFixedSupportCollection().EraseProfileObjects(frame);
    draft->GetProfCompensatorCollection().EraseProfileObjects(frame);
    draft->GetProfValveCollection().EraseProfileObjects(frame);
    draft->GetProfPumpPlantCollection().EraseProfileObjects(frame);
    draft->GetProfTraceCollection().EraseProfileObjects(frame);
    ErasePlanStrip(frame);
    // Found by their link, as the view lists only the dimensions drawn in this session.
    if (const auto* profile = dynamic_cast<const CProfObject*>(frame)) {
        const AcDbObjectIdArray dimensions = ProfileDimensions(*profile);
        if (!dimensions.isEmpty()) cmnAcadDB::EraseEntitys(dimensions);
    }
    // The plan's segments of this drawing would still name a profile that is gone.
    return draft->GetTraceCollection().ForgetProfile(
        utlXData::handleToStr(frame->getObjectId().handle()));
}

}  // namespace wl::profile
