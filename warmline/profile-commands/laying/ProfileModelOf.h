#pragma once
// The network along one profile's path, as the plan's trace segments marked for it give it.

class CProfInfo;

namespace wl {
class CPlanModel;
}

namespace wl::profile {

class CProfObject;

// The plan model with its trace graph is built, the profile's vertex path walked through it
// and the profile model filled along its edges; false at the first step that fails.
bool BuildProfileModelOf(CProfObject* frame, CPlanModel& model);

}  // namespace wl::profile
