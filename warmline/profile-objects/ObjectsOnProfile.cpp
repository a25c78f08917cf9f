// The kinds whose objects lie on a profile frame and go with it, one row a kind.

#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

bool EraseObjectsOnProfile(CKestObject* frame) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr || frame == nullptr) return false;
    draft->GetProfCharPntCollection().EraseProfileObjects(frame);
    draft->GetProfConnectCollection().EraseProfileObjects(frame);
    draft->GetProfAbonentCollection().EraseProfileObjects(frame);
    draft->GetProfSupportCollection().EraseProfileObjects(frame);
    draft->GetProfFixedSupportCollection().EraseProfileObjects(frame);
    draft->GetProfCompensatorCollection().EraseProfileObjects(frame);
    draft->GetProfValveCollection().EraseProfileObjects(frame);
    draft->GetProfPumpPlantCollection().EraseProfileObjects(frame);
    draft->GetProfTraceCollection().EraseProfileObjects(frame);
    return true;
}

}  // namespace wl::profile
