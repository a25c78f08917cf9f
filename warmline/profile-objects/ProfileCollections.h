/*
 * Gives a caller the collection types of the profile kinds and of the pipe traces through one
 * include, next to the function that registers the kinds' slots. Code that needs a single kind can
 * include that kind's own header instead and so depend on less.
 */
#pragma once
// The profile kinds' collections that the drawing session holds.

#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace wl {
// A forward declaration is enough, as the registry is only passed by reference here.
class CDraftRegistry;
}

namespace wl::profile {

// Their slots.
void RegisterProfileObjectKinds(CDraftRegistry& registry);

}  // namespace wl::profile
