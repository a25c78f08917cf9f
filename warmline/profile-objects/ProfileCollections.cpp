/*
 * Registers eleven slots of the profile kinds, frames first and valves last, with the registry it
 * is handed. Each slot is a compile-time argument of its own call, so a new kind needs a line
 * here. No slot for pipe traces is registered in this function.
 */
#include "warmline/profile-objects/ProfileCollections.h"

#include "warmline/session/DraftRegistry.h"

namespace wl::profile {

void RegisterProfileObjectKinds(CDraftRegistry& registry) {
    registry.Register<DraftSlot::ProfObjectCollection>();
    registry.Register<DraftSlot::ProfCompensatorCollection>();
    registry.Register<DraftSlot::ProfCharPntCollection>();
    registry.Register<DraftSlot::ProfIntersectCollection>();
    registry.Register<DraftSlot::ProfCameraCollection>();
    registry.Register<DraftSlot::ProfConnectCollection>();
    registry.Register<DraftSlot::ProfSupportCollection>();
    registry.Register<DraftSlot::ProfFixedSupportCollection>();
    registry.Register<DraftSlot::ProfAbonentCollection>();
    registry.Register<DraftSlot::ProfPumpPlantCollection>();
    registry.Register<DraftSlot::ProfValveCollection>();
}

}  // namespace wl::profile
