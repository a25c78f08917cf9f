#pragma once
// WL_SYNC: one profile picked in its frame brought in step with the plan. The dialog copies
// the two models into each other; OK writes back what was copied, the profile first.

namespace wl {

void SyncCommand();

}  // namespace wl
