#pragma once
// What placing a frame's sliding supports again would say on the command line, said without
// placing them: a store that leaves them as just laid tells what a full store tells.

#include "warmline/profile-objects/support/ProfSupportCollection.h"

namespace wl::profile {

// For each support of the frame, in collection order, as its placing would: no ground line at
// its station, or no pipe there high enough for a traverse.
void TellPlacingNotices(const CProfSupportCollection& supports, CKestObject* frame);

}  // namespace wl::profile
