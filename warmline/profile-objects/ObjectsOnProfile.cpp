// The kinds whose objects lie on a profile frame and go with it, one row a kind.

#include "warmline/profile-objects/frame/ProfObjDriver.h"

namespace wl::profile {

bool EraseObjectsOnProfile(CKestObject*) { return true; }

}  // namespace wl::profile
