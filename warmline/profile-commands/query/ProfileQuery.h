#pragma once
// The profile's own terms at picked points: WL_PROF_INFO tells the ordinate and mark of a
// point, the distance or the slope between two points; WL_PROF_MOVE moves the selected
// entities so that a base point on a profile lands on a point, an ordinate and mark, a mark or
// a depth of that profile.

namespace wl::profile {

void ProfInfoCommand();
void ProfMoveCommand();

}  // namespace wl::profile
